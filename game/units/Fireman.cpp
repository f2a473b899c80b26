/*
 * Carries a fireman's job from the order to its end, with a detour to a well when the target needs
 * water and none is carried. RunToWorkObject splits the two ways; the detour passes through
 * WaterColumnReached, the queue wait and the fill, then sets out for the target with haveWater
 * set. Wait and fill share the handle wait_, so LeaveJob can stop either.
 * GetAnimationNameAndEnableObjects picks clip and props, and clip events come back through
 * FiremanAnimationEvents, where the end of a honk can complete a job. A fireman that drops out
 * must call LeaveWell, or its entry holds up the queue.
 */
#include "game/units/Fireman.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/Obstacle.h"
#include "game/objects/QuestObject.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Gremlin.h"

namespace game {

namespace {

using A = ActionType;

// An object that is no QuestObject, or null, counts as stage1, so callers test the object's kind
// first.
QuestObject::State QuestStateOf(const BaseObject* obj) {
    const auto* quest = dynamic_cast<const QuestObject*>(obj);
    return quest ? quest->state : QuestObject::State::stage1;
}

void PlaySound(AudioClipId id) {
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(id, 0.0f);
}

// Frees the point only while the holder is still its worker, so a point that has since passed to
// another unit keeps its new worker. The caller's pointer is cleared in either case, which makes a
// second call harmless.
void Release(WorkPointPtr& point, const Unit* holder) {
    if (point && point->CurrentWorker() == holder) point->SetCurrentWorker(nullptr);
    point = nullptr;
}

}  // namespace

bool Fireman::NeedsWater(const BaseObject* obj) {
    if (!obj) return false;
    return obj->IsGardenTree() || obj->IsJackLantern() || obj->IsChristmasTree() ||
           obj->IsMagicTree() || obj->IsNimbusTree() || obj->IsChristmasBall() || obj->IsBarn() ||
           obj->IsObj_BridgeBurning01() || obj->IsObj_BridgeBurning02() ||
           (obj->IsObj_uniqobjquest_q1() && QuestStateOf(obj) == QuestObject::State::stage1);
}

// The quest is held by Ref and looked up after the 4.3 s, because it may be destroyed during the
// wait.
engine::Routine Fireman::CloseHornLater(engine::Ref<QuestObject> quest) {
    co_await engine::WaitSeconds(4.3f);
    if (QuestObject* q = quest.Get()) q->CloseHorn();
}

// False for a missing target and for any other kind of object. NeedsWater covers the first stage
// of the same object, so the two never hold together: water first, the horn in later stages.
bool Fireman::IsQ1NotInFirstState() const {
    const BaseObject* goal = target.Get();
    return goal && goal->IsObj_uniqobjquest_q1() &&
           QuestStateOf(goal) != QuestObject::State::stage1;
}

void Fireman::Start() {
    Unit::Start();
    // ChooseWell does not use this list; OnGremlinReached walks it to find other firemen chasing
    // the same gremlin.
    if (ObjectsManager::Inited()) ObjectsManager::I()->firemans.emplace_back(this);
    ShowObject(bucket, false);
    ShowObject(pipe, false);
    ShowObject(bucket_idle, false);
    // Props that are not set are left out, so the list gets no null entries from here.
    for (const engine::Ref<engine::GameObject>* prop : {&bucket, &bucket_idle, &pipe}) {
        if (*prop) animationRelatedObjects.push_back(*prop);
    }
}

void Fireman::OnDestroy() {
    // Leaves the queue before the base class tears the unit down, so the next fireman can move up.
    LeaveWell();
    Unit::OnDestroy();
}

// ---- the well ----

WaterColumn* Fireman::ChooseWell() const {
    if (!ObjectsManager::Inited()) return nullptr;
    std::vector<WaterColumn*> wells;
    for (const engine::Ref<BaseMapObject>& ref : ObjectsManager::I()->waterColumnsList) {
        auto* well = dynamic_cast<WaterColumn*>(ref.Get());
        // A well with every place taken is no more use than an empty one.
        if (well && well->IsUsable() && well->GetFreeQueuePoint()) wells.push_back(well);
    }
    if (wells.empty()) return nullptr;
    // The stable sort keeps wells with equally long queues in their registered order, which the
    // tie rule below relies on.
    std::stable_sort(wells.begin(), wells.end(), [](const WaterColumn* a, const WaterColumn* b) {
        return a->queue.size() < b->queue.size();
    });
    const std::size_t shortest = wells.front()->queue.size();
    WaterColumn* chosen = nullptr;
    float chosenLength = 0.0f;
    for (WaterColumn* well : wells) {
        // The list is sorted, so the first longer queue ends the search. With queues of 0, 0 and 1
        // and routes of 9, 7 and 2, the second well wins: the third is never measured, however
        // near it is.
        if (well->queue.size() != shortest) break;
        const PathInfo route =
            PathGraph::I()->CalculatePath(ObjectPathPoint(), well->ObjectPathPoint(), false);
        if (IsNoWay(route)) continue;
        // The strict comparison leaves an equally long route with the well found first.
        if (!chosen || route.length < chosenLength) {
            chosen = well;
            chosenLength = route.length;
        }
    }
    return chosen;
}

// Drops this fireman's entry together with those of destroyed firemen, then frees the held point.
// targetWaterColumn stays set, so a repeated call finds nothing more to remove and does no harm.
void Fireman::LeaveWell() {
    if (WaterColumn* well = targetWaterColumn.Get()) {
        std::erase_if(well->queue, [this](const engine::Ref<Fireman>& f) {
            return f.Get() == nullptr || f.Get() == this;
        });
    }
    Release(waterColumnWorkPoint, this);
}

void Fireman::LeaveJob() {
    // The routine is stopped first; otherwise a wait or fill still running could go on to set
    // haveWater and start a run for a job already left.
    StopRoutine(wait_);
    // A fill cut short would leave the well's own bucket showing, since the line that hides it
    // comes at the end of the fill.
    if (WaterColumn* well = targetWaterColumn.Get()) ShowObject(well->bucket, false);
    LeaveWell();
    haveWater = false;
    Unit::LeaveJob();
}

void Fireman::GiveUpWithoutWell() {
    LeaveWell();
    // The panel is given the target before the job is given up.
    if (ActionPanelsManager* panels = ActionPanelsManager::I())
        panels->ShowPanel_NoWell(target.Get());
    GiveUpUnreachableJob();
}

// Decides between the direct way and the well. The callback goes along only on the direct run; the
// walk to the well ends in WaterColumnReached instead, and the job is started anew after the fill.
void Fireman::RunToWorkObject(Callback callback) {
    isFree = false;
    if (auto* gremlin = dynamic_cast<Gremlin*>(target.Get())) gremlin->PrepareForFireman();
    // A point kept from an earlier well would stay occupied once waterColumnWorkPoint is
    // overwritten below.
    Release(waterColumnWorkPoint, this);
    BaseObject* goal = target.Get();
    if (!NeedsWater(goal) || haveWater) {
        curPath = GetPathToObject(goal);
        Unit::RunToWorkObject(std::move(callback));
        return;
    }
    WaterColumn* well = ChooseWell();
    if (!well) {
        engine::Log::Warning(name() + " finds no well that gives water");
        GiveUpWithoutWell();
        return;
    }
    targetWaterColumn = well;
    waterColumnWorkPoint = well->GetFreeQueuePoint();
    if (waterColumnWorkPoint) waterColumnWorkPoint->SetCurrentWorker(this);
    // The place in the queue is taken when the fireman sets out, not when it arrives. Firemen
    // still walking therefore count in ChooseWell, and one that arrives early waits for an earlier
    // entry that is still on its way.
    well->queue.emplace_back(this);
    PathInfo route = GetPathToPoint(well->ObjectPathPoint());
    // Without a place of its own (a full well) it waits on the well's point.
    if (waterColumnWorkPoint && route.Count() > 0) {
        AddWorkPointToPath(route, waterColumnWorkPoint.get());
    }
    curPath = route;
    StartRunToObject([this] { WaterColumnReached(); }, curPath, well);
}

void Fireman::WaterColumnReached() {
    // A run that ended short of the well cannot be followed by a fill, so the job is given up.
    if (!IsRunArrived()) {
        GiveUpWithoutWell();
        return;
    }
    StopRoutine(wait_);
    wait_ = StartRoutine(WaterColumn_waitQueue([this] { WaterColumn_StartGetWater(); }));
}

// Polls every 0.1 s until this fireman heads the queue, then waits one more 0.1 s before going on.
// The callback also runs when the well has gone; WaterColumn_GetWater then finds no well and gives
// up the job.
engine::Routine Fireman::WaterColumn_waitQueue(Callback callback) {
    PlayAnimation(A::Act_None, "idle");
    for (;;) {
        co_await engine::WaitSeconds(0.1f);
        WaterColumn* well = targetWaterColumn.Get();
        if (!well) break;
        // A destroyed fireman at the head would never leave by itself and would block everyone
        // behind it.
        std::erase_if(well->queue,
                      [](const engine::Ref<Fireman>& f) { return f.Get() == nullptr; });
        if (!well->queue.empty() && well->queue.front().Get() == this) {
            co_await engine::WaitSeconds(0.1f);
            break;
        }
    }
    if (callback) callback();
}

// Called at the end of the queue wait. The fill takes over wait_, so stopping that one handle
// still ends whichever step is running.
void Fireman::WaterColumn_StartGetWater() {
    StopRoutine(wait_);
    wait_ = StartRoutine(WaterColumn_GetWater());
}

engine::Routine Fireman::WaterColumn_GetWater() {
    WaterColumn* well = targetWaterColumn.Get();
    if (!well) {
        GiveUpWithoutWell();
        co_return;
    }
    // Trades the queue place for the water point. The entry in the queue stays until the bucket is
    // full, which keeps the next fireman waiting.
    Release(waterColumnWorkPoint, this);
    waterColumnWorkPoint = well->waterPoint();
    if (waterColumnWorkPoint) waterColumnWorkPoint->SetCurrentWorker(this);

    const engine::Transform* spot =
        waterColumnWorkPoint ? waterColumnWorkPoint->visualPoint.Get() : nullptr;
    if (spot) {
        // Both points of the short walk get the path point's z, or 0 without one, so the unit
        // keeps its depth while it moves in x and y.
        const float z = ObjectPathPoint() ? ObjectPathPoint()->PointPosition().z : 0.0f;
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 to = spot->position();
        PathInfo route;
        // This step does not come from the path graph: it is a straight line of two points made
        // here, from where the fireman stands to the spot.
        route.Add(std::make_shared<PathPoint>(-1, engine::Vector3{at.x, at.y, z}));
        route.Add(std::make_shared<PathPoint>(-2, engine::Vector3{to.x, to.y, z}));
        route.length = 0.0f;
        // Cleared before the run starts, so neither an earlier fill nor a run that ends at once
        // can upset the loop below.
        fillWalkDone_ = false;
        StartRunToObject([this] { fillWalkDone_ = true; }, route, well);
        while (!fillWalkDone_) co_await engine::NextFrame{};
    }

    PlayAnimation(A::Act_None, "idle");
    ShowObject(well->bucket, true);
    PlaySound(AudioClipId::sound_well);
    // The time shrinks as the coefficient grows: 1 gives 2 s, 2 gives 1 s.
    co_await engine::WaitSeconds(2.0f / WorkSpeedCoeff());
    // A fill never ends during a pause.
    while (AppTimer::I()->gameTimeScale() == 0.0f) co_await engine::NextFrame{};

    // The well is looked up again because it may have gone during the wait.
    if (WaterColumn* still = targetWaterColumn.Get()) ShowObject(still->bucket, false);
    // Leaving now lets the next fireman draw while this one walks to its job. haveWater must be
    // set before the run below, since RunToWorkObject sends a fireman without water to a well.
    LeaveWell();
    haveWater = true;
    if (!target) {
        // The job's object went while the bucket filled: nothing to water, the job is over.
        haveWater = false;
        LeaveJob();
        co_return;
    }
    StartRunToWorkObject(target.Get());
}

// ---- the work ----

engine::Routine Fireman::EmptyAnimateWork(float, Callback) {
    co_return;
}

// A plain function that returns a routine, so everything here happens at the call and not when the
// routine is first resumed.
engine::Routine Fireman::AnimateWork(float duration, Callback callback) {
    BaseObject* goal = target.Get();
    if (goal && goal->IsGremlin()) {
        auto* gremlin = dynamic_cast<Gremlin*>(goal);
        // A gremlin that got home before the fireman is gone from the level.
        if (!gremlin || gremlin->IsGone()) {
            OnWorkComplete();
        } else {
            gremlin->FiremanReached(this);
        }
        return EmptyAnimateWork(duration, std::move(callback));
    }
    objectToWorkHaveAnimation = true;
    // The first two stages keep the duration passed in; later ones get 24 s, which HonkFinished
    // can cut short.
    if (goal && goal->IsObj_uniqobjquest_q1()) {
        const QuestObject::State state = QuestStateOf(goal);
        if (state != QuestObject::State::stage1 && state != QuestObject::State::stage2) {
            duration = 24.0f;
        }
    } else if (goal && (goal->IsMagicTree() || goal->IsNimbusTree() ||
                        goal->IsObj_BridgeBurning01() || goal->IsObj_BridgeBurning02())) {
        duration = 10.0f;
    }
    return Unit::AnimateWork(duration, std::move(callback));
}

// The flags change before the base handler runs, so it already finds the water used up and the
// fireman free.
void Fireman::OnWorkComplete() {
    haveWater = false;
    needToReturnHomeAfterWork = true;
    isFree = true;
    Unit::OnWorkComplete();
}

void Fireman::CallSoundAccordingToAnimation(const std::string& animName) {
    if (animName == "hit") PlaySound(AudioClipId::sound_fireman_water);
    if (animName == "honk") PlaySound(AudioClipId::sound_fireman_horn);
}

// Later choices override earlier ones. An upgrade of an obelisk with water first gets "hit", then
// "honk", and the honk block puts the hand bucket away and shows the horn and the resting bucket.
// An action that sets no name falls back to the base class, and "Run" or "idle" from there is
// adapted to a carried bucket.
std::string Fireman::GetAnimationNameAndEnableObjects(ActionType action,
                                                      const std::string& animName) {
    const BaseObject* goal = target.Get();
    std::string name;
    if ((action == A::Act_Obj_Build || action == A::Act_Obj_Upgrade) && haveWater) {
        ShowObject(bucket, true);
        name = "hit";
    }
    switch (action) {
        case A::Act_Obj_Upgrade:
            if (goal && (goal->IsObelisk() || goal->IsRudnik() || IsQ1NotInFirstState())) {
                name = "honk";
            }
            if (goal && (goal->IsObj_BridgeBurning01() || goal->IsObj_BridgeBurning02()) &&
                haveWater) {
                ShowObject(bucket, true);
                name = "hit";
            }
            break;
        case A::Act_Obj_Work:
        case A::Act_Obj_RepairBuilding:
        case A::Act_Obst_Remove:
            name = "honk";
            break;
        case A::Acr_Obj_Enable:
            if (goal && (goal->IsMagicTree() || goal->IsNimbusTree()) && haveWater) {
                ShowObject(bucket, true);
                name = "hit";
            } else {
                name = "honk";
            }
            break;
        default:
            break;
    }
    if (name.empty()) name = BaseMoveableObject::GetAnimationNameAndEnableObjects(action, animName);
    if (haveWater) {
        if (name == "Run") {
            name = "runVedro";
            ShowObject(bucket, true);
        } else if (name == "idle") {
            ShowObject(bucket, false);
            ShowObject(bucket_idle, true);
        }
    }
    if (name == "honk") {
        ShowObject(pipe, true);
        ShowObject(bucket, false);
        if (haveWater) ShowObject(bucket_idle, true);
    }
    // The smithy's horn closes a while after the fireman starts on it.
    if (IsQ1NotInFirstState()) {
        StartRoutine(CloseHornLater(dynamic_cast<QuestObject*>(target.Get())));
    }
    return name;
}

// Reached from AnimateWork through the gremlin's FiremanReached. The first fireman to arrive takes
// the chase, and the others with the same target are sent home.
void Fireman::OnGremlinReached(Gremlin* enemy) {
    if (ActionsQueueManager::Inited()) {
        ActionsQueueManager::I()->RemoveAction(A::Act_Obj_Demolish, enemy);
    }
    if (ObjectsManager::Inited()) {
        // This is a copy, so a change to the registered list during RunToHouse cannot disturb the
        // loop.
        const auto firemen = ObjectsManager::I()->firemans;
        for (const engine::Ref<Unit>& ref : firemen) {
            Unit* other = ref.Get();
            if (other && other != this && other->target.Get() == enemy) other->RunToHouse();
        }
    }
    StopRun();
    PlayAnimation(A::Act_None, "honk");
    // HonkOnEnemyDone and HonkFinished both depend on this to tell a honk at a gremlin from other
    // horn work.
    currentEnemy = enemy;
    if (enemy) LookAt(enemy->transform()->position());
    LeaveWell();
}

// The same clip serves other horn jobs, and currentEnemy stays set after a chase. Without this
// check, a honk at a waterlily, for instance, would send the last gremlin home.
void Fireman::HonkOnEnemyDone() {
    const BaseObject* goal = target.Get();
    if (goal &&
        (goal->IsWaterlily() || goal->IsObelisk() || goal->IsRudnik() || IsQ1NotInFirstState())) {
        return;
    }
    if (Gremlin* enemy = currentEnemy.Get()) enemy->RunToSpawnPoint();
}

// Sorts out what the honk was for: a job it completes, a job that runs on by time, or no job at
// all.
void Fireman::HonkFinished() {
    BaseObject* goal = target.Get();
    const bool atEnemy = currentEnemy && goal == currentEnemy.Get();
    // The mine's horn job ends by its time; the horn's end does nothing there.
    if (goal && goal->IsRudnik()) return;
    // A target gone meanwhile leaves nothing to work on: the job ends too.
    const bool honkWasTheWork =
        !goal || atEnemy ||
        (goal && (goal->IsWaterlily() || goal->IsObelisk() || IsQ1NotInFirstState() ||
                  goal->IsFern() || IsChestKind(*goal)));
    if (!honkWasTheWork) {
        // The honk was no job of its own; a free fireman walks home, a busy one works on.
        if (isFree) RunToHouse();
        return;
    }
    // A looping horn ends once per round: only the first end of a job completes it.
    if (currentAction == A::Act_None) return;
    if (goal && goal->IsFern()) {
        if (auto* fern = dynamic_cast<Obstacle*>(goal)) fern->FernOpened();
    }
    if (goal && IsChestKind(*goal)) isLocked = true;
    if (IsQ1NotInFirstState()) {
        // Advances the quest while it is still at hand as the target, before the job is completed.
        if (auto* quest = dynamic_cast<QuestObject*>(goal)) quest->SetNextState();
    }
    // Stops the timed work first, so that it cannot complete the same job a second time.
    StopRoutine(work_);
    OnWorkComplete();
}

// ---- animation events ----

void FiremanAnimationEvents::OnAnimationEvent(const std::string& name) {
    // Other event names are ignored. Each handler looks the fireman up again, so an event that
    // arrives after it has gone does nothing.
    if (name == "WaterHitFinished") WaterHitFinished();
    if (name == "HonkOnEnemyDone") HonkOnEnemyDone();
    if (name == "HonkFinished") HonkFinished();
}

void FiremanAnimationEvents::WaterHitFinished() {
    if (Fireman* fireman = target.Get()) fireman->WaterHitFinished();
}

void FiremanAnimationEvents::HonkOnEnemyDone() {
    if (Fireman* fireman = target.Get()) fireman->HonkOnEnemyDone();
}

void FiremanAnimationEvents::HonkFinished() {
    if (Fireman* fireman = target.Get()) fireman->HonkFinished();
}

}  // namespace game
