/*
 * Runs a map object's touch input, long-press popup and work cycle, and derives the level of
 * buildings. OnDown and OnUp start timed routines that set flags, and Update reads those flags to
 * open or close the popup. WorkerArrived marks work points as reached and starts the effect and
 * progress panel once the count equals neededWorkers; WorkFinished takes them down when the last
 * arrived unit reports. Progress panels sit in one list shared by the whole class, which lets
 * SeparatePanels shift panels of different objects apart.
 */
#include "game/objects/BaseMapObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/core/LinqExtensions.h"
#include "game/data/EnumNames.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/Hall.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Unit.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

// Left squared because ordering by distance needs no root; SeparatePanels takes the root itself to
// compare with a length.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

bool BaseMapObject::IsAllWorkersArrived() const {
    // Without this test, zero arrivals would equal zero needed and an idle object would read as
    // fully staffed.
    if (neededWorkers == 0) return false;
    const auto arrived =
        std::count_if(workPoints.begin(), workPoints.end(),
                      [](const WorkPointPtr& p) { return p && p->isWorkerArrived; });
    // Equality, not "at least": with 2 needed, both 1 and 3 arrived points give false.
    return arrived == neededWorkers;
}

void BaseMapObject::Init(ObjectType objType) {
    // The shared list of progress panels is emptied when a level loads (ClearWorkPanels), not
    // here: an object built while others work must not drop their panels.
    BaseObject::Init(objType);
}

WorkPointPtr BaseMapObject::GetClosestFreeWorkPoint(engine::Vector3 workerPosition) {
    auto distance = [workerPosition](const WorkPointPtr& p) {
        engine::Transform* spot = p ? p->visualPoint.Get() : nullptr;
        // A point whose spot is gone sorts last; it can still be held.
        return spot ? SquaredDistance(workerPosition, spot->position()) : 3.4e38f;
    };
    // Sorting comes first and IsFree is tested afterwards, so a held point is passed over for the
    // next nearest: squared distances 4 (held), 9 and 25 return the point at 9.
    const std::vector<WorkPointPtr> nearestFirst =
        From(workPoints)
            .SortBy([&distance](const WorkPointPtr& a, const WorkPointPtr& b) {
                return distance(a) < distance(b);
            })
            .ToList();
    for (const WorkPointPtr& point : nearestFirst) {
        if (point && point->IsFree()) return point;
    }
    return nullptr;
}

void BaseBuilding::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    // These two are reset so that a repeated Init with another kind keeps nothing from the last
    // one. The level is not reset and keeps its value when no case below applies.
    maxLevel = 0;
    isBroken = false;
    if (IsHall() || IsFarm() || IsMetalforge() || IsAlchemylab()) maxLevel = 1;
    if (IsHouse() || IsProductionBuilding() || IsFiremanHouse() || IsWizardHouse() ||
        IsHumoristHouse() || IsHealerHouse()) {
        maxLevel = 3;
    }
    // The level comes from digits inside the kind's enum name, so renaming a kind can change its
    // level. The kinds listed in the first test get 1 whatever their name says; for the others a
    // name containing 02 gives 2.
    const std::string_view name = EnumName(objType);
    if (name.find("01") != std::string_view::npos || IsFarm() || IsHall() || IsMetalforge() ||
        IsAlchemylab() || IsHealerHouse()) {
        level = 1;
    } else if (name.find("02") != std::string_view::npos) {
        level = 2;
    } else if (name.find("03") != std::string_view::npos) {
        level = 3;
    }
}

}  // namespace game

namespace game {

namespace {

using O = ObjectType;
using A = ActionType;

// Kinds whose work shows no looping effect.
bool WithoutStartEffect(ObjectType t) {
    switch (t) {
        case O::Obj_DeadTree:
        case O::Obj_GardenTree:
        case O::Obj_MagicTree:
        case O::Obj_JackLantern:
        case O::Obj_Wall:
        case O::Obj_DeadMTree:
        case O::Obj_KOMTree:
        case O::Obj_NimbusTree:
            return true;
        default:
            return false;
    }
}

// The obstacles whose removal shows the looping effect: kinds 36 to 55, 114 and 404.
bool RemovalWithEffect(ObjectType t) {
    const int v = static_cast<int>(t);
    return (v >= 36 && v <= 55) || v == 114 || v == 404;
}

// Shifts along z, not y: z 10 lowered by 40 gives -30.
engine::Vector3 Lowered(engine::Vector3 p, float dz) {
    return {p.x, p.y, p.z - dz};
}

}  // namespace

// Entries can outlive their panels, so code that walks the list has to test the reference before
// use.
std::vector<engine::Ref<WorkPanel>> BaseMapObject::workPanels;

void BaseMapObject::ClearWorkPanels() {
    workPanels.clear();
}

// ---- touch ----

void BaseMapObject::OnEnable() {
    Subscribe(true);
}

void BaseMapObject::OnDisable() {
    Subscribe(false);
}

// The animation is a separate object, so the handler is taken back here; otherwise its event could
// still call into a destroyed map object. The base class then leaves the path point.
void BaseMapObject::OnDestroy() {
    Subscribe(false);
    if (BuildingAnimation* anim = workAnim.Get(); anim && subscribedAnim_) {
        anim->event_finished.Remove(this, &BaseMapObject::OnWorkAnimFinished);
    }
    subscribedAnim_ = false;
    BaseObject::OnDestroy();
}

// Adds or removes the five touch handlers as one set. The flag makes repeated calls do nothing, so
// OnDisable followed by OnDestroy removes them once. When uiItem is absent or not a TouchItem,
// nothing is registered.
void BaseMapObject::Subscribe(bool on) {
    auto* item = dynamic_cast<toolkit::TouchItem*>(uiItem.Get());
    if (!item || on == subscribedTouch_) return;
    if (on) {
        item->OnClick.Add(this, &BaseMapObject::HandleOnClick);
        item->OnDown.Add(this, &BaseMapObject::OnDown);
        item->OnRelease.Add(this, &BaseMapObject::OnUp);
        item->OnHoverOver.Add(this, &BaseMapObject::HandleOnHoverOver);
        item->OnHoverOut.Add(this, &BaseMapObject::HandleOnHoverOut);
    } else {
        item->OnClick.Remove(this, &BaseMapObject::HandleOnClick);
        item->OnDown.Remove(this, &BaseMapObject::OnDown);
        item->OnRelease.Remove(this, &BaseMapObject::OnUp);
        item->OnHoverOver.Remove(this, &BaseMapObject::HandleOnHoverOver);
        item->OnHoverOut.Remove(this, &BaseMapObject::HandleOnHoverOut);
    }
    subscribedTouch_ = on;
}

void BaseMapObject::OnDown() {
    // A new press during the hide delay cancels the pending hide, so the popup stays up. If
    // _isPressed is still set, the long press is already recognised and needs no second poll.
    StopRoutine(_cancellationHideToken);
    _cancellationHideToken = {};
    if (_isPressed) return;
    StopRoutine(_cancellationTimerToken);
    _cancellationTimerToken = StartRoutine(PressPoll());
}

// Measures the hold in steps of 0.1 real seconds. Starting from 0, the count reaches 0.1 and then
// 0.2, so the press becomes a long one at the second step.
engine::Routine BaseMapObject::PressPoll() {
    // Stopping the routine is the cancellation: it ends at its wait.
    for (;;) {
        co_await engine::WaitRealSeconds(0.1f);
        _pressedTime += 0.1f;
        if (_pressedTime >= 0.2f) {
            _isPressed = true;
            isNeedShowInfo = true;
            // Starting the counter at its limit lets the first unblocked Update open the popup;
            // from 0 the player would wait another showInfoDelay on top of the hold.
            currShowInfoDelay = showInfoDelay;
            co_return;
        }
    }
}

// A release before the second step stops PressPoll before it asks for the popup. The hold time
// goes back to 0 so that short taps do not add up to a long press.
void BaseMapObject::OnUp() {
    _pressedTime = 0.0f;
    StopRoutine(_cancellationTimerToken);
    _cancellationTimerToken = {};
    StopRoutine(_cancellationHideToken);
    _cancellationHideToken = StartRoutine(DelayedHide());
}

// Keeps an open popup for another 0.2 seconds. HideInfoPanel clears isInfoShowed, which ends the
// loop; with no popup open there is no wait and just _isPressed is reset.
engine::Routine BaseMapObject::DelayedHide() {
    while (isInfoShowed) {
        co_await engine::WaitRealSeconds(0.2f);
        isNeedShowInfo = false;
        HideInfoPanel();
    }
    _isPressed = false;
}

void BaseMapObject::HandleOnClick() {
    // Both flags are needed: after a long hold that opened no popup, for instance because a job
    // was queued, the click still selects the object.
    if (isInfoShowed && _isPressed) {
        // The release that ends a long press is no tap.
        _isPressed = false;
        _pressedTime = 0.0f;
        return;
    }
    if (GameLogicManager* logic = GameLogicManager::I()) logic->SelectObject(this);
    // The in-queue mark is the queue's to set and clear; a tap that is refused leaves it alone.
    isNeedShowInfo = false;
}

bool BaseMapObject::HasQueuedJob() const {
    // Asks the queue itself rather than m_IsInTaskQueue; as long as no queue exists the answer is
    // false.
    return ActionsQueueManager::Inited() && ActionsQueueManager::I()->HasActionFor(this);
}

// A blocked request is not dropped: the early returns leave isNeedShowInfo and the counter as they
// are, so the next update tries again. Once unblocked, the counter grows by game time until it
// reaches showInfoDelay.
void BaseMapObject::Update() {
    if (isNeedShowInfo) {
        if (isInfoShowed || HasQueuedJob()) return;
        const ActionPanelsManager* panels = ActionPanelsManager::I();
        if (panels && !panels->IsCanShowInfo(this)) return;
        currShowInfoDelay += AppTimer::I()->gameDTime();
        if (showInfoDelay <= currShowInfoDelay) {
            ShowOwnOrCommonInfo();
            isInfoShowed = true;
        }
    } else if (isInfoShowed) {
        // Reached when the request was withdrawn while the popup was open, as HandleOnClick does.
        HideInfoPanel();
    }
}

// The trade panel of a market or forge, and of a lab once restored; kinds whose own popups come
// later show the common one meanwhile.
static Hall* TradeHallOf(BaseMapObject* obj) {
    auto* hall = dynamic_cast<Hall*>(obj);
    if (!hall) return nullptr;
    if (obj->IsHall() || obj->IsMetalforge()) return hall;
    return obj->IsAlchemylab() && hall->isRestored ? hall : nullptr;
}

void BaseMapObject::ShowOwnOrCommonInfo() {
    if (IsObj_artefact()) return;
    if (Hall* hall = TradeHallOf(this)) {
        hall->ShowInfoPanel();
        return;
    }
    if (InfoPanelManager* info = InfoPanelManager::I()) info->ShowInfoPanel(this);
}

void BaseMapObject::HideOwnOrCommonInfo() {
    if (IsObj_artefact()) return;
    if (Hall* hall = TradeHallOf(this)) {
        hall->HideInfoPanel();
        return;
    }
    if (InfoPanelManager::Inited()) InfoPanelManager::I()->HideInfoPanel();
}

void BaseMapObject::HideInfoPanel() {
    HideOwnOrCommonInfo();
    // The request is cleared along with the shown flag; if it stayed set, the next Update would
    // start opening the popup again.
    isNeedShowInfo = false;
    isInfoShowed = false;
}

// ---- work ----

void BaseMapObject::WorkerArrived(Unit* worker) {
    if (!worker) return;
    // The mark must precede the tests below, which count marked points: with neededWorkers 2, the
    // first unit leaves at the early return and the second runs the rest. A unit without a work
    // point is not counted.
    if (worker->workPoint) worker->workPoint->isWorkerArrived = true;
    BuildingAnimation* anim = workAnim.Get();
    const bool work = worker->currentAction == A::Act_Obj_Work;
    worker->objectToWorkHaveAnimation = work && anim && anim->EndsByItself();
    if (anim && work && IsAllWorkersArrived()) {
        anim->Play();
        // Allows one registration at a time, so the handler does not run twice per event;
        // OnWorkAnimFinished and OnDestroy give it back.
        if (!subscribedAnim_) {
            anim->event_finished.Add(this, &BaseMapObject::OnWorkAnimFinished);
            subscribedAnim_ = true;
        }
    }
    if (worker->workPoint) arrivedPoints.push_back(worker->workPoint);
    if (!IsAllWorkersArrived()) return;

    if (ObjectsManager* registry = ObjectsManager::I()) {
        registry->HandleWorkStarted(this, currentAction_passive);
    }
    CreateStartWorkEffect(worker->currentAction);
    // An action time of exactly 1 gets no panel. A panel still alive from before is moved and
    // shown again instead of creating a second one.
    if (GameConsts::GetActionTime(worker->currentAction) > 1.0f) {
        const engine::Vector3 at = worker->transform()->position() + engine::Vector3{0, 128, 0};
        WorkPanel* panel = currWorkPanel.Get();
        if (!panel) {
            const ActionPanelsManager* panels = ActionPanelsManager::I();
            engine::GameObject* made =
                panels ? engine::Instantiate(panels->workPanel, at, nullptr) : nullptr;
            panel = made ? made->GetComponent<WorkPanel>() : nullptr;
            // An instance without the component could never be tracked or hidden, so it is removed
            // at once and the job runs on without a panel.
            if (made && !panel) {
                engine::Log::Error("The work panel template has no work panel on it");
                engine::DestroyImmediate(made);
            }
            if (panel) {
                currWorkPanel = panel;
                workPanels.emplace_back(panel);
            }
        } else {
            panel->transform()->SetPosition(at);
            panel->Show();
        }
        if (panel) {
            // The unit whose arrival completed the group is the one that receives the panel.
            worker->currWorkPanel = panel;
            panel->Show();
            SeparatePanels();
        }
    }
}

engine::Vector3 BaseMapObject::LandingSpot(engine::Vector3 offset) const {
    // The engine's float tolerance against zero.
    auto zero = [](float v) {
        // Eight times the smallest denormal is about 1.1e-44, so practically any offset other than
        // zero counts: {0, 5, 0} lands 5 along y from the object.
        return std::fabs(v) < 8.0f * std::numeric_limits<float>::denorm_min();
    };
    if (!zero(offset.x) || !zero(offset.y) || !zero(offset.z)) {
        return transform()->position() + offset;
    }
    if (!workPoints.empty()) {
        // The draw indexes the list directly, hence the emptiness test. There is no second draw:
        // if the chosen point has no spot, the object's own position is used.
        const int pick = engine::Random::Range(0, static_cast<int>(workPoints.size()));
        const WorkPointPtr& point = workPoints[static_cast<std::size_t>(pick)];
        if (point && point->visualPoint.Get()) return point->visualPoint->position();
    }
    return transform()->position();
}

void BaseMapObject::CreateStartWorkEffect(ActionType action) {
    if (IsCastle()) return;
    // Dropped before the kind and action tests so that a job without a loop leaves no older
    // reference behind. CreateEndWorkEffect takes a live one as its sign to show a closing effect.
    effect = nullptr;
    if (WithoutStartEffect(objectType)) return;
    const bool building = action == A::Act_Obj_Build || action == A::Act_Obj_Upgrade;
    const bool removal = action == A::Act_Obst_Remove && RemovalWithEffect(objectType);
    if (!building && !removal) return;
    effectPos = Lowered(transform()->position(), 40.0f);
    if (EffectManager* effects = EffectManager::I()) {
        effect = effects->CreateEffect(EffectType::kEffect_BuildingLoop, effectPos, nullptr, true);
    }
}

void BaseMapObject::CreateEndWorkEffect(ActionType action) {
    EffectBase* loop = effect.Get();
    // Jobs that CreateStartWorkEffect turned down have no loop and therefore end without a closing
    // effect too.
    if (!loop || IsCastle()) return;
    loop->Stop();
    effect = nullptr;
    effectPos = Lowered(transform()->position(), 140.0f);
    EffectManager* effects = EffectManager::I();
    if (!effects) return;
    // Tested ahead of the action, so this kind gets its pair whatever job ended: with x at 100,
    // one effect appears at 100 and the other at 60.
    if (objectType == O::Obst_BigPit01) {
        effects->CreateEffect(EffectType::kEffect_BuildingEnd, effectPos, nullptr, true);
        const engine::Vector3 left{effectPos.x - 40.0f, effectPos.y, effectPos.z};
        effects->CreateEffect(EffectType::kEffect_BuildingEnd, left, nullptr, true);
    } else if (action == A::Act_Obj_Build || action == A::Act_Obst_Remove) {
        effects->CreateEffect(EffectType::kEffect_BuildingEnd, effectPos, nullptr, true);
    } else if (action == A::Act_Obj_Upgrade) {
        effects->CreateEffect(EffectType::kEffect_BuildingLevelUp, effectPos, nullptr, true);
    }
}

// Each call frees the caller's point, but the job closes on the last one. With two arrived units
// the first call finds held 2 and skips the block; the second finds 1, its own, and applies the
// result.
void BaseMapObject::WorkFinished(Unit* worker, ActionType action) {
    const WorkPoint* lastHeld = nullptr;
    int held = 0;
    for (const WorkPointPtr& point : workPoints) {
        if (point && point->CurrentWorker() && point->isWorkerArrived) {
            if (held == 0) lastHeld = point.get();
            ++held;
        }
    }
    if (held == 1 && worker && lastHeld->CurrentWorker() == worker) {
        // From here IsAllWorkersArrived answers false, also to code called through the registry or
        // the event, until a new count is set.
        neededWorkers = 0;
        if (ObjectsManager* registry = ObjectsManager::I())
            registry->HandleWorkFinished(this, action);
        if (engine::Behaviour* item = uiItem.Get()) item->SetEnabled(true);
        CreateEndWorkEffect(action);
        if (WorkPanel* panel = currWorkPanel.Get()) {
            panel->Hide();
            // Taken out of the shared list before it is destroyed, so SeparatePanels stops moving
            // others away from it. Entries whose panel is already gone are swept out as well.
            std::erase_if(workPanels, [panel](const engine::Ref<WorkPanel>& p) {
                return p.Get() == panel || !p;
            });
            engine::Destroy(panel->gameObject());
        }
        currWorkPanel = nullptr;
        arrivedPoints.clear();
    }
    // Must follow the count above: freeing the point clears isWorkerArrived, so with an earlier
    // release the last unit would find held 0 and the job would not close.
    if (worker && worker->workPoint) worker->workPoint->SetCurrentWorker(nullptr);
    if (isInfoShowed) HideInfoPanel();
    workFinished_event.Raise();
}

// Flags whoever holds a point, arrived or not, then returns the registration so that a later
// WorkerArrived can add it again.
void BaseMapObject::OnWorkAnimFinished(BuildingAnimation* obj) {
    for (const WorkPointPtr& point : workPoints) {
        if (Unit* unit = point ? point->CurrentWorker() : nullptr) unit->needToStopWork = true;
    }
    if (BuildingAnimation* anim = workAnim.Get(); anim && subscribedAnim_) {
        anim->event_finished.Remove(this, &BaseMapObject::OnWorkAnimFinished);
    }
    subscribedAnim_ = false;
}

// One pass over neighbours in list order, not over all pairs. Positions are read afresh for each
// pair, so a panel just moved meets its next neighbour at the new height.
void BaseMapObject::SeparatePanels() {
    std::vector<WorkPanel*> live;
    for (const engine::Ref<WorkPanel>& ref : workPanels) {
        if (WorkPanel* panel = ref.Get()) live.push_back(panel);
    }
    if (live.size() < 2) return;
    for (std::size_t i = 0; i + 1 < live.size(); ++i) {
        engine::Transform* first = live[i]->transform();
        engine::Transform* second = live[i + 1]->transform();
        const engine::Vector3 a = first->position();
        const engine::Vector3 b = second->position();
        const float d = std::fabs(std::fabs(a.y) - std::fabs(b.y));
        if (std::sqrt(SquaredDistance(a, b)) > 200.0f || d > 50.0f) continue;
        // With heights 100 and 80 at the same x and z, d is 20 and the upper panel rises by 30 to
        // 130. On a tie the earlier one in the list moves.
        engine::Transform* higher = a.y >= b.y ? first : second;
        engine::Vector3 p = higher->position();
        p.y += d + 10.0f;
        higher->SetPosition(p);
    }
}

void BaseMapObject::SmoothHighlight(float deltaScale, float time) {
    // A second pulse started midway would remember the enlarged scale as the normal one and leave
    // the object at that size.
    if (highlightIsInProgress) return;
    StartRoutine(Highlight(deltaScale, time));
}

engine::Routine BaseMapObject::Highlight(float deltaScale, float time) {
    highlightIsInProgress = true;
    const engine::Vector3 remembered = transform()->localScale();
    const int ticks = static_cast<int>(time / 0.01f);
    if (ticks > 0) {
        const float step = deltaScale / static_cast<float>(ticks);
        for (int n = 1; n <= ticks; ++n) {
            if (n > 1) co_await engine::WaitSeconds(0.01f);
            engine::Vector3 scale = transform()->localScale();
            // With 10 ticks, steps 1 to 4 grow and 5 to 10 shrink, two more down than up. The
            // remembered scale set after the loop removes that difference and any rounding drift.
            const float by = n < ticks / 2 ? step : -step;
            scale.x += by;
            scale.y += by;
            scale.z += by;
            transform()->SetLocalScale(scale);
        }
    }
    transform()->SetLocalScale(remembered);
    highlightIsInProgress = false;
}

engine::Vector3 BaseMapObject::CenterOfPoints(const std::vector<WorkPointPtr>& points) {
    engine::Vector3 sum;
    int count = 0;
    for (const WorkPointPtr& point : points) {
        engine::Transform* spot = point ? point->visualPoint.Get() : nullptr;
        // Skipped points stay out of the divisor too: spots at x 0 and 10 plus a point without a
        // spot give 5.
        if (!spot) continue;
        sum += spot->position();
        ++count;
    }
    // None gives the origin rather than a division by zero.
    return count > 0 ? sum / static_cast<float>(count) : engine::Vector3{};
}

}  // namespace game
