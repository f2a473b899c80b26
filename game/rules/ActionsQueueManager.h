// The level's job queue: jobs the player ordered wait here until enough units can be sent, then
// stay in progress until their last unit has finished. Charges on queueing, refunds on cancel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"

namespace game {

class BaseObject;
class BaseMapObject;
class House;
class Unit;

class ActionsQueueManager : public vhLocalSingletonBehaviour<ActionsQueueManager> {
public:
    // One queued or running job.
    struct Action {
        ResourcesAmount cost;    // worker slots included
        ResourcesAmount reward;  // what the job is expected to yield; nothing reads it back
        engine::Ref<BaseObject> target;
        ActionType action = ActionType::Act_None;
        std::vector<engine::Ref<Unit>> usedWorkers;  // sent and not yet finished
        ResourcesAmount usedWorkesCountByType;       // sent so far, by worker kind
        engine::Ref<engine::GameObject> gui_checkmark;
        engine::Ref<engine::GameObject> gui_circle;
        // A level-3 building's own worker went to this job: it is not asked again, the houses
        // send the rest.
        bool ownWorkerSent = false;
    };
    using ActionPtr = std::shared_ptr<Action>;

    static constexpr int MaxActionsInQueue = 10;

    // Templates of the two markers.
    std::string prefab_checkmark = "ui_checkmark";
    std::string prefab_circle = "ui_progress_circle";

    // Waiting jobs in the order they came; a job leaves once all its units are sent.
    std::vector<ActionPtr> actionsQueue;
    // Jobs with at least one unit sent, in the order their first unit left.
    std::vector<ActionPtr> actionsInProgress;

    void AddAction(ActionType actType, BaseObject* target);
    void RemoveAction(ActionType actType, BaseObject* target);
    void WorkerArrived(Unit* worker, ActionType actType, BaseObject* target);
    void WorkerFinishedWork(Unit* worker, ActionType actType, BaseObject* target);
    // A unit of this job found no way to its target. The job is given up as if it had never
    // been ordered: its cost comes back, its marks go and its other units go home (the
    // reporting unit leaves on its own).
    void WorkerCannotReach(Unit* worker, ActionType actType, BaseObject* target);

    // Whether a waiting or running job has this target (map objects ask before showing info).
    bool HasActionFor(const BaseObject* target) const;
    // The first waiting (or, with inProgress, running) job of this action and target, or null.
    Action* FindAction(ActionType actType, const BaseObject* target, bool inProgress) const;

protected:
    void Update() override;

private:
    void Dispatch();
    bool SendFromHouses(const ActionPtr& job);
    void MarkInProgress(const ActionPtr& job, bool withCircle);
    // A job that comes to nothing: its cost goes back to the stock, its marks go and its
    // target is free again.
    void GiveBack(Action& job);
};

}  // namespace game
