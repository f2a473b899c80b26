// The unique quests of the levels: the ones a few jobs finish, with what they pay and count;
// the chains that pass a stage from one object to another (chests, the lab, q9 and q16, the
// valves of q22 and the q23, q24 and q17 that follow); the timed routines, which run on the
// engine clock and end with their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Hall.h"
#include "game/objects/QuestObject.h"
#include "game/objects/QuestTestSupport.h"
#include "game/objects/StagedObjects.h"
#include "game/presentation/ModelAnimator.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "toolkit/Sprite.h"

namespace {

using game::ActionType;
using game::QuestObject;
using OT = game::ObjectType;
using R = game::ResourceType;
using S = QuestObject::State;

using UniqueQuestTest = quests_test::QuestTest;

// Reports one upgrade job as finished straight to the objects manager. No unit walks or works and
// no engine time passes, so whatever stage change the job brings at once can be checked on the
// next line, while routines still need StepSeconds.
void Job(QuestObject* quest) {
    game::ObjectsManager::I()->HandleWorkFinished(quest, ActionType::Act_Obj_Upgrade);
}

// One row of the table below. Res_Food in pays and nullptr in sprite are markers that switch off
// the matching check, so a quest that really paid food could not be described here.
struct Finish {
    const char* name;
    OT type;
    int jobs;     // finished jobs that complete it
    int info1;    // its first level parameter
    double wait;  // seconds its routines take after the last job
    R pays;       // what a routine pays into the stock (Res_Food: nothing)
    int task;     // the goal kind that counts it
    int counted;  // how often that goal counts it in all
    const char* sprite;
};

// The three q11 rows sit just inside the edges of its bands: 999 and -999 pay the first item, 1999
// the second. The neighbouring values 2000 and -1000 have their own test further down. A new row
// needs the wait of its longest routine, because the checks run once, after that time.
const std::vector<Finish> kFinishes = {
    {"Q4CountsOnceAndStaysOpen", OT::Obj_uniqobjquest_q4, 1, 0, 0.0, R::Res_Food, 299, 1, nullptr},
    {"Q5", OT::Obj_uniqobjquest_q5, 1, 0, 0.0, R::Res_Food, 300, 1, nullptr},
    {"Q11PaysTheFirstItemForALowNumber", OT::Obj_uniqobjquest_q11, 1, 999, 4.0, R::Res_inv_it43,
     329, 2, "uniqobjquest_q11_stage_4_2"},
    {"Q11PaysTheSecondItemForANumberInTheThousands", OT::Obj_uniqobjquest_q11, 1, 1999, 4.0,
     R::Res_inv_it45, 329, 2, "uniqobjquest_q11_stage_4_2"},
    {"Q11PaysTheFirstItemForANegativeNumber", OT::Obj_uniqobjquest_q11, 1, -999, 4.0,
     R::Res_inv_it43, 329, 2, "uniqobjquest_q11_stage_4_2"},
    {"Q12", OT::Obj_uniqobjquest_q12, 3, 0, 3.5, R::Res_Food, 330, 1, nullptr},
    {"Q13", OT::Obj_uniqobjquest_q13, 1, 0, 0.0, R::Res_Food, 331, 1, nullptr},
    {"Q14", OT::Obj_uniqobjquest_q14, 1, 0, 0.0, R::Res_Food, 332, 1, nullptr},
    {"Q15", OT::Obj_uniqobjquest_q15, 1, 0, 0.0, R::Res_Food, 333, 1, "uniqobjquest_q15_stage_5"},
    {"Q17OnALevelWithoutQ24", OT::Obj_uniqobjquest_q17, 1, 0, 1.4, R::Res_Food, 335, 2, nullptr},
    {"Q18", OT::Obj_uniqobjquest_q18, 1, 0, 0.0, R::Res_Food, 336, 1, "uniqobjquest_q18_stage_2"},
    {"Q20", OT::Obj_uniqobjquest_q20, 1, 0, 3.4, R::Res_inv_it46, 338, 1, nullptr},
    {"Q25", OT::Obj_uniqobjquest_q25, 4, 0, 0.0, R::Res_Food, 345, 2, nullptr},
};

class UniqueQuestFinishTest : public quests_test::QuestTest,
                              public ::testing::WithParamInterface<Finish> {};

// Makes the quest of the row, finishes its jobs one after another, lets its routines run out and
// then looks at the state, the goal, the stock and the sprite together.
TEST_P(UniqueQuestFinishTest, ItsJobsFinishItWithItsPayoutAndItsGoal) {
    const Finish& f = GetParam();
    // The goal asks for 5, above the largest count in the table, 2, which leaves room for a
    // surplus count to show up as a wrong number.
    Tasks({{f.task, 5}});
    QuestObject* quest = Quest(f.type, 2, f.info1);
    for (int job = 0; job < f.jobs; ++job) {
        // Asked before each job, so a quest that closes too early fails at that job: q25 has to
        // offer the upgrade four times and q12 three times.
        EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(quest, false),
                  ActionType::Act_Obj_Upgrade)
            << "job " << job;
        Job(quest);
    }
    // The extra 0.1 s carries the clock past the exact end of the routine, for example to 4.1 s
    // for q11. Rows with a wait of 0 still get 0.1 s of frames.
    engine.StepSeconds(f.wait + 0.1);
    // q4 counts for its goal but stays open, so the checks for the last stage and for no further
    // action are left out for it.
    const bool neverComplete = f.type == OT::Obj_uniqobjquest_q4;
    EXPECT_EQ(quest->IsComplited(), !neverComplete);
    if (!neverComplete) EXPECT_EQ(quest->state, S::stage5);
    EXPECT_EQ(TaskCount(), f.counted);
    // Exactly 1 is expected, so a routine that paid twice would fail here as well as one that did
    // not pay.
    if (f.pays != R::Res_Food) EXPECT_EQ(Stock()[f.pays], 1);
    if (f.sprite) EXPECT_EQ(quest->spriteName, f.sprite);
    if (!neverComplete) {
        EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(quest, false),
                  ActionType::Act_None);
    }
}

// Makes one test per row and names it after the row. GoogleTest takes only letters, digits and
// underscores in such names and wants them unique, which is why the names in the table have no
// spaces.
INSTANTIATE_TEST_SUITE_P(Quests, UniqueQuestFinishTest, ::testing::ValuesIn(kFinishes),
                         [](const auto& info) { return std::string(info.param.name); });

// 2000 and -1000 are each one step beyond the last numbers that pay, 1999 and -999.
TEST_F(UniqueQuestTest, Q11PaysNothingForANumberOutsideItsTwoBands) {
    for (int info1 : {2000, -1000}) {
        QuestObject* quest = Quest(OT::Obj_uniqobjquest_q11, 2, info1);
        Job(quest);
    }
    // Both jobs were finished without time passing, so this single stretch of 4.1 s covers the
    // routines of both quests.
    engine.StepSeconds(4.1);
    EXPECT_EQ(Stock()[R::Res_inv_it43], 0);
    EXPECT_EQ(Stock()[R::Res_inv_it45], 0);
}

// The looks are checked at 0.25 s, 3.5 s and 3.7 s after the job. The item must arrive between the
// last two, together with the final sprite. Eighteen even looks in that time are about 0.2 s each,
// so a changed blink length or number moves the payout out of the window.
TEST_F(UniqueQuestTest, Q11BlinksEighteenTimesAndPaysWithTheLastLook) {
    QuestObject* quest = Quest(OT::Obj_uniqobjquest_q11, 2, 0);
    Job(quest);
    engine.StepSeconds(0.25);
    EXPECT_EQ(quest->spriteName, "uniqobjquest_q11_stage_4_1");
    engine.StepSeconds(3.25);
    EXPECT_EQ(Stock()[R::Res_inv_it43], 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(quest->spriteName, "uniqobjquest_q11_stage_4_2");
    EXPECT_EQ(Stock()[R::Res_inv_it43], 1);
}

TEST_F(UniqueQuestTest, TheJobRewardsOfTheQuestsThatPayThroughTheirUnits) {
    struct Case {
        OT type;
        int level;
        R slot;
    };
    // q8 stands here twice because its slot depends on the level: it36 on level 24 and it68 on
    // level 3.
    for (const Case& c : {Case{OT::Obj_uniqobjquest_q5, 3, R::Res_inv_it47},
                          Case{OT::Obj_uniqobjquest_q8, 24, R::Res_inv_it36},
                          Case{OT::Obj_uniqobjquest_q8, 3, R::Res_inv_it68},
                          Case{OT::Obj_uniqobjquest_q13, 3, R::Res_inv_it49},
                          Case{OT::Obj_uniqobjquest_q15, 3, R::Res_inv_it53}}) {
        // The level has to be set before the quest is made and its reward is asked for, otherwise
        // the q8 rows would be answered for the level of the row before.
        game::Player::I().SetCurrentLevel(c.level);
        QuestObject* quest = Quest(c.type, 2, 0, 0, 1);
        // This looks the reward up without finishing a job, so the stock plays no part in the
        // test.
        EXPECT_EQ(
            game::GameLogicManager::I()->GetReward(ActionType::Act_Obj_Upgrade, quest)[c.slot], 1)
            << static_cast<int>(c.type) << " on level " << c.level;
    }
}

// The first job starts a routine in which the smith works. When it ends, the quest raises the
// selection event once more by itself, and two further jobs then complete it.
TEST_F(UniqueQuestTest, TheSmithWorksOnceTheHornIsBlownAndSelectsTheQuestAgain) {
    QuestObject* smithy = Quest(OT::Obj_uniqobjquest_q1);
    int selections = 0;
    // The comparison adds 1 for a selection of this quest and 0 for another object or for none.
    game::GameLogicManager::I()->event_selectedObjectChanged.Add(
        [&](game::BaseObject* obj) { selections += obj == smithy; });
    Job(smithy);
    ASSERT_EQ(smithy->state, S::stage2);
    EXPECT_FALSE(Shown(smithy, 4));
    // The figure is found by its place among the children, as is child 4 above, so reordering the
    // children of the object breaks these checks.
    auto* smith =
        smithy->transform()->GetChild(5)->gameObject()->GetComponent<game::ModelAnimator>();
    EXPECT_TRUE(smith->GetBool("IsWorked"));
    // The smith is still busy 4.1 s after the job and done by 4.3 s. The selection must come in
    // that same window and not before it.
    engine.StepSeconds(4.1);
    EXPECT_FALSE(smith->GetBool("IsWorkedDone"));
    EXPECT_EQ(selections, 0);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(smith->GetBool("IsWorkedDone"));
    EXPECT_EQ(selections, 1);
    Job(smithy);
    Job(smithy);
    EXPECT_TRUE(smithy->IsComplited());
    // A finished quest switches off each of its colliders, so that it no longer takes touches.
    for (const engine::Collider2D* c : smithy->GetComponents<engine::Collider2D>()) {
        EXPECT_FALSE(c->enabled());
    }
}

// The job changes the object type itself. That is why an action is still offered in stage5, where
// the finished quests in the table offer none: the manager now answers for an obstacle to be
// removed.
TEST_F(UniqueQuestTest, Q2BecomesAnItemPickupAfterItsJob) {
    QuestObject* raccoons = Quest(OT::Obj_uniqobjquest_q2);
    Job(raccoons);
    EXPECT_EQ(raccoons->GetObjectType(), OT::Obst_inv_it5);
    EXPECT_EQ(raccoons->state, S::stage5);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(raccoons, false),
              ActionType::Act_Obst_Remove);
}

TEST_F(UniqueQuestTest, Q3TakesNoJobsAndTheCubsArrivalClosesIt) {
    QuestObject* mother = Quest(OT::Obj_uniqobjquest_q3);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(mother, false), ActionType::Act_None);
    EXPECT_TRUE(game::PathPoint::BlocksPath(*mother));
    // Stepped by hand here, since the quest offers no job. Four steps bring a fresh quest to
    // stage5, and with that the path is free.
    for (int i = 0; i < 4; ++i) mother->SetNextState();
    EXPECT_EQ(mother->state, S::stage5);
    EXPECT_FALSE(game::PathPoint::BlocksPath(*mother));
    for (const engine::Collider2D* c : mother->GetComponents<engine::Collider2D>()) {
        EXPECT_FALSE(c->enabled());
    }
}

TEST_F(UniqueQuestTest, Q3ShowsItselfWithinTwelveSeconds) {
    QuestObject* mother = Quest(OT::Obj_uniqobjquest_q3);
    auto* figure =
        mother->transform()->GetChild(1)->gameObject()->GetComponent<game::ModelAnimator>();
    // This is only an upper limit: the flag has to be up by 12.1 s, and the test does not care
    // when it was raised before that.
    engine.StepSeconds(12.1);
    EXPECT_TRUE(figure->GetBool("Show"));
}

TEST_F(UniqueQuestTest, Q7OpensTheCubsCageAndIsDone) {
    int opened = 0;
    // The event is static and outlives this test, while the handler writes to a local variable by
    // reference.
    QuestObject::event_cageOpened.Add([&](QuestObject*) { ++opened; });
    QuestObject* cage = Quest(OT::Obj_uniqobjquest_q7);
    // The sprite of the quest object is almost transparent. The picture that changes when the cage
    // opens belongs to child 1.
    EXPECT_FLOAT_EQ(cage->GetComponent<toolkit::Sprite>()->color().a, 0.07f);
    Job(cage);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(cage->state, S::stage5);
    EXPECT_EQ(
        cage->transform()->GetChild(1)->gameObject()->GetComponent<toolkit::Sprite>()->spriteName(),
        "a_cage_without_a_sorceress");
    // Removes the handler before the counter it refers to goes out of scope. Without this, a cage
    // opened in a later test would write through a dangling reference.
    QuestObject::event_cageOpened = {};
}

// The gate offers no job at all. Emptying the chest is what moves it, straight to its last stage.
TEST_F(UniqueQuestTest, AMechanismChestRepairsQ6AndFinishesIt) {
    Tasks({{301, 1}});
    QuestObject* gate = Quest(OT::Obj_uniqobjquest_q6);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(gate, false), ActionType::Act_None);
    auto* mechanism = Make<game::ChestProduct>(OT::Obj_chest08_mechanism, 3, 0, 1010);
    mechanism->SetState(game::ChestProduct::State::empty);
    // The gate is looked at after 0.2 s and not at once, so its reaction may take a few frames.
    engine.StepSeconds(0.2);
    EXPECT_EQ(gate->state, S::stage5);
    EXPECT_TRUE(gate->IsComplited());
    EXPECT_EQ(TaskCount(), 1);
}

TEST_F(UniqueQuestTest, AFountainWithoutItsPipeIsRepairedAtOnceAndBecomesAPondChest) {
    game::Player::I().SetCurrentLevel(12);
    QuestObject* fountain = Quest(OT::Obj_uniqobjquest_q8, 2, 0, 1010, 2000);
    EXPECT_EQ(fountain->state, S::stage2);
    EXPECT_EQ(fountain->spriteName, "fountain_02");
    // The chest sits on the same game object as the quest. The chest is enabled at once, while the
    // quest component has to be off after 2.4 s, which leaves the chest in charge of the object.
    auto* chest = fountain->GetComponent<game::ChestProduct>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->enabled());
    EXPECT_EQ(chest->GetObjectType(), OT::Obj_chest013_pond);
    engine.StepSeconds(2.4);
    EXPECT_FALSE(fountain->enabled());
}

TEST_F(UniqueQuestTest, OnLevel24APipeRepairsTheFountainWhichPaysItsItem) {
    game::Player::I().SetCurrentLevel(24);
    Tasks({{303, 1}});
    QuestObject* fountain = Quest(OT::Obj_uniqobjquest_q8, 2, 0, 1010, 1000);
    EXPECT_EQ(fountain->state, S::stage1);
    // The fountain is made first and waits in stage1. The pipe chest then finishes it when
    // emptied, with no job on the fountain. The item goes into the stock here, in the same slot
    // that GetReward names for q8 on this level.
    auto* pipe = Make<game::ChestProduct>(OT::Obj_chest09_pipe, 3, 0, 1010);
    pipe->SetState(game::ChestProduct::State::empty);
    engine.StepSeconds(0.2);
    EXPECT_EQ(fountain->state, S::stage5);
    EXPECT_EQ(Stock()[R::Res_inv_it36], 1);
    EXPECT_EQ(TaskCount(), 1);
}

TEST_F(UniqueQuestTest, AnAlchemyLabPutsQ19OnItsWayToThePotion) {
    Tasks({{337, 1}});
    QuestObject* alembic = Quest(OT::Obj_uniqobjquest_q19);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(alembic, false),
              ActionType::Act_None);
    // Making the lab is enough. No time is stepped before the next check, so the quest must
    // already have moved on when the lab is there.
    Make<game::Hall>(OT::Obj_AlchemyLab, 3, 0, 0, 0);
    EXPECT_EQ(alembic->state, S::stage2);
    EXPECT_EQ(alembic->spriteName, "uniqobjquest_q19_stage_1");
    Job(alembic);
    EXPECT_EQ(alembic->state, S::stage3);
    EXPECT_EQ(alembic->spriteName, "alembic");
    // The potion is due between 3.7 s and 3.9 s after the job, and stage3 has to hold until then.
    engine.StepSeconds(3.7);
    EXPECT_EQ(alembic->state, S::stage3);
    engine.StepSeconds(0.2);
    EXPECT_EQ(alembic->state, S::stage5);
    EXPECT_EQ(Stock()[R::Res_inv_it58], 1);
    EXPECT_GE(TaskCount(), 1);
}

// q9 in its second stage advances the q16 that waits for it; a finished q16 finishes q9.
TEST_F(UniqueQuestTest, Q9AndQ16FinishEachOther) {
    // The order gives the slots: 334 is slot 0, which TaskCount(0) reads at the end, and 304 is
    // slot 1.
    Tasks({{334, 1}, {304, 1}});
    QuestObject* wheel = Quest(OT::Obj_uniqobjquest_q16, 2);
    QuestObject* pump = Quest(OT::Obj_uniqobjquest_q9, 3);
    // The first job takes the wheel to stage2, where it offers nothing more until the pump moves
    // it on.
    Job(wheel);
    ASSERT_EQ(wheel->state, S::stage2);
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(wheel, false), ActionType::Act_None);
    // One job on the pump moves both objects: the pump to stage2 and the wheel from stage2 to
    // stage3. Only then can the wheel take its second job.
    Job(pump);
    EXPECT_EQ(pump->state, S::stage2);
    EXPECT_EQ(wheel->state, S::stage3);
    Job(wheel);
    ASSERT_EQ(wheel->state, S::stage4);
    engine.StepSeconds(4.0);
    EXPECT_EQ(wheel->state, S::stage5);
    EXPECT_TRUE(Shown(wheel, 4));
    EXPECT_EQ(pump->state, S::stage5);
    engine.StepSeconds(3.5);
    EXPECT_EQ(TaskCount(0), 1);  // q9's routine counts the q16 goal
}

// A q16 once finished runs its last stage's work once: a pump put on the level later is not
// sent on by it.
TEST_F(UniqueQuestTest, AFinishedQ16RunsItsLastStageOnce) {
    QuestObject* wheel = Quest(OT::Obj_uniqobjquest_q16, 2);
    // Set by hand in place of a pump. With no q9 on the level, two jobs and 4 s now take the wheel
    // through to stage5.
    wheel->IsMechRestore = true;
    Job(wheel);
    Job(wheel);
    engine.StepSeconds(4.0);
    ASSERT_EQ(wheel->state, S::stage5);
    QuestObject* late = Quest(OT::Obj_uniqobjquest_q9, 3);
    // A long stretch on purpose: if the wheel repeated its last stage's work on any frame in these
    // 20 s, the pump would leave stage1.
    engine.StepSeconds(20.0);
    EXPECT_EQ(late->state, S::stage1);
}

TEST_F(UniqueQuestTest, ThreeValvesOpenQ22WhichSetsOffQ23Q24AndQ17) {
    Tasks({{342, 1}, {343, 1}, {344, 1}, {335, 1}});
    QuestObject* boiler = Quest(OT::Obj_uniqobjquest_q22, 2);
    QuestObject* press = Quest(OT::Obj_uniqobjquest_q23, 3);
    QuestObject* tower = Quest(OT::Obj_uniqobjquest_q24, 4);
    QuestObject* gate = Quest(OT::Obj_uniqobjquest_q17, 5);
    // With a q24 on the level the gate waits in its third stage.
    EXPECT_EQ(gate->state, S::stage3);
    game::GameLogicManager* logic = game::GameLogicManager::I();
    EXPECT_EQ(logic->GetAvailableAction(press, false), ActionType::Act_None);
    EXPECT_EQ(logic->GetAvailableAction(tower, false), ActionType::Act_None);
    EXPECT_EQ(logic->GetAvailableAction(gate, false), ActionType::Act_None);
    // The count goes 1 here, then 2 and 3 after the two jobs. The boiler must hold at stage3 with
    // two valves and open with the third.
    boiler->AddValve();  // a valve turned before its third stage still counts
    Job(boiler);
    Job(boiler);
    EXPECT_EQ(boiler->state, S::stage3);
    EXPECT_EQ(logic->GetAvailableAction(boiler, false), ActionType::Act_None);
    boiler->AddValve();
    EXPECT_EQ(boiler->state, S::stage3);
    boiler->AddValve();
    ASSERT_EQ(boiler->state, S::stage4);
    EXPECT_FALSE(boiler->tradePanel->transform()->GetChild(5)->gameObject()->activeSelf());
    // The third valve opens the boiler and sends the press to stage2 within the same call, with no
    // time stepped in between.
    EXPECT_EQ(press->state, S::stage2);
    EXPECT_EQ(logic->GetAvailableAction(press, false), ActionType::Act_Obj_Upgrade);
    // One job on the press closes the whole chain at once: press, boiler, tower and gate all stand
    // in stage5 before the clock moves.
    Job(press);
    EXPECT_EQ(press->state, S::stage5);
    EXPECT_EQ(boiler->state, S::stage5);
    EXPECT_EQ(tower->state, S::stage5);
    EXPECT_EQ(gate->state, S::stage5);
    engine.StepSeconds(1.4);
    // The goals may be counted more than once, so this asks for at least 1. The table above, for
    // instance, has q17 count twice.
    for (int slot = 0; slot < 4; ++slot) EXPECT_GE(TaskCount(slot), 1) << slot;
}

TEST_F(UniqueQuestTest, PipeChestsTurnTheValvesOfQ22) {
    QuestObject* boiler = Quest(OT::Obj_uniqobjquest_q22, 2);
    Job(boiler);
    Job(boiler);
    // Three chests on points 3, 4 and 5 stand for three valves. Each is emptied and given 0.2 s
    // before the next one is made.
    for (int point = 3; point <= 5; ++point) {
        auto* pipe = Make<game::ChestProduct>(OT::Obj_chest09_pipe, point, 0, 1010);
        pipe->SetState(game::ChestProduct::State::empty);
        engine.StepSeconds(0.2);
    }
    EXPECT_EQ(boiler->countValve, 3);
    // Without a q23 to set off it waits there.
    EXPECT_EQ(boiler->state, S::stage4);
}

// With one item held, finishing takes it. With none held the amount has to stay at 0 and not fall
// to -1.
TEST_F(UniqueQuestTest, TheLastQ10ToFinishTakesTheSeedItemOnlyWhenOneIsHeld) {
    for (int held : {1, 0}) {
        SCOPED_TRACE(held);
        Stock().Setinv_it23(held);
        QuestObject* first = Quest(OT::Obj_uniqobjquest_q10, 2);
        // Being the last active q10, the quest does not stop in stage3 but goes through to stage5
        // in this call.
        first->SetState(S::stage3);
        EXPECT_EQ(first->state, S::stage5);
        EXPECT_EQ(Stock().inv_it23(), 0);
        // Takes this quest out of play so that the one made in the next round is again the last to
        // finish.
        first->gameObject()->SetActive(false);
    }
}

// A routine lives no longer than its object: q20 taken off the level before its payout pays
// nothing.
TEST_F(UniqueQuestTest, ARoutineEndsWithItsObject) {
    QuestObject* chest = Quest(OT::Obj_uniqobjquest_q20);
    Job(chest);
    engine.StepSeconds(1.0);
    // Destroyed 1 s into a routine that takes up to 3.4 s in the table. The 3 s that follow reach
    // 4 s, past the time the payout would have come.
    engine::Destroy(chest->gameObject());
    engine.StepSeconds(3.0);
    EXPECT_EQ(Stock()[R::Res_inv_it46], 0);
}

TEST_F(UniqueQuestTest, LongPressShowsTheQuestsOwnPanelWhileItWaits) {
    struct Case {
        OT type;
        S state;
        bool own;
    };
    for (const Case& c : {Case{OT::Obj_uniqobjquest_q6, S::stage1, true},
                          Case{OT::Obj_uniqobjquest_q16, S::stage2, true},
                          Case{OT::Obj_uniqobjquest_q22, S::stage3, true},
                          Case{OT::Obj_uniqobjquest_q22, S::stage2, false}}) {
        QuestObject* quest = Quest(c.type);
        // Writes the field directly instead of calling SetState, so the work that goes with
        // entering the stage does not run and only the choice of panel is tested.
        quest->state = c.state;
        quest->isNeedShowInfo = true;
        engine.StepSeconds(0.8);
        EXPECT_EQ(quest->tradePanel->activeSelf(), c.own) << static_cast<int>(c.type);
        // Ending the request has to hide the panel within 0.1 s. For the q22 row in stage2 it was
        // never shown, and it must stay hidden.
        quest->isNeedShowInfo = false;
        engine.StepSeconds(0.1);
        EXPECT_FALSE(quest->tradePanel->activeSelf());
    }
}

}  // namespace
