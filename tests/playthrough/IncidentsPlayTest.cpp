// Breakdowns and diseases on their fixture levels, played through the tap road: a building that
// broke is repaired by a worker, a worker who fell ill is healed by the healer, and a level with
// an intact workshop sees no breakdown at all.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/BreakingBuildManager.h"
#include "game/rules/DiseaseUnitManager.h"
#include "game/units/Healer.h"
#include "support/StagedLevels.h"

namespace {

using game::ObjectType;

class IncidentsPlayTest : public ::testing::Test {
protected:
    IncidentsPlayTest() : data(testsupport::IncidentFixtureLevels()), level(data.path()) {}

    // Loads the level, lets its managers make their lists and dismisses the start; the map
    // object of the id, or null when it is not of that kind.
    template <class T>
    T* Start(int number, int id) {
        if (!level.Load(number)) return nullptr;
        level.StepSeconds(1.0);
        level.DismissStart();
        return dynamic_cast<T*>(level.Object(id));
    }
    int Counted(ObjectType type) {
        game::TaskManager& tasks = level.Tasks();
        for (const auto& [slot, counted] : tasks.objectsIndexes) {
            if (counted == type) return tasks.taskHaveAmount[slot];
        }
        return -1;
    }

    engine::LogCapture log;
    testsupport::StagedData data;
    testsupport::LevelHarness level;
};

TEST_F(IncidentsPlayTest, ABrokenBuildingIsRepairedByAWorker) {
    auto* mill = Start<game::ProductionBuilding>(51, 2);
    ASSERT_NE(mill, nullptr);
    ASSERT_TRUE(level.StepUntil([&] { return mill->isBroken; }, 16.0));
    ASSERT_TRUE(level.StepUntil([&] { return mill->visualBroken; }, 20.0));
    EXPECT_TRUE(mill->brokenIcon->activeSelf());
    // The food the mill made before it broke may lie over it: gathered first, as a player would.
    if (game::BaseObject* pile = mill->product.Get()) {
        ASSERT_TRUE(level.TapAndWait(
            pile->ObjectID(), [] { return true; }, 30.0));
    }
    const int wood = level.Stock().wood(), stone = level.Stock().stone();
    ASSERT_TRUE(level.Tap(2));
    EXPECT_EQ(level.Queue().actionsQueue.size() + level.Queue().actionsInProgress.size(), 1u);
    ASSERT_TRUE(level.StepUntil([&] { return level.Idle() && !mill->isBroken; }, 30.0));
    EXPECT_EQ(level.Stock().wood(), wood - 10);
    EXPECT_EQ(level.Stock().stone(), stone - 5);
    EXPECT_FALSE(mill->brokenIcon->activeSelf());
    EXPECT_EQ(Counted(ObjectType::Obj_Buildings), 1);
    EXPECT_EQ(game::Player::I().repairbuildingFullCount(), 1);
    EXPECT_TRUE(level.StepUntil([&] { return mill->isProductionAnimationPlaying; }, 2.0))
        << "the repaired mill works again";
}

TEST_F(IncidentsPlayTest, ASickWorkerIsHealedByTheHealer) {
    auto* house = Start<game::House>(52, 1);
    ASSERT_NE(house, nullptr);
    ASSERT_TRUE(level.StepUntil([&] { return house->countDiseased == 1; }, 11.0));
    EXPECT_EQ(house->freeWorkersCount(), 2);
    EXPECT_TRUE(house->m_HealerIcon->activeSelf());
    ASSERT_TRUE(level.TapAndWait(
        1, [&] { return house->countDiseased == 0; }, 20.0));
    EXPECT_FALSE(house->m_HealerIcon->activeSelf());
    EXPECT_EQ(Counted(ObjectType::Obj_Units), 1);
    auto* healerHouse = dynamic_cast<game::House*>(level.Object(2));
    ASSERT_TRUE(healerHouse && !healerHouse->workers.empty());
    game::Unit* healer = healerHouse->workers.front().Get();
    ASSERT_NE(dynamic_cast<game::Healer*>(healer), nullptr);
    EXPECT_TRUE(level.StepUntil([&] { return healer->isAtHome; }, 10.0));
}

TEST_F(IncidentsPlayTest, AnIntactWorkshopKeepsEveryBuildingWhole) {
    auto* mill = Start<game::ProductionBuilding>(53, 2);
    ASSERT_NE(mill, nullptr);
    bool broke = false;
    level.StepUntil(
        [&] {
            broke = broke || mill->isBroken;
            return false;
        },
        60.0);
    EXPECT_FALSE(broke);
    EXPECT_TRUE(engine::FindObjectOfType<game::BreakingBuildManager>()->ActiveWorkshopEnabled);
}

}  // namespace
