/*
 * Counts down game time to a reveal, shows the front entry of the candidate list for a while, and
 * on a tap enters it in the profile and flies a copy of its picture to the panel. Start launches
 * two delayed routines that take the times and fill the list; Update then drives the countdown,
 * the show time and the flight, each behind its own flags. Reveal, HideShown, EarnArtefact and
 * StepFlight all act on the front candidate, so they mean the same object only while the list
 * keeps its front. ShowFound ends the sequence with the pulse, the hiding of the panel and the
 * trophy check.
 */
#include "game/rules/ArtefactsManager.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/objects/QuestObject.h"
#include "game/presentation/ModelAnimator.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ObjectsManager.h"
#include "tween/Tween.h"

namespace game {

namespace {

constexpr int kArtefactType = static_cast<int>(ObjectType::Obj_artefact);

// Switches the components and not the object, which stays active among the registry's children.
void SetShown(engine::GameObject& go, bool renderer, bool colliders) {
    if (auto* r = go.GetComponent<engine::Renderer>()) r->SetEnabled(renderer);
    for (engine::Collider2D* c : go.GetComponents<engine::Collider2D>()) c->SetEnabled(colliders);
}

void SetFlag(engine::GameObject& go, const char* flag, bool value) {
    if (auto* animator = go.GetComponentInChildren<ModelAnimator>()) animator->SetBool(flag, value);
}

engine::Camera* CameraOf(int layer) {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // A culling mask has one bit per layer: layer 5 is tested with 1 << 5 = 32. If several
        // cameras draw the layer, the first in the list wins.
        if ((camera->cullingMask() & (1 << layer)) != 0) return camera;
    }
    return nullptr;
}

// The map and the interface are drawn by different cameras: the flying copy starts where the
// artefact is seen, in the space of the camera that draws the copy.
engine::Vector3 SeenFrom(const engine::GameObject& artefact, const engine::Transform& copy) {
    const engine::Vector3 at = artefact.transform()->position();
    engine::Camera* map = CameraOf(artefact.layer());
    engine::Camera* own = CameraOf(copy.gameObject()->layer());
    // With one camera for both, or one missing, the world position is used as it is. Both paths
    // set z to 0, so the map's depth does not carry over to the copy.
    if (!map || !own || map == own) return {at.x, at.y, 0.0f};
    const engine::Vector3 seen = own->ScreenToWorldPoint(map->WorldToScreenPoint(at));
    return {seen.x, seen.y, 0.0f};
}

// Does no range check: the slot must have come from SlotOf and not be -1. The profile keeps a
// count per slot, and above 0 means found.
bool SlotFound(int slot) {
    return Player::I().artefacts()[static_cast<std::size_t>(slot)] > 0;
}

}  // namespace

int ArtefactsManager::SlotOf(const BaseObject& artefact) {
    // With thirty slots, 30 gives slot 29, while 0 and 31 both end in the log and -1.
    const int slot = artefact.additionalInfo_1 - 1;
    if (slot >= 0 && slot < static_cast<int>(Player::I().artefacts().size())) return slot;
    engine::Log::Error("Artefact object " + std::to_string(artefact.ObjectID()) +
                       " names no artefact slot: " + std::to_string(artefact.additionalInfo_1));
    return -1;
}

// The assigned reference goes first, and the singleton is asked for only once it is inited.
// Callers have to cope with null.
ObjectsManager* ArtefactsManager::Registry() const {
    if (ObjectsManager* own = objectsManager.Get()) return own;
    return ObjectsManager::Inited() ? ObjectsManager::I() : nullptr;
}

BaseObject* ArtefactsManager::FirstCandidate() const {
    if (artefacts.empty()) return nullptr;
    // If the front reference gives nothing the result is null; the second entry is not tried.
    engine::GameObject* go = artefacts.front().Get();
    return go ? go->GetComponent<BaseObject>() : nullptr;
}

bool ArtefactsManager::IsArtefactEnabled() const {
    ObjectsManager* registry = Registry();
    if (!registry) return false;
    engine::Transform* t = registry->transform();
    // Walks the registry itself and not the artefacts list, so the answer does not depend on
    // FillCandidates having run.
    for (int k = 0; k < t->childCount(); ++k) {
        auto* obj = t->GetChild(k)->gameObject()->GetComponent<BaseObject>();
        if (!obj || static_cast<int>(obj->GetObjectType()) != kArtefactType) continue;
        const int slot = SlotOf(*obj);
        if (slot >= 0 && !SlotFound(slot)) return true;
    }
    return false;
}

void ArtefactsManager::FillCandidates() {
    // Rebuilt from nothing in child order without the found ones: if slots 4 and 7 are present and
    // 4 is found, the front becomes 7.
    artefacts.clear();
    ObjectsManager* registry = Registry();
    if (!registry) return;
    engine::Transform* t = registry->transform();
    for (int k = 0; k < t->childCount(); ++k) {
        engine::GameObject* go = t->GetChild(k)->gameObject();
        auto* quest = go->GetComponent<QuestObject>();
        if (!quest || static_cast<int>(quest->GetObjectType()) != kArtefactType) continue;
        const int slot = SlotOf(*quest);
        // The sign test must come first, because SlotFound indexes with the slot.
        if (slot < 0 || SlotFound(slot)) continue;
        artefacts.emplace_back(go);
        if (toolkit::Sprite* image = artefact_image.Get()) {
            // Reached for each accepted object, but it always names the front one, so the image
            // keeps the first candidate's uncoloured sprite. With no candidates the image is left
            // alone.
            if (BaseObject* first = FirstCandidate())
                image->SetSprite(first->spriteName + "_uncolored");
        }
    }
}

void ArtefactsManager::Start() {
    StartRoutine(TakeTimes());
    // Both waits count from here: the list is made after about 0.5 s and again after about 2.8 s.
    StartRoutine(FillAgain());
}

engine::Routine ArtefactsManager::TakeTimes() {
    co_await engine::WaitSeconds(0.5f);
    Player& player = Player::I();
    timeMax = player.startArtefact_Time();
    timeShow = player.showArtefact_Time();
    time = timeMax;
    FillCandidates();
}

// The level's objects may still be coming in when the first list is made.
engine::Routine ArtefactsManager::FillAgain() {
    co_await engine::WaitSeconds(2.8f);
    FillCandidates();
}

void ArtefactsManager::Update() {
    // A latch: clearing gamestart later does not stop the countdown again.
    if (gamestart) timerUnlocked = true;
    const float step = AppTimer::I()->gameDTime();
    if (Player::I().artefactEnabled() > 0 && timerUnlocked && timeCheck) {
        if (time > 0.0f) {
            time -= step;
        } else {
            // Dropped before the reveal and not raised again in this class, so the countdown gives
            // one reveal unless the public flag is set from elsewhere.
            timeCheck = false;
            time = timeMax;
            // Refreshed just before the reveal, so the front is an artefact that is still unfound
            // at this moment.
            FillCandidates();
            Reveal();
        }
    }
    // EarnArtefact clears both flags, which keeps the timeout from hiding the panel while the copy
    // is flying to it.
    if (isArtefactShow && timeArtefactCheck) {
        GameArtefactsPanel* panel = gameArtefactsPanel.Get();
        if (timeShow > 0.0f) {
            timeShow -= step;
            if (panel) panel->ShowTime(timeShow);
        } else {
            if (panel && timeShow == 0.0f) panel->ShowTime(0.0f);
            timeArtefactCheck = false;
            isArtefactShow = false;
            HideShown();
        }
    }
    if (IsShowArtefactFlyAnim) StepFlight();
}

void ArtefactsManager::Reveal() {
    BaseObject* first = FirstCandidate();
    if (!first) return;
    SetShown(*first->gameObject(), true, true);
    isArtefactShow = true;
    SetFlag(*first->gameObject(), "Show", true);
    if (GameArtefactsPanel* panel = gameArtefactsPanel.Get()) panel->Show();
}

void ArtefactsManager::HideShown() {
    if (BaseObject* first = FirstCandidate()) {
        SetFlag(*first->gameObject(), "Hide", true);
        // The hide clip of the art would fade it; without one it goes at once.
        SetShown(*first->gameObject(), false, false);
    }
    // Runs without a candidate too, so the panel does not stay open when the object is gone.
    if (GameArtefactsPanel* panel = gameArtefactsPanel.Get()) panel->Hide();
}

// The tap brings no object along: the front candidate is credited, so callers must pass on only
// taps on the shown artefact.
void ArtefactsManager::EarnArtefact() {
    BaseObject* first = FirstCandidate();
    if (!first) {
        engine::Log::Warning("An artefact was taken while none is waiting to be found");
        return;
    }
    const int slot = SlotOf(*first);
    if (slot < 0) return;
    Player& player = Player::I();
    // Counted and saved before any animation, so the find holds even if the flight never starts or
    // is cut short.
    player.artefacts()[static_cast<std::size_t>(slot)] += 1;
    player.Save();
    timeArtefactCheck = false;
    isArtefactShow = false;
    SetShown(*first->gameObject(), false, false);
    engine::Transform* copy = movedArtefact.Get();
    if (!copy) return;
    if (auto* sprite = copy->gameObject()->GetComponent<toolkit::Sprite>()) {
        sprite->SetSprite(first->spriteName);
        sprite->SetEnabled(true);
    }
    // The start has to be set before the flight flag, since StepFlight measures from wherever the
    // copy is.
    copy->SetPosition(SeenFrom(*first->gameObject(), *copy));
    SetFlag(*first->gameObject(), "Hide", false);
    IsShowArtefactFlyAnim = true;
}

void ArtefactsManager::StepFlight() {
    engine::Transform* copy = movedArtefact.Get();
    GameArtefactsPanel* panel = gameArtefactsPanel.Get();
    if (!copy || !panel) {
        IsShowArtefactFlyAnim = false;
        return;
    }
    // Read anew on each step, so the copy still arrives if the panel moves meanwhile.
    waypoint = panel->transform()->position();
    if (BaseObject* first = FirstCandidate()) first->gameObject()->SetActive(false);
    const engine::Vector3 at = copy->position();
    const engine::Vector3 to{waypoint.x - at.x, waypoint.y - at.y, waypoint.z - at.z};
    const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
    // speedmove is a distance per call: at 0.01 a gap of 0.5 takes about fifty steps. The last
    // step lands on the waypoint itself, so the copy cannot overshoot and swing back and forth.
    if (distance <= speedmove) {
        copy->SetPosition(waypoint);
    } else {
        const float k = speedmove / distance;
        copy->SetPosition({at.x + to.x * k, at.y + to.y * k, at.z + to.z * k});
    }
    const engine::Vector3 now = copy->position();
    const float dx = now.x - waypoint.x, dy = now.y - waypoint.y, dz = now.z - waypoint.z;
    // Compares squares to spare a root: 1e-10 stands for a gap of 1e-5, which leaves room for
    // rounding in the stored position.
    if (dx * dx + dy * dy + dz * dz >= 1e-10f) return;
    auto* sprite = copy->gameObject()->GetComponent<toolkit::Sprite>();
    if (toolkit::Sprite* image = artefact_image.Get(); image && sprite) {
        image->SetSprite(sprite->spriteName());
    }
    if (sprite) sprite->SetEnabled(false);
    // Cleared before the routine starts, so one flight starts ShowFound once.
    IsShowArtefactFlyAnim = false;
    StartRoutine(ShowFound());
}

engine::Routine ArtefactsManager::ShowFound() {
    co_await engine::WaitSeconds(0.26f);
    if (toolkit::Sprite* image = artefact_image.Get()) {
        const engine::Ref<engine::Transform> t(image->transform());
        const auto to = [](float s) { return engine::Vector3{s, s, 1.0f}; };
        image->transform()->SetLocalScale(to(1.5f));
        // Each part begins when the one before ends: 0.5, then 0.5 + 0.46 = 0.96, then 1.27, and
        // the last ends at 1.75 s, inside the two-second wait below. The link ties the sequence to
        // the image's life.
        tween::MakeSequence()
            .Insert(0.0f, tween::Scale(t, to(2.5f), 0.5f))
            .Insert(0.5f, tween::Scale(t, to(0.5f), 0.46f))
            .Insert(0.96f, tween::Scale(t, to(1.5f), 0.31f))
            .Insert(1.27f, tween::Scale(t, to(1.0f), 0.48f))
            .SetLink(engine::Ref<engine::Object>(image));
    }
    co_await engine::WaitSeconds(2.0f);
    if (GameArtefactsPanel* panel = gameArtefactsPanel.Get()) panel->Hide();
    co_await engine::WaitSeconds(3.0f);
    // One slot still at 0 ends the routine. The find that led here was counted in EarnArtefact, so
    // the last missing artefact passes this check.
    for (int mark : Player::I().artefacts()) {
        if (mark <= 0) co_return;
    }
    AchievementManager::I()->EarnAchievement(AchievementType::AllArtefacts);
}

}  // namespace game
