// The road of a tap through the level controller: the action it settles on, cancelling by a
// second tap, what each refusal shows, and the controller's per-frame collection check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/Templates.h"
#include "game/frontend/TrophyScreens.h"
#include "game/gui/PathesUtility.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"

namespace {

using game::ActionType;
using game::AudioClipId;
using game::ObjectType;
using game::ResourceType;
using testsupport::LevelHarness;

// The tests send a tap or a selection to an object by its level id and then read what came of it:
// the sounds played, the panels shown, the job queue, and the passive action noted on the object
// itself.
class TapRoadTest : public ::testing::Test {
protected:
    // The whole record of sounds is searched, so a match says that the sound was played at some
    // time since the record began, not when or how often.
    bool Played(AudioClipId id) const {
        const auto& sounds = level.Audio().playedSounds;
        return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
    }
    game::GameLogicManager& Logic() { return *game::GameLogicManager::I(); }

    LevelHarness level;
};

TEST_F(TapRoadTest, ASuccessfulTapPlaysTheStartWalkSoundAndQueuesTheJob) {
    ASSERT_TRUE(level.LoadAndStart(6));
    ASSERT_TRUE(level.Tap(2));
    EXPECT_TRUE(Played(AudioClipId::sound_worker_start_walk));
    EXPECT_FALSE(Played(AudioClipId::sound_no_enough_resources));
    EXPECT_EQ(Logic().SelectedObject(), level.Object(2));
    // The object itself remembers the job queued for it, which is how a later tap can tell that it
    // is already waiting.
    EXPECT_EQ(level.MapObject(2)->currentAction_passive, ActionType::Act_Res_Take);
}

TEST_F(TapRoadTest, SelectingAWaitingObjectAgainTakesItsJobBack) {
    ASSERT_TRUE(level.LoadAndStart(5));
    // Objects 10 and 11 are tapped first and a frame is run, so that the job for object 12 has to
    // wait in actionsQueue. Only a waiting job is taken back here, and the assert on the queue
    // size makes sure that this is the case being tested.
    level.Tap(10);
    level.Tap(11);
    level.Step();
    game::BaseObject* pile = level.Object(12);
    Logic().SelectObject(pile);
    ASSERT_EQ(level.Queue().actionsQueue.size(), 1u);
    Logic().SelectObject(pile);
    EXPECT_TRUE(level.Queue().actionsQueue.empty());
    EXPECT_EQ(pile->currentAction_passive, ActionType::Act_None);
}

TEST_F(TapRoadTest, ARefusedPathShowsTheRouteButAMissingCostDoesNot) {
    ASSERT_TRUE(level.LoadAndStart(2));
    game::PathesUtility::ResetRecord();
    // Tap returns true although the job is refused, so its result must not be read as "a job was
    // queued".
    ASSERT_TRUE(level.Tap(2));
    EXPECT_EQ(game::PathesUtility::Highlighted(), level.Object(2));
    ASSERT_TRUE(level.LoadAndStart(4));
    // The record is static and outlives the loading of a level. Without this reset the route shown
    // in the first half would still be counted below.
    game::PathesUtility::ResetRecord();
    ASSERT_TRUE(level.Tap(2));
    EXPECT_EQ(game::PathesUtility::RequestCount(), 0);
    ASSERT_FALSE(level.Panels().shownPanels.empty());
    EXPECT_EQ(level.Panels().shownPanels.back().amounts.wood(), 5) << "the missing amount";
}

TEST_F(TapRoadTest, TheMissingAmountsOfACostStopAtTheLimitOfACount) {
    // A level file can start the stock at the lowest count; what a cost then lacks is more than a
    // count holds, and the popup shows the limit instead of a negative amount.
    ASSERT_TRUE(level.LoadAndStart(4));
    game::BaseObject* obj = level.Object(2);
    // The cost is asked from the game's own rules, so the test follows the configured prices
    // instead of repeating them.
    const game::ResourcesAmount cost =
        Logic().GetResourcesAmountForAction(Logic().GetAvailableAction(obj, false), obj);
    std::vector<int> paid;
    for (int slot = 0; slot < game::kResourceSlots; ++slot) {
        if (cost[slot] <= 0 || game::ResourcesAmount::IsWorkerSlot(slot)) continue;
        // With a cost of 5 the lack would be 5 + 2147483648 = 2147483653, which is above the
        // largest int, 2147483647. Computed in plain int it would overflow, so the amount has to
        // be held at the limit.
        level.Stock()[slot] = std::numeric_limits<int>::min();
        paid.push_back(slot);
    }
    // Without a paid slot the loop at the end would check nothing and the test would pass emptily.
    ASSERT_FALSE(paid.empty());
    ASSERT_TRUE(level.Tap(2));
    ASSERT_EQ(level.Panels().shownPanels.size(), 1u);
    const auto& shown = level.Panels().shownPanels.front();
    EXPECT_EQ(shown.kind, game::ActionPanelsManager::PanelKind::NotEnoughResources);
    for (int slot : paid) EXPECT_EQ(shown.amounts[slot], std::numeric_limits<int>::max()) << slot;
}

TEST_F(TapRoadTest, ABackgroundTapClearsTheSelectionAndTheRoute) {
    ASSERT_TRUE(level.LoadAndStart(6));
    ASSERT_TRUE(level.Tap(2));
    // A selection has to exist first, otherwise the null found after the background tap would
    // prove nothing.
    ASSERT_NE(Logic().SelectedObject(), nullptr);
    // The left edge, half way up: clear of the map objects and of the interface's bars.
    level.Engine().Tap({5.0f, 384.0f});
    EXPECT_EQ(Logic().SelectedObject(), nullptr);
    EXPECT_EQ(game::PathesUtility::Highlighted(), nullptr);
}

TEST_F(TapRoadTest, AHouseWithAnIllUnitIsHealedAtItsTopLevelAndUpgradedBelowIt) {
    ASSERT_TRUE(level.LoadAndStart(3));
    auto* house = dynamic_cast<game::House*>(level.Object(1));
    ASSERT_NE(house, nullptr);
    house->SetDisease();
    // The level allows a third house level: the rule offers the healing first.
    EXPECT_EQ(Logic().GetAvailableAction(house, false), ActionType::Act_Obj_HealWorker);
    // The limit is changed in the loaded data of a running level and counts from the next question
    // on. With the house already at the second level nothing is offered any more, yet selecting it
    // still queues the healing: that choice is made on the tap's road, not by GetAvailableAction.
    game::LevelDataManager::I()->levelData.start_condition.house01 = 2;
    EXPECT_EQ(Logic().GetAvailableAction(house, false), ActionType::Act_None);
    Logic().SelectObject(house);
    // The job may still be waiting or may already have been started, so the two lists are added
    // up.
    ASSERT_EQ(level.Queue().actionsQueue.size() + level.Queue().actionsInProgress.size(), 1u);
    EXPECT_EQ(house->currentAction_passive, ActionType::Act_Obj_HealWorker);
}

TEST_F(TapRoadTest, AShownArtefactIsCollectedAtOnce) {
    // The level is loaded but not yet started, so that the artefact and its times are in place
    // before play begins.
    ASSERT_TRUE(level.Load(2));
    game::Player::I().SetartefactEnabled(1);
    game::Player::I().SetstartArtefact_Time(1.0f);
    game::Player::I().SetshowArtefact_Time(30.0f);
    engine::GameObject* go = engine::Instantiate("prefab_artefact", {300.0f, 300.0f, 0.0f},
                                                 game::ObjectsManager::I()->transform());
    ASSERT_NE(go, nullptr);
    auto* artefact = go->GetComponent<game::BaseObject>();
    // The number is set before Init. Artefact numbers start at 1 and the player's counts at 0, so
    // number 4 is found at index 3 below.
    artefact->additionalInfo_1 = 4;
    artefact->Init(ObjectType::Obj_artefact);
    level.DismissStart();
    // With a start time of 1 and a show time of 30, four seconds of play fall within the time the
    // artefact is shown. The assert confirms it before the selection, since a hidden artefact
    // would test another case.
    level.StepSeconds(4.0);
    ASSERT_TRUE(engine::FindObjectOfType<game::ArtefactsManager>()->isArtefactShow);
    Logic().SelectObject(artefact);
    EXPECT_EQ(game::Player::I().artefacts()[3], 1);
    // Collecting needs no worker: nothing is queued or in progress, and no refusal is shown.
    EXPECT_TRUE(level.Idle());
    EXPECT_TRUE(level.Panels().shownPanels.empty());
}

TEST_F(TapRoadTest, ATradeHallCostsItsInputsAndOneWorkerAndGivesItsOutput) {
    ASSERT_TRUE(level.Load(2));
    auto* hall = engine::GameObject::Create("hall")->AddComponent<game::Hall>();
    hall->Init(ObjectType::Obj_Hall);
    // Both sides of the trade are emptied and filled after Init, so exactly 4 wood against 1 gem
    // remains, whatever Init put there.
    hall->res_from = {};
    hall->res_from.Setwood(4);
    hall->res_to = {};
    hall->res_to.Setgem(1);
    game::ResourcesAmount cost =
        Logic().GetResourcesAmountForAction(ActionType::Act_Res_Take, hall);
    EXPECT_EQ(cost.wood(), 4);
    // The worker is not part of res_from; the cost rule adds it to the inputs of the trade.
    EXPECT_EQ(cost.worker(), 1);
    EXPECT_EQ(Logic().GetReward(ActionType::Act_Res_Take, hall).gem(), 1);
    EXPECT_EQ(Logic().GetAvailableAction(hall, false), ActionType::Act_Res_Take);
}

TEST_F(TapRoadTest, ACollectionItemInTheStockIsUnlockedOnceAndReported) {
    ASSERT_TRUE(level.LoadAndStart(2));
    game::ResourcesAmount item;
    item[ResourceType::Res_coll_magic_wand] = 1;
    game::Player::I().AddResources(item, static_cast<const engine::Component*>(nullptr));
    // Nothing is tapped here. The controller finds the item in the stock by its own check while
    // the frames run.
    level.Step(2);
    // Collection items are numbered from Res_coll_anchor, which has index 0. This relies on the
    // collection kinds standing in an unbroken row in ResourceType.
    const int index = static_cast<int>(ResourceType::Res_coll_magic_wand) -
                      static_cast<int>(ResourceType::Res_coll_anchor);
    EXPECT_EQ(game::Player::I().collectionitemUnlock()[index], 1);
    game::ObjectsManager& registry = *game::ObjectsManager::I();
    EXPECT_EQ(registry.findCollectItems, 1);
    EXPECT_EQ(registry.idcollectionitem, index);
    auto* trophies = engine::FindObjectOfType<game::AchievementManager>();
    ASSERT_EQ(trophies->showListCollection.size() + trophies->showListObjtypeCollection.size(), 0u)
        << "the toast took the item at once";
    EXPECT_EQ(engine::FindObjectOfType<game::CollectionElement>()->objType,
              ObjectType::Res_coll_magic_wand);
    // The item is still in the stock during these frames, so the check meets it again and has to
    // recognise it by its unlock mark.
    level.Step(2);
    EXPECT_EQ(registry.findCollectItems, 1) << "an unlocked item is not unlocked again";
}

TEST_F(TapRoadTest, TheTimerTakesAStarAwayAtEachLimit) {
    ASSERT_TRUE(level.LoadAndStart(2));
    game::TaskManager& tasks = level.Tasks();
    // Amount03 is the earliest limit and Amount01 the last. After 1.1 s only the limit of 1 has
    // passed, which leaves 2 stars; after 3.1 s those of 2 and 3 have passed as well, which leaves
    // none.
    tasks.SetendCodtitionAmount03(1);
    tasks.SetendCodtitionAmount02(2);
    tasks.SetendCodtitionAmount01(3);
    EXPECT_EQ(game::Player::I().currStarsAmount, 3);
    level.StepSeconds(1.1);
    EXPECT_EQ(game::Player::I().currStarsAmount, 2);
    level.StepSeconds(2.0);
    EXPECT_EQ(game::Player::I().currStarsAmount, 0);
}

// The hints ask whether an action can be done without the tap's answers: an object short of
// water gets the no-well popup from the tap's check, and nothing, not even a sound, from theirs.
TEST(HintCheck, AsksWithoutAnswering) {
    LevelHarness level;
    ASSERT_TRUE(level.LoadAndStart(6));
    // The barn is made by hand and stands in no level, so the shortage of water is the answer
    // under test and not one of the level's own objects.
    auto* barn = engine::GameObject::Create("barn")->AddComponent<game::BaseMapObject>();
    barn->Init(ObjectType::Obj_Barn);
    game::GameLogicManager& logic = *game::GameLogicManager::I();
    // The records are emptied after the level and the barn have been set up, so whatever is found
    // in them later comes from the two calls below.
    level.Panels().shownPanels.clear();
    level.Audio().playedSounds.clear();

    // The silent question has to come first. The second call gives the same false but leaves a
    // popup behind, which would spoil the check for silence.
    EXPECT_FALSE(logic.CanActionBeDone(ActionType::Act_Obj_Upgrade, barn));
    EXPECT_TRUE(level.Panels().shownPanels.empty());
    EXPECT_TRUE(level.Audio().playedSounds.empty());

    EXPECT_FALSE(logic.CheckIfActionCanBeDone(ActionType::Act_Obj_Upgrade, barn));
    ASSERT_EQ(level.Panels().shownPanels.size(), 1u);
    EXPECT_EQ(level.Panels().shownPanels[0].kind, game::ActionPanelsManager::PanelKind::NoWell);
}

// A level of our own around a worker house: a humorist house that may grow to its second level,
// a mill that may not, a sawmill that may; each at the end of its own path from the house.
constexpr const char* kKindsLevel = R"({
 "start_condition": {"house01": 3, "humoristhouse01": 2, "mill01": 1, "sawmill01": 2,
                     "availableBoosts": []},
 "end_condition": {"end_condition_total": 900, "end_condition_amount03": 300,
                   "end_condition_amount02": 600, "end_condition_amount01": 900},
 "level_tasks": [{"task_type": 4, "task_amount": 500}],
 "path_points": [{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0},
                 {"id": 3, "pos_x": 0, "pos_y": 300}, {"id": 4, "pos_x": -300, "pos_y": 0}],
 "path_joints": [{"id": 1, "point_id01": 1, "point_id02": 2},
                 {"id": 2, "point_id01": 1, "point_id02": 3},
                 {"id": 3, "point_id01": 1, "point_id02": 4}],
 "objects": [
  {"id": 1, "type": 3, "pos_x": 0, "pos_y": 0, "object_pointId": 1},
  {"id": 2, "type": 70, "pos_x": 300, "pos_y": 0, "object_pointId": 2},
  {"id": 3, "type": 12, "pos_x": 0, "pos_y": 300, "object_pointId": 3},
  {"id": 4, "type": 15, "pos_x": -300, "pos_y": 0, "object_pointId": 4}
 ],
 "level_uniqresources": []
})";

// This fixture writes its own data folder: the shared configuration and settings, and kKindsLevel
// in place of level 2. The start conditions in that text are the highest levels allowed, and they
// decide which buildings below can still be upgraded.
class TapRoadKindsTest : public ::testing::Test {
protected:
    // The values are the object ids in kKindsLevel and have to change together with them.
    enum Id { kHouse = 1, kHumoristHouse = 2, kMill = 3, kSawmill = 4 };

    // The harness member is already built when this body runs, so the files only have to be there
    // before the first level is loaded, which happens in Fresh. The folders come first because
    // neither copy_file nor ofstream creates them.
    TapRoadKindsTest() {
        const std::filesystem::path fixtures = testsupport::FixtureLevels();
        std::filesystem::create_directories(data.path() / "Config");
        std::filesystem::create_directories(data.path() / "Levels");
        std::filesystem::copy_file(fixtures / "Config" / "config.tsv",
                                   data.path() / "Config" / "config.tsv");
        std::filesystem::copy_file(fixtures / "settings.txt", data.path() / "settings.txt");
        // The stream is a temporary and closes at the end of this statement, so the level is
        // completely on disk before anything reads it.
        std::ofstream(data.path() / "Levels" / "level_02.txt") << kKindsLevel;
    }
    // A fresh start of the level; the object of that id.
    game::BaseMapObject* Fresh(int id) {
        // EXPECT is used because a GoogleTest ASSERT returns without a value and cannot stand in a
        // function that returns one. Loading anew also ends the life of the last case's objects,
        // so pointers must not be kept from one call to the next.
        EXPECT_TRUE(level.LoadAndStart(2));
        return level.MapObject(id);
    }
    game::GameLogicManager& Logic() { return *game::GameLogicManager::I(); }

    // The order of these two members matters: level is initialised from data.path(), and members
    // are built from top to bottom. They are destroyed the other way round, so the folder outlasts
    // the harness that uses it.
    testsupport::TempDir data;
    LevelHarness level{data.path()};
};

TEST_F(TapRoadKindsTest, AnIllUnitIsHealedByATapThoughOnlyHousesOtherThanTheHumoristsOfferIt) {
    struct Case {
        const char* what;
        int id;
        ActionType offered;  // what the object offers, before the tap road's own rules
        ActionType tapped;   // the job a tap queues
    };
    // The second row is the telling one. The humorist house is at level 1 of 2 and so offers its
    // upgrade even with an ill unit, but the tap replaces that offer with the healing.
    const Case cases[] = {
        {"a worker house", kHouse, ActionType::Act_Obj_HealWorker, ActionType::Act_Obj_HealWorker},
        {"a humorist house", kHumoristHouse, ActionType::Act_Obj_Upgrade,
         ActionType::Act_Obj_HealWorker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* house = dynamic_cast<game::House*>(Fresh(c.id));
        ASSERT_NE(house, nullptr);
        house->SetDisease();
        ASSERT_TRUE(house->workerDiseased());
        EXPECT_EQ(Logic().GetAvailableAction(house, true), c.offered);
        ASSERT_TRUE(level.Tap(c.id));
        EXPECT_EQ(house->currentAction_passive, c.tapped);
    }
}

TEST_F(TapRoadKindsTest, AProductionBuildingThatOffersNoUpgradeIsSpedUpOrRepairedByATap) {
    struct Case {
        const char* what;
        int id;
        bool broken;
        ActionType tapped;
    };
    // The level allows one mill level and two sawmill levels. The mill therefore has no upgrade
    // left and is sped up, while the sawmill is upgraded. A breakdown goes before both, which is
    // why the broken sawmill is repaired although it may still grow.
    const Case cases[] = {
        {"a mill at its level's top", kMill, false, ActionType::Act_Obj_SpeedUpProduction},
        {"a sawmill that may grow", kSawmill, false, ActionType::Act_Obj_Upgrade},
        {"a broken mill", kMill, true, ActionType::Act_Obj_RepairBuilding},
        {"a broken sawmill", kSawmill, true, ActionType::Act_Obj_RepairBuilding},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* building = dynamic_cast<game::ProductionBuilding*>(Fresh(c.id));
        ASSERT_NE(building, nullptr);
        // The building is broken before the tap, because the action is chosen at the moment of the
        // tap.
        if (c.broken) building->SetBroken();
        ASSERT_TRUE(level.Tap(c.id));
        EXPECT_EQ(building->currentAction_passive, c.tapped);
    }
}

}  // namespace
