// The level loader: the file name rule, the start parameters, the building allowances, and what a
// file that does not read leaves behind.
#include "game/data/LevelDataManager.h"

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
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

}  // namespace
