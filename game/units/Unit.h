// The player's worker figure and its job cycle: sent by a house to a map object with an action,
// it claims the closest free work point, walks there, waits for the job's other units, works for
// the action's time (or as long as the object's own work animation runs), takes its reward,
// idles or leaves at once, walks home, and there its reward goes into the level stock. The unit
// kinds derive from it and override the virtual steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/units/BaseMoveableObject.h"

namespace game {

class House;
class WorkPanel;

class Unit : public BaseMoveableObject {
public:
    engine::Ref<engine::GameObject> effect_stun;
    engine::Ref<engine::GameObject> effect_speedBoost;
    engine::Ref<engine::GameObject> effect_slowDown;
    ResourceType unitType = ResourceType::Res_Worker;
    WorkPointPtr workPoint;  // the point claimed at the current goal
    engine::Ref<House> objectHouse;
    bool needToStopWork = false;
    bool objectToWorkHaveAnimation = false;
    bool needToReturnHomeAfterWork = false;
    std::vector<engine::Ref<engine::GameObject>> animationRelatedObjects;
    ActionType currentAction = ActionType::Act_None;
    engine::Event<> unitReturnedHome_event;
    bool isFree = true;
    bool isAtHome = false;
    bool isStunned = false;
    engine::Ref<WorkPanel> currWorkPanel;
    ResourcesAmount currReward;
    bool ishaveInventoryResources = false;
    bool isLocked = false;
    bool isFireManSpecial = false;
    std::vector<ResourcesAmount> UniqResourcesReward;
    int prevAnimNameHash = -1;
    float prevAnimTime = 0.0f;
    int animationBeforeStun = 0;

    bool IsFree() const { return isFree; }
    // The boosts' factors, 1 without a boost manager.
    static float WorkSpeedCoeff();
    static float MovementSpeedCoeff();
    // The fourteen chest kinds a unit empties (a worker's work, a fireman's horn).
    static bool IsChestKind(const BaseObject& g);
    // Shows or hides a prop or mark of the figure; a missing one is left alone.
    static void ShowObject(const engine::Ref<engine::GameObject>& object, bool shown);
    // A reward taken at a work place and not yet credited at home.
    bool IsCarryingReward() const { return carrying_; }

    float curRunSpeed() const override;
    PathInfo GetPathToObject(BaseObject* obj) override;
    void ResetAnimationRelatedObjects() override;
    float GetAnimationSpeed(int animNameHash) override;
    using BaseMoveableObject::GetAnimationSpeed;

    // ---- the job cycle, in its slot order ----
    virtual void StartRunToWorkObject(BaseObject* objTowork);
    virtual void OnWorkComplete();
    virtual void RunToWorkObject(Callback callback);
    virtual void RunToHouse();
    virtual void OnReturnedToHouse();
    virtual void OnWorkObjectReached();
    virtual engine::Routine AnimateWork(float duration, Callback callback);
    virtual void CallSoundAccordingToAction(ActionType actType) {}
    virtual void HandleGameTimeScaleChanged(float val);
    virtual void StopBeforeStun();
    virtual void DoStun();

    // Ends the unit's part in its job at once, wherever it is: it stops working or waiting,
    // frees its work point and walks home. The action queue calls it for the other units of a
    // job that is given up.
    virtual void LeaveJob();

    // Appends a point with pointID -1 at the work point's spot (the route's first point's depth).
    void AddWorkPointToPath(PathInfo& aPath, const WorkPoint* aWorkPoint);
    // Hands the inventory items brought home to the level's inventory panel: the pick-up is
    // announced from beside the house, and loot marks it pending.
    void SendObjectHouseTransformPos();

    engine::Routine IE_waitHorn();
    engine::Routine IE_waitHornforUniwObject1();
    engine::Routine IE_waitHornforUniwObject2();

    // The game seconds this job's work takes on the goal.
    float WorkTime() const;
    // additionalInfo_3 units of the pile's own resource (a base resource, metal ingots or
    // inventory item 41); nothing for other kinds.
    static ResourcesAmount PileAmount(const BaseObject& pile);
    // The reward of finishing currentAction on the goal, before it is taken.
    ResourcesAmount RewardOfGoal() const;
    // What a unit of the kind carries home from the goal after the action.
    static ResourcesAmount RewardOf(BaseObject* goal, ActionType currentAction,
                                    ResourceType unitType);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnGameTimeScaleChanged(float scale) override { HandleGameTimeScaleChanged(scale); }

    // The scheduled walk home, dropped when a new job comes first.
    void ScheduleRunToHouse(float delay);
    void CancelRunToHouse();
    // Adds currReward to the first element of the loot list.
    void AddRewardToLoot();
    // The unit's house, or the first house of the scene for a unit that lost its own.
    House* FindHome();
    // Walks home now; without a house or a way there the unit is home at once.
    void RunHomeNow();
    // Where credited resources fly up from.
    virtual engine::Vector3 RewardEffectPosition() const;

    // The walk to the goal was refused (or, for a fireman, no well gives water): no work is
    // done from afar, the job is given up.
    void GiveUpUnreachableJob();

    engine::RoutineHandle work_;
    engine::RoutineHandle wait_;
    engine::RoutineHandle giveUp_;

private:
    void ScheduledRunToHouse();
    engine::Routine GiveUpNextFrame();
    void EndStun();

    bool carrying_ = false;
    // The part of currReward already added to the loot list.
    ResourcesAmount looted_;
    std::string stateBeforeStun_;
};

}  // namespace game
