// Production buildings: a cycle making its pile, breakdowns and repairs, the humorist's pace, the
// pause, the build lock, the worker stock across upgrades; the altar's digit string and cycle; the
// farm's growth with and without the work boost.
#include "game/objects/ProductionBuilding.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/presentation/BuildingAnimation.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/Humorist.h"

namespace {

using game::Altar;
using game::AudioClipId;
using game::EffectType;
using game::Farm;
using game::Obstacle;
using game::ProductionBuilding;
using game::ResourceType;
using OT = game::ObjectType;
using engine::Vector3;

// Food01 in the packaged table: 15 s a cycle.
constexpr double kMillCycle = 15.0;
// The allowance for the product's flight from the building to the ground. Waits for a landed pile
// run a cycle plus this plus about 0.2 s, so 15 + 0.5 + 0.2 = 15.7 s for a level-one mill.
constexpr double kFlight = 0.5;

// Builds on the shared producers' fixture, which supplies the engine, the stock and the sound and
// effect counters. Tests set up a building, step the engine's time by hand and read the building's
// public state, so the waits depend on the cycle lengths of the packaged table.
class ProductionTest : public producers_test::ProducersTest {
protected:
    // Subscribes each mill made here to the same counter, so with two mills on the map the
    // landings add up. A zero spawn leaves the landing place to the work points, while a non-zero
    // one is an offset from the building.
    ProductionBuilding* Mill(int point = 2, Vector3 spawn = {}) {
        ProductionBuilding* mill = Make<ProductionBuilding>(OT::Obj_Mill01, point, 0, 0, 0, spawn);
        mill->productCreated_event.Add([this] { ++landed; });
        return mill;
    }
    // Gives null both when nothing has landed and when the product is not an obstacle, so a caller
    // must check before it reads through the result.
    static Obstacle* Pile(ProductionBuilding* b) {
        return dynamic_cast<Obstacle*>(b->product.Get());
    }
    // A worker gathers the pile: it goes from the map as the work results remove it.
    void Gather(ProductionBuilding* b) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on with its own checks.
        ASSERT_NE(b->product.Get(), nullptr);
        // The 0.2 s stepped afterwards outlast the 0.1 passed here, so the pile is gone on return
        // and the building is free to begin another cycle.
        b->product->DeInit(true, 0.1f);
        engine.StepSeconds(0.2);
    }
    // A breakdown may play one of four clips, so the tests count the sum and need not know which
    // one was picked.
    int CrashSounds() {
        return CountSound(AudioClipId::crash_builds_1) + CountSound(AudioClipId::crash_builds_2) +
               CountSound(AudioClipId::crash_builds_3) + CountSound(AudioClipId::crash_builds_4);
    }
    // A unit standing at the building's first work point for a job of one unit.
    game::Unit* ArrivedUnit(ProductionBuilding* b) {
        // With one worker needed and that one marked as arrived at the first point, the building's
        // crew is complete without the unit walking there. Nothing here tells the building that
        // the unit is its humorist; a test does that separately with SetCurrentHumorist.
        auto* unit = engine::GameObject::Create("humorist")->AddComponent<game::Humorist>();
        b->neededWorkers = 1;
        b->workPoints[0]->SetCurrentWorker(unit);
        b->workPoints[0]->isWorkerArrived = true;
        return unit;
    }

    // Counts productCreated_event, which comes when the pile lands and not when the flight begins.
    // Buildings made directly through Make do not feed it.
    int landed = 0;
};

TEST_F(ProductionTest, ACycleMakesOnePileBesideTheBuildingAndWaitsForItToGo) {
    ProductionBuilding* mill = Mill();
    mill->SetObjectID(7);
    nextId = 30;  // the level's highest id below
    // The stone takes id 30 and the mill has 7, so the 31 expected of the pile shows that the
    // highest id of the whole level is used. Counting on from the mill's own id would give 8.
    Make<Obstacle>(OT::Obst_Stone01, 5);
    engine.Step();
    EXPECT_TRUE(mill->isProductionAnimationPlaying);
    EXPECT_TRUE(mill->workAnim->isPlaying);

    // The cycle began with the step above. At 14.5 s nothing may have left the building, at 15.1 s
    // the product is flying, and at 15.7 s it has landed, so the three waits look at each stage in
    // turn.
    engine.StepSeconds(kMillCycle - 0.5);
    EXPECT_EQ(mill->product.Get(), nullptr);
    EXPECT_EQ(CountEffect(EffectType::kEffect_ItemFly), 0);
    engine.StepSeconds(0.6);
    EXPECT_EQ(CountEffect(EffectType::kEffect_ItemFly), 1);
    EXPECT_EQ(CountSound(AudioClipId::sound_produce_food), 1);
    EXPECT_TRUE(mill->isProductionAnimationPlaying);  // the product is in the air
    EXPECT_EQ(landed, 0);
    engine.StepSeconds(kFlight + 0.1);

    Obstacle* pile = Pile(mill);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(mill->isProductionAnimationPlaying);
    EXPECT_EQ(pile->GetObjectType(), OT::Res_Food);
    EXPECT_EQ(pile->creator, OT::Obj_Mill01);
    EXPECT_EQ(pile->ObjectID(), 31);  // above every id of the level, never a hash
    EXPECT_EQ(pile->ObjectPathPoint(), Point(2));
    EXPECT_EQ(pile->transform()->parent(), mill->transform());
    EXPECT_EQ(pile->RewardMultiplier(), 1);
    const auto& listed = game::ObjectsManager::I()->objectsList;
    EXPECT_TRUE(std::find(listed.begin(), listed.end(), engine::Ref<game::BaseObject>(pile)) !=
                listed.end());
    // Landed on a work point's spot, 9.5 units in front of it.
    bool onASpot = false;
    // Which work point receives the pile is left open, so a match with one of them is enough.
    for (const auto& point : mill->workPoints) {
        const Vector3 spot = point->visualPoint->position();
        if (pile->transform()->position() == Vector3{spot.x, spot.y, spot.z - 9.5f}) onASpot = true;
    }
    EXPECT_TRUE(onASpot);

    // Two further cycle lengths pass with the pile still lying there. The count stays at one
    // because the building holds back its next cycle until the product is gone.
    engine.StepSeconds(2 * kMillCycle);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(mill->isProductionAnimationPlaying);
    Gather(mill);
    engine.Step();
    EXPECT_TRUE(mill->isProductionAnimationPlaying);
    engine.StepSeconds(kMillCycle + kFlight + 0.2);
    EXPECT_EQ(landed, 2);
}

TEST_F(ProductionTest, ASpawnPointPutsTheProductBesideTheBuilding) {
    ProductionBuilding* mill = Mill(2, {40, -30, 0});
    engine.StepSeconds(kMillCycle + kFlight + 0.2);
    ASSERT_NE(mill->product.Get(), nullptr);
    const Vector3 at = mill->transform()->position();
    // The spawn offset is added to the building's position in x and y, and the pile is still drawn
    // 9.5 units in front, as it is on a work point.
    EXPECT_EQ(mill->product->transform()->position(), (Vector3{at.x + 40, at.y - 30, at.z - 9.5f}));
}

TEST_F(ProductionTest, ABreakdownFinishesTheRunningCycleThenStopsUntilRepaired) {
    game::TaskManager::I();
    ProductionBuilding* mill = Mill();
    // The mill breaks at 5 s, a third of the way into its cycle. The look is checked at 10 s with
    // the cycle still running, then at 10 + 5.2 + 0.5 + 0.2 = 15.9 s, after the pile has landed.
    engine.StepSeconds(5.0);
    mill->SetBroken();
    engine.StepSeconds(5.0);
    EXPECT_EQ(CrashSounds(), 0);  // the cycle runs on; the broken look waits for its end
    EXPECT_FALSE(mill->brokenIcon->activeSelf());
    engine.StepSeconds(5.2 + kFlight + 0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(CrashSounds(), 1);
    EXPECT_TRUE(mill->brokenIcon->activeSelf());
    EXPECT_TRUE(mill->brokenHeadIcon->activeSelf());
    EXPECT_FALSE(mill->m_HumoristIcon->activeSelf());
    EXPECT_TRUE(mill->visualBroken);

    Gather(mill);
    // The pile is gathered first, so the only thing left to keep the mill still is the breakdown.
    engine.StepSeconds(2 * kMillCycle);
    EXPECT_FALSE(mill->isProductionAnimationPlaying);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(CrashSounds(), 1);  // once per breakdown

    // The player's count is read beforehand and compared by difference, so the check does not
    // depend on what it held earlier.
    const int repairs = game::Player::I().repairbuildingFullCount();
    mill->RepairBuilding();
    EXPECT_FALSE(mill->isBroken);
    EXPECT_FALSE(mill->visualBroken);
    EXPECT_FALSE(mill->brokenIcon->activeSelf());
    EXPECT_EQ(game::Player::I().repairbuildingFullCount(), repairs + 1);
    engine.Step();
    EXPECT_TRUE(mill->isProductionAnimationPlaying);
    engine.StepSeconds(kMillCycle + kFlight + 0.2);
    EXPECT_EQ(landed, 2);
}

TEST_F(ProductionTest, TheTemplateSwitchesBreakTheBuilding) {
    ProductionBuilding* mill = Mill();
    engine.Step();
    // This switch is a field the building looks at as it runs. Here it takes effect only after the
    // cycle's product is out, so isBroken is still false on the next step.
    mill->SetBroke = true;  // waits for the running cycle
    engine.Step();
    EXPECT_FALSE(mill->isBroken);
    engine.StepSeconds(kMillCycle + kFlight + 0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(mill->isBroken);
    EXPECT_TRUE(mill->locked);
    // The switch is still set, and the first pile still lies beside the mill, so no cycle is
    // running that the new breakdown would have to wait for. One step is enough.
    mill->RepairBuilding();  // the switch breaks it again once the repair clears the lock
    engine.Step();
    EXPECT_TRUE(mill->isBroken);

    ProductionBuilding* other = Mill(4);
    // Set before the mill's first step, this switch breaks it without waiting for a cycle: one
    // second is far less than the 15 s that a full cycle takes, and no production animation is
    // left playing.
    other->testbroke = true;
    engine.StepSeconds(1.0);
    EXPECT_TRUE(other->isBroken);
    EXPECT_TRUE(other->brokenIcon->activeSelf());
    EXPECT_FALSE(other->isProductionAnimationPlaying);
}

TEST_F(ProductionTest, AHumoristWithItsJobHalvesTheCycleAndDoublesThePile) {
    ProductionBuilding* mill = Mill();
    // Both conditions are in place before the first step, so the whole cycle runs at the faster
    // pace: 15 / 2 = 7.5 s, and with the flight and margin the pile is down by 8.2 s.
    game::Unit* humorist = ArrivedUnit(mill);
    mill->SetCurrentHumorist(humorist);
    EXPECT_TRUE(mill->m_ActiveHumoristIcon->activeSelf());
    engine.StepSeconds(kMillCycle / 2 + kFlight + 0.2);
    ASSERT_EQ(landed, 1);
    EXPECT_EQ(Pile(mill)->RewardMultiplier(), 2);

    mill->SetCurrentHumorist(nullptr);
    EXPECT_FALSE(mill->m_ActiveHumoristIcon->activeSelf());
}

TEST_F(ProductionTest, AHumoristAloneOrAJobAloneChangesNothing) {
    ProductionBuilding* alone = Mill(2);
    // This humorist is set on the building but stands at no work point, while the other mill gets
    // an arrived worker and no humorist. Each mill therefore meets just one half of the condition
    // for the faster cycle.
    alone->SetCurrentHumorist(engine::GameObject::Create("h")->AddComponent<game::Humorist>());
    ProductionBuilding* job = Mill(4);
    ArrivedUnit(job);
    engine.StepSeconds(kMillCycle / 2 + kFlight + 0.2);
    EXPECT_EQ(landed, 0);
    // At 8.2 s a halved cycle would already have delivered. The second wait brings the time to
    // 15.7 s, when both mills have finished at the normal pace, one landing each.
    engine.StepSeconds(kMillCycle / 2);
    EXPECT_EQ(landed, 2);
    // A product that lands while a humorist stands in the building counts twice.
    EXPECT_EQ(Pile(alone)->RewardMultiplier(), 2);
    EXPECT_EQ(Pile(job)->RewardMultiplier(), 1);
}

TEST_F(ProductionTest, APauseStartsNoCycleAndFreezesTheRunningOne) {
    // The scale goes to zero before the mill exists, so its first steps already fall in the pause
    // and no cycle may start.
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    ProductionBuilding* mill = Mill();
    engine.StepSeconds(30.0);
    EXPECT_FALSE(mill->isProductionAnimationPlaying);
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    engine.StepSeconds(10.0);
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // These 30 s are twice a whole cycle, so a cycle that ignored the pause would have landed its
    // pile here. Only 10 s count before the pause and 5.7 s after it, which makes 15.7 s of
    // running time.
    engine.StepSeconds(30.0);
    EXPECT_EQ(landed, 0);
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    engine.StepSeconds(5.0 + kFlight + 0.2);
    EXPECT_EQ(landed, 1);
}

TEST_F(ProductionTest, ACycleEndingWhileABuilderWorksMakesNothing) {
    ProductionBuilding* mill = Mill();
    // The lock is set before the first step, yet the cycle still starts, as the playing flag below
    // shows. What the lock holds back is the product at the cycle's end.
    mill->LOCKD = true;
    engine.StepSeconds(kMillCycle + kFlight + 0.2);
    EXPECT_EQ(CountEffect(EffectType::kEffect_ItemFly), 0);
    EXPECT_EQ(mill->product.Get(), nullptr);
    EXPECT_TRUE(mill->isProductionAnimationPlaying);  // stays marked: the upgrade replaces it
}

TEST_F(ProductionTest, ABuildingTakenOffTheMapInFlightMakesNoPile) {
    ProductionBuilding* mill = Mill();
    engine.StepSeconds(kMillCycle + 0.1);
    ASSERT_EQ(CountEffect(EffectType::kEffect_ItemFly), 1);
    // The mill goes at about 15.1 s, while the flight lasts until about 15.5 s. The end of the
    // flight must then neither make a pile nor raise the landing event.
    mill->DeInit(false, 0.0f);
    engine.StepSeconds(kFlight + 0.2);
    EXPECT_EQ(mill->product.Get(), nullptr);
    EXPECT_EQ(landed, 0);
}

TEST_F(ProductionTest, UpgradesLeaveExactlyTheNewLevelsWorkersInTheStock) {
    ProductionBuilding* first = Make<ProductionBuilding>(OT::Obj_Mill01, 2);
    EXPECT_EQ(Stock().worker(), 1);
    // The old level has to give its worker back before the new one adds its own. If the old
    // workers stayed, the stock would run 1, 3, 6 instead of 1, 2, 3.
    first->DeInit(true, 0.0f);
    ProductionBuilding* second = Make<ProductionBuilding>(OT::Obj_Mill02, 2);
    EXPECT_EQ(Stock().worker(), 2);
    second->DeInit(true, 0.0f);
    Make<ProductionBuilding>(OT::Obj_Mill03, 2);
    EXPECT_EQ(Stock().worker(), 3);
}

TEST_F(ProductionTest, EachFamilyMakesItsOwnResourceWithItsSound) {
    struct Case {
        OT type;
        OT pile;
        AudioClipId sound;
    };
    const Case cases[] = {{OT::Obj_Mill02, OT::Res_Food, AudioClipId::sound_produce_food},
                          {OT::Obj_Sawmill01, OT::Res_Wood, AudioClipId::sound_produce_wood},
                          {OT::Obj_Quarry01, OT::Res_Stone, AudioClipId::sound_produce_stone},
                          {OT::Obj_Mine01, OT::Res_Gem, AudioClipId::sound_produce_crystal}};
    std::vector<ProductionBuilding*> buildings;
    int point = 1;
    for (const Case& c : cases) buildings.push_back(Make<ProductionBuilding>(c.type, point++));
    // Long enough for the slowest of the four to deliver. The quicker ones do not deliver twice,
    // since each waits for its pile to go, and so one sound per family can be expected.
    engine.StepSeconds(40.0);
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        SCOPED_TRACE(game::EnumName(cases[i].type));
        ASSERT_NE(buildings[i]->product.Get(), nullptr);
        EXPECT_EQ(buildings[i]->product->GetObjectType(), cases[i].pile);
        EXPECT_EQ(CountSound(cases[i].sound), 1);
    }
}

TEST_F(ProductionTest, OnlyLevelThreeBuildingsServeTheirOwnPiles) {
    ProductionBuilding* low = Make<ProductionBuilding>(OT::Obj_Sawmill02, 2);
    ProductionBuilding* high = Make<ProductionBuilding>(OT::Obj_Quarry03, 4);
    engine.StepSeconds(40.0);
    ASSERT_NE(low->product.Get(), nullptr);
    ASSERT_NE(high->product.Get(), nullptr);
    // The lookup goes from a pile to the building that made it and answers only if that building
    // sends its own worker. A level-two building's pile gives null, and so does a building passed
    // in place of a pile.
    EXPECT_EQ(ProductionBuilding::PileOwnerWithOwnWorker(low->product.Get()), nullptr);
    EXPECT_EQ(ProductionBuilding::PileOwnerWithOwnWorker(high->product.Get()), high);
    EXPECT_EQ(ProductionBuilding::PileOwnerWithOwnWorker(high), nullptr);
    EXPECT_EQ(high->freeWorkersCount(), 3);
    EXPECT_TRUE(high->haveFreeWorkers());
}

// ---- the altar ----

TEST_F(ProductionTest, TheAltarsDigitStringGivesItsDelaysAndCycle) {
    using RT = ResourceType;
    // The number is read as text: one leading character, two for the shortest delay, two for the
    // longest, then one per resource. So 1030512 splits into 1, 03, 05, 1, 2 and gives 3 to 5 s,
    // then gem and stone. The leading character matters because an integer cannot keep a zero at
    // its front. In the cycle 1 is gem, 2 stone, 3 wood and 4 food, and the 9 of 102049 also gives
    // food.
    struct Case {
        int digits;
        int minDelay;
        int maxDelay;
        std::vector<RT> cycle;
    };
    const std::vector<Case> cases = {
        {1030512, 3, 5, {RT::Res_Gem, RT::Res_Stone}},
        {42, 12, 15, {RT::Res_Stone, RT::Res_Gem, RT::Res_Wood}},
        // Five characters would leave an empty cycle: the default serves instead.
        {10305, 12, 15, {RT::Res_Stone, RT::Res_Gem, RT::Res_Wood}},
        {102049, 2, 4, {RT::Res_Food}},
        {1020431234, 2, 4, {RT::Res_Wood, RT::Res_Gem, RT::Res_Stone, RT::Res_Wood, RT::Res_Food}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.digits);
        Altar* altar = Make<Altar>(OT::Obj_Altar, 2, 1, c.digits);
        EXPECT_EQ(altar->minProductionDelay, c.minDelay);
        EXPECT_EQ(altar->maxProductionDelay, c.maxDelay);
        EXPECT_EQ(altar->productionResources, c.cycle);
        // Every case uses the same path point, so the altar is removed at once rather than at a
        // later step.
        engine::DestroyImmediate(altar->gameObject());
    }
}

TEST_F(ProductionTest, TheAltarWorksOnlyOnceRestoredAndGoesRoundItsCycle) {
    Altar* altar = Make<Altar>(OT::Obj_Altar, 2, 0, 1030512);
    EXPECT_EQ(altar->spriteName, "altar_broken");
    EXPECT_FALSE(altar->isRestored);
    // Four times the longest delay of 5 s, so a broken altar that worked after all would have
    // started by now.
    engine.StepSeconds(20.0);
    EXPECT_FALSE(altar->isProductionAnimationPlaying);

    altar->Restore();
    EXPECT_EQ(altar->spriteName, "altar_normal");
    std::vector<OT> made;
    for (int round = 0; round < 3; ++round) {
        // The delay is drawn between 3 and 5 s, so waiting for the longest one covers each draw. A
        // short draw cannot yield a second product, because the altar waits for the first to be
        // gathered.
        engine.StepSeconds(5.0 + kFlight + 0.2);
        ASSERT_NE(altar->product.Get(), nullptr) << round;
        made.push_back(altar->product->GetObjectType());
        EXPECT_EQ(dynamic_cast<Obstacle*>(altar->product.Get())->creator, OT::Obj_Altar);
        Gather(altar);
    }
    // The cycle has two entries, so the third product shows the index wrapping back to the first.
    EXPECT_EQ(made, (std::vector<OT>{OT::Res_Gem, OT::Res_Stone, OT::Res_Gem}));
    EXPECT_EQ(CountSound(AudioClipId::sound_altar), 3);

    std::set<int> delays;
    // Both ends of the range must turn up, so the upper bound is inclusive. With three possible
    // values, an even draw would miss one of them in 200 tries with a vanishingly small chance.
    for (int i = 0; i < 200; ++i) delays.insert(altar->GetProductionTime());
    EXPECT_EQ(delays, (std::set<int>{3, 4, 5}));
}

TEST_F(ProductionTest, ARestoredAltarStartsWithItsNormalLook) {
    Altar* altar = Make<Altar>(OT::Obj_Altar, 2, 1, 0);
    EXPECT_EQ(altar->spriteName, "altar_normal");
    EXPECT_TRUE(altar->isRestored);
    EXPECT_EQ(altar->currentResourceIndex, 0);
}

// ---- the farm ----

TEST_F(ProductionTest, AFarmGrowsItsCropAndShowsTheGrowEffectJustBefore) {
    Farm* farm = Make<Farm>(OT::Obj_Farm01, 2);  // 10 s in the packaged table
    EXPECT_EQ(farm->farmType, game::FarmType::strawberry);
    EXPECT_EQ(farm->spriteName, "farm_norn");
    EXPECT_FLOAT_EQ(farm->timeBetweenProduct, 10.0f);
    // The effect comes half a second before the crop is ripe, at 9.5 s of 10. The checks fall at
    // 9.4, 9.6 and 10.1 s, one on each side of both moments.
    engine.StepSeconds(9.4);
    EXPECT_EQ(CountEffect(EffectType::kEffect_FarmGrow), 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(CountEffect(EffectType::kEffect_FarmGrow), 1);
    EXPECT_FALSE(farm->productionCompleted);
    engine.StepSeconds(0.5);
    EXPECT_TRUE(farm->productionCompleted);
    EXPECT_EQ(farm->spriteName, "farm_strawberry");
    // A ripe crop stays as it is for two more growth times; it takes InitFarm to put the farm back
    // to its bare look.
    engine.StepSeconds(20.0);
    EXPECT_TRUE(farm->productionCompleted);

    farm->InitFarm();  // gathered
    EXPECT_FALSE(farm->productionCompleted);
    EXPECT_EQ(farm->spriteName, "farm_norn");
}

TEST_F(ProductionTest, TheWorkBoostShortensAFarmsGrowth) {
    game::BoostsManager* boosts = game::BoostsManager::I();
    boosts->LoadData({3});
    engine.StepSeconds(41.0);
    // The farm is made only after the boost has started, so its whole growth runs under it. If the
    // boost were refused, the times below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(boosts->UseBoost(game::BoostsManager::BoostType::WorkSpeed));
    Farm* farm = Make<Farm>(OT::Obj_Farm01, 2);
    engine.StepSeconds(4.6);  // twice the pace: the effect at 4.75 s, ripe at 5 s
    EXPECT_EQ(CountEffect(EffectType::kEffect_FarmGrow), 0);
    // This brings the time to 4.85 s, between the effect and the ripe crop, and the last wait to
    // 5.05 s, just past it.
    engine.StepSeconds(0.25);
    EXPECT_EQ(CountEffect(EffectType::kEffect_FarmGrow), 1);
    EXPECT_FALSE(farm->productionCompleted);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(farm->productionCompleted);
}

TEST_F(ProductionTest, ADestroyedFarmGrowsNothingUntilRestored) {
    // The same argument that makes an altar start restored makes this farm start destroyed, so a 1
    // means opposite conditions for the two types.
    Farm* farm = Make<Farm>(OT::Obj_Farm04, 2, 1);
    EXPECT_TRUE(farm->isDestroyed);
    EXPECT_EQ(farm->spriteName, "farm_destroyed");
    engine.StepSeconds(30.0);
    EXPECT_FALSE(farm->productionCompleted);
    farm->Restore();
    EXPECT_FALSE(farm->isDestroyed);
    EXPECT_EQ(farm->spriteName, "farm_norn");
    // Called directly to skip the growth. The crop shown belongs to the farm's type, here a
    // pumpkin where the first farm type shows a strawberry.
    farm->ProductionCompleted();
    EXPECT_EQ(farm->spriteName, "farm_pumpkin");
}

}  // namespace
