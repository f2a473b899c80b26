// Routines on each clock, their stops, and delayed calls.
#include <gtest/gtest.h>

#include <memory>

#include "EngineTestSupport.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"

namespace {

using engine::GameObject;
using engine::Routine;
using enginetest::EngineTest;

// Counts how far each routine got; resumes are stamped with the frame they happened in.
class Runner : public engine::Behaviour {
public:
    std::vector<std::string> steps;

    // Before the first Step the frame count is 0, so a mark made straight from StartRoutine reads
    // "begin@0".
    void Mark(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
    }

    Routine Frames() {
        Mark("begin");
        co_await engine::NextFrame();
        Mark("next");
        co_await engine::NextFrame();
        Mark("again");
    }
    // Marks nothing before the wait, so empty steps mean that the wait is still running.
    Routine Seconds(float s) {
        co_await engine::WaitSeconds(s);
        Mark("seconds");
    }
    Routine RealSeconds(float s) {
        co_await engine::WaitRealSeconds(s);
        Mark("real");
    }
    // Takes the flag as a shared pointer by value, so the routine holds its own share while the
    // test changes the value from outside.
    Routine Until(std::shared_ptr<bool> flag) {
        auto ready = [flag] { return *flag; };
        co_await engine::WaitUntil(ready);
        Mark("until");
    }
    Routine Fixed() {
        co_await engine::WaitFixedStep();
        Mark("fixed");
    }
    Routine EndOfFrames() {
        co_await engine::EndOfFrame();
        Mark("end");
        co_await engine::EndOfFrame();
        Mark("end");
    }
    Routine Inner() {
        Mark("inner");
        co_await engine::NextFrame();
        Mark("inner done");
    }
    Routine Outer() {
        Mark("outer");
        co_await Inner();
        Mark("outer done");
    }
    Routine Forever() {
        auto guard = std::make_shared<int>(1);
        // The guard itself lives only in the routine's frame, so this weak pointer expires exactly
        // when that frame is freed. Each new Forever overwrites it.
        alive = guard;
        while (true) {
            co_await engine::NextFrame();
            Mark("tick");
        }
    }
    // Works for a shared pointer to a type with IsDone, such as Request below.
    template <class R>
    Routine Await(std::shared_ptr<R> request) {
        co_await request;
        Mark("request");
    }
    // Adds a line without a frame number, and only once a test has set the text, so it shows where
    // LateUpdate falls between routine steps.
    void LateUpdate() override {
        if (!late.empty()) steps.push_back(late);
    }

    std::weak_ptr<int> alive;  // expires once the Forever routine's frame is gone
    std::string late;
};

struct Request {
    bool done = false;
    bool IsDone() const { return done; }
};

class RoutineTest : public EngineTest {
protected:
    // Initialized after the EngineTest base has been built, so the engine is there before Create
    // is called.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, ARoutineRunsAtOnceAndThenOncePerFrameAfterUpdate) {
    runner->StartRoutine(runner->Frames());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin@0"}));
    runner->late = "late";
    app.Step(3);
    // The resumed step comes before "late" in the same frame. Once the routine has ended, only
    // LateUpdate adds lines.
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"begin@0", "next@1", "late", "again@2", "late", "late"}));
}

TEST_F(RoutineTest, WaitsOnEngineSecondsRealSecondsAndFixedSteps) {
    // Frames of 0.5 s are cut to a third of a second of engine time, but not of real time.
    app.backend.SetFrameTime(0.5);
    runner->StartRoutine(runner->Seconds(1.0f));
    runner->StartRoutine(runner->RealSeconds(1.0f));
    runner->StartRoutine(runner->Fixed());
    app.Step(2);
    // Two frames make 2 * 0.5 = 1.0 real second but only 2/3 of an engine second, so the engine
    // wait needs a third frame.
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"fixed@1", "real@2"}));
    app.Step();
    EXPECT_EQ(runner->steps.back(), "seconds@3");
    EXPECT_NEAR(engine::Time::time(), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 1.5f, 1e-5f);
}

TEST_F(RoutineTest, SecondsAddUpDespiteRounding) {
    runner->StartRoutine(runner->Seconds(1.0f));
    // 0.1 has no exact binary form, so ten frames may not sum to exactly 1. The wait must neither
    // end on the ninth frame nor slip to the eleventh.
    app.Step(9);
    EXPECT_TRUE(runner->steps.empty());
    app.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"seconds@10"}));
}

TEST_F(RoutineTest, ZeroSecondsWaitUntilTheNextFrame) {
    runner->StartRoutine(runner->Seconds(0.0f));
    EXPECT_TRUE(runner->steps.empty());
    app.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"seconds@1"}));
}

TEST_F(RoutineTest, WaitUntilAsksOncePerFrame) {
    auto flag = std::make_shared<bool>(true);
    runner->StartRoutine(runner->Until(flag));
    EXPECT_TRUE(runner->steps.empty());  // not in the frame it began, even if already true
    *flag = false;
    // The flag is down again before the first question is asked, so frames 1 and 2 see false and
    // the routine resumes on frame 3.
    app.Step(2);
    EXPECT_TRUE(runner->steps.empty());
    *flag = true;
    app.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"until@3"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    runner->late = "late";
    // Moves to frame 1 before the routine starts, which makes its two resumes fall on frames 2 and
    // 3. A second wait goes to the next frame's end, not the same one.
    app.Step();
    runner->steps.clear();
    runner->StartRoutine(runner->EndOfFrames());
    app.Step(2);
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"late", "end@2", "late", "end@3"}));
}

TEST_F(RoutineTest, AwaitingARequestResumesOnceItIsDone) {
    auto request = std::make_shared<Request>();
    runner->StartRoutine(runner->Await(request));
    app.Step(3);
    EXPECT_TRUE(runner->steps.empty());
    request->done = true;
    app.Step();
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"request@4"}));
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInsideAndResumesWhenItEnds) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->steps, (std::vector<std::string>{"outer@0", "inner@0"}));
    app.Step();
    // The outer routine goes on in the frame in which the inner one ends, losing no extra frame.
    EXPECT_EQ(runner->steps,
              (std::vector<std::string>{"outer@0", "inner@0", "inner done@1", "outer done@1"}));
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutineAndReleasesItsFrame) {
    auto first = runner->StartRoutine(runner->Forever());
    // Copied now, because starting the second routine replaces runner->alive.
    std::weak_ptr<int> firstAlive = runner->alive;
    auto second = runner->StartRoutine(runner->Forever());
    app.Step();
    EXPECT_EQ(runner->steps.size(), 2u);
    EXPECT_TRUE(runner->IsRoutineRunning(first));
    runner->StopRoutine(first);
    EXPECT_FALSE(runner->IsRoutineRunning(first));
    // The routine's frame is freed inside StopRoutine, without waiting for a Step.
    EXPECT_TRUE(firstAlive.expired());
    app.Step();
    // Two ticks from the first frame plus one from the surviving routine.
    EXPECT_EQ(runner->steps.size(), 3u);
    runner->StopAllRoutines();
    app.Step();
    EXPECT_EQ(runner->steps.size(), 3u);
    EXPECT_FALSE(runner->IsRoutineRunning(second));
    EXPECT_TRUE(runner->alive.expired());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingTheBehaviourDoesNot) {
    runner->StartRoutine(runner->Forever());
    runner->SetEnabled(false);
    app.Step();
    EXPECT_EQ(runner->steps.size(), 1u);
    runner->gameObject()->SetActive(false);
    EXPECT_TRUE(runner->alive.expired());
    runner->gameObject()->SetActive(true);
    app.Step();
    EXPECT_EQ(runner->steps.size(), 1u);  // not resumed by reactivation
}

TEST_F(RoutineTest, DestroyStopsRoutinesOfTheObjectAndItsChildren) {
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(runner->transform());
    Runner* inner = child->AddComponent<Runner>();
    inner->StartRoutine(inner->Forever());
    runner->StartRoutine(runner->Forever());
    // Keeps the child's behaviour readable after the destroy, so its steps and weak pointer can be
    // checked.
    auto kept = engine::Keep(inner);
    engine::Destroy(runner->gameObject());
    app.Step();
    EXPECT_TRUE(kept->alive.expired());
    EXPECT_EQ(kept->steps.size(), 1u);  // the frame of the destroy still ran it
}

class SelfStopper : public engine::Behaviour {
public:
    int after = 0;
    Routine Stop() {
        co_await engine::NextFrame();
        // Called from inside the running routine, whose frame cannot be freed while its own code
        // is still executing.
        engine::DestroyImmediate(gameObject());
        ++after;  // runs on to the next wait, then the frame is released
        co_await engine::NextFrame();
        ++after;
    }
};

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    auto kept = engine::Keep(s);
    s->StartRoutine(s->Stop());
    // Three frames would bring the counter to 2 if the second wait ever resumed.
    app.Step(3);
    EXPECT_EQ(kept->after, 1);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartRoutines) {
    runner->gameObject()->SetActive(false);
    engine::LogCapture log;
    // Frames() is called here yet adds no "begin": a routine's body does not run until
    // StartRoutine accepts it, and a refusal gives an empty handle.
    auto handle = runner->StartRoutine(runner->Frames());
    EXPECT_FALSE(handle);
    EXPECT_TRUE(runner->steps.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "inactive"), 1);
}

TEST_F(RoutineTest, InvokeRunsOnEngineTimeAndCanBeCancelled) {
    int a = 0, b = 0, c = 0;
    // At 0.1 s a frame, 0.25 s is reached on the third frame. The later Step(5) shows that the
    // call does not repeat.
    runner->Invoke(0.25f, [&] { ++a; });
    const auto id = runner->Invoke(0.25f, [&] { ++b; });
    runner->Invoke(0.0f, [&] { ++c; });
    runner->CancelInvoke(id);
    app.Step();
    EXPECT_EQ(c, 1);  // zero seconds: the next frame
    app.Step(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    app.Step(5);
    EXPECT_EQ(a, 1);

    runner->Invoke(0.1f, [&] { ++a; });
    runner->Invoke(0.1f, [&] { ++a; });
    // Without an id it drops all of this behaviour's pending calls.
    runner->CancelInvoke();
    app.Step(2);
    EXPECT_EQ(a, 1);
}

TEST_F(RoutineTest, InvokeKeepsRunningWhileInactiveButNeverAfterDestroy) {
    int calls = 0;
    runner->Invoke(0.1f, [&] { ++calls; });
    // Unlike a routine, a delayed call survives deactivation; only destroying the object cancels
    // it.
    runner->gameObject()->SetActive(false);
    app.Step();
    EXPECT_EQ(calls, 1);
    runner->Invoke(0.1f, [&] { ++calls; });
    engine::DestroyImmediate(runner->gameObject());
    app.Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AnInvokedCallMayInvokeAgain) {
    int calls = 0;
    // The lambda captures this variable by reference to schedule itself again, so the variable
    // must outlive the pending calls.
    std::function<void()> again = [&] {
        if (++calls < 3) runner->Invoke(0.1f, again);
    };
    runner->Invoke(0.1f, again);
    // Leaves time for more than three calls, so a count of 3 shows that the chain ended by itself.
    app.Step(5);
    EXPECT_EQ(calls, 3);
}

}  // namespace
