// The job queue through the tap road: its bound, the choice of houses, cancelling and the busy
// mark.
#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "game/objects/House.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"

namespace {

using game::ActionType;
using game::ResourceType;
using testsupport::LevelHarness;

// Level 5: a far house (1) and a near one (2), fourteen wood piles (10 .. 23) and a house site
// (30) that costs 5 of the 10 wood in stock.
class ActionQueueTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(level.LoadAndStart(5)); }
    game::House* House(int id) { return dynamic_cast<game::House*>(level.Object(id)); }

    LevelHarness level;
};

TEST_F(ActionQueueTest, TheNearestHouseSendsFirst) {
    ASSERT_TRUE(level.Tap(10));
    level.Step();
    EXPECT_TRUE(level.Queue().actionsQueue.empty());
    ASSERT_EQ(level.Queue().actionsInProgress.size(), 1u);
    EXPECT_EQ(House(2)->freeWorkersCount(), 0);
    EXPECT_EQ(House(1)->freeWorkersCount(), 1);
    ASSERT_TRUE(level.Tap(11));
    level.Step();
    EXPECT_EQ(House(1)->freeWorkersCount(), 0);
    EXPECT_EQ(level.Queue().actionsInProgress.size(), 2u);
}

TEST_F(ActionQueueTest, AtMostTenJobsWaitAndTheNextTapIsRefused) {
    for (int id = 10; id <= 21; ++id) ASSERT_TRUE(level.Tap(id));
    level.Step();
    EXPECT_EQ(level.Queue().actionsInProgress.size(), 2u);
    ASSERT_EQ(level.Queue().actionsQueue.size(), 10u);
    const game::ResourcesAmount stock = level.Stock();
    ASSERT_TRUE(level.Tap(30));
    level.Step();
    EXPECT_EQ(level.Queue().actionsQueue.size(), 10u);
    EXPECT_EQ(level.Stock(), stock) << "a refused job is not charged";
    EXPECT_EQ(level.MapObject(30)->currentAction_passive, ActionType::Act_None);
    EXPECT_FALSE(level.MapObject(30)->IsInTaskQueue());
}

TEST_F(ActionQueueTest, CancellingAWaitingJobRefundsItOnce) {
    ASSERT_TRUE(level.Tap(10));
    ASSERT_TRUE(level.Tap(11));
    ASSERT_TRUE(level.Tap(30));
    level.Step();
    game::BaseMapObject* site = level.MapObject(30);
    ASSERT_EQ(level.Queue().actionsQueue.size(), 1u) << "no unit is free for the site";
    EXPECT_EQ(level.Stock().wood(), 5);
    EXPECT_EQ(site->currentAction_passive, ActionType::Act_Obj_Build);
    EXPECT_TRUE(site->IsInTaskQueue());

    ASSERT_TRUE(level.Tap(30));
    EXPECT_TRUE(level.Queue().actionsQueue.empty());
    EXPECT_EQ(level.Stock().wood(), 10);
    EXPECT_EQ(site->currentAction_passive, ActionType::Act_None);
    EXPECT_FALSE(site->IsInTaskQueue());
    EXPECT_EQ(site->neededWorkers, 0);
    level.Queue().RemoveAction(ActionType::Act_Obj_Build, site);
    EXPECT_EQ(level.Stock().wood(), 10) << "a second cancel does nothing";
}

TEST_F(ActionQueueTest, TheBusyMarkBlocksASecondTapWhileTheJobRuns) {
    ASSERT_TRUE(level.Tap(10));
    level.Step();
    ASSERT_EQ(level.Queue().actionsInProgress.size(), 1u);
    ASSERT_TRUE(level.Tap(10));
    level.Step();
    EXPECT_TRUE(level.Queue().actionsQueue.empty());
    EXPECT_EQ(level.Queue().actionsInProgress.size(), 1u);
    EXPECT_EQ(level.MapObject(10)->currentAction_passive, ActionType::Act_Res_Take);
}

TEST_F(ActionQueueTest, AJobEndsWhenItsLastUnitFinishesAndFreesItsTarget) {
    ASSERT_TRUE(level.Tap(30));
    level.Step();
    ASSERT_EQ(level.Queue().actionsInProgress.size(), 1u);
    const auto& job = *level.Queue().actionsInProgress.front();
    EXPECT_TRUE(job.gui_checkmark) << "the mark stays until the units arrive";
    EXPECT_TRUE(level.StepUntil([&] { return level.Idle(); }, 60.0));
    EXPECT_EQ(level.Stock().worker(), 3) << "the site became a house with one more unit";
}

}  // namespace

namespace {

class OwnWorkerTest : public ::testing::Test {
protected:
    LevelHarness level;
};

// Level 6: a worker house (1) and a wood pile (2). A level-3 mill is put beside them and the pile
// becomes its product.
TEST_F(OwnWorkerTest, ALevelThreeMillGathersItsOwnPileAndTheJobWaitsForItsWorker) {
    ASSERT_TRUE(level.LoadAndStart(6));
    game::ObjectsManager& registry = *game::ObjectsManager::I();
    auto* millObject = engine::GameObject::Create("mill");
    millObject->transform()->SetParent(registry.transform(), false);
    auto* mill = millObject->AddComponent<game::ProductionBuilding>();
    game::BaseObject* pile = level.Object(2);
    mill->SetObjectPathPoint(pile->ObjectPathPoint());
    mill->Init(game::ObjectType::Obj_Mill03);
    mill->InitWorkers(nullptr);
    ASSERT_EQ(mill->workers.size(), 1u);
    pile->transform()->SetParent(mill->transform(), true);
    auto* house = dynamic_cast<game::House*>(level.Object(1));

    ASSERT_TRUE(level.Tap(2));
    level.Step();
    ASSERT_EQ(level.Queue().actionsInProgress.size(), 1u);
    EXPECT_EQ(level.Queue().actionsInProgress.front()->usedWorkers.front().Get(),
              mill->workers.front().Get());
    EXPECT_EQ(house->freeWorkersCount(), 1) << "no house unit was used";

    // A second pile of the mill while its worker is out: the job waits, the house stays home.
    engine::GameObject* second =
        engine::Instantiate("prefab_obstacle", pile->transform()->position(), mill->transform());
    auto* pile2 = second->GetComponent<game::BaseObject>();
    pile2->SetObjectID(99);
    pile2->SetObjectPathPoint(pile->ObjectPathPoint());
    pile2->Init(game::ObjectType::Res_Wood);
    registry.objectsList.emplace_back(pile2);
    game::GameLogicManager::I()->SelectObject(pile2);
    level.Step(3);
    ASSERT_EQ(level.Queue().actionsQueue.size(), 1u);
    EXPECT_TRUE(level.Queue().actionsQueue.front()->usedWorkers.empty());
    EXPECT_EQ(house->freeWorkersCount(), 1);
}

}  // namespace
