// The level's player-action controller: the selected object, the one action a tapped object
// offers, the checks a tap must pass (cost, a path, healthy units, a well) before the job is
// queued, the costs and rewards of every action, and the level-wide object and start events.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"

namespace game {

class BaseObject;
class BaseMapObject;

class GameLogicManager : public vhLocalSingletonBehaviour<GameLogicManager> {
public:
    BaseObject* SelectedObject() const;
    // Stores the object and raises event_selectedObjectChanged, also for the same object.
    void SetSelectedObject(BaseObject* obj);

    // The entry of every tap.
    void SelectObject(BaseObject* obj) { SetSelectedObject(obj); }
    void ResetSelectedObject() { SetSelectedObject(nullptr); }

    // The last step of loading a level.
    void OnLevelStart();
    void LevelStarted(int levelNumber) { event_levelStarted.Raise(levelNumber); }
    void BeforeObjectDestroyed(BaseMapObject* obj);
    void AfterObjectCreated(BaseMapObject* obj);

    ActionType GetAvailableAction(BaseObject* obj, bool ignoreCurrentAction);
    // A null object means the selected one; false while there is none.
    bool PathExists(ActionType action, BaseObject* objToWork = nullptr);
    bool EnoughHealthWorkers(ActionType action, BaseObject* objToWork = nullptr);
    ResourcesAmount NeedHealthWorkersList(ActionType action, BaseObject* objToWork = nullptr);
    bool CheckIfActionCanBeDone(ActionType action, BaseObject* obj = nullptr);
    // The same test without its side effects: no popup over an object short of water. Hints ask
    // this, so a hint never answers the player with a refusal.
    bool CanActionBeDone(ActionType action, BaseObject* obj = nullptr);
    void CallAudioClipAccordingToObject(BaseObject* obj);

    // ---- costs and rewards; every result is the caller's own vector ----
    // A null object means the selected one; an empty vector while there is none.
    ResourcesAmount GetResourcesAmountForAction(ActionType action, BaseObject* obj = nullptr);
    ResourcesAmount GetWorkersAmountForAction(BaseObject* objToWork, ActionType action);
    ResourcesAmount GetReward(ActionType action, BaseObject* obj);
    ResourcesAmount GetRecipeCost(ObjectType objectType);
    ResourcesAmount GetRecipeReward(ObjectType objectType);
    ResourcesAmount GetRewardUniqResources(const std::vector<ResourcesAmount>& UniqResourcesReward);
    // Credits the sum of the list to the level stock in one change.
    void GetRewardUniqResources2(const std::vector<ResourcesAmount>& UniqResourcesReward);
    void GeTTRewardUniqResources(const std::vector<ResourcesAmount>& UniqResourcesReward,
                                 bool isNotSingleInvRes);

    void OnPlayerResourcesAmountChanged(const ResourcesAmount&) {}

    engine::Event<BaseObject*> event_selectedObjectChanged;
    engine::Event<BaseObject*> event_afterObjectCreated;
    engine::Event<BaseObject*> event_beforeObjectDestroyed;
    engine::Event<int> event_levelStarted;
    bool guiEnabled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void DoDestroy() override;

private:
    void OnSelectedObjectChanged(BaseObject* obj);
    void CheckCollectionItemUnlock();
    void OnTasksCompleted();
    // The first intact, non-empty water column a fireman can reach, or null.
    BaseMapObject* UsableWell();
    bool NeedsWell(BaseObject* obj) const;
    // Also the kinds that need water in only some of their states.
    bool AnyStateNeedsWell(BaseObject* obj) const;

    engine::Ref<BaseObject> selectedObject;
    bool tasksSubscribed_ = false;
    bool resourcesSubscribed_ = false;
};

}  // namespace game
