// The enemy records of a level: when their walkers come out (conditions, delays, a paused clock),
// a gremlin's record coming again after each one went, the cubs placed at the start and released
// later, the events and the save file when a gremlin goes, and records naming what the level
// lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/core/AppTimer.h"
#include "game/data/GameData.h"
#include "game/data/ProjectSettings.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/BearSmall.h"
#include "game/units/Chest.h"
#include "game/units/Gremlin.h"
#include "support/EnemyLevels.h"
#include "support/StagedLevels.h"

namespace {

using game::EnemyManager;
using testsupport::EnemyLevel;
using testsupport::EnemyRecord;
using testsupport::RoadObject;

constexpr int kLevel = 44;
// A stone on the road's far end, which the first records wait for.
const std::string kStone = RoadObject(3, 28, 6);

// Each test writes its own small level with Load and steps it frame by frame, so a wait of many
// game seconds costs no real waiting.
class EnemyManagerTest : public ::testing::Test {
protected:
    // Returns void because ASSERT_TRUE can stand only in a void function. The default task asks
    // for an amount of 500, so a test that cares about goals passes its own tasks.
    void Load(const std::string& objects, const std::vector<EnemyRecord>& enemies,
              const std::string& tasks = R"([{"task_type": 4, "task_amount": 500}])",
              bool trophies = true) {
        data.WriteLevel(kLevel, EnemyLevel(objects, enemies, tasks));
        level = std::make_unique<testsupport::LevelHarness>(data.path());
        // Set before LoadAndStart, so the switch already has the test's value while the level
        // starts.
        game::ProjectSettings::I()->isTrophiesEnabled = trophies;
        ASSERT_TRUE(level->LoadAndStart(kLevel));
    }
    EnemyManager& Enemies() { return *EnemyManager::I(); }
    template <class T>
    std::vector<T*> Live() {
        return engine::FindObjectsOfType<T>();
    }
    // Steps until a walker of the kind is out; the game seconds that took, or -1.
    template <class T>
    double SecondsUntilOut(double maxSeconds) {
        // The condition adds one frame for each check that finds no walker, so t is the time
        // waited up to the first walker. A walker that is already out gives 0, so an old one must
        // be gone before the next wait is measured.
        double t = 0.0;
        const bool out = level->StepUntil(
            [&] {
                if (!Live<T>().empty()) return true;
                t += testsupport::LevelHarness::kFrameTime;
                return false;
            },
            maxSeconds);
        // A real wait is never below 0, so -1 fails both the EXPECT_NEAR checks and the ASSERT_GE
        // checks against 0.
        return out ? t : -1.0;
    }

    // Declared before level and therefore destroyed after it: the harness is built on this data's
    // path and must go first.
    testsupport::StagedData data;
    std::unique_ptr<testsupport::LevelHarness> level;
};

// A gremlin on a loop never leaves on its own: only what the test does to it ends it.
const EnemyRecord kLoopingGremlin{
    .id = 7, .type = 54, .route = {2, 3, 2}, .delay = 10, .conditions = {3}};

TEST_F(EnemyManagerTest, AGremlinComesItsDelayAfterItsObjectIsGoneAndAgainAfterItWent) {
    Load(kStone, {kLoopingGremlin});
    // Three times the record's delay of 10, so a delay that ran while the stone stands would show
    // a gremlin here.
    level->StepSeconds(30.0);
    EXPECT_TRUE(Live<game::Gremlin>().empty()) << "the stone still stands";
    engine::Destroy(level->Object(3)->gameObject());
    EXPECT_NEAR(SecondsUntilOut<game::Gremlin>(20.0), 10.0, 0.1);
    game::Gremlin* first = Live<game::Gremlin>().front();
    EXPECT_EQ(first->info->id, 7);
    // Longer than the delay of 10. If the delay ran while the first gremlin is still out, the
    // second would come early and the wait measured below would fall short of 10.
    level->StepSeconds(15.0);
    first->DeInit(true, 0.0f);
    // The step lets the first gremlin leave the scene; otherwise SecondsUntilOut would find it at
    // once and return 0.
    level->Step();
    EXPECT_NEAR(SecondsUntilOut<game::Gremlin>(20.0), 10.0, 0.1) << "the record comes again";
    EXPECT_EQ(Live<game::Gremlin>().size(), 1u);
}

TEST_F(EnemyManagerTest, ARecordWaitsForItsObjectRemovedByFinishedWork) {
    Load(kStone, {kLoopingGremlin});
    game::BaseObject* stone = level->Object(3);
    // The test only gives the notice and does not destroy the stone itself, so the emptied
    // objectsToRemove below comes from the notice.
    game::GameLogicManager::I()->BeforeObjectDestroyed(dynamic_cast<game::BaseMapObject*>(stone));
    EXPECT_TRUE(Enemies().enemies.front()->conditions.objectsToRemove.empty());
    EXPECT_NEAR(SecondsUntilOut<game::Gremlin>(20.0), 10.0, 0.1);
}

TEST_F(EnemyManagerTest, NoDelayAdvancesWhileTheGameClockStands) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 2}, .delay = 2}});
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // Five stepped seconds against a delay of 2: the delay would have run out if it counted frames
    // and not game time.
    level->StepSeconds(5.0);
    EXPECT_TRUE(Live<game::Gremlin>().empty());
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    // The full 2 seconds are still to wait, so the pause used up none of the delay.
    EXPECT_NEAR(SecondsUntilOut<game::Gremlin>(5.0), 2.0, 0.1);
}

TEST_F(EnemyManagerTest, ALevelWithoutEnemiesPlacesAndSpawnsNothing) {
    Load("", {});
    level->StepSeconds(5.0);
    EXPECT_TRUE(Enemies().enemies.empty());
    // EnemyWalker is the common base of the walkers, so this one search covers gremlins and cubs
    // alike.
    EXPECT_TRUE(Live<game::EnemyWalker>().empty());
    EXPECT_TRUE(Enemies().delays.empty());
}

TEST_F(EnemyManagerTest, AGoneGremlinIsCountedSavedAndAnnouncedBeforeItsTrophyEvent) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 2}}});
    ASSERT_GE(SecondsUntilOut<game::Gremlin>(1.0), 0.0);
    std::vector<std::string> heard;
    Enemies().gremlinWasDestroied_event.Add([&] { heard.push_back("destroyed"); });
    Enemies().gremlinAchievement.Add([&] { heard.push_back("achievement"); });
    // The count is compared with its value before the call, so the test does not depend on what
    // the player starts with.
    const int before = game::Player::I().GremlinFullCount();
    Enemies().HandleEnemyDestroyed(Live<game::Gremlin>().front(), true);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyed", "achievement"}));
    EXPECT_EQ(game::Player::I().GremlinFullCount(), before + 1);
    // The file is read with no step in between, so the save must be on disk when
    // HandleEnemyDestroyed returns.
    const auto bytes = engine::Files::ReadAll(engine::Paths::SaveFolder() / "player.dat");
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    const auto saved = game::ReadGameData(*bytes, error);
    ASSERT_TRUE(saved.has_value()) << error;
    EXPECT_EQ(saved->ids.Find("Tester")->gremlinFullCount, before + 1);
}

// A gremlin goal is met by gremlins driven off whether the trophies listen or not.
class GremlinGoalTest : public EnemyManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GremlinGoalTest, EachGremlinDrivenOffCountsOnceForTheGoal) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 2}}},
         R"([{"task_type": 135, "task_amount": 2}])", GetParam());
    game::TaskManager& tasks = *game::TaskManager::I();
    for (int k = 0; k < 2; ++k) {
        ASSERT_GE(SecondsUntilOut<game::Gremlin>(1.0), 0.0);
        Enemies().HandleEnemyDestroyed(Live<game::Gremlin>().front(), true);
        // Once per gremlin: 1 after the first and 2 after the second, which is the goal's amount.
        // A count made twice would show 2 in the first round.
        EXPECT_EQ(tasks.taskHaveAmount[0], k + 1);
        // The handler was called directly, so the test takes the gremlin off the scene itself
        // before the next round waits for a new one.
        Live<game::Gremlin>().front()->gameObject()->SetActive(false);
        level->Step();
    }
    level->StepSeconds(1.0);
    EXPECT_TRUE(tasks.IsCompleted());
    // The Off case left the shared switch off, so it is put back on here.
    game::ProjectSettings::I()->isTrophiesEnabled = true;
}

INSTANTIATE_TEST_SUITE_P(Trophies, GremlinGoalTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(EnemyManagerTest, AMimicChestIsAnnouncedWhenItComesAndWhenItGoes) {
    Load("", {{.id = 4, .type = 73, .route = {2, 3, 2}, .delay = 1}});
    int created = 0, gone = 0;
    game::Chest* announced = nullptr;
    Enemies().chestCreated_event.Add([&](game::Chest* chest) {
        ++created;
        announced = chest;
    });
    Enemies().chestDestoyed.Add([&] { ++gone; });
    ASSERT_GE(SecondsUntilOut<game::Chest>(2.0), 0.0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(announced, Live<game::Chest>().front());
    EXPECT_EQ(announced->info->id, 4);
    announced->DeInit(true, 0.0f);
    // The chest's end is announced and its instance dropped during these steps, not necessarily
    // inside DeInit.
    level->Step(2);
    EXPECT_EQ(gone, 1);
    EXPECT_TRUE(Enemies().enemyInstances.empty());
}

TEST_F(EnemyManagerTest, ACubWithoutDelayIsPlacedBeforeItIsReleased) {
    Load("", {{.id = 2, .type = 419, .route = {3, 4, 5}, .delay = 0},
              {.id = 3, .type = 419, .route = {2, 3}, .delay = 30}});
    // One step is enough for both cubs to stand, although the second has a delay of 30: for a cub
    // the delay holds back the release, not the placing.
    level->Step();
    const std::vector<game::BearSmall*> cubs = Live<game::BearSmall>();
    ASSERT_EQ(cubs.size(), 2u) << "each cub record has its cub at the start";
    ASSERT_EQ(Enemies().bearInstances.size(), 2u);
    game::BearSmall* early = Enemies().bearInstances.begin()->second.Get();
    game::BearSmall* late = std::next(Enemies().bearInstances.begin())->second.Get();
    // The test does not rely on the order of bearInstances; the record's id decides which cub is
    // the early one.
    if (early->info->id != 2) std::swap(early, late);
    level->StepSeconds(1.0);
    EXPECT_FALSE(early->IsHeld()) << "released at once";
    EXPECT_GT(early->transform()->position().x, 400.0f) << "it walks";
    EXPECT_TRUE(late->IsHeld());
    EXPECT_NEAR(late->transform()->position().x, 200.0f, 0.01f) << "it stands where it was placed";
}

TEST_F(EnemyManagerTest, RecordsNamingWhatTheLevelLacksAreWarnedAboutAndStillWork) {
    // The capture must exist before Load, because the warnings are logged while the level loads.
    engine::LogCapture log;
    Load("", {{.id = 5, .type = 54, .route = {2, 99, 3, 2}, .delay = 1, .conditions = {42}}});
    EXPECT_TRUE(log.Contains("path point 99"));
    EXPECT_TRUE(log.Contains("object 42"));
    ASSERT_EQ(Enemies().enemies.size(), 1u);
    // The route 2, 99, 3, 2 becomes 2, 3, 2; the points around the missing one keep their places.
    EXPECT_EQ(Enemies().enemies.front()->path.points.size(), 3u) << "the missing point is left out";
    EXPECT_NEAR(SecondsUntilOut<game::Gremlin>(3.0), 1.0, 0.1) << "a missing object counts as gone";
}

TEST_F(EnemyManagerTest, ClearingTheLevelTakesEveryWalkerAway) {
    Load("", {{.id = 1, .type = 54, .route = {2, 3, 2}}, {.id = 2, .type = 419, .route = {3, 4}}});
    level->Step(2);
    ASSERT_EQ(Live<game::EnemyWalker>().size(), 2u);
    Enemies().ClearAll();
    // The step comes before the search so that the walkers taken away by ClearAll have left the
    // scene.
    level->Step();
    EXPECT_TRUE(Live<game::EnemyWalker>().empty());
    EXPECT_TRUE(Enemies().enemies.empty());
    EXPECT_TRUE(Enemies().bearInstances.empty());
}

}  // namespace
