// The unit's job cycle: the walk to a claimed work point, waiting for the crew, the work clock and
// its pause, rewards carried home and credited there exactly once, the idle in which a new job
// can reach the unit, a job whose goal the unit cannot reach, and a unit whose house is gone.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "game/data/GameConsts.h"
#include "game/gui/WorkPanel.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Obstacle.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Worker.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

bool Home(const Unit* u) {
    return u->isAtHome && !u->gameObject()->activeSelf();
}

class UnitJobTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
};

TEST_F(UnitJobTest, AWorkerCarriesAPileHomeAndItIsCreditedOnlyThere) {
    auto* house = level.Add<House>(O::Obj_House01, 1);
    auto* pile = level.Add(O::Res_Wood, 3, 0, 5);
    ASSERT_TRUE(house && pile);
    Unit* unit = level.Send(house, pile, A::Act_Res_Take).front();
    ASSERT_NE(unit, nullptr);
    int returned = 0;
    unit->unitReturnedHome_event.Add([&returned] { ++returned; });
    // The unit is inside its house before its reward is counted.
    std::vector<bool> shownAtCredit;
    auto credited = [&](const ResourcesAmount&) {
        shownAtCredit.push_back(unit->gameObject()->activeSelf());
    };
    struct Unsubscribe {
        engine::SubscriptionId id;
        ~Unsubscribe() { Player::I().event_resourcesAmountChanged.Remove(id); }
    } subscription{Player::I().event_resourcesAmountChanged.Add(credited)};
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
    EXPECT_EQ(shownAtCredit, (std::vector<bool>{false}));
    EXPECT_EQ(returned, 1);
    EXPECT_TRUE(unit->IsFree());
    EXPECT_EQ(unit->ObjectPathPoint(), house->ObjectPathPoint());
    EXPECT_FALSE(house->ObjectPathPoint()->ContainsObject(unit)) << "at home it is off the map";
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

// Plain units stand in for the units that do not go home at once after a pile: they idle for 2 s.
// The 5 wood they keep from it are credited once at home, with what the next job gives.
TEST(UnitJobCases, ANewJobDuringTheIdleKeepsWhatTheUnitCarriesUntilItIsHome) {
    struct Case {
        const char* name;
        O next;
        int info3;
        int wood;  // in the stock at the end
        bool lootGoesHomeAtOnce;
    } cases[] = {
        {"another pile", O::Res_Wood, 3, 8, false},
        {"an item, carried as loot", O::Res_inv_it5, 0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::UnitTestLevel fresh;
        fresh.UsePlainUnitsForFiremen();
        auto* house = fresh.Add<House>(O::Obj_FiremanHouse01, 1);
        auto* near = fresh.Add(O::Res_Wood, 2, 0, 5);
        auto* next = fresh.Add(c.next, 6, 0, c.info3);
        ASSERT_TRUE(house && near && next);
        Unit* unit = fresh.Send(house, near, A::Act_Res_Take).front();
        ASSERT_NE(unit, nullptr);
        ASSERT_GE(fresh.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
        EXPECT_TRUE(unit->IsFree());
        EXPECT_TRUE(unit->IsCarryingReward());
        EXPECT_EQ(unit->currReward.wood(), 5);

        fresh.StepSeconds(1.0);  // inside the idle
        ASSERT_EQ(fresh.Send(house, next, A::Act_Res_Take).front(), unit);
        fresh.StepSeconds(1.5);  // the cancelled return would have been due by now
        EXPECT_TRUE(unit->IsWalking());
        EXPECT_EQ(unit->target.Get(), next);
        ResourcesAmount expected = c.info3 > 0
                                       ? Unit::PileAmount(*next)
                                       : GameLogicManager::I()->GetReward(A::Act_Res_Take, next);
        EXPECT_EQ(expected.haveInventoryResources(), c.lootGoesHomeAtOnce);
        expected.Setwood(c.wood);

        ASSERT_GE(fresh.StepUntil([&] { return unit->currentAction == A::Act_None; }), 0.0);
        EXPECT_EQ(unit->IsFree(), !c.lootGoesHomeAtOnce);
        // The units in the stock are not the point here.
        auto carriedHome = [&fresh] { return ResourcesAmount(fresh.Stock()).ResetWorkers(); };
        ASSERT_GE(fresh.StepUntil([&] { return unit->isAtHome; }), 0.0);
        EXPECT_EQ(carriedHome(), expected);
        EXPECT_EQ(fresh.Stock().wood(), c.wood);
        fresh.StepSeconds(3.0);
        EXPECT_EQ(carriedHome(), expected);
    }
}

TEST_F(UnitJobTest, AJobOnLootMarksTheUnitAsCarryingItFromTheStart) {
    struct Case {
        const char* name;
        O goal;
        bool madeByChest;
        bool loot;
    } cases[] = {
        {"an inventory item", O::Res_inv_it5, false, true},
        {"a hidden item", O::Obst_inv_it13, false, true},
        {"an obstacle a chest left", O::Obst_Stone01, true, true},
        {"a plain obstacle", O::Obst_Stone01, false, false},
    };
    int point = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* house = level.Add<House>(O::Obj_House01, 1);
        BaseMapObject* goal = level.Add(c.goal, point++);
        ASSERT_TRUE(house && goal);
        if (c.madeByChest) {
            auto* obstacle = dynamic_cast<Obstacle*>(goal);
            ASSERT_NE(obstacle, nullptr);
            obstacle->isCreatebyChest = true;
        }
        const A action = c.goal == O::Res_inv_it5 ? A::Act_Res_Take : A::Act_Obst_Remove;
        Unit* unit = level.Send(house, goal, action).front();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->ishaveInventoryResources, c.loot);
    }
}

// Line 1 - 6: the unit builds a house on site 4 and idles there; a stone put on point 3 then
// cuts it off from its house and from site 2, which the house itself still reaches. With a crew
// of two, a unit of a second house at point 1 is on its way to site 2 when the job is given up.
TEST(UnitJobCases, AJobItsUnitCannotReachIsGivenUpAndNeverWorkedFromAfar) {
    for (const int crew : {1, 2}) {
        SCOPED_TRACE(crew);
        testsupport::UnitTestLevel fresh;
        auto* house = fresh.Add<House>(O::Obj_House01, 1);
        auto* first = fresh.Add<BuildingArea>(O::Obj_BuildingPlace, 4, 2);
        auto* second = fresh.Add<BuildingArea>(O::Obj_BuildingPlace, 2, 2);
        ASSERT_TRUE(house && first && second);
        fresh.Stock().Setwood(100);
        fresh.Stock().Setworker(3);
        ActionsQueueManager& queue = *ActionsQueueManager::I();
        Unit* unit = house->workers.front().Get();
        queue.AddAction(A::Act_Obj_Build, first);
        fresh.Step();
        ASSERT_EQ(queue.actionsInProgress.size(), 1u);
        ASSERT_GE(fresh.StepUntil([&] { return queue.actionsInProgress.empty(); }), 0.0);
        ASSERT_TRUE(unit->IsFree() && !unit->isAtHome) << "idling where it built";

        fresh.Add(O::Obst_Stone01, 3);
        House* helperHouse = crew > 1 ? fresh.Add<House>(O::Obj_House01, 1) : nullptr;
        const ResourcesAmount before = fresh.Stock();
        queue.AddAction(A::Act_Obj_Build, second);
        ASSERT_LT(fresh.Stock().wood(), before.wood());
        queue.actionsQueue.back()->cost[R::Res_Worker] = crew;
        engine::LogCapture log;
        fresh.Step();
        ASSERT_EQ(queue.actionsInProgress.size(), 1u);
        ASSERT_EQ(queue.actionsInProgress.front()->usedWorkers.size(), static_cast<size_t>(crew));
        fresh.Step(2);
        EXPECT_TRUE(log.Contains("cannot reach"));
        EXPECT_TRUE(queue.actionsQueue.empty());
        EXPECT_TRUE(queue.actionsInProgress.empty());
        EXPECT_EQ(fresh.Stock(), before) << "the job's cost came back";
        EXPECT_EQ(second->currentAction_passive, A::Act_None);
        EXPECT_FALSE(second->IsInTaskQueue());
        // Cut off from its house too, the unit is home at once, free for the next job.
        EXPECT_TRUE(Home(unit));
        EXPECT_TRUE(unit->IsFree());
        EXPECT_EQ(unit->currentAction, A::Act_None);
        for (const WorkPointPtr& point : second->workPoints) EXPECT_TRUE(point->IsFree());
        if (helperHouse) {
            // The other unit of the crew turns back and walks home.
            Unit* helper = helperHouse->workers.front().Get();
            EXPECT_TRUE(helper->IsFree());
            EXPECT_EQ(helper->currentAction, A::Act_None);
            EXPECT_TRUE(helper->IsWalking());
            EXPECT_GE(fresh.StepUntil([&] { return Home(helper); }, 5.0), 0.0);
        }

        engine::Ref<BaseMapObject> site(second);
        fresh.StepSeconds(20.0);
        ASSERT_TRUE(site);
        EXPECT_EQ(site->objectType, O::Obj_BuildingPlace) << "nothing was built from afar";
    }
}

TEST_F(UnitJobTest, ARewardMultiplierScalesOnlyTheBaseResources) {
    level.UsePlainUnitsForFiremen();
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
    level.UsePlainUnitsForFiremen();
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
    level.UsePlainUnitsForFiremen();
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
