// The job queue through the tap road: its bound, the choice of houses, cancelling and the busy
// mark.
#include <gtest/gtest.h>

#include "game/objects/House.h"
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
