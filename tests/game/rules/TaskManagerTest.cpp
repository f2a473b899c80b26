// Level goals: what each task counts, how the counts follow the level, and when the level is won.
#include "game/rules/TaskManager.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/data/ProjectSettings.h"
#include "game/rules/GameLogicManager.h"
#include "support/LevelRulesTest.h"

namespace {

using game::ObjectType;
using game::ResourceType;
using game::TaskManager;
using game::TaskType;

// The goals are tested without a level file. Tasks go straight into the manager, and it then hears
// of changes as it does in play: of the stock through Player, of objects through the events of
// GameLogicManager.
class TaskManagerTest : public rules_test::RulesTest {
protected:
    // Loads the tasks into a fresh manager (after a clear, as the level loader does).
    TaskManager& Load(std::vector<game::LDTask> tasks, game::LDEndCondition end = {}) {
        // The manager is a singleton, so each call refills the same object. A reference from an
        // earlier call shows the new tasks, and the counts start again from zero.
        TaskManager& manager = *TaskManager::I();
        manager.ClearAll();
        manager.LoadData({}, end, tasks, {});
        return manager;
    }
    static game::LDTask Task(TaskType type, int amount) { return {static_cast<int>(type), amount}; }
    void AddStock(ResourceType slot, int amount) {
        // One slot is changed through the player, which is what makes the manager count. A
        // negative amount spends.
        game::ResourcesAmount add;
        add[slot] = amount;
        game::Player::I().AddResources(add, static_cast<const engine::Component*>(nullptr));
    }
};

TEST_F(TaskManagerTest, EveryTaskTypeCountsOneThingOrIsLoggedAsUndefined) {
    // Task types listed here have nothing to count. When one of them gains a counted kind, its
    // name has to leave this list, or the test fails.
    const std::set<std::string> undefined = {
        "move_big_stone", "feed_fire",     "plant_tree01", "plant_tree02", "plant_tree03",
        "plant_tree04",   "plant_tree05",  "plant_tree06", "plant_tree07", "restore_lotus",
        "plant_big_tree", "turn_on_scene", "gather_table", "remove_table"};
    // Task types also have values below zero. The range has gaps, and EnumName gives an empty name
    // for those, which the loop passes over.
    for (int value = -7; value < static_cast<int>(TaskType::MAX); ++value) {
        const auto type = static_cast<TaskType>(value);
        const std::string name(game::EnumName(type));
        if (name.empty() || type == TaskType::NONE) continue;
        // A new capture for each type keeps the errors of earlier types out of the count.
        engine::LogCapture log;
        TaskManager& tasks = Load({Task(type, 1)});
        // The single task sits in slot 0 and has to be in exactly one of the two maps. A sum of 0
        // means that nothing is counted, and a sum of 2 would fail as well.
        const bool mapped = tasks.resoursesIndexes.count(0) + tasks.objectsIndexes.count(0) == 1;
        EXPECT_EQ(mapped, !undefined.count(name)) << name;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Case for " + name + " undefined"),
                  undefined.count(name) ? 1 : 0)
            << name;
    }
}

TEST_F(TaskManagerTest, FamilyTasksCountTheirNamesakeAndTheKeptExceptions) {
    // The counted kind is held as a plain int because it comes from either of two enums whose
    // values may overlap; the resource flag says which one is meant.
    struct Case {
        TaskType task;
        int counted;  // the ResourceType or ObjectType value
        bool resource;
    };
    // Some rows break the pattern of the names on purpose: gather_inv_it64 counts it20,
    // remove_inv_it46 counts it45, build_uniqobjquest_q9 counts q10, and gather_key follows an
    // object instead of a resource. Bringing them in line with their names would change what
    // existing levels count.
    const Case cases[] = {
        {TaskType::gather_wood, static_cast<int>(ResourceType::Res_Wood), true},
        {TaskType::gather_coll_troll_club, static_cast<int>(ResourceType::Res_coll_troll_club),
         true},
        {TaskType::gather_inv_it3_steel_ingot,
         static_cast<int>(ResourceType::Res_inv_it3_steel_ingot), true},
        {TaskType::gather_inv_it64, static_cast<int>(ResourceType::Res_inv_it20), true},
        {TaskType::gather_inv_it75, static_cast<int>(ResourceType::Res_inv_it75), true},
        {TaskType::remove_inv_it46, static_cast<int>(ObjectType::Obst_inv_it45), false},
        {TaskType::remove_inv_it5, static_cast<int>(ObjectType::Obst_inv_it5), false},
        {TaskType::remove_coll_anchor, static_cast<int>(ObjectType::Obst_coll_anchor), false},
        {TaskType::open_chest013_pond, static_cast<int>(ObjectType::Obj_chest013_pond), false},
        {TaskType::open_chest010_woodautomat,
         static_cast<int>(ObjectType::Obj_chest010_woodautomat), false},
        {TaskType::build_uniqobjquest_q9, static_cast<int>(ObjectType::Obj_uniqobjquest_q10),
         false},
        {TaskType::build_uniqobjquest_q25, static_cast<int>(ObjectType::Obj_uniqobjquest_q25),
         false},
        {TaskType::build_mill02, static_cast<int>(ObjectType::Obj_Mill02), false},
        {TaskType::build_workshophouse03, static_cast<int>(ObjectType::Obj_WorkshopHouse03), false},
        {TaskType::gather_key, static_cast<int>(ObjectType::Res_Key), false},
        {TaskType::build_lantern, static_cast<int>(ObjectType::kObject_Obj_Lantern01), false},
    };
    for (const Case& c : cases) {
        TaskManager& tasks = Load({Task(c.task, 1)});
        const std::string name(game::EnumName(c.task));
        if (c.resource) {
            // The presence is asserted first because at() throws on a missing key, which would end
            // the test without naming the task.
            ASSERT_EQ(tasks.resoursesIndexes.count(0), 1u) << name;
            EXPECT_EQ(static_cast<int>(tasks.resoursesIndexes.at(0)), c.counted) << name;
        } else {
            ASSERT_EQ(tasks.objectsIndexes.count(0), 1u) << name;
            EXPECT_EQ(static_cast<int>(tasks.objectsIndexes.at(0)), c.counted) << name;
        }
    }
}

TEST_F(TaskManagerTest, HardModeTakesTheDeltaOffEveryLimitAndRaisesTheLastToTheTotal) {
    // Delta and complexity are set before loading, since the raising of the last limit is worked
    // out while the data is loaded.
    game::ProjectSettings::I()->complexityHardDelta = 20;
    game::Player::I().SelectedPlayerData().complexity = 2;
    // The values are the total and then the limits 03, 02 and 01. Reading takes the delta off: 300
    // - 20 = 280 and 400 - 20 = 380.
    TaskManager& tasks = Load({}, {600, 300, 400, 500});
    EXPECT_EQ(tasks.endCodtitionAmount03(), 280);
    EXPECT_EQ(tasks.endCodtitionAmount02(), 380);
    // 500 is below the effective total of 580, so 580 was stored and reads 560.
    EXPECT_EQ(tasks.endCodtitionAmount01(), 560);
    // No reload is needed: the delta is taken off at each reading and not from the stored limit,
    // so 300 comes back as soon as the complexity changes.
    game::Player::I().SelectedPlayerData().complexity = 1;
    EXPECT_EQ(tasks.endCodtitionAmount03(), 300);
}

TEST_F(TaskManagerTest, HardModeLimitsStayWithinAnIntForAnyLimitAndAllowance) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // This is the largest allowance the settings permit; the cases use it with both signs.
    constexpr int kBound = game::ProjectSettings::maxComplexityHardDelta;
    struct Case {
        int stored, delta, reads;
    };
    // A result outside the int range stops at its end: the lowest int plus 5, less 20, reads as
    // the lowest int, and the highest int less a negative delta stays the highest. In between it
    // is plain subtraction, such as 100 - 20 = 80.
    const Case cases[] = {
        {kMin, kBound, kMin},           {kMin + 5, 20, kMin}, {kMax, -kBound, kMax},
        {kMax, 20, kMax - 20},          {0, -kBound, kBound}, {100, 20, 80},
        {-kBound, kBound, -2 * kBound},
    };
    game::Player::I().SelectedPlayerData().complexity = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " less " + std::to_string(c.delta));
        game::ProjectSettings::I()->complexityHardDelta = c.delta;
        // All limits get the same value, but the 01 limit is not read below. Loading may raise it
        // to the effective total, so the delta can show in it twice, as in 600, 580, 560 above.
        TaskManager& tasks = Load({}, {c.stored, c.stored, c.stored, c.stored});
        EXPECT_EQ(tasks.endCodtitionAmount03(), c.reads);
        EXPECT_EQ(tasks.endCodtitionAmount02(), c.reads);
    }
}

TEST_F(TaskManagerTest, ResourceTasksFollowTheStockUntilMetAndCompletionWaitsForTheCheck) {
    TaskManager& tasks = Load({Task(TaskType::gather_wood, 10)});
    int completed = 0;
    tasks.event_tasksCompleted.Add([&completed] { ++completed; });
    AddStock(ResourceType::Res_Wood, 7);
    EXPECT_EQ(tasks.taskHaveAmount[0], 7);
    AddStock(ResourceType::Res_Wood, -2);
    EXPECT_EQ(tasks.taskHaveAmount[0], 5) << "spending lowers the progress";
    // This is longer than the delay of the check, so a check after these changes has had its turn
    // and found 5 of 10.
    engine.StepSeconds(0.2);
    EXPECT_EQ(completed, 0);
    AddStock(ResourceType::Res_Wood, 7);
    EXPECT_EQ(tasks.taskHaveAmount[0], 12);
    EXPECT_EQ(completed, 0) << "the check runs 0.1 s later";
    // Once found met the goal stays met: spending now, even before the check, reopens nothing.
    AddStock(ResourceType::Res_Wood, -5);
    EXPECT_EQ(tasks.taskHaveAmount[0], 7);
    // A goal found met has its required amount set to 0. The 7 left after spending still satisfy 7
    // >= 0, and that is what keeps the goal met without a separate flag.
    EXPECT_EQ(tasks.taskAmount[0], 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(completed, 1);
    AddStock(ResourceType::Res_Wood, 1);
    engine.StepSeconds(0.2);
    EXPECT_EQ(completed, 1) << "a met level is announced once";
    EXPECT_TRUE(tasks.CheckIfTasksCompleted());
}

TEST_F(TaskManagerTest, AGoalFoundMetStaysMetForEveryListenerOfTheChange) {
    // The third goal stays out of reach, so the level is never won and the goals are watched while
    // play goes on.
    TaskManager& tasks = Load({Task(TaskType::gather_wood, 30), Task(TaskType::remove_stone, 1),
                               Task(TaskType::gather_food, 900)});
    // What a task list hearing each change would show: the slots met at that moment.
    std::vector<std::vector<int>> heard;
    tasks.event_taskChanged.Add([&] {
        std::vector<int> met;
        for (int slot = 0; slot < TaskManager::maxNumTasks; ++slot) {
            const auto k = static_cast<std::size_t>(slot);
            // Slots of type 0 hold no task and are left out; a count of 0 against an amount of 0
            // would otherwise look like a met goal.
            if (tasks.taskType[k] != 0 && tasks.taskHaveAmount[k] >= tasks.taskAmount[k]) {
                met.push_back(slot);
            }
        }
        heard.push_back(met);
    });
    AddStock(ResourceType::Res_Wood, 30);
    game::GameLogicManager::I()->BeforeObjectDestroyed(MakeObject(ObjectType::Obst_Stone02));
    EXPECT_EQ(tasks.taskAmount[0], 0);
    EXPECT_EQ(tasks.taskAmount[1], 0);
    EXPECT_EQ(tasks.taskAmount[2], 900) << "an open goal keeps its amount";
    // The gathered wood spent on a building: the goals shown as done are not undone.
    heard.clear();
    AddStock(ResourceType::Res_Wood, -10);
    EXPECT_EQ(tasks.taskHaveAmount[0], 20);
    // If no change were heard, the loop below would have nothing to compare and would pass.
    ASSERT_FALSE(heard.empty());
    for (const std::vector<int>& met : heard) EXPECT_EQ(met, (std::vector<int>{0, 1}));
}

TEST_F(TaskManagerTest, ACreatedObjectCountsForTheTaskOfItsKind) {
    struct Case {
        ObjectType created;
        TaskType task;
        int counted;
    };
    // Farms of every level count for the one farm task, but houses are told apart: House02 adds
    // nothing to the goal for House01.
    const Case cases[] = {
        // Every farm counts as the first one.
        {ObjectType::Obj_Farm01, TaskType::restore_farm, 1},
        {ObjectType::Obj_Farm02, TaskType::restore_farm, 1},
        {ObjectType::Obj_Farm03, TaskType::restore_farm, 1},
        {ObjectType::Obj_Farm04, TaskType::restore_farm, 1},
        {ObjectType::Obj_House01, TaskType::build_worker_house01, 1},
        {ObjectType::Obj_House02, TaskType::build_worker_house01, 0},
        {ObjectType::Obj_House02, TaskType::build_worker_house02, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::EnumName(c.created)) + " for " +
                     std::string(game::EnumName(c.task)));
        // Loading for each case sets the count back to 0, and a goal of 5 is not met by the one
        // object created.
        TaskManager& tasks = Load({Task(c.task, 5)});
        game::GameLogicManager::I()->AfterObjectCreated(MakeObject(c.created));
        EXPECT_EQ(tasks.taskHaveAmount[0], c.counted);
    }
}

TEST_F(TaskManagerTest, AllTasksMetAtLoadAreWonByTheFirstScheduledCheckOnly) {
    // With an amount of 0 the goal is met from the start, as 0 >= 0.
    TaskManager& tasks = Load({Task(TaskType::gather_wood, 0)});
    int completed = 0;
    tasks.event_tasksCompleted.Add([&completed] { ++completed; });
    engine.StepSeconds(0.5);
    EXPECT_EQ(completed, 0) << "loading schedules no check";
    // Food has nothing to do with the goal, but a change of the stock schedules the check, and the
    // check looks at all tasks.
    AddStock(ResourceType::Res_Food, 1);
    engine.StepSeconds(0.2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskManagerTest, RemovalsCountVariantsAsTheirFirstKindAndSkipTheKraken) {
    // The amounts are higher than the number of events below, so no goal is met on the way and
    // each count shows plainly what was added.
    TaskManager& tasks = Load({Task(TaskType::remove_stone, 5), Task(TaskType::plant_waterlily, 5),
                               Task(TaskType::build_worker_house01, 5)});
    game::GameLogicManager& logic = *game::GameLogicManager::I();
    logic.BeforeObjectDestroyed(MakeObject(ObjectType::Obst_Stone03));
    logic.BeforeObjectDestroyed(MakeObject(ObjectType::Obst_Stone01));
    // The two lilies differ only in the second argument of MakeObject, and just one of them counts
    // for the planting goal.
    logic.BeforeObjectDestroyed(MakeObject(ObjectType::Obst_Waterlily, 1));
    logic.BeforeObjectDestroyed(MakeObject(ObjectType::Obst_Waterlily, 0));
    // The verb plays no part: a removed house counts for a build task too.
    logic.BeforeObjectDestroyed(MakeObject(ObjectType::Obj_House01));
    logic.AfterObjectCreated(MakeObject(ObjectType::Obj_House01));
    EXPECT_EQ(tasks.taskHaveAmount[0], 2);
    EXPECT_EQ(tasks.taskHaveAmount[1], 1);
    EXPECT_EQ(tasks.taskHaveAmount[2], 2);
}

TEST_F(TaskManagerTest, AClearedManagerNoLongerCountsAndSpecialGoalsCountDirectly) {
    TaskManager& tasks = Load({Task(TaskType::heal_units, 2), Task(TaskType::gather_wood, 5)});
    // This counts for the healing goal without any object being created or destroyed.
    tasks.TaskSpecial(ObjectType::Obj_Units);
    EXPECT_EQ(tasks.taskHaveAmount[0], 1);
    tasks.ClearAll();
    // The 5 wood would have met the second goal, so a count of 0 shows that the cleared manager no
    // longer follows the stock.
    AddStock(ResourceType::Res_Wood, 5);
    game::GameLogicManager::I()->AfterObjectCreated(MakeObject(ObjectType::Obj_House01));
    EXPECT_EQ(tasks.taskHaveAmount[1], 0);
}

TEST_F(TaskManagerTest, ALongerTaskListKeepsItsFirstSixWithAWarning) {
    // The capture has to exist before Load, as the warning is written while the tasks are being
    // taken over.
    engine::LogCapture log;
    std::vector<game::LDTask> list(8, Task(TaskType::gather_food, 1));
    TaskManager& tasks = Load(list);
    EXPECT_EQ(tasks.resoursesIndexes.size(), 6u);
    // The warning comes once for the whole list, not once for each of the two tasks dropped.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "tasks"), 1);
}

}  // namespace
