// The unit kinds on top of the job cycle: the wizard's cast and its victims, the humorist's stay
// and the building it boosts, the healer's cures, and the fireman's water, horn and gremlin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Collider2D.h"
#include "game/core/AppTimer.h"
#include "game/data/ObjectsDataManager.h"
#include "game/objects/Obstacle.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/AudioManager.h"
#include "game/units/Fireman.h"
#include "game/units/Healer.h"
#include "game/units/Humorist.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Wizard.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;

template <class T>
T* FirstUnit(House* house) {
    return house ? dynamic_cast<T*>(house->workers.front().Get()) : nullptr;
}

bool Played(AudioClipId id) {
    const auto& sounds = AudioManager::I()->playedSounds;
    return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
}

// ---- wizard ----

class WizardTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
    House* house = nullptr;
    Wizard* wizard = nullptr;

    void SetUp() override {
        house = level.Add<House>(O::Obj_WizardHouse01, 1);
        wizard = FirstUnit<Wizard>(house);
        ASSERT_NE(wizard, nullptr);
    }
    float CastSeconds() {
        return wizard->castClip.length / wizard->GetAnimationSpeed(std::string(Wizard::kCastState));
    }
};

TEST_F(WizardTest, CastsOnlyForBuildUpgradeRemoveAndEnable) {
    const struct {
        A action;
        const char* anim;
    } cases[] = {
        {A::Act_Obj_Build, "druidCast"},   {A::Act_Obj_Upgrade, "druidCast"},
        {A::Act_Obst_Remove, "druidCast"}, {A::Acr_Obj_Enable, "druidCast"},
        {A::Act_Res_Take, "Run"},          {A::Act_Obj_Work, "Run"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wizard->GetAnimationNameAndEnableObjects(c.action, ""), c.anim);
    }
    EXPECT_EQ(wizard->GetAnimationNameAndEnableObjects(A::Act_Res_Take, "idle"), "idle");
}

TEST_F(WizardTest, OneCastLastsTheJobsWorkTime) {
    auto* troll = level.Add(O::Obst_Troll, 3);
    auto* wall = level.Add(O::Obj_Wall, 4);
    auto* obelisk = level.Add(O::Obj_Obelisk, 5);
    const float trollTime = static_cast<float>(
        ObjectsDataManager::I()->GetActionTime(O::Obst_Troll, A::Act_Obst_Remove));
    ASSERT_GT(trollTime, 0.0f);
    wizard->currentAction = A::Act_Obst_Remove;
    wizard->target = troll;
    EXPECT_NEAR(CastSeconds(), trollTime, 1e-4);
    wizard->target = wall;
    EXPECT_NEAR(CastSeconds(), 3.0f, 1e-4);
    // Quest landmarks cast at the plain work pace, whatever their time.
    wizard->currentAction = A::Act_Obj_Upgrade;
    wizard->target = obelisk;
    EXPECT_NEAR(CastSeconds(), wizard->castClip.length / 1.75f, 1e-4);
}

TEST_F(WizardTest, AJobWithoutATimeOfItsOwnCastsForTheDefaultTimeNeverInAnInstant) {
    auto* pile = level.Add(O::Res_Food, 3);
    wizard->target = pile;
    wizard->currentAction = A::Act_Obst_Remove;
    ASSERT_EQ(ObjectsDataManager::I()->GetActionTime(O::Res_Food, A::Act_Obst_Remove), 0);
    const float speed = wizard->GetAnimationSpeed(std::string(Wizard::kCastState));
    ASSERT_TRUE(std::isfinite(speed));
    EXPECT_NEAR(CastSeconds(), GameConsts::GetActionTime(A::Act_Res_Take), 1e-4);
}

// The cast's burst falls halfway; the victim goes down a second of game time later, the wizard
// goes home at once after the cast, and the obstacle's removal is the job's result.
TEST(WizardCases, ACastBringsDownATrollOrASleeperASecondAfterTheBurst) {
    for (const O kind : {O::Obst_Troll, O::Obst_Slepyhead}) {
        SCOPED_TRACE(std::string(EnumName(kind)));
        testsupport::UnitTestLevel fresh;
        auto* home = fresh.Add<House>(O::Obj_WizardHouse01, 1);
        BaseMapObject* victim = fresh.Add(kind, 3);
        ASSERT_TRUE(home && victim);
        engine::Ref<BaseMapObject> held(victim);
        auto* collider = victim->GetComponent<engine::Collider2D>();
        Wizard* caster =
            fresh.Send(home, victim, A::Act_Obst_Remove).size() ? FirstUnit<Wizard>(home) : nullptr;
        ASSERT_NE(caster, nullptr);
        ASSERT_GE(fresh.StepUntil([&] { return caster->animator->CurrentState() == "druidCast"; }),
                  0.0);
        AudioManager::I()->playedSounds.clear();
        const float cast =
            caster->castClip.length / caster->GetAnimationSpeed(std::string(Wizard::kCastState));
        const double burst = fresh.StepUntil([&] { return Played(AudioClipId::sound_druid_cast); });
        EXPECT_NEAR(burst, cast / 2.0, 0.05);
        fresh.StepSeconds(0.9);
        EXPECT_TRUE(collider->enabled()) << "still standing before the second is up";
        fresh.StepSeconds(0.2);
        EXPECT_FALSE(collider->enabled());
        ASSERT_GE(fresh.StepUntil([&] { return caster->currentAction == A::Act_None; }), 0.0);
        EXPECT_TRUE(caster->IsWalking()) << "a wizard goes home at once";
        fresh.StepSeconds(12.0);
        EXPECT_FALSE(held) << "the removed obstacle is gone from the map";
    }
}

TEST_F(WizardTest, APauseAfterTheBurstHoldsTheTrollsFall) {
    BaseMapObject* troll = level.Add(O::Obst_Troll, 3);
    auto* collider = troll->GetComponent<engine::Collider2D>();
    level.Send(house, troll, A::Act_Obst_Remove);
    ASSERT_GE(level.StepUntil([&] { return Played(AudioClipId::sound_druid_cast); }), 0.0);
    AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(3.0);
    EXPECT_TRUE(collider->enabled());
    AppTimer::I()->SetGameTimeScale(1.0f);
    level.StepSeconds(1.1);
    EXPECT_FALSE(collider->enabled());
}

// ---- humorist ----

class HumoristTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level{8};
};

TEST_F(HumoristTest, TheStayLastsByTheLevelOfItsHouse) {
    const struct {
        O house;
        float stay;
    } cases[] = {{O::Obj_HumoristHouse01, 20.0f},
                 {O::Obj_HumoristHouse02, 30.0f},
                 {O::Obj_HumoristHouse03, 40.0f}};
    int point = 1;
    for (const auto& c : cases) {
        auto* house = level.Add<House>(c.house, point++);
        auto* humorist = FirstUnit<Humorist>(house);
        ASSERT_NE(humorist, nullptr);
        EXPECT_FLOAT_EQ(humorist->SpeedUpTime(), c.stay);
        humorist->objectHouse = nullptr;
        EXPECT_FLOAT_EQ(humorist->SpeedUpTime(), 20.0f) << "without a house";
    }
}

TEST_F(HumoristTest, ItBoostsTheBuildingItWasSentToForItsStayAndPassesTheOthersBy) {
    auto* house = level.Add<House>(O::Obj_HumoristHouse01, 1);
    auto* passed = level.Add<ProductionBuilding>(O::Obj_Mill01, 3);
    auto* mill = level.Add<ProductionBuilding>(O::Obj_Mill01, 5);
    auto* humorist = FirstUnit<Humorist>(house);
    ASSERT_TRUE(passed && mill && humorist);
    level.Send(house, mill, A::Act_Obj_SpeedUpProduction);
    bool passedBoosted = false;
    const double in = level.StepUntil([&] {
        passedBoosted = passedBoosted || passed->CurrentHumorist() != nullptr;
        return mill->CurrentHumorist() == humorist;
    });
    ASSERT_GE(in, 0.0);
    EXPECT_FALSE(passedBoosted) << "a building on the way gets no boost";
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 2.0f);
    ASSERT_GE(level.StepUntil([&] { return humorist->IsStaying(); }), 0.0);
    EXPECT_FALSE(humorist->modelTransfrom->gameObject()->activeSelf()) << "out of sight inside";
    const double stay = level.StepUntil([&] { return !humorist->IsStaying(); }, 40.0);
    EXPECT_NEAR(stay, 20.0, 0.1);
    EXPECT_TRUE(humorist->modelTransfrom->gameObject()->activeSelf());
    ASSERT_GE(level.StepUntil([&] { return mill->CurrentHumorist() == nullptr; }, 2.0), 0.0);
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 1.0f);
}

TEST_F(HumoristTest, ASecondHumoristInsideKeepsTheBoostWhenTheFirstLeaves) {
    auto* first = level.Add<House>(O::Obj_HumoristHouse01, 1);
    auto* second = level.Add<House>(O::Obj_HumoristHouse01, 2);
    auto* mill = level.Add<ProductionBuilding>(O::Obj_Mill01, 4);
    Humorist* a = FirstUnit<Humorist>(first);
    Humorist* b = FirstUnit<Humorist>(second);
    level.Send(first, mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return a->IsStaying(); }), 0.0);
    level.StepSeconds(5.0);
    mill->neededWorkers = 1;
    second->SendWorker(mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return b->IsStaying(); }), 0.0);
    EXPECT_EQ(mill->CurrentHumorist(), a) << "the second does not replace the first";
    ASSERT_GE(level.StepUntil([&] { return !a->IsStaying(); }, 30.0), 0.0);
    ASSERT_GE(level.StepUntil([&] { return mill->CurrentHumorist() != a; }, 3.0), 0.0);
    level.Step();
    EXPECT_EQ(mill->CurrentHumorist(), b);
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 2.0f);
}

TEST_F(HumoristTest, ABreakdownEndsTheStayAtTheNextFrameAndOnlyOnce) {
    auto* house = level.Add<House>(O::Obj_HumoristHouse01, 1);
    auto* mill = level.Add<ProductionBuilding>(O::Obj_Mill01, 3);
    Humorist* humorist = FirstUnit<Humorist>(house);
    int finished = 0;
    mill->workFinished_event.Add([&finished] { ++finished; });
    level.Send(house, mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return humorist->IsStaying(); }), 0.0);
    level.StepSeconds(2.0);
    mill->SetBroken();
    level.Step(2);
    EXPECT_FALSE(humorist->IsStaying());
    level.StepSeconds(1.0);
    EXPECT_EQ(finished, 1) << "the broken building's calls end nothing more";
}

}  // namespace
}  // namespace game
