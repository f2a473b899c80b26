// The trophies of the selected profile, earned during a level: the manager listens to the level's
// events, keeps the profile's lifetime counters, earns trophies by their rules, saves the profile
// when one is newly earned, and queues the toasts of new trophies and of collection items found.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/rules/BoostsManager.h"

namespace game {

class BaseObject;
class GameAchievementPanel;

class AchievementManager : public vhLocalSingletonBehaviour<AchievementManager> {
public:
    // Marks the trophy earned, queues its toast, runs the all-trophies check and saves. A trophy
    // already held changes nothing and writes nothing; a value outside the trophies is logged.
    void EarnAchievement(AchievementType type);
    // Earns AllTrophies once every other trophy is held; the analytics report goes out then, once.
    void CheckAllTrophieEarned();
    // Queues the item's toast, marks it found in the profile and saves. Item numbers run 0 .. 13;
    // any other is logged and ignored.
    void EarnCollectionItem(int idcollection, ObjectType type);
    // The octopus quest reports here; it earns no trophy, only the profile is saved.
    void EarnOctopusAchivment();

    void Handleevent_resourcesAmountChanged(const ResourcesAmount&) {}
    void Handleevent_afterObjectCreated(BaseObject* obj);
    void Handleevent_beforeObjectDestroyed(BaseObject* obj);
    void Handleevent_taskChanged() {}
    void Handleevent_tasksCompleted();
    void Handleevent_boostUsed(BoostsManager::BoostType) {}
    void Handleevent_gremlinWasDestroied();
    void Handleevent_trollWasDestroied() {}

    void DoAwake() override;
    void DoDestroy() override;

    engine::Ref<GameAchievementPanel> panel;
    std::vector<AchievementType> showList;
    std::vector<int> showListCollection;
    std::vector<ObjectType> showListObjtypeCollection;
    std::vector<AchievementType> earnedList;
    int counter2 = 0;

protected:
    void Update() override;

private:
    // Whether the handlers were subscribed, so teardown takes away only what was added.
    bool subscribed_ = false;
};

// A debug switch: while `openachievment` is set, earns every trophy but AllTrophies and
// BestoftheBest each frame.
class AchivTest : public engine::Behaviour {
public:
    bool openachievment = false;
    engine::Ref<AchievementManager> achievementManager;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
