/*
 * Runs a unit through a job: walk to the goal, work there, work out the reward, go home and credit
 * it. Each walk or routine ends in a callback that starts the next stage, and a walk that fails
 * leads to giving up the job. A unit claims a work point when its route is planned and gives it up
 * when the next route is planned or the job is left. The reward may outlive one job, so carrying_,
 * currReward, looted_ and UniqResourcesReward together track what is still owed and what already
 * lies in the loot. A stun freezes the work clock and holds back the walk home until it ends.
 */
#include "game/units/Unit.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/core/Schedule.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/GameLogicManager.h"

namespace game {

namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

float MovementCoeff() {
    return Unit::MovementSpeedCoeff();
}

float WorkCoeff() {
    return Unit::WorkSpeedCoeff();
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    Unit::ShowObject(object, shown);
}

// A goal that is null or no quest object reads as stage1, so a caller that cares must check the
// kind first, as IsQ1In does.
QuestObject::State QuestState(const BaseObject* goal) {
    const auto* quest = dynamic_cast<const QuestObject*>(goal);
    return quest ? quest->state : QuestObject::State::stage1;
}

bool IsQ1In(const BaseObject* goal, std::initializer_list<QuestObject::State> states) {
    if (!goal || !goal->IsObj_uniqobjquest_q1()) return false;
    const QuestObject::State state = QuestState(goal);
    for (QuestObject::State s : states) {
        if (s == state) return true;
    }
    return false;
}

// Some quests show their own work while the units work on them.
void PlayQuestWorkAnimation(QuestObject* quest) {
    // The caller passes the result of a cast, which is null for any goal that is not a quest
    // object.
    if (!quest) return;
    const int s = static_cast<int>(quest->state);
    const bool early = s == 1 || s == 2;
    switch (quest->GetObjectType()) {
        case O::Obj_uniqobjquest_q11:
            if (s == 1) quest->qo11_ShowAnimation_1();
            break;
        case O::Obj_uniqobjquest_q12:
            if (s == 3) quest->qo12_ShowAnimation_1();
            break;
        case O::Obj_uniqobjquest_q13:
            if (early) quest->qo13_ShowAnimation_1();
            break;
        case O::Obj_uniqobjquest_q15:
            if (early) quest->qo15_ShowAnimation_1();
            break;
        case O::Obj_uniqobjquest_q17:
            if (early) quest->qo17_ShowAnimation_1();
            break;
        default:
            break;
    }
}

}  // namespace

// Turns the count stored in additionalInfo_3 into an amount of the pile's own resource: a Res_Wood
// pile with 5 gives 5 wood. Kinds not listed give an empty amount, whatever their count is.
ResourcesAmount Unit::PileAmount(const BaseObject& pile) {
    ResourcesAmount amount;
    const int n = pile.additionalInfo_3;
    switch (pile.objectType) {
        case O::Res_Wood:
            amount[R::Res_Wood] = n;
            break;
        case O::Res_Stone:
            amount[R::Res_Stone] = n;
            break;
        case O::Res_Food:
            amount[R::Res_Food] = n;
            break;
        case O::Res_Gem:
            amount[R::Res_Gem] = n;
            break;
        case O::Res_inv_it2_metal_ingot:
            amount[R::Res_inv_it2_metal_ingot] = n;
            break;
        case O::Res_inv_it41:
            amount[R::Res_inv_it41] = n;
            break;
        default:
            break;
    }
    return amount;
}

// ---- speeds and looks ----

float Unit::WorkSpeedCoeff() {
    // Without a boosts manager the coefficient is 1, which leaves all times and speeds as they
    // are.
    const BoostsManager* boosts = BoostsManager::Inited() ? BoostsManager::I() : nullptr;
    return boosts ? boosts->WorkSpeedCoeff() : 1.0f;
}

float Unit::MovementSpeedCoeff() {
    const BoostsManager* boosts = BoostsManager::Inited() ? BoostsManager::I() : nullptr;
    return boosts ? boosts->MovementSpeedCoeff() : 1.0f;
}

bool Unit::IsChestKind(const BaseObject& g) {
    return g.IsChestProduct() || g.IsSimpleChest() || g.IsChestinChains() || g.IsChestPadlock() ||
           g.IsBox() || g.IsPileFoliage() || g.IsHidingPlace() || g.IsNest() || g.IsMechanism() ||
           g.IsChestPond() || g.IsChestPond13() || g.IsChestClosed() || g.IsPipe() ||
           g.IsWoodAutomat();
}

void Unit::ShowObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

float Unit::curRunSpeed() const {
    return RunSpeed * MovementCoeff();
}

// Running follows the movement boost, idle is not scaled, and every other state counts as work.
// With a work coefficient of 2 a work animation plays at twice the default speed while the run
// stays as it was. The two hashes are computed once and kept.
float Unit::GetAnimationSpeed(int animNameHash) {
    static const int run = FigureAnimator::StringToHash("Base Layer.Run");
    static const int idle = FigureAnimator::StringToHash("Base Layer.idle");
    if (animNameHash == run) return DefaultAnimatorSpeed * MovementCoeff();
    if (animNameHash == idle) return DefaultAnimatorSpeed;
    return DefaultAnimatorSpeed * WorkCoeff();
}

void Unit::ResetAnimationRelatedObjects() {
    for (const engine::Ref<engine::GameObject>& object : animationRelatedObjects) {
        SetShown(object, false);
    }
}

void Unit::Start() {
    BaseMoveableObject::Start();
    SetShown(effect_stun, false);
    SetShown(effect_slowDown, false);
    // Compared with exactly 1, so a unit without a boost starts with the effect hidden.
    SetShown(effect_speedBoost, MovementCoeff() > 1.0f);
}

void Unit::OnDestroy() {
    // The schedule holds an action bound to this unit, so it has to go before the unit does.
    CancelRunToHouse();
    // The claim is released only if it is still this unit's; the spot may have passed to another
    // worker. Left in place, it would keep the spot held by a destroyed unit.
    if (workPoint && workPoint->CurrentWorker() == this) workPoint->SetCurrentWorker(nullptr);
    BaseMoveableObject::OnDestroy();
}

void Unit::HandleGameTimeScaleChanged(float val) {
    // A time scale of 0 is a pause: the animation state and its time are noted before the base
    // class handles the change. Any other value marks the note as empty with -1.
    if (val == 0.0f) {
        if (const FigureAnimator* a = animator.Get()) {
            prevAnimNameHash = a->CurrentStateFullPathHash();
            prevAnimTime = a->CurrentTime();
        }
    } else {
        prevAnimNameHash = -1;
    }
    BaseMoveableObject::OnGameTimeScaleChanged(val);
}

// ---- routes ----

void Unit::AddWorkPointToPath(PathInfo& aPath, const WorkPoint* aWorkPoint) {
    const engine::Transform* spot = aWorkPoint ? aWorkPoint->visualPoint.Get() : nullptr;
    // A work point without a visual point adds nothing to the path.
    if (!spot) return;
    const engine::Vector3 at = spot->position();
    // The spot takes its depth from the start of the route, so the last step does not change z. An
    // empty path or an empty first entry gives 0.
    const float z =
        aPath.Count() > 0 && aPath.points[0] ? aPath.points[0]->PointPosition().z : 0.0f;
    aPath.Add(std::make_shared<PathPoint>(-1, engine::Vector3{at.x, at.y, z}));
}

PathInfo Unit::GetPathToObject(BaseObject* obj) {
    PathInfo path = BaseMoveableObject::GetPathToObject(obj);
    // Planning a route is not a plain query: it gives up the unit's present spot, even when no
    // route is found. The release comes before the search so that the unit's own old spot can be
    // picked again, and it is also how planning the walk home frees the spot at the finished job.
    if (workPoint && workPoint->CurrentWorker() == this) workPoint->SetCurrentWorker(nullptr);
    workPoint = nullptr;
    if (!obj || path.Count() == 0) return path;
    // The spot is searched from the point before the last, that is from the side the unit arrives
    // on. A route of one point uses that point, and an empty entry falls back to the unit's own
    // position.
    const PathPoint* approach =
        path.Count() > 1 ? path.points[path.Count() - 2].get() : path.points[0].get();
    const engine::Vector3 from = approach ? approach->PointPosition() : transform()->position();
    workPoint = obj->GetClosestFreeWorkPoint(from);
    if (!workPoint) {
        // Every spot is held: the unit stands on the object's own point.
        engine::Log::Warning(name() + ": no free work point at " + obj->name());
        return path;
    }
    path.RemoveAt(path.Count() - 1);
    AddWorkPointToPath(path, workPoint.get());
    // The claim is made at planning time, not on arrival, so a second unit sent while this one is
    // still walking gets another spot.
    workPoint->SetCurrentWorker(this);
    return path;
}

// ---- the job ----

void Unit::StartRunToWorkObject(BaseObject* objTowork) {
    // The unit may be idling after its last job with a walk home already due, which would pull it
    // off the new job.
    CancelRunToHouse();
    ResetAnimationRelatedObjects();
    target = objTowork;
    curPath = GetPathToObject(objTowork);
    const auto* obstacle = dynamic_cast<const Obstacle*>(objTowork);
    if (objTowork && (objTowork->IsInventoryItem() || objTowork->objectType == O::Obst_inv_it13 ||
                      (obstacle && obstacle->isCreatebyChest))) {
        // Raised here but not lowered for other goals: it stays up across jobs taken on the way
        // and is cleared when the unit gets home.
        ishaveInventoryResources = true;
    }
    RunToWorkObject([this] {
        // The walk's callback also runs when the walk failed, so arrival has to be checked before
        // work starts.
        if (IsRunArrived()) {
            OnWorkObjectReached();
        } else {
            GiveUpUnreachableJob();
        }
    });
}

void Unit::RunToWorkObject(Callback callback) {
    // Set before the walk starts, because a refused walk can run the callback at once.
    isFree = false;
    StartRunToObject(std::move(callback), curPath, target.Get());
}

// A give-up that is still pending is replaced, so at most one is waiting.
void Unit::GiveUpUnreachableJob() {
    // The sender is still inside its send when a walk is refused at once, so the job is given
    // up on the next frame, when the sender has recorded the unit with it.
    StopRoutine(giveUp_);
    giveUp_ = StartRoutine(GiveUpNextFrame());
}

engine::Routine Unit::GiveUpNextFrame() {
    co_await engine::NextFrame{};
    engine::Log::Warning(name() + " cannot reach its work; the job is given up");
    if (ActionsQueueManager* queue = ActionsQueueManager::I()) {
        // The queue is told before LeaveJob, which resets currentAction to Act_None.
        queue->WorkerCannotReach(this, currentAction, target.Get());
    }
    LeaveJob();
}

// Drops the job without any reward for it. What the unit carries from an earlier job is left alone
// and is still credited when it gets home. The model is shown again because the work may have
// hidden it.
void Unit::LeaveJob() {
    StopRoutine(giveUp_);
    StopRoutine(work_);
    if (workPoint && workPoint->CurrentWorker() == this) workPoint->SetCurrentWorker(nullptr);
    workPoint = nullptr;
    currentAction = A::Act_None;
    needToStopWork = false;
    objectToWorkHaveAnimation = false;
    SetVisibleCharacterModel(true);
    if (isAtHome) return;
    // Free on the way, as after any job; without a way home it is home at once.
    isFree = true;
    PlayAnimation(A::Act_None, "idle");
    RunHomeNow();
}

float Unit::WorkTime() const {
    const BaseObject* goal = target.Get();
    if (!goal) return 0.0f;
    ObjectType type = goal->objectType;
    // A building place takes the time of the building that will stand there, not of the place
    // itself.
    if (type == O::Obj_BuildingPlace && currentAction == A::Act_Obj_Build) {
        if (const auto* site = dynamic_cast<const BuildingArea*>(goal)) type = site->objToBuild;
    }
    float time = 0.0f;
    if (ObjectsDataManager* table = ObjectsDataManager::I()) {
        time = static_cast<float>(table->GetActionTime(type, currentAction));
    }
    // Zero means the table has no time for this pair, or there is no table, and the general time
    // of the action is used. Removing an obstacle then borrows the time of Act_Res_Take.
    if (time == 0.0f) {
        time = currentAction == A::Act_Obst_Remove ? GameConsts::GetActionTime(A::Act_Res_Take)
                                                   : GameConsts::GetActionTime(currentAction);
    }
    return time;
}

void Unit::OnWorkObjectReached() {
    BaseObject* goal = target.Get();
    // The goal hears of the arrival before the work routine starts, since that routine waits until
    // all of the goal's workers have arrived.
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(goal)) mapObject->WorkerArrived(this);
    if (ActionsQueueManager* queue = ActionsQueueManager::I()) {
        queue->WorkerArrived(this, currentAction, goal);
    }
    if (goal && (goal->objectType == O::Obj_MetalForge || goal->objectType == O::Obj_AlchemyLab)) {
        if (auto* hall = dynamic_cast<Hall*>(goal)) {
            if (goal->objectType == O::Obj_MetalForge) {
                hall->ShowKuznecWork();
            } else {
                hall->ShowAlchemystWork();
            }
        }
    }
    // A building broken in sight takes no work but its repair: the job ends at once.
    if (auto* building = dynamic_cast<ProductionBuilding*>(goal);
        building && building->isBroken && building->visualBroken &&
        currentAction != A::Act_Obj_RepairBuilding) {
        OnWorkComplete();
        return;
    }
    // The object shows the work itself, so the unit's own model is hidden until the job is
    // completed or left.
    if (objectToWorkHaveAnimation) SetVisibleCharacterModel(false);
    float duration = WorkTime();
    if (IsQ1In(goal, {QuestObject::State::stage3, QuestObject::State::stage4,
                      QuestObject::State::stage5})) {
        // These quest stages replace the looked-up time with a fixed one.
        duration = 26.0f;
    }
    StopRoutine(work_);
    work_ = StartRoutine(AnimateWork(duration, [this] { OnWorkComplete(); }));
}

engine::Routine Unit::AnimateWork(float duration, Callback callback) {
    PlayAnimation(A::Act_None, "idle");
    // The routine keeps its own reference, so a change of target during the waits does not switch
    // it to another object. If the goal is gone, or is no map object, the wait for other workers
    // ends at once.
    engine::Ref<BaseObject> goalRef = target;
    for (;;) {
        auto* mapObject = dynamic_cast<BaseMapObject*>(goalRef.Get());
        if (!mapObject || mapObject->IsAllWorkersArrived()) break;
        co_await engine::WaitFixedStep{};
    }
    while (isStunned) co_await engine::NextFrame{};
    PlayQuestWorkAnimation(dynamic_cast<QuestObject*>(goalRef.Get()));
    PlayAnimation(currentAction, "");
    CallSoundAccordingToAction(currentAction);

    float elapsed = 0.0f;
    const BaseObject* goal = goalRef.Get();
    // There are two ways to end. An object with its own animation works until needToStopWork is
    // set, and duration then only scales the panel's fill. Any other goal, and Obj_Rudnik even
    // with an animation, ends when the time is used up.
    if (objectToWorkHaveAnimation && !(goal && goal->objectType == O::Obj_Rudnik)) {
        while (!needToStopWork) {
            co_await engine::NextFrame{};
            if (isStunned) continue;
            elapsed += AppTimer::I()->gameDTime() * WorkCoeff();
            if (WorkPanel* panel = currWorkPanel.Get()) panel->UpdateFill(duration, elapsed);
        }
    } else {
        // Work time runs at the boosted rate and stands still during a stun: a duration of 10 with
        // a coefficient of 2 takes about 5 s of game time. A duration of 0 skips the loop and
        // completes at once.
        while (elapsed < duration) {
            co_await engine::NextFrame{};
            if (isStunned) continue;
            elapsed += AppTimer::I()->gameDTime() * WorkCoeff();
            if (WorkPanel* panel = currWorkPanel.Get()) panel->UpdateFill(duration, elapsed);
        }
    }
    if (callback) callback();
}

ResourcesAmount Unit::RewardOfGoal() const {
    return RewardOf(target.Get(), currentAction, unitType);
}

// The parameters hide the fields of the same names, so the result depends on what is passed in and
// not on the unit's present job. A null goal gives an empty amount.
ResourcesAmount Unit::RewardOf(BaseObject* goal, ActionType currentAction, ResourceType unitType) {
    ResourcesAmount reward;
    if (!goal) return reward;
    GameLogicManager* logic = GameLogicManager::I();
    const auto* product = dynamic_cast<const Obstacle*>(goal);
    if (product && product->creator != O::Obj_None) {
        // A product pile gives what its maker's product row says; an altar's gives one of its
        // own resource.
        if (product->creator == O::Obj_Altar) {
            // An altar's product of any other kind adds nothing here.
            const O t = goal->objectType;
            if (t == O::Res_Food) reward[R::Res_Food] = 1;
            if (t == O::Res_Wood) reward[R::Res_Wood] = 1;
            if (t == O::Res_Stone) reward[R::Res_Stone] = 1;
            if (t == O::Res_Gem) reward[R::Res_Gem] = 1;
        } else if (ObjectsDataManager* table = ObjectsDataManager::I()) {
            reward = table->GetReward(product->creator, A::Act_Res_Product, goal);
        }
        // A count on the pile itself replaces the amount found above. An altar's food pile gives 1
        // food with a count of 0 but 3 food with a count of 3.
        if (goal->additionalInfo_3 > 0) reward = PileAmount(*goal);
    } else if (currentAction == A::Act_Obj_Build) {
        // Building gives no reward, and the multiplier is skipped as well.
        return reward;
    } else if (goal->additionalInfo_3 >= 1 && !goal->IsHall()) {
        // A count on the goal comes before the logic's reward; for a forge the two are added up. A
        // hall is exempt and gets its reward from the logic.
        reward = PileAmount(*goal);
        if (goal->objectType == O::Obj_MetalForge) {
            if (logic) reward.AddResources(logic->GetReward(currentAction, goal));
            engine::Log::Error("currentAction" + std::string(EnumName(currentAction)));
        }
    } else if (!(goal->objectType == O::Obj_MetalForge && unitType == R::Res_Wizard) && logic) {
        reward = logic->GetReward(currentAction, goal);
    }
    const int multiplier = goal->RewardMultiplier();
    if (multiplier > 1) {
        // The multiplier applies to the four basic resources only. With a multiplier of 2, 3 wood
        // becomes 6 while a metal ingot stays 1.
        for (R slot : {R::Res_Food, R::Res_Wood, R::Res_Stone, R::Res_Gem}) {
            reward[slot] *= multiplier;
        }
    }
    return reward;
}

void Unit::AddRewardToLoot() {
    // The loot is gathered in the first entry, so one has to exist before front() is used.
    if (UniqResourcesReward.empty()) UniqResourcesReward.emplace_back();
    // Only what is not in the loot yet: a kept reward that went into it on an earlier job
    // must not go in twice.
    ResourcesAmount added(currReward);
    // looted_ is the part of currReward that is already in the loot. If 2 wood went in earlier and
    // the reward has grown to 5, only 3 are added. A second call with the same reward adds
    // nothing.
    added.DecreaseResources(looted_, true);
    UniqResourcesReward.front().AddResources(added);
    looted_ = currReward;
}

void Unit::OnWorkComplete() {
    BaseObject* goal = target.Get();
    const ActionType action = currentAction;
    if (action == A::Act_Obj_RepairBuilding) {
        if (auto* building = dynamic_cast<ProductionBuilding*>(goal)) building->RepairBuilding();
    }
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(goal)) mapObject->WorkFinished(this, action);
    if (auto* tree = dynamic_cast<MagicTree*>(goal);
        tree &&
        (action == A::Acr_Obj_Enable || (goal->IsNimbusTree() && action == A::Act_Res_Take))) {
        tree->SetNextState();
    }
    if (goal && goal->objectType == O::Obj_HealerHouse && action == A::Acr_Obj_Enable) {
        if (auto* house = dynamic_cast<House*>(goal)) house->RestoreTentaclesSpecialForLevel14();
    }
    // Marked busy before the queue hears that the work is finished.
    if (goal && goal->objectType == O::Obj_MetalForge) isFree = false;

    if (ActionsQueueManager* queue = ActionsQueueManager::I()) {
        queue->WorkerFinishedWork(this, action, goal);
    }
    // A reward not yet credited at home stays with the unit: a job given during the idle
    // adds to it instead of replacing it.
    const ResourcesAmount reward = RewardOfGoal();
    // If 3 wood from the last job is still uncredited and this job gives 2 stone, the unit goes on
    // with both.
    if (carrying_) {
        currReward.AddResources(reward);
    } else {
        currReward = reward;
    }
    carrying_ = true;

    SetVisibleCharacterModel(true);
    // Cleared only after the reward is worked out, because RewardOfGoal reads currentAction.
    currentAction = A::Act_None;
    needToStopWork = false;
    objectToWorkHaveAnimation = false;

    const bool healer = unitType == R::Res_Healer;
    if (goal && goal->IsAltar() && unitType != R::Res_Fireman) {
        isFree = false;
        if (ishaveInventoryResources) PlayAnimation(A::Act_None, "idle");
        ScheduleRunToHouse(0.0f);
    } else if (const auto* pile = dynamic_cast<const Obstacle*>(goal);
               ishaveInventoryResources && pile && pile->isCreatebyChest) {
        isFree = false;
        // Makes the block at the end start the walk home at once instead of after the idle.
        needToReturnHomeAfterWork = true;
        ScheduleRunToHouse(0.0f);
    } else if (needToReturnHomeAfterWork || healer) {
        if (isLocked) {
            // The three horn waits share one handle, so starting one stops whichever was running.
            StopRoutine(wait_);
            wait_ = StartRoutine(IE_waitHorn());
        } else if (IsQ1In(goal, {QuestObject::State::stage2})) {
            StopRoutine(wait_);
            wait_ = StartRoutine(IE_waitHornforUniwObject1());
        } else if (IsQ1In(goal, {QuestObject::State::stage3, QuestObject::State::stage4})) {
            StopRoutine(wait_);
            wait_ = StartRoutine(IE_waitHornforUniwObject2());
            // While this is set, the last case of this chain is skipped.
            isFireManSpecial = true;
        } else if (!isFireManSpecial) {
            if (unitType == R::Res_Wizard && ishaveInventoryResources) {
                AddRewardToLoot();
                ScheduleRunToHouse(0.0f);
            }
            isFree = false;
            PlayAnimation(A::Act_None, "idle");
        }
    } else if (goal && goal->IsCollectionItem()) {
        RunHomeNow();
    } else {
        isFree = true;
        const bool trade =
            goal && (goal->objectType == O::Obj_MetalForge ||
                     goal->objectType == O::Obj_AlchemyLab || goal->objectType == O::Obj_Hall);
        if (ishaveInventoryResources || trade) {
            // Goods from a trade or an inventory item go into the loot, and the unit heads home
            // without the idle, closed to new jobs.
            AddRewardToLoot();
            isFree = false;
            needToReturnHomeAfterWork = true;
        }
        ScheduleRunToHouse(2.0f);
    }

    // Runs after every branch above and settles the outcome. A plain wood job ends with the unit
    // free and its walk home due in 2 s, time in which a new job can still be given. A forge job
    // has set needToReturnHomeAfterWork and leaves now.
    if (needToReturnHomeAfterWork) {
        RunToHouse();
    } else {
        isFree = true;
        const float delay = healer ? 0.0f : 2.0f;
        // A unit that carries inventory goods idles like the others but is not offered for new
        // jobs.
        if (!healer && (currReward.inv_it9() > 0 || currReward.haveInventoryResources())) {
            isFree = false;
        }
        PlayAnimation(A::Act_None, "idle");
        ScheduleRunToHouse(delay);
    }
}

// ---- home ----

void Unit::ScheduleRunToHouse(float delay) {
    // The unit and this method together identify the scheduled action, so CancelRunToHouse must
    // name the same method to remove it.
    Schedule::Action(this, &Unit::ScheduledRunToHouse, delay, true);
}

void Unit::CancelRunToHouse() {
    // Also reached while the unit is being destroyed, when there may be no schedule left to remove
    // from.
    if (ScheduleHelper::Inited()) Schedule::RemoveAction(this, &Unit::ScheduledRunToHouse);
}

void Unit::ScheduledRunToHouse() {
    RunToHouse();
}

// Keeps the unit's house while there is one. Once the reference is empty, the House found in the
// scene takes its place for later calls too. Null means that no house was found.
House* Unit::FindHome() {
    if (!objectHouse) objectHouse = engine::FindObjectOfType<House>();
    return objectHouse.Get();
}

// Starts the walk without the checks for stun and being at home that RunToHouse makes.
void Unit::RunHomeNow() {
    House* house = FindHome();
    if (!house) {
        // No house is left to walk to: what the unit carries is credited where it stands.
        engine::Log::Warning(name() + " has no house to return to");
        OnReturnedToHouse();
        return;
    }
    curPath = GetPathToObject(house);
    // A refused walk home ends at once too: the unit is then home without walking.
    StartRunToObject([this] { OnReturnedToHouse(); }, curPath, house);
}

// A call during a stun is dropped, not put off; EndStun calls again if the unit is free and
// standing.
void Unit::RunToHouse() {
    // Also a walk home that falls due after the unit came home some other way does nothing.
    if (isStunned || isAtHome) return;
    RunHomeNow();
}

engine::Vector3 Unit::RewardEffectPosition() const {
    return transform()->position();
}

void Unit::OnReturnedToHouse() {
    isFree = true;
    ishaveInventoryResources = false;
    // The effect position is taken before the unit is hidden and set on its house's point.
    const engine::Vector3 at = RewardEffectPosition();
    gameObject()->SetActive(false);
    House* house = objectHouse.Get();
    if (house) {
        // Inside the house the unit stands on its point but is not listed there: the point's
        // list holds what stands on the map.
        const PathPointPtr point = house->ObjectPathPoint();
        SetObjectPathPoint(point);
        if (point) point->RemovePointObject(this);
        house->HandleWorkerReturnedHome(this);
    } else {
        // With no house to report to, the flag is set here, so that later walks home are ignored.
        isAtHome = true;
    }
    // Guards against paying twice: coming home again without finished work in between credits
    // nothing. currReward keeps its old value, but with carrying_ down the next completed job
    // overwrites it.
    if (carrying_) {
        if (!UniqResourcesReward.empty()) {
            if (GameLogicManager* logic = GameLogicManager::I()) {
                logic->GetRewardUniqResources2(UniqResourcesReward);
            }
        }
        // What went into the loot is credited with it, the rest of the reward here: each once.
        ResourcesAmount rest(currReward);
        // With 5 wood in the reward and the same 5 in the loot, the rest is 0 and the wood is paid
        // through the loot alone.
        rest.DecreaseResources(looted_, true);
        Player::I().AddResources(rest, at);
        carrying_ = false;
    }
    // A value left over would be taken off the next reward: after 5 looted wood, another 5 would
    // count as already paid.
    looted_ = ResourcesAmount();
    // The panel reads the loot before it is emptied.
    SendObjectHouseTransformPos();
    UniqResourcesReward.clear();
    // Raised last, so listeners find the reward credited and the loot empty.
    unitReturnedHome_event.Raise();
}

// ---- waits ----

engine::Routine Unit::IE_waitHorn() {
    // The lock is used up by this one wait, so the next finished job does not wait for it again.
    isLocked = false;
    isFree = false;
    PlayAnimation(A::Act_None, "idle");
    co_await engine::WaitSeconds(1.5f);
    isFree = true;
    RunHomeNow();
}

engine::Routine Unit::IE_waitHornforUniwObject1() {
    isLocked = false;
    // The unit can take a job during this wait, and the routine itself does not send it home.
    isFree = true;
    PlayAnimation(A::Act_None, "idle");
    co_await engine::WaitSeconds(5.5f);
    isFree = true;
}

engine::Routine Unit::IE_waitHornforUniwObject2() {
    isLocked = false;
    // Unlike the other waits, this one leaves the unit busy when it ends.
    isFree = false;
    PlayAnimation(A::Act_None, "honk");
    co_await engine::WaitSeconds(5.5f);
}

// ---- stun ----

void Unit::StopBeforeStun() {
    isRunPaused = true;
    isStunned = true;
    // The walk home that is dropped here is made up for in EndStun.
    CancelRunToHouse();
    // The current state is noted before idle is played, or the unit would go back to idle after
    // the stun instead of to what it was doing.
    if (const FigureAnimator* a = animator.Get()) {
        animationBeforeStun = a->CurrentStateFullPathHash();
        stateBeforeStun_ = a->CurrentState();
    }
    PlayAnimation(A::Act_None, "idle");
}

// Shows the stun and schedules its end 5 s later. The pause itself is set by StopBeforeStun, which
// has to come first so that the remembered animation is the one from before the stun.
void Unit::DoStun() {
    PlayAnimation(A::Act_None, unitType == R::Res_Wizard ? "idle" : "Stun");
    SetShown(effect_stun, true);
    Schedule::Action(this, &Unit::EndStun, 5.0f, true);
}

void Unit::EndStun() {
    // Cleared before the last step, because RunToHouse does nothing for a stunned unit. A running
    // work routine watches the same flag and takes up its clock again by itself.
    isStunned = false;
    SetShown(effect_stun, false);
    isRunPaused = false;
    if (FigureAnimator* a = animator.Get(); a && !stateBeforeStun_.empty()) {
        a->Play(stateBeforeStun_);
    }
    // A free unit that stands still has lost its scheduled walk home to the stun, so it leaves
    // now. A busy unit goes on with its job, and a walking one carries on once the pause is
    // lifted.
    if (isFree && !IsWalking()) RunToHouse();
}

}  // namespace game
