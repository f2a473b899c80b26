// The unit's job cycle: the walk to a claimed work point, waiting for the crew, the work clock and
// its pause, rewards carried home and credited there exactly once, the idle in which a new job
// can reach the unit, and a unit whose house is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "game/data/GameConsts.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Obstacle.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Worker.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

class UnitJobTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;

    bool Home(const Unit* u) const { return u->isAtHome && !u->gameObject()->activeSelf(); }
};

TEST_F(UnitJobTest, AWorkerCarriesAPileHomeAndItIsCreditedOnlyThere) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* pile = level.Add(O::Res_Wood, 3, 0, 5);
    ASSERT_TRUE(house && pile);
    Unit* unit = level.Send(house, pile, A::Act_Res_Take).front();
    ASSERT_NE(unit, nullptr);
    int returned = 0;
    unit->unitReturnedHome_event.Add([&returned] { ++returned; });
    EXPECT_FALSE(unit->IsFree());
    EXPECT_FALSE(unit->isAtHome);
    EXPECT_TRUE(unit->gameObject()->activeSelf());
    ASSERT_NE(unit->workPoint, nullptr);
    EXPECT_EQ(unit->workPoint->CurrentWorker(), unit);

    ASSERT_GE(level.StepUntil([&] { return unit->workPoint && unit->workPoint->isWorkerArrived; }),
              0.0);
    EXPECT_EQ(level.Stock().wood(), 0);
    // The worker took the pile: it carries the wood icon and its bag, and walks home at once.
    ASSERT_GE(level.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
    auto* worker = dynamic_cast<Worker*>(unit);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->ico_res->spriteName(), "res_wood");
    EXPECT_TRUE(worker->ico_res->gameObject()->activeSelf());
    EXPECT_TRUE(worker->bag->activeSelf());
    EXPECT_FALSE(unit->IsFree());
    EXPECT_TRUE(unit->IsWalking());
    EXPECT_EQ(level.Stock().wood(), 0);

    ASSERT_GE(level.StepUntil([&] { return Home(unit); }), 0.0);
    EXPECT_EQ(level.Stock().wood(), 5);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(unit->IsFree());
    EXPECT_EQ(unit->ObjectPathPoint(), house->ObjectPathPoint());
    // A walk home that falls due now does nothing, and nothing is credited twice.
    unit->RunToHouse();
    level.StepSeconds(3.0);
    EXPECT_EQ(level.Stock().wood(), 5);
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(Home(unit));
}

TEST_F(UnitJobTest, TheWorkClockRunsTheActionsTimeAndStandsStillWhilePaused) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* pile = level.Add(O::Obst_Stone01, 2);
    Unit* unit = level.Send(house, pile, A::Act_Obst_Remove).front();
    const float workTime = unit->WorkTime();
    ASSERT_GT(workTime, 1.0f);
    ASSERT_GE(level.StepUntil([&] { return unit->workPoint && unit->workPoint->isWorkerArrived; }),
              0.0);
    level.Step();
    ASSERT_EQ(unit->animator->CurrentState(), "Pick");

    level.StepSeconds(workTime / 2);
    AppTimer::I()->SetGameTimeScale(0.0f);
    EXPECT_EQ(unit->animator->CurrentState(), "idle");
    level.StepSeconds(workTime * 2);
    EXPECT_EQ(unit->currentAction, A::Act_Obst_Remove);
    AppTimer::I()->SetGameTimeScale(1.0f);
    EXPECT_EQ(unit->animator->CurrentState(), "Pick");

    const double rest = level.StepUntil([&] { return unit->currentAction == A::Act_None; });
    EXPECT_NEAR(rest, workTime / 2, 0.1);
}

TEST_F(UnitJobTest, TwoUnitsWaitForEachOtherThenBothWorkTheFullTime) {
    auto* house = level.Add<House>(O::Obj_House02, 1);
    auto* stone = level.Add(O::Obst_Stone01, 3);
    int finished = 0;
    stone->workFinished_event.Add([&finished] { ++finished; });
    // The first unit leaves before the second, so it arrives first.
    Unit* first = level.Send(house, stone, A::Act_Obst_Remove).front();
    level.StepSeconds(0.3);
    Unit* second = house->SendWorker(stone, A::Act_Obst_Remove);
    stone->neededWorkers = 2;
    ASSERT_TRUE(first && second);

    ASSERT_GE(level.StepUntil([&] { return first->workPoint->isWorkerArrived; }), 0.0);
    level.StepSeconds(0.1);
    EXPECT_FALSE(stone->IsAllWorkersArrived());
    EXPECT_EQ(first->animator->CurrentState(), "idle");  // waiting, not working
    EXPECT_EQ(stone->currWorkPanel.Get(), nullptr);

    ASSERT_GE(level.StepUntil([&] { return second->workPoint->isWorkerArrived; }), 0.0);
    ASSERT_NE(stone->currWorkPanel.Get(), nullptr);
    EXPECT_EQ(second->currWorkPanel.Get(), stone->currWorkPanel.Get());
    const engine::Vector3 panelAt = stone->currWorkPanel->transform()->position();
    EXPECT_FLOAT_EQ(panelAt.y, second->transform()->position().y + 128.0f);

    // The work starts when the crew is complete, so both finish in the same frame, the full
    // time later; the result is applied once, by the last of them.
    const float workTime = first->WorkTime();
    const double done = level.StepUntil([&] { return first->currentAction == A::Act_None; }, 30.0);
    EXPECT_NEAR(done, workTime, 0.1);
    EXPECT_EQ(second->currentAction, A::Act_None);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(stone->currWorkPanel.Get(), nullptr);
    EXPECT_EQ(stone->neededWorkers, 0);
}

// Firemen stand in for the units that do not go home at once after a pile: they idle for 2 s.
TEST_F(UnitJobTest, ANewJobDuringTheIdleKeepsWhatTheUnitCarriesUntilItIsHome) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* near = level.Add(O::Res_Wood, 2, 0, 5);
    auto* far = level.Add(O::Res_Wood, 6, 0, 3);
    Unit* unit = level.Send(house, near, A::Act_Res_Take).front();
    ASSERT_NE(unit, nullptr);
    ASSERT_GE(level.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
    EXPECT_TRUE(unit->IsFree());
    EXPECT_TRUE(unit->IsCarryingReward());
    EXPECT_EQ(unit->currReward.wood(), 5);

    level.StepSeconds(1.0);  // inside the idle
    ASSERT_EQ(level.Send(house, far, A::Act_Res_Take).front(), unit);
    level.StepSeconds(1.5);  // the cancelled return would have been due by now
    EXPECT_TRUE(unit->IsWalking());
    EXPECT_EQ(unit->target.Get(), far);

    ASSERT_GE(level.StepUntil([&] { return unit->isAtHome; }), 0.0);
    EXPECT_EQ(level.Stock().wood(), 8);
    level.StepSeconds(3.0);
    EXPECT_EQ(level.Stock().wood(), 8);
}

TEST_F(UnitJobTest, ARewardMultiplierScalesOnlyTheBaseResources) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* wood = level.Add(O::Res_Wood, 2, 0, 5);
    auto* ingots = level.Add(O::Res_inv_it2_metal_ingot, 3, 0, 2);
    wood->SetRewardMultiplier(3);
    ingots->SetRewardMultiplier(3);
    Unit* unit = house->workers.front().Get();
    unit->target = wood;
    unit->currentAction = A::Act_Res_Take;
    EXPECT_EQ(unit->RewardOfGoal().wood(), 15);
    unit->target = ingots;
    EXPECT_EQ(unit->RewardOfGoal().inv_it2_metal_ingot(), 2);
}

TEST_F(UnitJobTest, AProductPileGivesItsMakersProductAndAnAltarsOneOfItsResource) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* gem = level.Add<Obstacle>(O::Res_Gem, 2);
    auto* food = level.Add<Obstacle>(O::Res_Food, 3);
    ASSERT_TRUE(gem && food);
    Unit* unit = house->workers.front().Get();
    unit->currentAction = A::Act_Res_Take;
    gem->creator = O::Obj_Altar;
    unit->target = gem;
    ResourcesAmount one;
    one.Setgem(1);
    EXPECT_EQ(unit->RewardOfGoal(), one);
    food->creator = O::Obj_Mill01;
    unit->target = food;
    EXPECT_EQ(unit->RewardOfGoal(),
              ObjectsDataManager::I()->GetReward(O::Obj_Mill01, A::Act_Res_Product, food));
    food->additionalInfo_3 = 7;  // a set amount wins
    EXPECT_EQ(unit->RewardOfGoal().food(), 7);
}

TEST_F(UnitJobTest, WorkTimeComesFromTheTableWithTheDefaultsBehindIt) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* site = level.Add<BuildingArea>(O::Obj_BuildingPlace, 2, 2);
    auto* pile = level.Add(O::Res_Food, 3, 0, 1);
    ASSERT_EQ(site->objToBuild, O::Obj_House01);
    Unit* unit = house->workers.front().Get();
    ObjectsDataManager* table = ObjectsDataManager::I();

    unit->target = site;
    unit->currentAction = A::Act_Obj_Build;
    const int houseTime = table->GetActionTime(O::Obj_House01, A::Act_Obj_Build);
    EXPECT_FLOAT_EQ(unit->WorkTime(), houseTime ? static_cast<float>(houseTime) : 5.0f);

    // Without a row a removal takes as long as a take.
    unit->target = pile;
    unit->currentAction = A::Act_Obst_Remove;
    ASSERT_EQ(table->GetActionTime(O::Res_Food, A::Act_Obst_Remove), 0);
    EXPECT_FLOAT_EQ(unit->WorkTime(), GameConsts::GetActionTime(A::Act_Res_Take));
    unit->currentAction = A::Act_Obj_Work;
    if (table->GetActionTime(O::Res_Food, A::Act_Obj_Work) == 0) {
        EXPECT_FLOAT_EQ(unit->WorkTime(), GameConsts::GetActionTime(A::Act_Obj_Work));
    }
}

TEST_F(UnitJobTest, AUnitWhoseHouseIsGoneGoesToAnotherOrIsCreditedWhereItStands) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* other = level.Add<House>(O::Obj_House01, 5);
    auto* pile = level.Add(O::Res_Stone, 3, 0, 4);
    Unit* unit = level.Send(house, pile, A::Act_Res_Take).front();
    ASSERT_GE(level.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
    engine::DestroyImmediate(house->gameObject());
    ASSERT_GE(level.StepUntil([&] { return unit->isAtHome; }), 0.0);
    EXPECT_EQ(unit->objectHouse.Get(), other);
    EXPECT_EQ(level.Stock().stone(), 4);

    // With no house left at all the stone is credited where the unit stands.
    auto* pile2 = level.Add(O::Res_Stone, 2, 0, 2);
    unit->gameObject()->SetActive(true);
    unit->isAtHome = false;
    unit->currentAction = A::Act_Res_Take;
    pile2->neededWorkers = 1;
    unit->StartRunToWorkObject(pile2);
    ASSERT_GE(level.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
    engine::DestroyImmediate(other->gameObject());
    engine::LogCapture log;
    ASSERT_GE(level.StepUntil([&] { return unit->isAtHome; }), 0.0);
    EXPECT_EQ(level.Stock().stone(), 6);
    EXPECT_TRUE(log.Contains("no house to return to"));
}

}  // namespace
}  // namespace game
