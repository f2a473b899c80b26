// Deferred actions: clocks, the order of a frame step, removals, and dropped plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/core/Schedule.h"

namespace game {
namespace {

std::vector<std::string> g_ran;

class Target : public engine::Behaviour {
public:
    void Fire() { g_ran.push_back(name() + ".Fire"); }
    void Other() { g_ran.push_back(name() + ".Other"); }
};

class ScheduleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ran.clear();
        engine::SceneManager::Register("Empty", [] {});
        target = engine::GameObject::Create("t")->AddComponent<Target>();
        target->SetName("t");
    }
    static std::function<void()> Note(std::string text) {
        return [text] { g_ran.push_back(text); };
    }
    engine::HeadlessEngine eng{0.1};
    Target* target = nullptr;
};

TEST_F(ScheduleTest, GameTimePlansWaitThroughAPauseAndRealTimePlansDoNot) {
    Schedule::Action(Note("game"), 1.0f, true);
    Schedule::Action(Note("real"), 1.0f, false);
    AppTimer::I()->SetGameTimeScale(0.0f);
    eng.StepSeconds(1.5);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"real"}));

    AppTimer::I()->SetGameTimeScale(1.0f);
    eng.StepSeconds(0.8);
    EXPECT_EQ(g_ran.size(), 1u);
    eng.StepSeconds(0.4);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"real", "game"}));
}

TEST_F(ScheduleTest, ATimeoutOfZeroRunsAtTheNextFrameStepNotDuringTheCall) {
    Schedule::Action(Note("now"), 0.0f, true);
    EXPECT_TRUE(g_ran.empty());
    eng.Step();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"now"}));
    eng.Step(3);
    EXPECT_EQ(g_ran.size(), 1u);
}

TEST_F(ScheduleTest, OneRemovalCancelsEveryPlanOfTheSameObjectAndFunction) {
    Target* other = engine::GameObject::Create("u")->AddComponent<Target>();
    other->SetName("u");
    Schedule::Action(target, &Target::Fire, 0.5f, true);
    Schedule::Action(target, &Target::Fire, 1.0f, true);
    Schedule::Action(target, &Target::Other, 1.0f, true);
    Schedule::Action(other, &Target::Fire, 1.0f, true);
    Schedule::RemoveAction(target, &Target::Fire);
    eng.StepSeconds(1.5);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"t.Other", "u.Fire"}));
}

TEST_F(ScheduleTest, ARemovalAppliesAtTheNextStepEvenToAPlanDueThen) {
    Schedule::Action(target, &Target::Fire, 0.0f, true);
    Schedule::RemoveAction(target, &Target::Fire);
    eng.Step(2);
    EXPECT_TRUE(g_ran.empty());

    // The same Action value names a callable for removal.
    const ScheduleHelper::Action act = Note("lambda");
    Schedule::Action(act, 0.0f, true);
    Schedule::Action(Note("kept"), 0.0f, true);
    Schedule::RemoveAction(act);
    eng.Step();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"kept"}));
}

TEST_F(ScheduleTest, PlansDueInOneFrameRunInSchedulingOrderPastARemovedOne) {
    // All fall due within one 0.1 s frame; the list order decides, not the deadlines.
    Schedule::Action(Note("first"), 0.03f, true);
    Schedule::Action(target, &Target::Fire, 0.01f, true);
    Schedule::Action(Note("second"), 0.02f, true);
    Schedule::Action(Note("third"), 0.01f, true);
    Schedule::RemoveAction(target, &Target::Fire);
    eng.Step(3);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(ScheduleTest, APlanAddedByARunningActionIsExaminedInTheSameStep) {
    Schedule::Action(
        [] {
            g_ran.push_back("outer");
            Schedule::Action(Note("inner"), 0.0f, true);
            Schedule::Action(Note("later"), 1.0f, true);
        },
        0.0f, true);
    eng.Step();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ScheduleTest, AConditionPlanRunsWhenItHoldsOrIsDroppedAfterItsDeadline) {
    bool ready = false;
    Schedule::Action(
        Note("held"), [&ready] { return ready; }, 1.0f, true);
    Schedule::Action(
        Note("never"), [] { return false; }, 0.5f, true);
    eng.StepSeconds(0.3);
    EXPECT_TRUE(g_ran.empty());
    ready = true;
    eng.Step();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"held"}));

    // The condition is not asked once the deadline has passed.
    int asked = 0;
    Schedule::Action(
        Note("late"),
        [&asked] {
            ++asked;
            return false;
        },
        0.2f, true);
    eng.StepSeconds(1.0);
    const int askedByDeadline = asked;
    eng.Step(5);
    EXPECT_EQ(asked, askedByDeadline);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"held"}));
}

TEST_F(ScheduleTest, ActionsOfADestroyedObjectAreDropped) {
    Schedule::Action(target, &Target::Fire, 0.5f, true);
    Schedule::Action(
        target, [] { g_ran.push_back("owned"); }, 0.5f, true);
    Schedule::Action(Note("free"), 0.5f, true);
    engine::Destroy(target->gameObject());
    eng.StepSeconds(1.0);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"free"}));
}

TEST_F(ScheduleTest, PlansVanishWithTheirScene) {
    Schedule::Action(Note("old scene"), 0.5f, true);
    const auto firstId = ScheduleHelper::I()->GetInstanceID();
    engine::SceneManager::LoadScene("Empty");
    eng.StepSeconds(1.0);
    EXPECT_TRUE(g_ran.empty());
    EXPECT_FALSE(ScheduleHelper::Inited());

    Schedule::Action(Note("new scene"), 0.0f, true);
    EXPECT_NE(ScheduleHelper::I()->GetInstanceID(), firstId);
    eng.Step();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"new scene"}));
}

TEST_F(ScheduleTest, ClearingDropsThePlansButKeepsQueuedRemovals) {
    ScheduleHelper* helper = ScheduleHelper::I();
    Schedule::Action(Note("cleared"), 0.0f, true);
    Schedule::RemoveAction(target, &Target::Fire);
    helper->ClearTaskList();
    Schedule::Action(target, &Target::Fire, 0.0f, true);
    eng.Step();
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(ScheduleTest, AnActionMayClearTheListItRunsFrom) {
    Schedule::Action([] { ScheduleHelper::I()->ClearTaskList(); }, 0.0f, true);
    Schedule::Action(Note("cleared"), 0.0f, true);
    eng.Step();
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(ScheduleTest, HaveActionAndRemoveActionNowMatchObjectAndFunction) {
    ScheduleHelper* helper = ScheduleHelper::I();
    helper->ScheduleAction(ScheduleHelper::Action(target, &Target::Fire), 1.0f, true);
    EXPECT_TRUE(helper->HaveAction(ScheduleHelper::Action(target, &Target::Fire)));
    EXPECT_FALSE(helper->HaveAction(ScheduleHelper::Action(target, &Target::Other)));
    helper->RemoveActionNow(ScheduleHelper::Action(target, &Target::Fire));
    EXPECT_FALSE(helper->HaveAction(ScheduleHelper::Action(target, &Target::Fire)));
}

}  // namespace
}  // namespace game
