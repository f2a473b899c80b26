// The job queue: adding (charge, mark), cancelling (refund), the per-frame dispatch of units from
// the nearest houses, and the units' arrival and finish reports.
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/RuleFamilies.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/core/LinqExtensions.h"
#include "game/data/Player.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using O = ObjectType;

// Falls back to an empty object of the same name when the template is not registered, so a job can
// run without its artwork. The fallback is created without a parent, which is why the parent is
// checked and set afterwards.
engine::GameObject* MakeMarker(const std::string& templateName, engine::Transform* parent) {
    engine::GameObject* marker = engine::Templates::IsRegistered(templateName)
                                     ? engine::Instantiate(templateName, parent)
                                     : engine::GameObject::Create(templateName);
    if (marker && marker->transform()->parent() != parent) {
        marker->transform()->SetParent(parent, false);
    }
    return marker;
}

// Takes the reference itself and clears it, so calling it again, or on a marker that was never
// made, does nothing. The several ways a job can end rely on that.
void DestroyMarker(engine::Ref<engine::GameObject>& marker) {
    if (marker) engine::Destroy(marker.Get());
    marker = nullptr;
}

// Jobs on these show neither check mark nor progress circle.
bool ShowsNoMarkers(const BaseObject& target) {
    if (target.IsJackLantern()) return true;
    if (!target.IsObj_uniqobjquest_q1()) return false;
    auto* quest = dynamic_cast<const QuestObject*>(&target);
    return quest && static_cast<int>(quest->state) == 2;
}

// Counts heads over all five kinds of unit: a cost of two workers and one wizard gives 3.
int WorkerSum(const ResourcesAmount& cost) {
    return cost.worker() + cost.fireman() + cost.wizard() + cost.humorist() + cost.healer();
}

// Units are lent to a job, not spent, so they are left out of both the charge in AddAction and the
// refund in GiveBack. Using the same function on both sides keeps the two amounts equal.
ResourcesAmount WithoutWorkers(const ResourcesAmount& amount) {
    ResourcesAmount copy(amount);
    copy.ResetWorkers();
    return copy;
}

// The order of the arguments matters: the units sent are the stock, and the cost is the demand
// they are measured against.
bool Covers(const ResourcesAmount& sent, const ResourcesAmount& cost) {
    return sent.IsEnoughWorkers(cost);
}

}  // namespace

// Searches one of the two lists only. The pointer returned is borrowed from the list's shared
// pointer, so it must not be kept beyond the job's stay there.
ActionsQueueManager::Action* ActionsQueueManager::FindAction(ActionType actType,
                                                             const BaseObject* target,
                                                             bool inProgress) const {
    const auto& list = inProgress ? actionsInProgress : actionsQueue;
    for (const ActionPtr& job : list) {
        if (job->action == actType && job->target.Get() == target) return job.get();
    }
    return nullptr;
}

// Looks in both lists and ignores the kind of action, so an object can have only one job at a
// time. A job that has some but not all of its units stands in both lists.
bool ActionsQueueManager::HasActionFor(const BaseObject* target) const {
    auto same = [target](const ActionPtr& job) { return job->target.Get() == target; };
    return std::any_of(actionsQueue.begin(), actionsQueue.end(), same) ||
           std::any_of(actionsInProgress.begin(), actionsInProgress.end(), same);
}

// Drops the request without a word when the object already has a job or the queue is full. Whether
// the player can pay is not tested here, so that has to be settled before the call.
void ActionsQueueManager::AddAction(ActionType actType, BaseObject* target) {
    if (!target) return;
    if (HasActionFor(target)) return;
    if (static_cast<int>(actionsQueue.size()) >= MaxActionsInQueue) return;

    auto job = std::make_shared<Action>();
    GameLogicManager* logic = GameLogicManager::I();
    // The cost is fixed now and kept in the job, so a later refund returns what was charged even
    // if the price has changed since.
    job->cost = logic->GetResourcesAmountForAction(actType, target);
    if (target->additionalInfo_3 > 0) {
        // A pile with a set amount yields exactly that.
        const O type = target->GetObjectType();
        const int amount = target->additionalInfo_3;
        if (type == O::Res_Wood) job->reward.Setwood(amount);
        if (type == O::Res_Stone) job->reward.Setstone(amount);
        if (type == O::Res_Food) job->reward.Setfood(amount);
        if (type == O::Res_Gem) job->reward.Setgem(amount);
        if (type == O::Res_inv_it2_metal_ingot) {
            job->reward[ResourceType::Res_inv_it2_metal_ingot] = amount;
        }
    } else {
        job->reward = logic->GetReward(actType, target);
    }
    // For a trade hall the job carries no reward, and the charge below is made without naming the
    // object as its source.
    const bool hall = rules::IsTradeHall(*target);
    if (hall) job->reward = ResourcesAmount();
    job->target = target;
    job->action = actType;

    if (!ShowsNoMarkers(*target)) {
        engine::GameObject* mark = MakeMarker(prefab_checkmark, target->transform());
        engine::Vector3 local{0.0f, 0.0f, -2.0f};
        // These are separate tests on top of a default, so if more than one matched, the last
        // would win.
        if (target->IsGremlin()) local = {0.0f, 0.0f, 42.0f};
        if (target->IsSleepyhead()) local = {0.0f, 70.0f, -150.0f};
        if (target->IsCastle()) local = {0.0f, 128.0f, -300.0f};
        mark->transform()->SetLocalPosition(local);
        job->gui_checkmark = mark;
    }

    // Stays null for an object that is not a map object; such a target can still have a job, but
    // has no queue flag to set.
    auto* mapObject = dynamic_cast<BaseMapObject*>(target);
    // Charged when the job is queued, not when units leave, so the same resources cannot be
    // promised to two waiting jobs.
    Player::I().DecreaseResources(WithoutWorkers(job->cost),
                                  hall ? nullptr : static_cast<engine::Component*>(mapObject));
    if (mapObject) {
        mapObject->currentAction_passive = actType;
        mapObject->SetIsInTaskQueue(true);
    }
    actionsQueue.push_back(std::move(job));
}

// Cancels a job only while nobody is on the way. Once a single unit has been sent the job is in
// the progress list too, and the request is ignored even if the job still waits for more units.
void ActionsQueueManager::RemoveAction(ActionType actType, BaseObject* target) {
    auto waiting = std::find_if(actionsQueue.begin(), actionsQueue.end(), [&](const ActionPtr& j) {
        return j->action == actType && j->target.Get() == target;
    });
    if (waiting == actionsQueue.end() || FindAction(actType, target, true)) return;
    // This copy keeps the job alive after the erase, for GiveBack to work on.
    ActionPtr job = *waiting;
    actionsQueue.erase(waiting);
    GiveBack(*job);
}

// Undoes what AddAction did to the player, the markers and the target. It leaves both lists alone,
// so the caller has to take the job out of them. The target may be gone; the refund and the
// markers are still dealt with.
void ActionsQueueManager::GiveBack(Action& job) {
    Player::I().AddResources(WithoutWorkers(job.cost),
                             static_cast<const engine::Component*>(nullptr));
    DestroyMarker(job.gui_circle);
    DestroyMarker(job.gui_checkmark);
    BaseObject* target = job.target.Get();
    if (target) target->currentAction_passive = ActionType::Act_None;
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(target)) {
        mapObject->neededWorkers = 0;
        mapObject->SetIsInTaskQueue(false);
    }
}

// One unit that cannot get through ends the whole job: it is refunded, and the other units are
// called off. The reporting unit is not told to leave, so it has to see to itself.
void ActionsQueueManager::WorkerCannotReach(Unit* worker, ActionType actType, BaseObject* target) {
    auto same = [&](const ActionPtr& j) {
        return j->action == actType && j->target.Get() == target;
    };
    auto running = std::find_if(actionsInProgress.begin(), actionsInProgress.end(), same);
    if (!target || running == actionsInProgress.end()) return;
    ActionPtr job = *running;
    auto& units = job->usedWorkers;
    const auto sentToIt = [worker](const engine::Ref<Unit>& u) { return u.Get() == worker; };
    // A late report from a unit that does not belong to this job must not cancel it, even though
    // the action and the object match.
    if (std::none_of(units.begin(), units.end(), sentToIt)) return;

    actionsInProgress.erase(running);
    // A job still short of units is in the waiting list as well; left there, it would be sent new
    // units after its refund.
    std::erase(actionsQueue, job);
    GiveBack(*job);
    // Arrivals noted for this job must not count towards the next one on the same object.
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(target)) mapObject->arrivedPoints.clear();
    // The list is moved out before the loop, so a unit that reports back here from LeaveJob cannot
    // change the vector being walked.
    const std::vector<engine::Ref<Unit>> others = std::move(units);
    units.clear();
    for (const engine::Ref<Unit>& ref : others) {
        Unit* unit = ref.Get();
        if (unit && unit != worker) unit->LeaveJob();
    }
}

void ActionsQueueManager::Update() {
    Dispatch();
}

// Goes through the queue in order, so earlier jobs get first pick of the units, but one that
// cannot be served does not hold up those behind it. A job leaves the queue only when all its
// units have been sent; until then it is looked at again every frame.
void ActionsQueueManager::Dispatch() {
    if (actionsQueue.empty()) return;
    // A copy taken once per call, which does not shrink as units leave during the loop. It only
    // filters out hopeless jobs early; the real limit is what each house still has free.
    const ResourcesAmount available(Player::I().resourcesHave);
    for (int i = 0; i < static_cast<int>(actionsQueue.size()) && available.haveWorkers(); ++i) {
        // Holds the job by its own shared pointer, since the entry may be erased further down
        // while the job is still in use.
        ActionPtr cur = actionsQueue[static_cast<std::size_t>(i)];
        if (!available.IsEnoughWorkers(cur->cost)) continue;
        BaseObject* target = cur->target.Get();
        if (!target) {
            // The object went while its job waited, so the job can never be done: it leaves the
            // queue and the player gets back what it cost.
            engine::Log::Warning("A queued job lost its object; its cost is refunded");
            GiveBack(*cur);
            actionsQueue.erase(actionsQueue.begin() + i);
            // The next job has slid into slot i, and without stepping back the loop would skip it.
            --i;
            continue;
        }
        if (auto* mapObject = dynamic_cast<BaseMapObject*>(target)) {
            mapObject->neededWorkers = WorkerSum(cur->cost);
        }
        // A level-3 production building gathers its own product pile with its own worker, once
        // per job; the houses send whatever else the job needs, on this frame or a later one.
        ProductionBuilding* owner = ProductionBuilding::PileOwnerWithOwnWorker(target);
        // The flag belongs to the job, so when the job comes round again on a later frame it does
        // not ask the building for a second unit.
        if (owner && !cur->ownWorkerSent) {
            Unit* unit = owner->SendWorker(target, cur->action);
            // Still out on an earlier pile: the job waits for it, rather than for a house.
            if (!unit) continue;
            cur->ownWorkerSent = true;
            cur->usedWorkers.emplace_back(unit);
            // The building's own worker counts towards the cost like any other: a job for one
            // worker is covered by it, and a job for two still needs one from a house.
            ++cur->usedWorkesCountByType[owner->workerType];
            MarkInProgress(cur, false);
            if (Covers(cur->usedWorkesCountByType, cur->cost)) {
                actionsQueue.erase(actionsQueue.begin() + i);
                // Ends this frame's dispatch; jobs further down the queue get their turn on the
                // next call.
                return;
            }
        }
        SendFromHouses(cur);
        // Judged by the units ever sent, not by those still at work. The count per type does not
        // go down when a unit finishes, so a job does not ask for replacements.
        if (Covers(cur->usedWorkesCountByType, cur->cost)) {
            actionsQueue.erase(actionsQueue.begin() + i);
            --i;
        }
    }
}

// Gathers the houses that can help, nearest first, and takes units from them until the cost is met
// or no more are to be had. Falling short is normal: the units already sent keep going, and the
// job stays queued for the rest.
bool ActionsQueueManager::SendFromHouses(const ActionPtr& jobPtr) {
    Action& job = *jobPtr;
    BaseObject* target = job.target.Get();
    // Only houses with a free unit can send one, so only their paths are searched: the houses
    // the loop below would pass over cost no search, and a level whose units are all out
    // searches nothing at all. The order among the others is the same.
    ObjectsManager* registry = ObjectsManager::I();
    ObjectsManager::HousePaths paths;
    // Each kind of unit is searched for separately, and the results are merged into one list, so
    // the kind has to be read from the house again below.
    for (ResourceType kind : job.cost.WorkersTypes()) {
        std::vector<engine::Ref<House>> able;
        for (const auto& ref : registry->housesList) {
            House* house = ref.Get();
            if (house && house->workerType == kind && house->haveFreeWorkers()) able.push_back(ref);
        }
        if (able.empty()) continue;
        for (auto& entry : registry->GetHousesWithPathesTo(target, &able, false)) {
            paths.push_back(std::move(entry));
        }
    }
    // Sorts by path length across all kinds; a stable sort keeps houses at equal distance in the
    // order they were found, so the choice does not vary from run to run.
    std::stable_sort(paths.begin(), paths.end(),
                     [](const auto& a, const auto& b) { return a.first.length < b.first.length; });
    bool sentAny = false;
    for (auto& [path, houseRef] : paths) {
        House* house = houseRef.Get();
        if (!house) continue;
        const ResourceType kind = house->workerType;
        // A near house is emptied before a farther one is asked: for a cost of three, a near house
        // with two free units sends both and the next one sends the third. The second condition
        // stops a house from sending more of its kind than the job needs.
        while (house->haveFreeWorkers() && job.usedWorkesCountByType[kind] < job.cost[kind]) {
            if (kind == ResourceType::Res_Humorist) {
                AudioManager::I()->PlaySound(AudioClipId::sound_humorist_start_walk, 0.0f);
            }
            Unit* unit = house->SendWorker(target, job.action);
            // A house that reports a free unit but hands none out is passed over, not trusted.
            if (!unit) break;
            job.usedWorkers.emplace_back(unit);
            ++job.usedWorkesCountByType[kind];
            sentAny = true;
            // Called for every unit sent, but only the first call for a job has an effect.
            MarkInProgress(jobPtr, !ShowsNoMarkers(*target));
        }
        if (Covers(job.usedWorkesCountByType, job.cost)) break;
    }
    return sentAny;
}

// Enters the job in the progress list once; later calls return at the top. Whether a circle
// appears is therefore settled by the first call, and a job started by a building's own worker
// gets none, even if houses send more units later.
void ActionsQueueManager::MarkInProgress(const ActionPtr& job, bool withCircle) {
    if (std::find(actionsInProgress.begin(), actionsInProgress.end(), job) !=
        actionsInProgress.end()) {
        return;
    }
    actionsInProgress.push_back(job);
    BaseObject* target = job->target.Get();
    if (!withCircle || !target || !job->gui_checkmark) return;
    // The circle is built on the check mark, so it needs one; a job without markers has already
    // returned.
    engine::GameObject* circle = MakeMarker(prefab_circle, target->transform());
    job->gui_checkmark->transform()->SetLocalPosition({0.0f, 0.0f, -1.99f});
    circle->transform()->SetLocalPosition({0.0f, 0.0f, -0.96f});
    // The circle is placed relative to the object first and then hung on the check mark. From here
    // on its local position is measured from the mark, and moving the mark carries the circle
    // along.
    circle->transform()->SetParent(job->gui_checkmark->transform(), true);
    job->gui_circle = circle;
    const O type = target->GetObjectType();
    const bool raised = target->IsCastle() || target->IsGremlin() || type == O::Obst_Slepyhead ||
                        type == O::Obst_Slepyhead2 || type == O::Obj_KOMTree ||
                        rules::IsTradeHall(*target) || type == O::Obj_uniqobjquest_q1 ||
                        type == O::Obj_uniqobjquest_q2 || type == O::Obj_uniqobjquest_q4 ||
                        type == O::Obst_Bear || type == O::Obj_Flyship;
    // For these objects both markers are placed anew: the mark relative to the object, the circle
    // relative to the mark.
    if (raised) {
        job->gui_checkmark->transform()->SetLocalPosition({0.0f, 73.0f, -167.0f});
        circle->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    } else if (type == O::Obj_uniqobjquest_q7) {
        job->gui_checkmark->transform()->SetLocalPosition({0.0f, 73.0f, -417.0f});
        circle->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});
    }
}

// Takes the markers away once the whole party is there. On a map object an early arrival changes
// nothing; any other target has no such tally, so the first arrival clears them.
void ActionsQueueManager::WorkerArrived(Unit* /*worker*/, ActionType actType, BaseObject* target) {
    Action* job = FindAction(actType, target, true);
    if (!job || !job->gui_checkmark) return;
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(target)) {
        if (!mapObject->IsAllWorkersArrived()) return;
    }
    DestroyMarker(job->gui_circle);
    DestroyMarker(job->gui_checkmark);
}

// Each unit signs off separately, and the last one closes the job: with three units out, the first
// two reports only shorten the list. Nothing is refunded or rewarded here.
void ActionsQueueManager::WorkerFinishedWork(Unit* worker, ActionType actType, BaseObject* target) {
    auto it = std::find_if(
        actionsInProgress.begin(), actionsInProgress.end(),
        [&](const ActionPtr& j) { return j->action == actType && j->target.Get() == target; });
    if (it == actionsInProgress.end()) return;
    // Keeps the job alive past its removal from the list, since its markers are destroyed
    // afterwards.
    ActionPtr job = *it;
    auto& units = job->usedWorkers;
    auto unit = std::find_if(units.begin(), units.end(),
                             [worker](const engine::Ref<Unit>& u) { return u.Get() == worker; });
    if (unit != units.end()) units.erase(unit);
    if (!units.empty()) return;
    if (auto* mapObject = dynamic_cast<BaseMapObject*>(target)) {
        // The object is released before the job goes, so that it can take a new order.
        mapObject->currentAction_passive = ActionType::Act_None;
        mapObject->SetIsInTaskQueue(false);
    }
    // Searched for again rather than erased through the earlier iterator, which would no longer be
    // valid if one of the calls above had changed the list.
    actionsInProgress.erase(std::find(actionsInProgress.begin(), actionsInProgress.end(), job));
    // Usually gone since the arrival, but a job can finish without that step having cleared them,
    // and clearing twice does no harm.
    DestroyMarker(job->gui_circle);
    DestroyMarker(job->gui_checkmark);
}

}  // namespace game
