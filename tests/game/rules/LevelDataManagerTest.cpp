// The level loader: the file name rule, the start parameters, the building allowances, what a
// file that does not read leaves behind, and the order in which the managers get the level.
#include "game/data/LevelDataManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/PathGraph.h"
#include "support/LevelHarness.h"
#include "support/LevelRulesTest.h"

namespace {

using game::LevelDataManager;
using game::ObjectType;
using game::ResourceType;

class LevelDataManagerTest : public rules_test::RulesTest {};

TEST_F(LevelDataManagerTest, TheFileNameHasAtLeastTwoDigits) {
    EXPECT_EQ(LevelDataManager::LevelPath(7).filename(), "level_07.txt");
    EXPECT_EQ(LevelDataManager::LevelPath(12).filename(), "level_12.txt");
    EXPECT_EQ(LevelDataManager::LevelPath(7).parent_path().filename(), "Levels");
}

TEST_F(LevelDataManagerTest, StartParametersReplaceWhateverTheLastLevelLeft) {
    game::Player& player = game::Player::I();
    player.resourcesHave.Setstone(99);
    player.inventoryitemUnlock()[0] = 2;   // item 1
    player.inventoryitemUnlock()[73] = 4;  // item 74
    LevelDataManager& loader = *LevelDataManager::I();
    loader.levelData.start_condition.wood = 10;
    loader.levelData.start_condition.gem = 2;
    loader.levelData.start_condition.coll_troll_club = 1;
    loader.levelData.start_condition.diseaseEnabled = 1;
    loader.levelData.start_condition.crash_maxTime = 30.0f;
    player.resourcesHave.Clear();
    loader.InitStartParameters();
    const game::ResourcesAmount& stock = player.resourcesHave;
    EXPECT_EQ(stock.wood(), 10);
    EXPECT_EQ(stock.gem(), 2);
    EXPECT_EQ(stock.stone(), 0);
    EXPECT_EQ(stock[ResourceType::Res_coll_troll_club], 1);
    EXPECT_EQ(stock[ResourceType::Res_inv_it1_castiron_ingot], 2);
    EXPECT_EQ(stock[ResourceType::Res_inv_it74], 4);
    EXPECT_EQ(stock[ResourceType::Res_inv_it75], 0);
    EXPECT_EQ(player.diseaseEnabled(), 1);
    EXPECT_EQ(player.crash_maxTime(), 30.0f);
}

TEST_F(LevelDataManagerTest, BuildingsAreAllowedUpToTheStartConditionsLevel) {
    LevelDataManager& loader = *LevelDataManager::I();
    auto& start = loader.levelData.start_condition;
    start.house01 = 2;
    start.mill01 = 3;
    start.healerhouse = 1;
    EXPECT_TRUE(loader.IsBuildingPresent(ObjectType::Obj_House02));
    EXPECT_FALSE(loader.IsBuildingPresent(ObjectType::Obj_House03));
    EXPECT_TRUE(loader.IsBuildingPresent(ObjectType::Obj_Mill03));
    EXPECT_FALSE(loader.IsBuildingPresent(ObjectType::Obj_Sawmill01));
    EXPECT_TRUE(loader.IsBuildingPresent(ObjectType::Obj_HealerHouse));
    EXPECT_FALSE(loader.IsBuildingPresent(ObjectType::Obj_Farm01));
}

TEST_F(LevelDataManagerTest, TextThatIsNoLevelChangesNothingAndLogs) {
    LevelDataManager& loader = *LevelDataManager::I();
    game::TaskManager::I()->taskAmount[0] = 4;
    // Cut short, a top level that is no record, and a present list that is null.
    for (const char* text :
         {"{\"objects\": [ {\"id\": ", "null", "5", "[]", "{\"objects\": null}"}) {
        engine::LogCapture log;
        EXPECT_FALSE(loader.LoadLevel(text)) << text;
        EXPECT_FALSE(loader.IsLoaded()) << text;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a level record"), 2) << text;
        EXPECT_EQ(game::TaskManager::I()->taskAmount[0], 4) << "nothing was cleared or handed out";
    }
}

TEST_F(LevelDataManagerTest, NextLevelStopsAtTheLastAndStillReportsBoth) {
    game::AnalyticsManager::ResetRecord();
    game::Player::I().SetCurrentLevel(59);
    LevelDataManager::I()->NextLevel();
    EXPECT_EQ(game::Player::I().CurrentLevel(), 59);
    const auto& sent = game::AnalyticsManager::Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, "LevelStarted");
    EXPECT_EQ(sent[1].first, "LevelRestarted");
    EXPECT_EQ(sent[1].second, (game::AnalyticsManager::Params{{"levelNumber", 59}}));
}

TEST_F(LevelDataManagerTest, ACollectionItemIsFoundOnceItsCountIsAboveZero) {
    game::Player::I().collectionitemUnlock()[3] = 1;
    EXPECT_TRUE(LevelDataManager::I()->CheckCollectionItemUnlock(3));
    EXPECT_FALSE(LevelDataManager::I()->CheckCollectionItemUnlock(4));
    EXPECT_FALSE(LevelDataManager::I()->CheckCollectionItemUnlock(40));
}

// A level with every part the loader hands out: the start stock, a goal, ground, scenery, paths,
// a house and a pile, an enemy and a boost.
constexpr const char* kEveryPart = R"({
 "start_condition": {"wood": 3, "house01": 3, "availableBoosts": [2]},
 "end_condition": {"end_condition_total": 500, "end_condition_amount03": 300,
                   "end_condition_amount02": 400, "end_condition_amount01": 500},
 "level_tasks": [{"task_type": 2, "task_amount": 10}],
 "grid_cells": [{"cell_type": 1, "cell_index": 0, "index_i": 0, "index_j": 0},
                {"cell_type": 1, "cell_index": 1, "index_i": 0, "index_j": 1}],
 "env_objects": [{"id": 1, "type": 1, "pos_x": 50, "pos_y": 50}],
 "path_points": [{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0}],
 "path_joints": [{"id": 1, "point_id01": 1, "point_id02": 2}],
 "objects": [{"id": 1, "type": 3, "pos_x": 0, "pos_y": 0, "object_pointId": 1},
             {"id": 2, "type": 40, "pos_x": 300, "pos_y": 0, "object_pointId": 2}],
 "enemies": [{"id": 1}],
 "level_uniqresources": []
})";

// What the level's managers hold at one moment of a load.
struct Held {
    int wood = 0;
    int units = 0;
    bool goals = false;
    int cells = 0;
    int pieces = 0;
    std::size_t points = 0;
    std::size_t objects = 0;
    int enemies = 0;
    bool boost = false;  // the new level's boost is on offer

    static Held Now() {
        Held h;
        const game::ResourcesAmount& stock = game::Player::I().resourcesHave;
        h.wood = stock.wood();
        h.units = stock.worker();
        h.goals = game::TaskManager::I()->taskType[0] != 0;
        h.cells = static_cast<int>(game::HexGrid::I()->Tiles().size());
        h.pieces = static_cast<int>(game::EnvironmentManager::I()->objectsList.size());
        h.points = game::PathGraph::I()->PathPoints().size();
        h.objects = game::ObjectsManager::I()->objectsList.size();
        h.enemies = static_cast<int>(game::EnemyManager::I()->enemies.size());
        const auto* movement =
            game::BoostsManager::I()->Find(game::BoostsManager::BoostType::MovementSpeed);
        h.boost = movement && movement->isAvailable;
        return h;
    }
};

TEST(LevelLoadOrder, TheManagersReceiveTheLevelsPartsInTheirOrder) {
    testsupport::LevelHarness level;
    ASSERT_TRUE(level.Load(1));  // a level before, whose parts the load clears
    // Moments of the load, by what announces them: the start stock handed over, the goals
    // loaded, the house made (its unit joins the stock), the level started.
    std::vector<std::pair<std::string, Held>> seen;
    game::Player& player = game::Player::I();
    const auto stock = player.event_resourcesAmountChanged.Add([&](const game::ResourcesAmount&) {
        const Held now = Held::Now();
        // Before the goals only the start stock joins; what the clearing takes out comes first.
        seen.emplace_back(now.goals ? "house" : now.units == 0 ? "stock" : "clearing", now);
    });
    const auto goals = game::TaskManager::I()->event_taskChanged.Add(
        [&] { seen.emplace_back("goals", Held::Now()); });
    const auto started = game::GameLogicManager::I()->event_levelStarted.Add(
        [&](int) { seen.emplace_back("start", Held::Now()); });
    const bool loaded = game::LevelDataManager::I()->LoadLevel(kEveryPart);
    player.event_resourcesAmountChanged.Remove(stock);
    game::TaskManager::I()->event_taskChanged.Remove(goals);
    game::GameLogicManager::I()->event_levelStarted.Remove(started);
    ASSERT_TRUE(loaded);

    const auto first = [&seen](const std::string& what) -> const Held* {
        for (const auto& [name, held] : seen) {
            if (name == what) return &held;
        }
        return nullptr;
    };
    std::vector<std::string> order;
    for (const auto& [name, held] : seen) {
        if (name == "clearing" && order.empty()) continue;
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    // The goals hear the house's unit too.
    EXPECT_EQ(order, (std::vector<std::string>{"stock", "goals", "house", "goals", "start"}));
    const Held* atStock = first("stock");
    const Held* atGoals = first("goals");
    const Held* atHouse = first("house");
    const Held* atStart = first("start");
    ASSERT_TRUE(atStock && atGoals && atHouse && atStart);
    // The last level is cleared, then the start stock comes, before any other part.
    EXPECT_EQ(atStock->wood, 3);
    EXPECT_EQ(atStock->units, 0);
    EXPECT_FALSE(atStock->goals);
    EXPECT_EQ(atStock->points, 0u);
    EXPECT_EQ(atStock->objects, 0u);
    // The goals come before the ground, the scenery, the paths and the objects.
    EXPECT_TRUE(atGoals->goals);
    EXPECT_EQ(atGoals->cells, 0);
    EXPECT_EQ(atGoals->pieces, 0);
    EXPECT_EQ(atGoals->points, 0u);
    EXPECT_EQ(atGoals->objects, 0u);
    // The objects are made on the ground, the scenery and the paths, before enemies and boosts.
    EXPECT_EQ(atHouse->cells, 2);
    EXPECT_EQ(atHouse->pieces, 1);
    EXPECT_EQ(atHouse->points, 2u);
    EXPECT_EQ(atHouse->enemies, 0);
    EXPECT_FALSE(atHouse->boost);
    // The level starts last, with everything in place.
    EXPECT_EQ(atStart->objects, 2u);
    EXPECT_EQ(atStart->enemies, 1);
    EXPECT_TRUE(atStart->boost);
    // The goals were listening when the house's unit joined the stock: the wood is counted.
    EXPECT_EQ(game::TaskManager::I()->taskHaveAmount[0], 3);
    for (const auto& ref : game::ObjectsManager::I()->objectsList) {
        EXPECT_NE(ref->ObjectPathPoint(), nullptr) << "the paths were there for the objects";
    }
}

}  // namespace
