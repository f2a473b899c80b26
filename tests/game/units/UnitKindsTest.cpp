// The unit kinds on top of the job cycle: the wizard's cast and its victims, the humorist's stay
// and the building it boosts, the healer's cures, and the fireman's water, horn and gremlin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Collider2D.h"
#include "game/core/AppTimer.h"
#include "game/data/ObjectsDataManager.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/objects/Cableway.h"
#include "game/objects/Obstacle.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/EffectManager.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Fireman.h"
#include "game/units/Gremlin.h"
#include "game/units/Healer.h"
#include "game/units/Humorist.h"
#include "game/units/UnitTestLevel.h"
#include "game/units/Wizard.h"

namespace game {
namespace {

using A = ActionType;
using O = ObjectType;

// The result is null both for a null house and for a first unit of another kind, so callers can
// check one pointer. The house must have at least one unit, because front() is taken from its list
// without a look at the size.
template <class T>
T* FirstUnit(House* house) {
    return house ? dynamic_cast<T*>(house->workers.front().Get()) : nullptr;
}

// The list is searched from its start, so a sound from any earlier moment counts as well. A test
// that waits for a new sound has to clear playedSounds first, or the wait ends at once on the old
// entry.
bool Played(AudioClipId id) {
    const auto& sounds = AudioManager::I()->playedSounds;
    return std::find(sounds.begin(), sounds.end(), id) != sounds.end();
}

// ---- wizard ----

class WizardTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
    // gtest builds a new fixture for each test, so both pointers start as null and SetUp fills
    // them again. No wizard state carries over from one test to the next.
    House* house = nullptr;
    Wizard* wizard = nullptr;

    void SetUp() override {
        house = level.Add<House>(O::Obj_WizardHouse01, 1);
        wizard = FirstUnit<Wizard>(house);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests below use the
        // wizard without checking it themselves.
        ASSERT_NE(wizard, nullptr);
    }
    // The time of a cast is the clip's length divided by its playback speed. The speed depends on
    // the wizard's current action and target, so both have to be set before the call: at a speed
    // of 1.75 the result is the length / 1.75.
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
    // The empty second argument leaves the choice of animation to the wizard. The switch to the
    // cast depends on the action alone here, as no target has been set.
    for (const auto& c : cases) {
        EXPECT_EQ(wizard->GetAnimationNameAndEnableObjects(c.action, ""), c.anim);
    }
    // An animation asked for by name wins over the choice by action: the same Act_Res_Take gave
    // "Run" a moment ago with an empty name.
    EXPECT_EQ(wizard->GetAnimationNameAndEnableObjects(A::Act_Res_Take, "idle"), "idle");
}

TEST_F(WizardTest, OneCastLastsTheJobsWorkTime) {
    auto* troll = level.Add(O::Obst_Troll, 3);
    auto* wall = level.Add(O::Obj_Wall, 4);
    auto* obelisk = level.Add(O::Obj_Obelisk, 5);
    const float trollTime = static_cast<float>(
        ObjectsDataManager::I()->GetActionTime(O::Obst_Troll, A::Act_Obst_Remove));
    // A time of 0 in the table means that the default applies, which is the next test's case.
    // Stopping here keeps the comparison below on a time the table really gives.
    ASSERT_GT(trollTime, 0.0f);
    wizard->currentAction = A::Act_Obst_Remove;
    wizard->target = troll;
    EXPECT_NEAR(CastSeconds(), trollTime, 1e-4);
    wizard->target = wall;
    // Unlike the troll's time, which is read from the table, this one is a literal. It has to be
    // changed by hand when the wall's removal time changes.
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
    // This is the precondition of the whole test: if the food pile ever gets a removal time of its
    // own, the default is no longer used and another object has to be picked.
    ASSERT_EQ(ObjectsDataManager::I()->GetActionTime(O::Res_Food, A::Act_Obst_Remove), 0);
    const float speed = wizard->GetAnimationSpeed(std::string(Wizard::kCastState));
    // With an infinite speed CastSeconds() would return 0, a cast over in an instant. The check
    // stands before the comparison so that such a speed is reported as what it is.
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
        // The removal destroys the victim while the test still runs, so a raw pointer could not be
        // asked about it later. The Ref turns false once its object is gone, and the last check
        // relies on that.
        engine::Ref<BaseMapObject> held(victim);
        // The collider is the sign of the fall: enabled while the victim stands, disabled when it
        // goes down. It is last read before the long wait in which the victim is destroyed.
        auto* collider = victim->GetComponent<engine::Collider2D>();
        Wizard* caster =
            fresh.Send(home, victim, A::Act_Obst_Remove).size() ? FirstUnit<Wizard>(home) : nullptr;
        ASSERT_NE(caster, nullptr);
        ASSERT_GE(fresh.StepUntil([&] { return caster->animator->CurrentState() == "druidCast"; }),
                  0.0);
        // Cleared on the frame the cast begins, so the wait below finds this cast's sound and its
        // result is the time from the start of the cast to the burst.
        AudioManager::I()->playedSounds.clear();
        // The speed has to be read while the job is on, because it follows the wizard's action and
        // target and the action is back to Act_None once the job ends.
        const float cast =
            caster->castClip.length / caster->GetAnimationSpeed(std::string(Wizard::kCastState));
        const double burst = fresh.StepUntil([&] { return Played(AudioClipId::sound_druid_cast); });
        EXPECT_NEAR(burst, cast / 2.0, 0.05);
        // The two waits bracket the delay of one second: 0.9 s after the burst the victim must
        // still stand, and at 0.9 + 0.2 = 1.1 s it must be down.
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
    engine::GameObject* burst = engine::Find("wizard_castEffect");
    ASSERT_NE(burst, nullptr) << "the cast's particles stand on the target";
    EXPECT_NEAR(burst->transform()->position().x, troll->transform()->position().x, 1e-3);
    // The pause begins on the frame of the burst, so the whole second of delay is still ahead.
    // Three seconds of frames then pass without a fall, which shows that the delay counts game
    // time and not frames.
    AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(3.0);
    EXPECT_TRUE(collider->enabled());
    AppTimer::I()->SetGameTimeScale(1.0f);
    // Nothing of the delay was used up during the pause, so a full second is still due after it;
    // 1.1 s covers it with a small margin.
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
        // For the second and third house the time drops from 30 or 40 s to 20 s here, so it
        // follows the house the unit has now and is not fixed when the unit is made.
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
    // The flag keeps a boost seen on any frame of the walk. Looking at the passed mill only after
    // the arrival would miss one that had come and gone by then.
    bool passedBoosted = false;
    const double in = level.StepUntil([&] {
        passedBoosted = passedBoosted || passed->CurrentHumorist() != nullptr;
        return mill->CurrentHumorist() == humorist;
    });
    ASSERT_GE(in, 0.0);
    EXPECT_FALSE(passedBoosted) << "a building on the way gets no boost";
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 2.0f);
    // The boost is on as soon as the mill knows its humorist, but the stay may start some frames
    // later. Waiting for it separately lets the time below be measured from the start of the stay
    // itself.
    ASSERT_GE(level.StepUntil([&] { return humorist->IsStaying(); }), 0.0);
    EXPECT_FALSE(humorist->modelTransfrom->gameObject()->activeSelf()) << "out of sight inside";
    // The 40 s are just the limit of the wait, twice the expected stay, so that a stay that is too
    // long is measured and reported rather than cut off at 20 s.
    const double stay = level.StepUntil([&] { return !humorist->IsStaying(); }, 40.0);
    EXPECT_NEAR(stay, 20.0, 0.1);
    EXPECT_TRUE(humorist->modelTransfrom->gameObject()->activeSelf());
    // The mill may let go of its humorist some frames after the stay has ended, so the test allows
    // up to 2 s before the scale has to be back at 1.
    ASSERT_GE(level.StepUntil([&] { return mill->CurrentHumorist() == nullptr; }, 2.0), 0.0);
    EXPECT_FLOAT_EQ(mill->HumoristBoostScale(), 1.0f);
}

TEST_F(HumoristTest, AWorkBoostDoesNotShortenTheStayAndAPauseHoldsIt) {
    BoostsManager* boosts = BoostsManager::I();
    boosts->LoadData({3});
    level.StepSeconds(41.0);  // the boost's first cooldown
    // The boost has to be running before the humorist sets out. If it were refused, the test would
    // pass without showing anything about boosts, hence the fatal check.
    ASSERT_TRUE(boosts->UseBoost(BoostsManager::BoostType::WorkSpeed));
    auto* house = level.Add<House>(O::Obj_HumoristHouse01, 1);
    auto* mill = level.Add<ProductionBuilding>(O::Obj_Mill01, 3);
    Humorist* humorist = FirstUnit<Humorist>(house);
    level.Send(house, mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return humorist->IsStaying(); }), 0.0);
    level.StepSeconds(5.0);
    AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(30.0);
    EXPECT_TRUE(humorist->IsStaying());
    AppTimer::I()->SetGameTimeScale(1.0f);
    // Of the 20 s stay 5 s were used before the pause, so 15 s are left. Had the pause counted,
    // its 30 s would have ended the stay; had the work boost counted, the rest would come out
    // shorter than 15 s.
    const double rest = level.StepUntil([&] { return !humorist->IsStaying(); }, 30.0);
    EXPECT_NEAR(rest, 15.0, 0.1);
}

TEST_F(HumoristTest, ASecondHumoristInsideKeepsTheBoostWhenTheFirstLeaves) {
    auto* first = level.Add<House>(O::Obj_HumoristHouse01, 1);
    auto* second = level.Add<House>(O::Obj_HumoristHouse01, 2);
    auto* mill = level.Add<ProductionBuilding>(O::Obj_Mill01, 4);
    Humorist* a = FirstUnit<Humorist>(first);
    Humorist* b = FirstUnit<Humorist>(second);
    level.Send(first, mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return a->IsStaying(); }), 0.0);
    // The head start makes the first humorist leave while the second still has several seconds of
    // its own 20 s to go, which is the moment this test is about.
    level.StepSeconds(5.0);
    // The second humorist is sent straight through its house and not through level.Send, so the
    // test sets the number of workers the mill needs itself.
    mill->neededWorkers = 1;
    second->SendWorker(mill, A::Act_Obj_SpeedUpProduction);
    ASSERT_GE(level.StepUntil([&] { return b->IsStaying(); }), 0.0);
    EXPECT_EQ(mill->CurrentHumorist(), a) << "the second does not replace the first";
    ASSERT_GE(level.StepUntil([&] { return !a->IsStaying(); }, 30.0), 0.0);
    // This condition is also met if the mill has no humorist for a moment, between the first one's
    // leaving and the second one's taking over. The extra step after it gives the second time to
    // be noted.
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
    // Only 2 s of the 20 s stay have passed, so an end within the next two frames can come from
    // the breakdown alone and not from the stay's own clock.
    mill->SetBroken();
    level.Step(2);
    EXPECT_FALSE(humorist->IsStaying());
    // The further second gives any late call from the mill or the humorist the time to arrive; the
    // count must still be 1 after it.
    level.StepSeconds(1.0);
    EXPECT_EQ(finished, 1) << "the broken building's calls end nothing more";
}

// ---- fireman ----

// A gremlin of the tests: it stands where it is put and records the fireman's calls.
class TestGremlin : public Gremlin {
public:
    int prepared = 0;
    int reached = 0;
    int sentHome = 0;
    // Like the other two overrides, this one counts and then hands the call on to Gremlin, so the
    // fireman meets the real behaviour and the test sees how often it was asked for.
    void PrepareForFireman() override {
        ++prepared;
        Gremlin::PrepareForFireman();
    }
    void FiremanReached(Fireman* fireman) override {
        ++reached;
        Gremlin::FiremanReached(fireman);
    }
    void RunToSpawnPoint() override {
        ++sentHome;
        Gremlin::RunToSpawnPoint();
    }
};

class FiremanTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level{9};

    // A unit of another kind stays in the list as null, so the indexes match those of
    // house->workers. The tests use index 0 for the first house type, up to 1 for the second and
    // up to 2 for the third.
    static std::vector<Fireman*> Firemen(House* house) {
        std::vector<Fireman*> out;
        for (const auto& ref : house->workers) out.push_back(dynamic_cast<Fireman*>(ref.Get()));
        return out;
    }
    // A figure is out and its start hook has run.
    void Out(Unit* unit) {
        unit->gameObject()->SetActive(true);
        level.Step();
    }
    // The gremlin is put together by hand because it needs the TestGremlin component. Its position
    // and its path point have to name the same place: point 1 lies at x = 0, so point 4 lies three
    // spacings to the right.
    TestGremlin* PlaceGremlin(int point) {
        auto* go = engine::GameObject::Create("gremlin");
        go->transform()->SetPosition(
            {testsupport::UnitTestLevel::kSpacing * static_cast<float>(point - 1), 0.0f, 200.0f});
        auto* gremlin = go->AddComponent<TestGremlin>();
        gremlin->Init(O::kObject_Enemy_Gremlin);
        gremlin->SetObjectPathPoint(PathGraph::I()->GetPathPointById(point));
        return gremlin;
    }
};

TEST_F(FiremanTest, ItThrowsWaterOrBlowsItsHornByTheJobAndShowsTheProps) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    Fireman* fireman = Firemen(house)[0];
    Out(fireman);
    // Each row sets one choice. A fern is honked at even when the fireman has water, and then the
    // idle bucket shows beside the pipe; the magic tree gets water if there is any and the horn
    // otherwise. With no action the water decides how he runs.
    const struct {
        O goal;
        A action;
        bool water;
        const char* given;  // the animation asked for
        const char* anim;
        bool bucket, bucketIdle, pipe;  // shown after the choice
    } cases[] = {
        {O::Obj_Barn, A::Act_Obj_Build, true, "", "hit", true, false, false},
        {O::Obst_Fern01, A::Act_Obst_Remove, false, "", "honk", false, false, true},
        {O::Obst_Fern01, A::Act_Obst_Remove, true, "", "honk", false, true, true},
        {O::Obj_Obelisk, A::Act_Obj_Upgrade, false, "", "honk", false, false, true},
        {O::Obj_BridgeBurning01, A::Act_Obj_Upgrade, true, "", "hit", true, false, false},
        {O::Obj_MagicTree, A::Acr_Obj_Enable, true, "", "hit", true, false, false},
        {O::Obj_MagicTree, A::Acr_Obj_Enable, false, "", "honk", false, false, true},
        {O::Obj_Mill01, A::Act_Obj_RepairBuilding, false, "", "honk", false, false, true},
        {O::Obj_Barn, A::Act_None, true, "", "runVedro", true, false, false},
        {O::Obj_Barn, A::Act_None, true, "idle", "idle", false, true, false},
        {O::Obj_Barn, A::Act_None, false, "", "Run", false, false, false},
    };
    int point = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.goal)) + " " + c.anim);
        fireman->target = level.Add(c.goal, point);
        // The goals go round points 2 to 6, which keeps them off the house at point 1: the sixth
        // case is back at 2, and the eleventh again.
        point = point == 6 ? 2 : point + 1;
        fireman->haveWater = c.water;
        AudioManager::I()->playedSounds.clear();
        // One fireman plays all the rows, so props shown by the row before must be hidden again:
        // the first row leaves the bucket in his hands and the second expects only the pipe.
        fireman->PlayAnimation(c.action, c.given);
        EXPECT_EQ(fireman->animator->CurrentState(), c.anim);
        EXPECT_EQ(fireman->bucket->activeSelf(), c.bucket);
        EXPECT_EQ(fireman->bucket_idle->activeSelf(), c.bucketIdle);
        EXPECT_EQ(fireman->pipe->activeSelf(), c.pipe);
        EXPECT_EQ(Played(AudioClipId::sound_fireman_water), std::string(c.anim) == "hit");
        EXPECT_EQ(Played(AudioClipId::sound_fireman_horn), std::string(c.anim) == "honk");
    }
}

// On the smithy quest after its first stage the horn is the work: it closes the horn a while
// after starting and moves the quest on when it ends.
TEST_F(FiremanTest, ItsHornClosesTheSmithysHornAndMovesTheQuestOn) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    Fireman* fireman = Firemen(house)[0];
    Out(fireman);
    auto* smithy = dynamic_cast<QuestObject*>(level.Add(O::Obj_uniqobjquest_q1, 3));
    ASSERT_NE(smithy, nullptr);
    smithy->state = QuestObject::State::stage2;
    fireman->target = smithy;
    fireman->currentAction = A::Act_Obj_Upgrade;
    fireman->PlayAnimation(A::Act_Obj_Upgrade, "");
    EXPECT_EQ(fireman->animator->CurrentState(), "honk");
    // The two waits bracket the closing: the smithy's collider is still on 4.2 s after the horn
    // began and off at 4.4 s. Both numbers have to move together if the delay changes.
    level.StepSeconds(4.2);
    EXPECT_TRUE(smithy->GetComponent<engine::BoxCollider2D>()->enabled());
    level.StepSeconds(0.2);
    EXPECT_FALSE(smithy->GetComponent<engine::BoxCollider2D>()->enabled());
    // The end of the horn is called directly instead of waited for, which ties the step from
    // stage2 to stage3 to this call and to nothing earlier.
    fireman->HonkFinished();
    EXPECT_EQ(smithy->state, QuestObject::State::stage3);
}

TEST_F(FiremanTest, ItChoosesTheShortestQueueThenTheNearestWellThenTheFirstRegistered) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse03, 5);
    auto* nearWell = level.Add<WaterColumn>(O::Obj_WaterColumn, 4);
    auto* farWell = level.Add<WaterColumn>(O::Obj_WaterColumn, 8);
    const auto men = Firemen(house);
    Fireman* fireman = men[0];
    ASSERT_TRUE(nearWell && farWell && fireman);
    // With both queues empty the distance decides: from the house at point 5 the near well is one
    // point away and the far one three.
    EXPECT_EQ(fireman->ChooseWell(), nearWell);
    nearWell->queue.emplace_back(men[1]);
    EXPECT_EQ(fireman->ChooseWell(), farWell) << "the shorter queue wins over the shorter way";
    // The queues are equal again at one each, so the distance decides once more and the near well
    // wins.
    farWell->queue.emplace_back(men[2]);
    EXPECT_EQ(fireman->ChooseWell(), nearWell);
    nearWell->isDestroyed = true;
    EXPECT_EQ(fireman->ChooseWell(), farWell);
    farWell->isMechanismEmpty = true;
    EXPECT_EQ(fireman->ChooseWell(), nullptr) << "neither destroyed nor empty wells give water";
    // Only the near well can give water again, as the far one stays marked empty. Whether it has a
    // free place is therefore all that decides the next choice.
    nearWell->isDestroyed = false;
    // A full well is no better than an empty one.
    for (const auto& point : nearWell->workPoints) point->SetCurrentWorker(men[2]);
    EXPECT_EQ(nearWell->GetFreeQueuePoint(), nullptr);
    EXPECT_EQ(fireman->ChooseWell(), nullptr);
}

TEST_F(FiremanTest, AWellsFreePlaceIsTheWaterPointThenTheQueuePlacesFromTheThird) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 3);
    Unit* holder = house->workers.front().Get();
    // The indexes 2 and 3 used below need four work points, so a well with fewer ends the test
    // here instead of being read past its end.
    ASSERT_EQ(well->workPoints.size(), 4u);
    EXPECT_EQ(well->GetFreeQueuePoint(), well->waterPoint());
    well->workPoints[0]->SetCurrentWorker(holder);
    EXPECT_EQ(well->GetFreeQueuePoint(), well->workPoints[2]) << "the second is no queue place";
    well->workPoints[2]->SetCurrentWorker(holder);
    EXPECT_EQ(well->GetFreeQueuePoint(), well->workPoints[3]);
}

// Three firemen of one house water three barns from one well: they queue in the order they
// come, the first at the water point, and each fills only when it heads the queue.
TEST_F(FiremanTest, FiremenQueueAtTheWellAndFillOneAtATime) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse03, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 3);
    std::vector<BaseMapObject*> barns{level.Add(O::Obj_Barn, 5), level.Add(O::Obj_Barn, 6),
                                      level.Add(O::Obj_Barn, 7)};
    const auto men = Firemen(house);
    std::vector<int> finished(3, 0);
    for (int i = 0; i < 3; ++i) {
        barns[i]->workFinished_event.Add([&finished, i] { ++finished[i]; });
        level.Send(house, barns[i], A::Act_Obj_Build);
        // The gaps make the order of arrival the order of men, which the checks on the queue rely
        // on. They have to stay short beside a fill of 2 s, or the first fireman would be done
        // before the third joins and the queue would not reach three.
        level.Step(10);  // they leave one after the other
    }
    ASSERT_GE(level.StepUntil([&] { return well->queue.size() == 3; }, 5.0), 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(well->queue[i].Get(), men[i]);
    EXPECT_EQ(men[0]->waterColumnWorkPoint, well->workPoints[0]);
    EXPECT_EQ(men[1]->waterColumnWorkPoint, well->workPoints[2]);
    EXPECT_EQ(men[2]->waterColumnWorkPoint, well->workPoints[3]);

    // A value of -1 means not filled yet. If the wait below runs out, it stays in place and the
    // differences turn negative, so the checks on the 2 s fail without a look at the result of
    // StepUntil.
    std::vector<double> filled(3, -1.0);
    double t = 0.0;
    level.StepUntil(
        [&] {
            for (int i = 0; i < 3; ++i) {
                if (filled[i] < 0.0 && men[i]->haveWater) filled[i] = t;
            }
            // The condition doubles as a recorder and adds one frame's time whenever it is asked.
            // Only differences of t are compared, so it does not matter at which moment the count
            // starts.
            t += testsupport::UnitTestLevel::kFrameTime;
            return filled[2] >= 0.0;
        },
        30.0);
    ASSERT_GE(filled[0], 0.0);
    EXPECT_GE(filled[1] - filled[0], 2.0) << "the second fills after the first";
    EXPECT_GE(filled[2] - filled[1], 2.0);
    EXPECT_TRUE(well->queue.empty());
    // The counts must meet at exactly one each. A barn finished twice before the last one is done
    // would never match, and the wait would run out.
    ASSERT_GE(level.StepUntil([&] { return finished == std::vector<int>{1, 1, 1}; }, 30.0), 0.0);
    for (Fireman* f : men) EXPECT_FALSE(f->haveWater);
}

TEST_F(FiremanTest, AWorkBoostShortensTheFillAndAPauseHoldsIt) {
    BoostsManager* boosts = BoostsManager::I();
    boosts->LoadData({3});
    level.StepSeconds(41.0);  // the boost's first cooldown
    ASSERT_TRUE(boosts->UseBoost(BoostsManager::BoostType::WorkSpeed));
    const float c = boosts->WorkSpeedCoeff();
    ASSERT_GT(c, 1.0f);
    auto* house = level.Add<House>(O::Obj_FiremanHouse02, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 3);
    auto* barn = level.Add(O::Obj_Barn, 5);
    const auto men = Firemen(house);
    level.Send(house, barn, A::Act_Obj_Build);
    // The well shows its bucket while a fireman fills, so this is the start of the fill and the
    // time measured next holds no part of the walk.
    ASSERT_GE(level.StepUntil([&] { return well->bucket->activeSelf(); }), 0.0);
    const double fill = level.StepUntil([&] { return men[0]->haveWater; }, 5.0);
    // The fill of 2 s is divided by the boost's coefficient, so a coefficient of 2 would give 1 s.
    // The check above that it is greater than 1 keeps this from passing without any hurry.
    EXPECT_NEAR(fill, 2.0 / c, 0.05);

    // The second fill, without the boost's hurry to matter: a pause holds the fireman at the
    // well until the game runs again.
    auto* other = level.Add(O::Obj_Barn, 6);
    level.Send(house, other, A::Act_Obj_Build);
    ASSERT_GE(level.StepUntil([&] { return well->bucket->activeSelf(); }), 0.0);
    AppTimer::I()->SetGameTimeScale(0.0f);
    level.StepSeconds(5.0);
    EXPECT_FALSE(men[1]->haveWater);
    AppTimer::I()->SetGameTimeScale(1.0f);
    // Two frames are enough after the pause, so the time of the fill went by during those 5 s and
    // only its end was held back. This differs from the humorist's stay, which keeps its remaining
    // seconds through a pause.
    level.Step(2);
    EXPECT_TRUE(men[1]->haveWater);
}

TEST_F(FiremanTest, OnlyAWholeFilledWellAFiremanReachesLetsAWaterJobBeOrdered) {
    level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* barn = level.Add(O::Obj_Barn, 3);
    // The last argument puts the well on the map destroyed, so the first order is refused before
    // anything else is changed.
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 5, 1);
    // The stock is filled so that the barn's cost cannot be the reason for a refusal; the kind of
    // the panel below confirms that the missing well was.
    level.Stock().Setwood(100);
    GameLogicManager* logic = GameLogicManager::I();
    EXPECT_FALSE(logic->CheckIfActionCanBeDone(A::Act_Obj_Build, barn)) << "destroyed";
    const auto& panels = ActionPanelsManager::I()->shownPanels;
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back().kind, ActionPanelsManager::PanelKind::NoWell);
    well->Restore();
    EXPECT_EQ(well->spriteName, "water_column_0");
    EXPECT_TRUE(logic->CheckIfActionCanBeDone(A::Act_Obj_Build, barn));
    well->isMechanismEmpty = true;
    EXPECT_FALSE(logic->CheckIfActionCanBeDone(A::Act_Obj_Build, barn)) << "empty";
    well->RestoreMechanism();
    EXPECT_TRUE(logic->CheckIfActionCanBeDone(A::Act_Obj_Build, barn));
    EXPECT_EQ(logic->GetAvailableAction(well, false), A::Act_None) << "a whole well offers nothing";
}

TEST_F(FiremanTest, AFiremanWhoseJobIsGivenUpAtTheWellLeavesItsPlaceAndDoesNotSetOutAgain) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 3);
    auto* barn = level.Add(O::Obj_Barn, 5);
    Fireman* fireman = Firemen(house)[0];
    level.Send(house, barn, A::Act_Obj_Build);
    ASSERT_GE(level.StepUntil([&] { return well->bucket->activeSelf(); }), 0.0);
    // The job is given up in the middle of a fill. The queue, the work points and the bucket are
    // checked with no step in between, so LeaveJob itself has to release them all.
    fireman->LeaveJob();
    EXPECT_TRUE(well->queue.empty());
    EXPECT_FALSE(well->bucket->activeSelf());
    for (const auto& point : well->workPoints) EXPECT_TRUE(point->IsFree());
    // Three seconds are longer than a fill of 2 s, so a fill that was still running would have
    // handed over its water and sent the fireman on by now.
    level.StepSeconds(3.0);
    EXPECT_FALSE(fireman->haveWater);
    EXPECT_EQ(fireman->currentAction, A::Act_None) << "it did not set out for the barn again";
    ASSERT_GE(level.StepUntil([&] { return fireman->isAtHome; }, 10.0), 0.0);
}

TEST_F(FiremanTest, WithWaterItGoesStraightToItsJobAndThrowsIt) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 5);
    auto* barn = level.Add(O::Obj_Barn, 3);
    Fireman* fireman = Firemen(house)[0];
    // The water has to be there before the job is sent, because the choice between the well and
    // the goal is made when he sets out. The well lies beyond the barn, so the straight way does
    // not lead past it.
    fireman->haveWater = true;
    level.Send(house, barn, A::Act_Obj_Build);
    EXPECT_TRUE(well->queue.empty());
    ASSERT_GE(level.StepUntil([&] { return fireman->animator->CurrentState() == "hit"; }), 0.0);
    EXPECT_TRUE(fireman->bucket->activeSelf());
    ASSERT_GE(level.StepUntil([&] { return fireman->currentAction == A::Act_None; }, 5.0), 0.0);
    EXPECT_FALSE(fireman->haveWater);
    EXPECT_TRUE(well->queue.empty()) << "it never went to the well";
}

TEST_F(FiremanTest, WithoutAWellThatGivesWaterTheJobIsGivenUpAndTheFiremanIsFreeAgain) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* well = level.Add<WaterColumn>(O::Obj_WaterColumn, 5, 1);  // destroyed
    auto* barn = level.Add(O::Obj_Barn, 3);
    Fireman* fireman = Firemen(house)[0];
    ASSERT_TRUE(well->isDestroyed);
    // The order goes out although no well works, so it is the fireman's own search that finds
    // none, shows the panel and gives the job up.
    level.Send(house, barn, A::Act_Obj_Build);
    level.Step(3);
    const auto& panels = ActionPanelsManager::I()->shownPanels;
    ASSERT_FALSE(panels.empty());
    EXPECT_EQ(panels.back().kind, ActionPanelsManager::PanelKind::NoWell);
    // The place he had claimed at the barn must be free again, or it would stay taken by a unit
    // that is not coming.
    for (const auto& point : barn->workPoints) EXPECT_TRUE(point->IsFree());
    ASSERT_GE(level.StepUntil([&] { return fireman->isAtHome; }, 10.0), 0.0);
    EXPECT_TRUE(fireman->IsFree());
    EXPECT_EQ(fireman->currentAction, A::Act_None);
}

TEST_F(FiremanTest, AHornJobOnAFernOpensItAndCompletesOnceWhateverTheHornsRounds) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse01, 1);
    auto* fern = level.Add<Obstacle>(O::Obst_Fern01, 3);
    Fireman* fireman = Firemen(house)[0];
    ASSERT_TRUE(fern && fireman);
    int finished = 0;
    fern->workFinished_event.Add([&finished] { ++finished; });
    level.Send(house, fern, A::Act_Obst_Remove);
    ASSERT_GE(level.StepUntil([&] { return fireman->animator->CurrentState() == "honk"; }), 0.0);
    EXPECT_TRUE(fireman->pipe->activeSelf());
    ASSERT_GE(level.StepUntil([&] { return fireman->currentAction == A::Act_None; }, 5.0), 0.0);
    EXPECT_TRUE(fern->IsOpened());
    // The horn may sound for more rounds than the job needs. Five more seconds give a later round
    // the chance to complete the job again, and the count must stay at 1.
    level.StepSeconds(5.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(FiremanTest, ItHonksAGremlinHomeAndSendsTheOtherFiremenBoundForItHome) {
    auto* house = level.Add<House>(O::Obj_FiremanHouse02, 1);
    TestGremlin* gremlin = PlaceGremlin(4);
    const auto men = Firemen(house);
    men[0]->gameObject()->SetActive(true);
    // The job is started by hand, with the steps a sent unit goes through: the figure is shown,
    // the action is set before the run begins, and the unit is marked as away from home.
    men[0]->currentAction = A::Act_Obj_Demolish;
    men[0]->StartRunToWorkObject(gremlin);
    men[0]->isAtHome = false;
    EXPECT_EQ(gremlin->prepared, 1);
    EXPECT_TRUE(gremlin->isWaitingForFireman);
    // The head start of 20 frames makes the first fireman reach the gremlin while the second is
    // still on his way.
    level.Step(20);
    Out(men[1]);
    men[1]->currentAction = A::Act_Obj_Demolish;
    men[1]->StartRunToWorkObject(gremlin);
    men[1]->isAtHome = false;
    ASSERT_GE(level.StepUntil([&] { return gremlin->reached == 1; }), 0.0);
    EXPECT_EQ(men[0]->currentEnemy.Get(), gremlin);
    EXPECT_EQ(men[0]->animator->CurrentState(), "honk");
    // The second fireman keeps his job while the first one blows the horn. He is released only
    // when the gremlin is sent home, which is why both are expected at home later on.
    EXPECT_EQ(men[1]->currentAction, A::Act_Obj_Demolish);
    EXPECT_EQ(men[1]->target.Get(), gremlin);
    ASSERT_GE(level.StepUntil([&] { return gremlin->sentHome == 1; }, 3.0), 0.0);
    ASSERT_GE(level.StepUntil([&] { return men[0]->currentAction == A::Act_None; }, 3.0), 0.0);
    ASSERT_GE(level.StepUntil([&] { return men[0]->isAtHome && men[1]->isAtHome; }, 10.0), 0.0);
    // The count is read again after both are home: the second fireman must not have sent the
    // gremlin off once more.
    EXPECT_EQ(gremlin->sentHome, 1);
}

// ---- healer ----

class HealerTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level{7};
    House* healerHouse = nullptr;
    Healer* healer = nullptr;

    void SetUp() override {
        healerHouse = level.Add<House>(O::Obj_HealerHouse, 1);
        healer = FirstUnit<Healer>(healerHouse);
        ASSERT_NE(healer, nullptr);
    }
    // One call of SetDisease makes one unit sick, so the count of diseased units should equal the
    // number asked for; the first test checks this for two.
    House* SickHouse(O type, int point, int sick) {
        auto* house = level.Add<House>(type, point);
        for (int i = 0; i < sick; ++i) house->SetDisease();
        return house;
    }
};

TEST_F(HealerTest, WalkingPastAHouseItHealsOneOnTheWayInAndOneOnTheWayOut) {
    House* passed = SickHouse(O::Obj_House02, 3, 2);
    House* goal = SickHouse(O::Obj_House01, 6, 1);
    ASSERT_EQ(passed->countDiseased, 2);
    level.Send(healerHouse, goal, A::Act_Obj_HealWorker);
    double entered = -1.0;
    ASSERT_GE(level.StepUntil([&] {
        if (entered < 0.0 && passed->CurrentHealer() == healer) entered = 0.0;
        return passed->countDiseased == 1;
    }),
              0.0);
    // The first cure falls while the healer is still in the house and takes the count from 2 to 1.
    // Leaving cures nobody at that instant; the second cure, from 1 to 0, follows 0.3 s later.
    EXPECT_EQ(passed->CurrentHealer(), healer) << "still inside 0.3 s after entering";
    ASSERT_GE(level.StepUntil([&] { return passed->CurrentHealer() == nullptr; }), 0.0);
    EXPECT_EQ(passed->countDiseased, 1);
    const double out = level.StepUntil([&] { return passed->countDiseased == 0; }, 1.0);
    EXPECT_NEAR(out, 0.3, 0.05);
}

TEST_F(HealerTest, AHealJobCuresTheHousesUnitsAndTheHealerGoesHomeAtOnce) {
    House* sick = SickHouse(O::Obj_House03, 4, 3);
    level.Send(healerHouse, sick, A::Act_Obj_HealWorker);
    ASSERT_GE(level.StepUntil([&] { return healer->isWorked; }), 0.0);
    EXPECT_TRUE(sick->isHealing);
    EXPECT_FALSE(healer->modelTransfrom->gameObject()->activeSelf()) << "inside the house";
    // A walk home asked for during the work must be ignored, or the healer would leave with the
    // units still sick and the house still marked as healing.
    healer->RunToHouse();
    EXPECT_FALSE(healer->IsWalking()) << "no leaving while it works";
    ASSERT_GE(level.StepUntil([&] { return !healer->isWorked; }, 10.0), 0.0);
    level.Step(2);  // the walk home is due at once, on the next step of the schedule
    EXPECT_TRUE(healer->IsWalking()) << "home at once";
    ASSERT_GE(level.StepUntil([&] { return healer->isAtHome; }, 10.0), 0.0);
    EXPECT_EQ(sick->countDiseased, 0);
    EXPECT_FALSE(sick->isHealing);
    EXPECT_EQ(sick->CurrentHealer(), nullptr);
}

TEST_F(HealerTest, ASecondHealerDoesNotReplaceTheFirstAndAnObjectThatIsNoHouseHealsNothing) {
    House* sick = SickHouse(O::Obj_House02, 3, 1);
    auto* other = level.Add<House>(O::Obj_HealerHouse, 5);
    Healer* second = FirstUnit<Healer>(other);
    auto* collider = second->GetComponent<HealerCollider>();
    ASSERT_NE(collider, nullptr);
    // The first healer is only entered as the one in the house and does not walk there. The second
    // is then moved onto the house by its position, so its collider alone sets off the meeting.
    sick->SetCurrentHealer(healer);
    second->gameObject()->SetActive(true);
    second->transform()->SetPosition(sick->transform()->position());
    level.Step();
    EXPECT_EQ(sick->CurrentHealer(), healer);
    // The second healer remembers the house it touched even though the house names another healer.
    // That is how it can still cure on its way out.
    EXPECT_EQ(collider->old_target.Get(), sick);
    auto* pile = level.Add(O::Res_Wood, 6);
    second->transform()->SetPosition(pile->transform()->position());
    // Half a second is longer than the 0.3 s a cure takes. There are two chances to cure, going in
    // and coming out, but just one sick unit, so the count must stop at 0.
    level.StepSeconds(0.5);
    EXPECT_EQ(sick->CurrentHealer(), healer) << "only its own mark is cleared";
    EXPECT_EQ(sick->countDiseased, 0) << "healed on the way in and out";
}

// ---- portals and cableways ----

class CrossingTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level{7};

    // A worker of a house on point 1 sent to a wood pile on point 6.
    Unit* SendWalker() {
        // The gates or stations have to be on the map before this call, as the tests that use it
        // do, because the unit sets out at once and its way from point 1 to point 6 should lead
        // across them.
        auto* house = level.Add<House>(O::Obj_House01, 1);
        pile = level.Add(O::Res_Wood, 6, 0, 1);
        return level.Send(house, pile, A::Act_Res_Take).front();
    }
    BaseMapObject* pile = nullptr;
};

TEST_F(CrossingTest, GatesPairByBothParametersAndStationsByTheFirst) {
    // The third and the fifth argument are the two parameters. The first and the third gate both
    // have 3 and 0 and become a pair, while the one between them has 3 and 1 and stays alone,
    // although it was added earlier.
    auto* a = level.Add<Portal>(O::Obj_Portal, 2, 3, 0, 0);
    auto* b = level.Add<Portal>(O::Obj_Portal, 3, 3, 0, 1);  // another second parameter
    auto* c = level.Add<Portal>(O::Obj_Portal, 4, 3, 0, 0);
    EXPECT_EQ(a->otherPortal.Get(), c);
    EXPECT_EQ(c->otherPortal.Get(), a);
    EXPECT_EQ(b->otherPortal.Get(), nullptr);
    // The stations have 7 and 0, and 7 and 1: the first parameter makes the pair, and the second
    // tells the near station from the far one.
    auto* s1 = level.Add<Cableway>(O::Obj_Cableway, 5, 7, 0, 0);
    auto* s2 = level.Add<Cableway>(O::Obj_Cableway, 6, 7, 0, 1);
    EXPECT_EQ(s1->otherPortal.Get(), s2);
    EXPECT_EQ(s2->otherPortal.Get(), s1);
    EXPECT_EQ(s2->spriteName, "station_destroy_2");
    EXPECT_EQ(s2->Cabin.Get(), nullptr) << "the far station has no cabin";
    EXPECT_EQ(s2->GetComponent<engine::BoxCollider2D>(), nullptr) << "and takes no taps";
}

TEST_F(CrossingTest, AClearedLevelLeavesNoGateOrStationWaitingForAPartner) {
    level.Add<Portal>(O::Obj_Portal, 2, 3, 0, 0);
    level.Add<Cableway>(O::Obj_Cableway, 3, 9, 0, 0);
    // The count is 1 although a station is waiting too, so gates and stations wait in separate
    // lists and each list has to be emptied by the clearing.
    ASSERT_EQ(Portal::portalsHaventOtherPortal.size(), 1u);
    ObjectsManager::I()->ClearAll();
    EXPECT_TRUE(Portal::portalsHaventOtherPortal.empty());
    EXPECT_TRUE(Cableway::portalsHaventOtherPortal.empty());
    // The new gate has the same parameters as the cleared one on purpose: an old entry left in the
    // static list would be taken as its partner.
    auto* fresh = level.Add<Portal>(O::Obj_Portal, 4, 3, 0, 0);
    EXPECT_EQ(fresh->otherPortal.Get(), nullptr);
}

TEST_F(CrossingTest, ActivatingEitherGateActivatesThePairOnce) {
    auto* a = level.Add<Portal>(O::Obj_Portal, 2, 1, 0, 1);
    auto* b = level.Add<Portal>(O::Obj_Portal, 4, 1, 0, 1);
    ASSERT_FALSE(a->isActivated);
    EXPECT_EQ(a->spriteName, "portal_green_disabled");
    b->Activate();
    EXPECT_TRUE(a->isActivated && b->isActivated);
    EXPECT_EQ(a->spriteName, "portal_green");
    // The odd sprite name serves as a marker. Activating the gate a second time would put
    // "portal_green" back, so the marker's survival shows that nothing was done.
    a->SetSprite("portal_green_other");
    a->Activate();
    EXPECT_EQ(a->spriteName, "portal_green_other") << "an active gate is left alone";
}

TEST_F(CrossingTest, AWalkerPassesAGatePairInOneStep) {
    auto* a = level.Add<Portal>(O::Obj_Portal, 2, 0, 0, 0);
    auto* b = level.Add<Portal>(O::Obj_Portal, 3, 0, 0, 0);
    ASSERT_TRUE(a->isActivated && b->otherPortal.Get() == a);
    Unit* walker = SendWalker();
    const float exitX = b->fakeWorkPoint->visualPoint->position().x;
    // The jump lasts a single frame, so it is caught by comparing each position with the one
    // before and kept in this flag. An ordinary step on foot is far below the 100 units asked for.
    bool jumped = false;
    float lastX = walker->transform()->position().x;
    ASSERT_GE(level.StepUntil([&] {
        const float x = walker->transform()->position().x;
        // Set down at the exit, and on one frame's step from there.
        if (x - lastX > 100.0f && std::fabs(x - exitX) < 10.0f) jumped = true;
        lastX = x;
        return walker->currentAction == A::Act_None;
    }),
              0.0);
    EXPECT_TRUE(jumped);
    EXPECT_TRUE(Played(AudioClipId::sound_portal));
    const auto& made = EffectManager::I()->createdEffects;
    // The wait ended when the pile was taken, before the way back, so the two effects belong to
    // one crossing.
    EXPECT_EQ(std::count(made.begin(), made.end(), EffectType::kEffect_FarmGrow), 2);
}

TEST_F(CrossingTest, AWalkerWaitsAtARestoredStationAndTheCabinSetsItDownAtTheOther) {
    auto* near = level.Add<Cableway>(O::Obj_Cableway, 2, 4, 0, 0);
    auto* far = level.Add<Cableway>(O::Obj_Cableway, 3, 4, 0, 1);
    // Only the near station is restored, and the checks below expect its partner to follow and to
    // show a sprite of its own.
    near->Restore();
    ASSERT_TRUE(near->isRestore && far->isRestore);
    EXPECT_EQ(near->spriteName, "station_1");
    EXPECT_EQ(far->spriteName, "station_2");
    Unit* walker = SendWalker();
    ASSERT_GE(level.StepUntil([&] { return !near->unitsWaiting.empty(); }, 5.0), 0.0);
    EXPECT_TRUE(walker->isRunPaused);
    EXPECT_FALSE(walker->modelTransfrom->gameObject()->activeSelf());
    EXPECT_TRUE(Played(AudioClipId::sound_portal));
    ASSERT_GE(level.StepUntil([&] { return near->unitsWaiting.empty(); }, 5.0), 0.0);
    // Set down at the far station and one frame's step on.
    EXPECT_NEAR(walker->transform()->position().x, far->transform()->position().x, 10.0f);
    EXPECT_TRUE(walker->modelTransfrom->gameObject()->activeSelf());
    // The walker's run goes on by itself after the ride: it still reaches the pile and finishes
    // its job with no new order.
    ASSERT_GE(level.StepUntil([&] { return walker->currentAction == A::Act_None; }, 10.0), 0.0);
}

TEST_F(CrossingTest, TheCabinMovesAFixedStepPerFrameScaledByTheGameClock) {
    auto* near = level.Add<Cableway>(O::Obj_Cableway, 2, 4, 0, 0);
    level.Add<Cableway>(O::Obj_Cableway, 5, 4, 0, 1);
    near->Restore();
    engine::Transform* cabin = near->Cabin->transform();
    const struct {
        float scale;
        float step;
    } cases[] = {{1.0f, 5.0f}, {2.0f, 10.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        AppTimer::I()->SetGameTimeScale(c.scale);
        // One frame goes by after the change of scale before the position is read, so the measured
        // frame runs wholly at the new scale: 5 units times 1, 2 or 0.
        level.Step();
        const float before = cabin->position().x;
        level.Step();
        EXPECT_NEAR(cabin->position().x - before, c.step, 1e-3) << c.scale;
    }
    // The last case leaves the scale at 0, so the game clock is set running again before the test
    // ends.
    AppTimer::I()->SetGameTimeScale(1.0f);
}

}  // namespace
}  // namespace game
