/*
 * Draws dotted previews of the blocked routes to an object and blinks the obstacles on them. A
 * request picks out the routes that contain an obstacle and passes them to the highlighter, which
 * clears the old preview, lays dots along each route, records the blocking sprites and starts one
 * routine that animates everything and then clears up. Dots come from a pool in which an inactive
 * dot is a free one. The obstacle lists run in parallel by index, so they grow and are emptied
 * together. Clearing has to come before recording, because the recorded start colours must be the
 * sprites' own and not a half-blended blink.
 */
#include "game/units/PathesHighlighter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/Obstacle.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"

namespace game {

namespace {

engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Swaps the first colour word in the name. A name that already has the wanted colour, or has
// neither word, comes back unchanged, so a pooled dot can be passed in whatever colour it had
// last.
std::string Recoloured(std::string name, bool red) {
    const std::string from = red ? "green" : "red";
    const std::string to = red ? "red" : "green";
    const std::size_t at = name.find(from);
    if (at != std::string::npos) name.replace(at, from.size(), to);
    return name;
}

BaseMapObject* FirstMapObject(const PathPoint& point) {
    for (const engine::Ref<BaseObject>& ref : point.PointObjects()) {
        if (auto* obj = dynamic_cast<BaseMapObject*>(ref.Get())) return obj;
    }
    return nullptr;
}

// Gives null when the renderer is empty or of another kind; Record then falls back to the
// obstacle's own sprite.
toolkit::Sprite* SpriteOf(const engine::Ref<engine::Renderer>& renderer) {
    return dynamic_cast<toolkit::Sprite*>(renderer.Get());
}

}  // namespace

// ---- finding the routes ----

void PathesUtility::HighlightPathesForObject(BaseObject* obj) {
    // Clearing requests are counted too.
    ++requests_;
    const engine::Behaviour* item = obj ? obj->uiItem.Get() : nullptr;
    // An object without a touch item stays valid; it is dropped only when it has an item and that
    // item is disabled.
    if (!obj || (obj->uiItem && item && !item->enabled())) obj = nullptr;
    highlighted_ = obj;
    PathesHighlighter* highlighter = PathesHighlighter::I();
    if (!obj || !GameLogicManager::Inited() || !ObjectsManager::Inited()) {
        highlighter->HighlightPathes(nullptr);
        return;
    }
    GameLogicManager* logic = GameLogicManager::I();
    const ActionType action = logic->GetAvailableAction(obj, false);
    const std::vector<ResourceType> kinds =
        logic->GetWorkersAmountForAction(obj, action).WorkersTypes();
    std::vector<PathInfo> blocked;
    for (const auto& [path, house] :
         ObjectsManager::I()->GetPathesToPerformAction(obj, kinds, true)) {
        // Open routes are left out. If no route is blocked, the empty list still clears the
        // previous preview.
        if (path.ContainsObstacle()) blocked.push_back(path);
    }
    highlighter->HighlightPathes(&blocked);
}

BaseObject* PathesUtility::Highlighted() {
    return highlighted_.Get();
}

void PathesUtility::ResetRecord() {
    highlighted_ = nullptr;
    requests_ = 0;
}

// ---- drawing ----

int PathesHighlighter::DotsForLength(float length) {
    const int n = static_cast<int>(std::nearbyint(length / HEX_SIZE));  // halves to even
    return n < 1 ? 1 : n;
}

void PathesHighlighter::HighlightPathes(const std::vector<PathInfo>* pathes) {
    Reset();
    if (!pathes) return;
    for (const PathInfo& path : *pathes) HighlightPath(path);
    animation_ = StartRoutine(Animate());
}

// Returns the first inactive dot in the pool, or makes a new one and adds it. The dot is not
// marked as taken here: the caller must activate it before the next call, or the same dot may be
// handed out twice.
toolkit::Sprite* PathesHighlighter::TakeDot() {
    for (const engine::Ref<toolkit::Sprite>& ref : pathPoints) {
        toolkit::Sprite* dot = ref.Get();
        if (dot && !dot->gameObject()->activeSelf()) return dot;
    }
    engine::GameObject* made = engine::Instantiate(kDotTemplate, transform());
    toolkit::Sprite* dot = made ? made->GetComponent<toolkit::Sprite>() : nullptr;
    if (!dot) {
        if (made) engine::DestroyImmediate(made);
        return nullptr;
    }
    pathPoints.emplace_back(dot);
    return dot;
}

bool PathesHighlighter::IsBlockerMark(const toolkit::Sprite* sprite) const {
    for (std::size_t i = 0; i < curObstacles.size(); ++i) {
        if (curObstacles[i].Get() == sprite) return curObstacles_isMark[i];
    }
    return false;
}

// Prefers the path-blocker mark of a sleeper or fern and falls back to the main sprite. An
// obstacle with neither is not recorded and does not blink, though its route still turns red.
void PathesHighlighter::Record(BaseObject& obstacle) {
    toolkit::Sprite* sprite = nullptr;
    bool mark = false;
    if (auto* sleeper = dynamic_cast<Sleepyhead*>(&obstacle); sleeper && obstacle.IsSleepyhead()) {
        sprite = SpriteOf(sleeper->renderer_pathBlocker);
        mark = true;
    } else if (auto* fern = dynamic_cast<Obstacle*>(&obstacle); fern && obstacle.IsFern()) {
        sprite = SpriteOf(fern->renderer_pathBlocker);
        mark = true;
    }
    if (!sprite) {
        sprite = obstacle.GetComponent<toolkit::Sprite>();
        mark = false;
    }
    if (!sprite) return;
    // An obstacle in the way of two routes blinks once, from its own colour.
    const auto known = std::find_if(curObstacles.begin(), curObstacles.end(),
                                    [sprite](const auto& r) { return r.Get() == sprite; });
    if (known != curObstacles.end()) return;
    curObstacles.emplace_back(sprite);
    curObstacles_startColor.push_back(sprite->color());
    curObstacles_isMark.push_back(mark);
}

void PathesHighlighter::HighlightPath(const PathInfo& aPath) {
    // The lookups of the last and first points below need at least one point.
    if (aPath.Count() == 0) return;
    std::vector<engine::Vector3> points;
    for (const PathPointPtr& p : aPath.points)
        points.push_back(p ? p->PointPosition() : engine::Vector3{});
    std::vector<const PathPoint*> graphPoints;
    for (const PathPointPtr& p : aPath.points) graphPoints.push_back(p.get());

    // The route ends at the goal's work point, as a unit would walk it.
    if (const PathPoint* last = graphPoints.back()) {
        if (BaseMapObject* goal = FirstMapObject(*last)) {
            // The work point is chosen from the side the route comes from, which is the point
            // before the last. A route of one point uses that point itself.
            const engine::Vector3 from = points.size() > 1 ? points[points.size() - 2] : points[0];
            WorkPointPtr spot = goal->GetClosestFreeWorkPoint(from);
            const engine::Transform* visual = spot ? spot->visualPoint.Get() : nullptr;
            if (visual) {
                // A route of one point keeps it as the start, so there is still a segment to draw
                // from there to the work point.
                if (points.size() > 1) {
                    points.pop_back();
                    graphPoints.pop_back();
                }
                const engine::Vector3 at = visual->position();
                points.push_back({at.x, at.y, points.front().z});
                // The work point has no graph point. The null entry keeps both lists the same
                // length, since the loop below reads them by one index.
                graphPoints.push_back(nullptr);
            }
        }
    }

    const float depth = transform()->position().z;
    // Each route starts green: only its own obstacles turn its dots red.
    bool red = false;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const PathPoint* point = graphPoints[i];
        // The test is on the start of the segment, so the dots leading up to an obstacle keep
        // their colour and those leaving it are red. Once set, red holds for the rest of the
        // route.
        if (point && point->IsObstaclePoint()) {
            // The same rule as the path search names what blocks the point.
            for (const engine::Ref<BaseObject>& ref : point->PointObjects()) {
                BaseObject* obj = ref.Get();
                if (obj && PathPoint::BlocksPath(*obj)) {
                    Record(*obj);
                    red = true;
                    // One blocking object per point is enough to record.
                    break;
                }
            }
        }
        const engine::Vector3 a = points[i];
        const engine::Vector3 b = points[i + 1];
        const engine::Vector3 d = b - a;
        const int n = DotsForLength(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
        for (int k = 0; k < n; ++k) {
            toolkit::Sprite* dot = TakeDot();
            if (!dot) return;
            dot->SetSprite(Recoloured(dot->spriteName(), red));
            // Dots start at a and stop short of b, where the next segment begins, so joints are
            // not drawn twice. For n = 3 they sit at 0, 1/3 and 2/3 of the segment.
            const engine::Vector3 at = a + d * (static_cast<float>(k) / static_cast<float>(n));
            dot->transform()->SetPosition({at.x, at.y, depth});
            dot->gameObject()->SetActive(true);
        }
    }
}

// Can be called at any time, also with nothing shown; Animate calls it as its last step. Scale is
// restored here because the animation shrinks the dots and the pool hands them out again as they
// are.
void PathesHighlighter::Reset() {
    StopRoutine(animation_);
    animation_ = {};
    for (const engine::Ref<toolkit::Sprite>& ref : pathPoints) {
        if (toolkit::Sprite* dot = ref.Get()) {
            dot->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            dot->gameObject()->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < curObstacles.size(); ++i) {
        if (toolkit::Sprite* sprite = curObstacles[i].Get()) {
            sprite->SetColor(curObstacles_startColor[i]);
        }
    }
    curObstacles.clear();
    curObstacles_startColor.clear();
    curObstacles_isMark.clear();
}

engine::Routine PathesHighlighter::Animate() {
    curHighlightTime = 0.0f;
    // Half a blink, measured on the 0 to 1 scale of t. With 3 blinks d is 1/6, so a full blink
    // takes 1/3 of the animation.
    const float d = 0.5f / obstacleBlinkTimes;
    engine::Color markColor = obstacleBlinkColor;
    markColor.a = std::min(markColor.a, 0.5f);
    for (;;) {
        co_await engine::NextFrame{};
        // Tested before time is added, so the final state at t = 1 stays for one frame before the
        // preview is cleared.
        if (curHighlightTime >= highlightTime) break;
        curHighlightTime += AppTimer::I()->gameDTime();
        // The cap keeps the scale 1 - t from going negative when a long frame overshoots the end.
        const float t = std::min(curHighlightTime / highlightTime, 1.0f);
        for (const engine::Ref<toolkit::Sprite>& ref : pathPoints) {
            toolkit::Sprite* dot = ref.Get();
            if (dot && dot->gameObject()->activeSelf()) {
                dot->transform()->SetLocalScale({1.0f - t, 1.0f - t, 1.0f - t});
            }
        }
        // r is the position within the current blink, and b rises from 0 to 1 at r = d and falls
        // back to 0 at 2d. With d = 1/6, t = 0.25 gives r = 0.25 and b = 0.5, while t = 0.5 lies
        // in the second blink with r = 1/6 and b = 1.
        const float r = t - std::floor(t / (2.0f * d)) * (2.0f * d);
        const float b = std::clamp((d - std::fabs(r - d)) / d, 0.0f, 1.0f);
        for (std::size_t i = 0; i < curObstacles.size(); ++i) {
            toolkit::Sprite* sprite = curObstacles[i].Get();
            if (!sprite) continue;
            const engine::Color to = curObstacles_isMark[i] ? markColor : obstacleBlinkColor;
            // Blending from the recorded colour, not the current one, keeps the error from
            // building up over the frames.
            sprite->SetColor(Lerp(curObstacles_startColor[i], to, b));
        }
    }
    Reset();
}

// A dot counts while its object is active, even when it has shrunk to nothing.
int PathesHighlighter::ShownDots() const {
    return static_cast<int>(std::count_if(pathPoints.begin(), pathPoints.end(), [](const auto& r) {
        const toolkit::Sprite* dot = r.Get();
        return dot && dot->gameObject()->activeSelf();
    }));
}

int PathesHighlighter::ShownRedDots() const {
    return static_cast<int>(std::count_if(pathPoints.begin(), pathPoints.end(), [](const auto& r) {
        const toolkit::Sprite* dot = r.Get();
        return dot && dot->gameObject()->activeSelf() &&
               dot->spriteName().find("red") != std::string::npos;
    }));
}

}  // namespace game
