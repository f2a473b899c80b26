// The job queue through the tap road: its bound, the choice of houses, the order jobs are served
// in, a level-3 building's own worker, cancelling and the busy mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// Puts a level-3 mill on the pile's point and makes the pile its product, as a finished cycle
// of the mill leaves it.
game::ProductionBuilding* MillOver(game::BaseObject* pile) {
    game::ObjectsManager& registry = *game::ObjectsManager::I();
    auto* millObject = engine::GameObject::Create("mill");
    millObject->transform()->SetParent(registry.transform(), false);
    auto* mill = millObject->AddComponent<game::ProductionBuilding>();
    mill->SetObjectPathPoint(pile->ObjectPathPoint());
    mill->Init(game::ObjectType::Obj_Mill03);
    mill->InitWorkers(nullptr);
    pile->transform()->SetParent(mill->transform(), true);
    return mill;
}

// The targets of the jobs in a list, in its order.
std::vector<int> Targets(const std::vector<game::ActionsQueueManager::ActionPtr>& jobs) {
    std::vector<int> ids;
    for (const auto& job : jobs) ids.push_back(job->target ? job->target->ObjectID() : -1);
    return ids;
}

bool Holds(const std::vector<engine::Ref<game::Unit>>& units, const game::Unit* unit) {
    return std::count_if(units.begin(), units.end(),
                         [unit](const engine::Ref<game::Unit>& u) { return u.Get() == unit; }) == 1;
}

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

// A job that leaves the queue when the houses have sent its units lets the next one be served in
// the same frame; one that its building's own worker serves ends that frame's dispatch.
TEST(ActionQueueDispatch, AJobLeavingTheQueueLetsTheNextGoNowUnlessItsOwnWorkerServedIt) {
    struct Case {
        const char* name;
        bool millOverFirst;
        std::vector<int> ordered;
        std::vector<int> runningAfterOneFrame, waitingAfterOneFrame;
    } cases[] = {
        {"houses", false, {10, 11, 12}, {10, 11}, {12}},
        {"own worker", true, {10, 11, 12}, {10}, {11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness fresh;
        ASSERT_TRUE(fresh.LoadAndStart(5));
        if (c.millOverFirst) MillOver(fresh.Object(c.ordered.front()));
        // Ordered within one frame, as taps between two frames are.
        for (int id : c.ordered) game::GameLogicManager::I()->SelectObject(fresh.Object(id));
        ASSERT_EQ(Targets(fresh.Queue().actionsQueue), c.ordered);
        fresh.Step();
        EXPECT_EQ(Targets(fresh.Queue().actionsInProgress), c.runningAfterOneFrame);
        EXPECT_EQ(Targets(fresh.Queue().actionsQueue), c.waitingAfterOneFrame);
    }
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
    game::BaseObject* pile = level.Object(2);
    game::ProductionBuilding* mill = MillOver(pile);
    ASSERT_EQ(mill->workers.size(), 1u);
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

// Level 5: houses 1 and 2 with one unit each, wood piles 10 .. 23. Pile 10 becomes a mill's
// product whose job takes two units while both house units are out on piles 11 and 12.
TEST_F(OwnWorkerTest, TheHousesSendTheRestOfAnOwnWorkersJobWhenTheirUnitsAreBack) {
    ASSERT_TRUE(level.LoadAndStart(5));
    game::BaseObject* pile = level.Object(10);
    game::ProductionBuilding* mill = MillOver(pile);
    const game::Unit* own = mill->workers.front().Get();
    ASSERT_TRUE(level.Tap(11));
    ASSERT_TRUE(level.Tap(12));
    level.Step();
    ASSERT_EQ(Targets(level.Queue().actionsInProgress), (std::vector<int>{11, 12}));

    game::GameLogicManager::I()->SelectObject(pile);
    ASSERT_EQ(level.Queue().actionsQueue.size(), 1u);
    auto job = level.Queue().actionsQueue.front();
    job->cost[ResourceType::Res_Worker] = 2;
    level.Step();
    ASSERT_EQ(job->usedWorkers.size(), 1u);
    EXPECT_EQ(job->usedWorkers.front().Get(), own);
    EXPECT_EQ(level.Queue().actionsQueue.size(), 1u) << "one unit is still to come";

    // A house unit back from its pile is sent to it; the own worker is not sent again.
    ASSERT_TRUE(level.StepUntil([&] { return level.Queue().actionsQueue.empty(); }, 30.0));
    ASSERT_EQ(job->usedWorkers.size(), 2u);
    EXPECT_TRUE(Holds(job->usedWorkers, own));
    ASSERT_TRUE(level.StepUntil([&] { return level.Idle(); }, 60.0));
    EXPECT_EQ(level.Object(10), nullptr) << "the pile was taken";
}

}  // namespace
