/*
 * Walks a figure along a route of path points as a coroutine, one step of game time per frame, and
 * keeps its animation, facing and registered path point in step with the walk. A route built by
 * GetPathToPoint goes to StartRunToObject, which drops the previous walk and starts RunToObject,
 * or reports failure at once when there is no way. RunToObject takes the points off the front of
 * its own route copy, hands portal and cableway crossings to those objects, and waits at closed
 * ferns through CheckObstacleRemoved. The pause flags and the frozen animation state are shared
 * between these routines and the clock handler, so they outlive a single step.
 */
#include "game/units/BaseMoveableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/objects/Cableway.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"

namespace game {

namespace {

float SquaredLength(engine::Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// The direction scaled to length 1; zero when it is shorter than 1e-5.
engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = std::sqrt(SquaredLength(v));
    if (length < 1e-5f) return {};
    return v / length;
}

// The limit is so small that in effect only an exact zero passes, which is what Normalized returns
// for a too short vector.
bool ApproximatelyZero(float value) {
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::denorm_min();
}

// The route's next point, where it is drawn: the walking layer above the point.
engine::Vector3 WalkPosition(const PathPoint& point) {
    return point.PointPosition() + BaseMoveableObject::WorkersLayer;
}

bool IsGraphPoint(const PathPointPtr& point) {
    return point && point->PointID() != -1;
}

// The first live object of the family decides: if it is not a T the result is null, and later
// objects are not tried.
template <class T>
T* FirstOnPoint(const PathPoint& point, bool (BaseObject::*family)() const) {
    for (const engine::Ref<BaseObject>& ref : point.PointObjects()) {
        BaseObject* obj = ref.Get();
        if (obj && (obj->*family)()) return dynamic_cast<T*>(obj);
    }
    return nullptr;
}

Obstacle* ClosedFern(const PathPoint& point) {
    if (!point.IsObstaclePoint()) return nullptr;
    for (const engine::Ref<BaseObject>& ref : point.PointObjects()) {
        auto* fern = dynamic_cast<Obstacle*>(ref.Get());
        if (fern && fern->objectType == ObjectType::Obst_Fern01 && !fern->IsOpened()) return fern;
    }
    return nullptr;
}

}  // namespace

// The length is a float, so it is compared with the marker within a millionth of the marker's own
// value.
bool BaseMoveableObject::IsNoWay(const PathInfo& path) {
    constexpr float noWay = PathPointToFind::PNT_NO_WAY;
    return std::fabs(path.length - noWay) <= noWay * 1e-6f;
}

float BaseMoveableObject::curRunSpeed() const {
    if (IsGremlin() || IsBearsmall() || GameConsts::IsChest(objectType)) return RunSpeed * 0.5f;
    return RunSpeed;
}

// A null object is passed on as a null target point.
PathInfo BaseMoveableObject::GetPathToObject(BaseObject* obj) {
    return GetPathToPoint(obj != nullptr ? obj->ObjectPathPoint() : nullptr);
}

// The route's first point is replaced by a new one at the figure's real position, so a walk begun
// between two points does not jump back. The shared graph point itself is not altered. The new
// point takes the z of the point after it, which keeps the first segment level. An empty route is
// returned as it came.
PathInfo BaseMoveableObject::GetPathToPoint(const PathPointPtr& point) {
    const PathPointPtr& own = ObjectPathPoint();
    PathInfo path;
    // The search finds no route from a point to itself; a figure standing on the target's
    // point still has the step from where it stands to the point itself.
    const bool here = own && own == point;
    if (here) {
        path.points = {own, point};
    } else {
        path = PathGraph::I()->CalculatePath(own, point, false);
    }
    if (path.Count() == 0) return path;
    const engine::Vector3 at = transform()->position();
    const PathPoint* next = path.Count() > 1 ? path.points[1].get() : path.points[0].get();
    const float z = next ? next->PointPosition().z : 0.0f;
    path.points[0] = std::make_shared<PathPoint>(-1, engine::Vector3{at.x, at.y, z});
    // Only the hand-made route needs its length computed; a searched one keeps the length the
    // search gave.
    if (here) path.length = PathGraph::CalculatePathLength(path);
    return path;
}

void BaseMoveableObject::SetPosition(engine::Vector3 pos) {
    transform()->SetPosition(pos);
}

// The base version ignores the action, so an empty name means the run animation; the walk relies
// on this when it passes "".
std::string BaseMoveableObject::GetAnimationNameAndEnableObjects(ActionType action,
                                                                 const std::string& animName) {
    return animName.empty() ? "Run" : animName;
}

float BaseMoveableObject::GetAnimationSpeed(int animNameHash) {
    return DefaultAnimatorSpeed;
}

// The layer prefix makes the hash a full path, the same kind the animator reports for its current
// state.
float BaseMoveableObject::GetAnimationSpeed(const std::string& animName) {
    return GetAnimationSpeed(FigureAnimator::StringToHash("Base Layer." + animName));
}

float BaseMoveableObject::GetAnimationSpeed(const FigureAnimator& anim) {
    return GetAnimationSpeed(anim.CurrentStateFullPathHash());
}

// The reset must come first, because choosing the name may switch on the objects that the new
// animation needs. The sound call is made even when the figure is frozen or has no animator.
void BaseMoveableObject::PlayAnimation(ActionType action, const std::string& animName) {
    ResetAnimationRelatedObjects();
    const std::string name = GetAnimationNameAndEnableObjects(action, animName);
    if (FigureAnimator* a = animator.Get()) {
        a->SetSpeed(GetAnimationSpeed(name));
        if (frozen_) {
            // Frozen: this is what plays once the clock runs again.
            frozenState_ = name;
            frozenTime_ = 0.0f;
        } else {
            a->Play(name);
        }
    }
    CallSoundAccordingToAnimation(name);
}

// Turns the model by the angle from straight up, negative to the left: (0, 1) gives 0, (1, 0)
// gives 90, (-1, 0) gives -90 and (0, -1) gives 180. The clamp keeps rounding from pushing the
// cosine outside the range acos accepts.
void BaseMoveableObject::TurnModel(engine::Vector3 direction) {
    engine::Transform* model = modelTransfrom.Get();
    if (model == nullptr) return;
    const float cosine = std::clamp(direction.y, -1.0f, 1.0f);  // dot with up (0, 1, 0)
    const float angle = std::acos(cosine) * 57.29578f;
    model->SetLocalEulerAngles({0.0f, direction.x >= 0.0f ? angle : -angle, 0.0f});
}

void BaseMoveableObject::LookAt(engine::Vector3 pos) {
    const engine::Vector3 from = transform()->position();
    TurnModel(Normalized({pos.x - from.x, pos.y - from.y, WorkersLayer.z - from.z}));
}

void BaseMoveableObject::SetVisibleCharacterModel(bool val) {
    if (engine::Transform* model = modelTransfrom.Get()) model->gameObject()->SetActive(val);
    if (engine::GameObject* shadow = modelShadow.Get()) shadow->SetActive(val);
}

// The callback of a replaced walk is not called here. With no usable route the new callback still
// runs, before this returns false, and runArrived_ is already false by then so the callback can
// tell failure from arrival.
bool BaseMoveableObject::StartRunToObject(Callback callback, const PathInfo& path,
                                          BaseObject* obj) {
    if (walk_) StopRoutine(walk_);
    walk_ = {};
    // Only a pause set by a fern is lifted, since the wait that would have ended it belonged to
    // the dropped walk. A pause from elsewhere stays.
    if (fernPaused_) {
        fernPaused_ = false;
        isRunPaused = false;
    }
    if (path.Count() == 0 || IsNoWay(path)) {
        engine::Log::Warning(name() + ": no way to " +
                             (obj != nullptr ? obj->name() : std::string("the route's end")) +
                             "; staying here");
        PlayAnimation(ActionType::Act_None, "idle");
        runArrived_ = false;
        if (callback) callback();
        return false;
    }
    walk_ = StartRoutine(RunToObject(std::move(callback), path, obj));
    return static_cast<bool>(walk_);
}

// Ends the walk where the figure stands, without calling the callback or touching the pause flags.
void BaseMoveableObject::StopRun() {
    if (walk_) StopRoutine(walk_);
    walk_ = {};
}

// Needs a route with at least one point. With gates A and B and a route A, B, C, the test fails
// while A is next because B is a gate too, and holds once B is next and C is not.
bool BaseMoveableObject::CrossesPair(const PathInfo& route,
                                     bool (PathPoint::*isPairPoint)() const) const {
    const PathPoint& next = *route.points[0];
    if (!(next.*isPairPoint)()) return false;
    if (route.Count() > 1) return !(*route.points[1].*isPairPoint)();
    // The route ends on the far gate: it is still a crossing when the figure stands at the
    // near one.
    const PathPointPtr& here = ObjectPathPoint();
    return here && here.get() != &next && (*here.*isPairPoint)();
}

engine::Routine BaseMoveableObject::RunToObject(Callback callback, PathInfo path,
                                                engine::Ref<BaseObject> obj) {
    PlayAnimation(ActionType::Act_None, "");
    PathInfo& route = path;  // the coroutine's own copy: the caller's route is left alone
    const engine::Vector3 endPosition = WalkPosition(*route.points.back());
    if (IsGraphPoint(route.points.front())) SetObjectPathPoint(route.points.front());
    route.RemoveAt(0);
    // Counting as already at a point makes the first moving frame pick the first segment.
    bool atPoint = true;
    engine::Vector3 nextPosition = transform()->position();
    engine::Vector3 heading;

    // The first round skips the wait and the step, so a figure already standing at the end arrives
    // without losing a frame.
    for (bool firstStep = true;; firstStep = false) {
        if (!firstStep) {
            co_await engine::NextFrame{};
            // This also skips the end checks below, so IsEndRun takes effect only once the pause
            // is over.
            if (isRunPaused) continue;
            if (isRunContinued) PlayAnimation(ActionType::Act_None, "");

            bool moving = true;
            if (atPoint) {
                atPoint = false;
                if (route.Count() == 0) {
                    // A step may overshoot the last point, so the figure is set exactly on it
                    // before it turns to the goal.
                    transform()->SetPosition(endPosition);
                    if (BaseObject* goal = obj.Get()) LookAt(goal->transform()->position());
                    break;
                }
                if (CrossesPair(route, &PathPoint::IsActivatedPortalPoint)) {
                    if (auto* portal =
                            FirstOnPoint<Portal>(*route.points[0], &BaseObject::IsPortal)) {
                        portal->HandleMoveableObjectEnteredOtherPortal(this);
                    }
                    // The far gate is dropped from the route, so the figure does not walk the gap
                    // between the two.
                    route.RemoveAt(0);
                }
                // The portal crossing may have used up the route, and CrossesPair reads its first
                // point.
                if (route.Count() > 0 && CrossesPair(route, &PathPoint::IsRepairedCablewayPoint)) {
                    if (auto* station =
                            FirstOnPoint<Cableway>(*route.points[0], &BaseObject::IsCableway)) {
                        station->HandleMoveableObjectEnteredOtherPortal(this);
                    }
                    route.RemoveAt(0);
                }
                if (route.Count() == 0) {
                    // Carried onto the route's last point: arrive at the next step.
                    atPoint = true;
                    moving = false;
                } else if (Obstacle* fern = ClosedFern(*route.points[0])) {
                    if (OpensFernGates()) {
                        fern->FernOpened();
                    } else {
                        PlayAnimation(ActionType::Act_None, "idle");
                        // The wait happens before the fern's point is taken off the route, so the
                        // figure stands short of the gate and then walks on to it in this same
                        // round.
                        isRunPaused = true;
                        fernPaused_ = true;
                        co_await CheckObstacleRemoved(fern);
                    }
                }
                if (moving) {
                    const PathPointPtr next = route.points[0];
                    nextPosition = WalkPosition(*next);
                    heading = Normalized(nextPosition - transform()->position());
                    // The figure is registered on the next point when it sets out, not when it
                    // gets there; CrossesPair uses this to know the near gate when the route ends
                    // on the far one.
                    if (IsGraphPoint(next)) SetObjectPathPoint(next);
                    route.RemoveAt(0);
                    TurnModel(heading);
                }
            }
            if (moving) {
                engine::Vector3 at = transform()->position();
                at += heading * (curRunSpeed() * AppTimer::I()->gameDTime());
                transform()->SetPosition(at);
                // The figure is not pulled back onto a point it passed: the next segment
                // starts where it stands.
                if ((heading.x > 0.0f && at.x > nextPosition.x) ||
                    (heading.x < 0.0f && at.x < nextPosition.x)) {
                    atPoint = true;
                } else if ((heading.y > 0.0f && at.y > nextPosition.y) ||
                           (heading.y < 0.0f && at.y < nextPosition.y)) {
                    atPoint = true;
                } else if (ApproximatelyZero(heading.x) && ApproximatelyZero(heading.y)) {
                    atPoint = true;
                }
            }
        }
        // IsEndRun cuts the walk short by placing the figure at the end, whatever points remain.
        if (IsEndRun) transform()->SetPosition(endPosition);
        if (SquaredLength(transform()->position() - endPosition) < 1e-10f) break;
    }

    // Set before the callback, which may read it.
    runArrived_ = true;
    if (callback) callback();
    // Only a change of point: the callback may have placed the figure on the goal's point on
    // its own terms (a unit at home is not listed there).
    if (BaseObject* goal = obj.Get()) {
        const PathPointPtr& point = goal->ObjectPathPoint();
        if (IsGraphPoint(point) && point != ObjectPathPoint()) SetObjectPathPoint(point);
    }
    isRunContinued = false;
    // Cleared so that the next walk does not jump straight to its end.
    IsEndRun = false;
}

// Looks once per frame, starting with the next one. The reference is read again each time because
// the gate may be destroyed during the wait.
engine::Routine BaseMoveableObject::CheckObstacleRemoved(engine::Ref<Obstacle> targetObstacle) {
    for (;;) {
        co_await engine::NextFrame{};
        const Obstacle* fern = targetObstacle.Get();
        // A gate that is gone stands open.
        if (fern == nullptr || fern->IsOpened()) break;
    }
    isRunPaused = false;
    fernPaused_ = false;
    PlayAnimation(ActionType::Act_None, "");
}

void BaseMoveableObject::Start() {
    isRunPaused = false;
    // The flag keeps a repeated Start from adding a second handler.
    if (!subscribed_) {
        AppTimer::I()->event_GameTimeScaleChanged.Add(this,
                                                      &BaseMoveableObject::OnGameTimeScaleChanged);
        subscribed_ = true;
    }
}

void BaseMoveableObject::OnDestroy() {
    BaseObject::OnDestroy();
    // Without the removal the timer would keep a handler to a destroyed object.
    if (subscribed_) {
        AppTimer::I()->event_GameTimeScaleChanged.Remove(
            this, &BaseMoveableObject::OnGameTimeScaleChanged);
        subscribed_ = false;
    }
}

// Scale 0 saves the current state and time and shows the frozen state; the next non-zero scale
// resumes there, so "Run" stopped at time 0.4 goes on from 0.4. Changes between non-zero scales do
// nothing here.
void BaseMoveableObject::OnGameTimeScaleChanged(float scale) {
    FigureAnimator* a = animator.Get();
    if (scale == 0.0f) {
        // A second zero would otherwise save the frozen state as the one to return to.
        if (frozen_) return;
        frozen_ = true;
        if (a) {
            frozenState_ = a->CurrentState();
            frozenTime_ = a->CurrentTime();
            a->Play(FrozenStateName());
        }
    } else if (frozen_) {
        frozen_ = false;
        if (a) a->Play(frozenState_, frozenTime_);
    }
}

}  // namespace game
