// Whole fixture levels played through the tap road: taps on map objects, units walking and
// working, results on the map, rewards at home, tasks to the end of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "game/objects/House.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"

namespace {

using game::ActionPanelsManager;
using game::ObjectType;
using game::ResourceType;
using testsupport::LevelHarness;

constexpr double kJobSeconds = 60.0;

class RoadOfATapTest : public ::testing::Test {
protected:
    // Taps the object and plays until its job is over and its reward is home (wanted holds).
    void TapAndWait(int id, const std::function<bool()>& wanted) {
        ASSERT_TRUE(level.Tap(id)) << "no object " << id;
        EXPECT_TRUE(level.StepUntil([&] { return level.Idle() && wanted(); }, kJobSeconds))
            << "the job on object " << id << " did not end as expected";
    }
    int Stock(ResourceType slot) const { return level.Stock()[slot]; }

    LevelHarness level;
};

TEST_F(RoadOfATapTest, FirstLevelIsPlayedToItsEndWithThreeStars) {
    ASSERT_TRUE(level.LoadAndStart(1));
    EXPECT_EQ(Stock(ResourceType::Res_Worker), 1);

    // The stone pile lies behind the stone obstacle: no way yet.
    ASSERT_TRUE(level.Tap(5));
    ASSERT_FALSE(level.Panels().shownPanels.empty());
    EXPECT_EQ(level.Panels().shownPanels.back().kind, ActionPanelsManager::PanelKind::NoWay);
    EXPECT_TRUE(level.Idle());

    TapAndWait(2, [&] { return Stock(ResourceType::Res_Wood) == 5; });
    // The site takes the 5 wood when the job is queued and becomes a house with one more worker.
    TapAndWait(4, [&] { return Stock(ResourceType::Res_Worker) == 2; });
    EXPECT_EQ(Stock(ResourceType::Res_Wood), 0);
    ASSERT_NE(level.Object(4), nullptr);
    EXPECT_EQ(level.Object(4)->GetObjectType(), ObjectType::Obj_House01);

    TapAndWait(6, [&] { return Stock(ResourceType::Res_Stone) == 3; });
    EXPECT_EQ(level.Object(6), nullptr) << "the removed obstacle is gone from the registry";
    TapAndWait(5, [&] { return Stock(ResourceType::Res_Stone) == 7; });

    // The wood goal was met by the first five wood and stays met though the house took them:
    // the level is won without gathering more.
    level.StepSeconds(1.0);
    game::TaskManager& tasks = level.Tasks();
    EXPECT_TRUE(tasks.IsCompleted());
    EXPECT_EQ(tasks.taskHaveAmount[0], 0);  // wood follows the stock
    EXPECT_EQ(tasks.taskAmount[0], 0);      // but its goal was met
    EXPECT_EQ(tasks.taskHaveAmount[1], 1);  // one house built
    EXPECT_EQ(tasks.taskHaveAmount[2], 1);  // one stone removed
    EXPECT_EQ(tasks.taskHaveAmount[3], 7);
    EXPECT_EQ(game::GameGUIManager::I()->finishCount, 1);

    game::Player& player = game::Player::I();
    EXPECT_EQ(player.currStarsAmount, 3);
    EXPECT_EQ(player.MaxAvailableLevel(), 2);
    // The saved progress reads back from the file.
    player.Load();
    player.SelectPlayer("Tester");
    EXPECT_EQ(player.levelStars()[0], 3);
    EXPECT_EQ(player.MaxAvailableLevel(), 2);
}

TEST_F(RoadOfATapTest, CompletionIsAnnouncedOncePerLevel) {
    ASSERT_TRUE(level.LoadAndStart(6));
    int raised = 0;
    level.Tasks().event_tasksCompleted.Add([&raised] { ++raised; });
    // The start's ten wood met the wood goal: the upgrade, which spends them, wins the level.
    TapAndWait(1, [&] { return Stock(ResourceType::Res_Worker) == 2; });
    EXPECT_EQ(Stock(ResourceType::Res_Wood), 0);
    level.StepSeconds(1.0);
    EXPECT_EQ(raised, 1);
    // Later counted changes schedule more checks; they find the level met and stay quiet.
    level.Stock().Setwood(0);
    game::Player::I().AddResources(level.Stock(), static_cast<const engine::Component*>(nullptr));
    level.StepSeconds(1.0);
    EXPECT_EQ(raised, 1);
}

TEST_F(RoadOfATapTest, UpgradingAHouseKeepsItsUnitAndAddsOne) {
    ASSERT_TRUE(level.LoadAndStart(6));
    ASSERT_EQ(level.AllUnits().size(), 1u);
    game::Unit* first = level.AllUnits().front();
    TapAndWait(1, [&] { return Stock(ResourceType::Res_Worker) == 2; });
    const auto units = level.AllUnits();
    EXPECT_EQ(units.size(), 2u);
    EXPECT_NE(std::find(units.begin(), units.end(), first), units.end());
    game::BaseObject* house = level.Object(1);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->GetObjectType(), ObjectType::Obj_House02);
    EXPECT_EQ(Stock(ResourceType::Res_Wood), 0);
    EXPECT_EQ(Stock(ResourceType::Res_Stone), 0);
    EXPECT_EQ(level.Tasks().taskHaveAmount[0], 1);
}

struct Refusal {
    const char* name;
    int level;
    int tap;
    ActionPanelsManager::PanelKind panel;
    bool sound;
    const char* popup;  // the popup object shown over the tapped object
    bool oneUnitIll;    // the level's first house has one unit ill before the tap
};

class RefusedTapTest : public RoadOfATapTest, public ::testing::WithParamInterface<Refusal> {
protected:
    std::string ShownPopup() const {
        const engine::GameObject* go = level.Panels().ShownPanelObject();
        return go && go->activeInHierarchy() ? go->name() : "";
    }
};

TEST_P(RefusedTapTest, OpensItsPopupForTwoSecondsOfGameTimeAndChangesNothing) {
    const Refusal& c = GetParam();
    ASSERT_TRUE(level.LoadAndStart(c.level));
    if (c.oneUnitIll) {
        auto* house = dynamic_cast<game::House*>(level.Object(1));
        ASSERT_NE(house, nullptr);
        house->SetDisease();
    }
    const game::ResourcesAmount before = level.Stock();
    ASSERT_TRUE(level.Tap(c.tap));
    level.Step();
    ASSERT_EQ(level.Panels().shownPanels.size(), 1u);
    EXPECT_EQ(level.Panels().shownPanels.front().kind, c.panel);
    const auto& sounds = level.Audio().playedSounds;
    const bool played = std::find(sounds.begin(), sounds.end(),
                                  game::AudioClipId::sound_no_enough_resources) != sounds.end();
    EXPECT_EQ(played, c.sound);
    EXPECT_TRUE(level.Idle());
    EXPECT_EQ(level.Stock(), before);

    // Over the object, and up for 2 s of game time: a pause holds it.
    EXPECT_EQ(ShownPopup(), c.popup);
    const engine::GameObject* popup = level.Panels().ShownPanelObject();
    ASSERT_NE(popup, nullptr);
    const engine::Vector3 over = level.Object(c.tap)->transform()->position();
    EXPECT_GT(popup->transform()->position().y, over.y);
    EXPECT_NEAR(popup->transform()->position().x, over.x, 1.0f);
    EXPECT_FALSE(level.Panels().IsCanShowInfo(level.MapObject(c.tap)));
    level.StepSeconds(1.0);
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(5.0);
    EXPECT_EQ(ShownPopup(), c.popup) << "a paused level hides its popup";
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    level.StepSeconds(0.9);
    EXPECT_EQ(ShownPopup(), c.popup);
    level.StepSeconds(0.2);
    EXPECT_EQ(ShownPopup(), "");
    EXPECT_TRUE(level.Panels().IsCanShowInfo(level.MapObject(c.tap)));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RefusedTapTest,
    ::testing::Values(Refusal{"NoPathFromAnyHouse", 2, 2, ActionPanelsManager::PanelKind::NoWay,
                              false, "NoWayPanel", false},
                      Refusal{"CostNotCovered", 4, 2,
                              ActionPanelsManager::PanelKind::NotEnoughResources, true,
                              "NoResourcesPanel1", false},
                      Refusal{"TooFewHealthyUnits", 3, 2,
                              ActionPanelsManager::PanelKind::NeededUnits, false,
                              "NoResourcesPanel1", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadOfATapTest, TooFewHealthyUnitsRefuseWithTheNeededUnits) {
    ASSERT_TRUE(level.LoadAndStart(3));
    // One of the house's two units falls ill; the pile needs both.
    auto* house = dynamic_cast<game::House*>(level.Object(1));
    ASSERT_NE(house, nullptr);
    house->SetDisease();
    ASSERT_TRUE(level.Tap(2));
    level.Step();
    ASSERT_EQ(level.Panels().shownPanels.size(), 1u);
    const auto& shown = level.Panels().shownPanels.front();
    EXPECT_EQ(shown.kind, ActionPanelsManager::PanelKind::NeededUnits);
    EXPECT_EQ(shown.amounts[ResourceType::Res_Worker], 1);
    EXPECT_TRUE(level.Idle());
}

TEST_F(RoadOfATapTest, ALevelFileThatDoesNotReadLeavesTheLevelPausedAndEmpty) {
    for (int broken : {8, 9}) {
        engine::LogCapture log;
        EXPECT_FALSE(level.Load(broken)) << "level " << broken;
        EXPECT_TRUE(game::ObjectsManager::I()->objectsList.empty());
        EXPECT_EQ(game::AppTimer::I()->gameTimeScale(), 0.0f);
        EXPECT_GT(log.Count(engine::LogLevel::Error, "level"), 0) << "level " << broken;
    }
}

}  // namespace

namespace {

// The packaged levels load with the packaged action table: every object is made, every task
// counts something, and nothing is logged as an error.
TEST(PackagedLevelTest, TheShippedLevelsLoadCleanly) {
    for (int number : {1, 2}) {
        LevelHarness level(GAME_CONTENT_DIR);
        engine::LogCapture log;
        ASSERT_TRUE(level.Load(number)) << "level " << number;
        const auto& record = game::LevelDataManager::I()->levelData;
        EXPECT_EQ(game::ObjectsManager::I()->objectsList.size(), record.objects.size());
        game::TaskManager& tasks = level.Tasks();
        EXPECT_EQ(tasks.resoursesIndexes.size() + tasks.objectsIndexes.size(),
                  record.level_tasks.size());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0) << "level " << number;
        EXPECT_GT(level.Stock().worker(), 0);
    }
}

}  // namespace
