// Sequences: the time line of steps and callbacks, kill, lost targets, clocks and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tween/Tween.h"

namespace {

using engine::Vector3;
using SequenceTest = tweentest::TweenTest;

// Adds the current frame number to a log entry, so a test checks when something ran as well as in
// what order.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::frameCount());
}

// The reveal pulse of a found item: steps placed by time, the first of them instant, each one
// starting from where the one before it ended.
TEST(SequencePulseTest, ScaleStepsHandOverAtTheirTimes) {
    // Runs at 60 frames a second on its own engine, without the fixture, so that step times such
    // as 0.96 s fall between frames.
    engine::HeadlessEngine app{1.0 / 60.0};
    engine::Transform* image = engine::GameObject::Create("Image")->transform();
    auto s = [](float v) { return Vector3(v, v, 1); };
    // The first two steps share time 0, so insertion order decides: the instant one sets 1.5
    // before the grow reads its start. The later starts are running sums, 0.5 + 0.46 = 0.96 and
    // 0.96 + 0.31 = 1.27, and the last step ends at 1.75.
    tween::Sequence pulse = tween::MakeSequence()
                                .Insert(0.0f, tween::Scale(image, s(1.5f), 0.0f))
                                .Insert(0.0f, tween::Scale(image, s(2.5f), 0.5f))
                                .Insert(0.5f, tween::Scale(image, s(0.5f), 0.46f))
                                .Insert(0.96f, tween::Scale(image, s(1.5f), 0.31f))
                                .Insert(1.27f, tween::Scale(image, s(1.0f), 0.48f));
    EXPECT_FLOAT_EQ(pulse.Duration(), 1.75f);

    struct Check {
        int frame;
        float scale;
    };
    // Frame 45 is 0.75 s, a quarter second into the shrink from 2.5 to 0.5. Frame 58 is about
    // 0.9667 s, so the next step is already 0.0067 s in: it must count from its own start time and
    // from the shrink's exact end, not from the frame that noticed it.
    const Check checks[] = {
        {1, 1.5f + 1.0f / 30.0f},  // the jump to 1.5, then 1/60 s of the grow
        {15, 2.0f},                // halfway up
        {30, 2.5f},                // the grow's end
        {45, 2.5f - 2.0f * 0.25f / 0.46f},
        {58, 0.5f + 1.0f * (58.0f / 60.0f - 0.96f) / 0.31f},  // the shrink ended at 0.96 s
        {105, 1.0f},
    };
    int frame = 0;
    for (const Check& c : checks) {
        // The table holds absolute frame numbers, so the engine is stepped by the difference.
        app.Step(c.frame - frame);
        frame = c.frame;
        EXPECT_NEAR(image->localScale().x, c.scale, 1e-4f) << "frame " << c.frame;
        EXPECT_NEAR(image->localScale().y, c.scale, 1e-4f) << "frame " << c.frame;
        EXPECT_EQ(image->localScale().z, 1.0f);
    }
    // Compared without tolerance: a finished step must leave its exact end value.
    EXPECT_EQ(image->localScale(), s(1.0f));
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(SequenceTest, AppendedStepsIntervalsAndCallbacksRunInTimeOrder) {
    engine::Transform* t = MakeObject();
    tween::Sequence seq = tween::MakeSequence();
    // Callbacks take no time on the line, so the length is 0.5 + 0.5 + 0.5. Callback 1 shares its
    // moment with the end of the first move and runs after that move's own OnComplete.
    seq.Append(tween::Move(t, {2, 0, 0}, 0.5f).OnComplete([&] { log.push_back(At("a")); }))
        .AppendCallback([&] { log.push_back(At("callback 1")); })
        .Append(tween::Move(t, {2, 2, 0}, 0.5f).OnComplete([&] { log.push_back(At("b")); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back(At("callback 2")); })
        .OnComplete([&] { log.push_back(At("sequence")); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    // A frame is 0.25 s, so this is 0.75 s, halfway through the second move. A start read when the
    // tween was built would have been x 0, and x would now be 1.
    app.Step(3);
    EXPECT_EQ(t->position(), Vector3(2, 1, 0));  // b read its start when it began
    app.Step(5);
    EXPECT_EQ(log, (std::vector<std::string>{"a@2", "callback 1@2", "b@4", "callback 2@6",
                                             "sequence@6"}));
}

TEST_F(SequenceTest, AFrameThatPassesSeveralStartTimesRunsThemInTimeThenInsertionOrder) {
    auto mark = [&](const char* what) {
        // An instant tween whose value goes nowhere; its OnComplete is what leaves a trace in the
        // log.
        return tween::Value(0, 1, 0.0f, [](float) {}).OnComplete(Note(what));
    };
    // The steps go in out of order on purpose. They must run by start time, and the two at 0.5 in
    // the order they were inserted.
    tween::Sequence seq = tween::MakeSequence();
    seq.Insert(1.0f, mark("at 1"))
        .Insert(0.5f, mark("at 0.5, first"))
        .Insert(0.5f, mark("at 0.5, second"))
        .Insert(0.0f, mark("at 0"))
        .AppendCallback(Note("end"))
        .SetClock([] { return 10.0f; });  // the whole line in one frame
    app.Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"at 0", "at 0.5, first", "at 0.5, second", "at 1", "end"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OverlappingStepsAdvanceTogether) {
    engine::Transform* t = MakeObject();
    float value = 0.0f;
    tween::MakeSequence()
        .Append(tween::Move(t, {4, 0, 0}, 1.0f))
        .Insert(0.5f, tween::Value(0, 1, 0.5f, [&](float v) { value = v; }));
    // At 0.75 s the move has covered 4 * 0.75 = 3, and the value, which began at 0.5 s, is (0.75 -
    // 0.5) / 0.5 = 0.5. The sequence's handle was not kept; it runs without one.
    app.Step(3);
    EXPECT_EQ(t->position().x, 3.0f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(SequenceTest, KillStopsTheSequenceAndKillWithCompleteRunsItsRestInOrder) {
    engine::Transform* t = MakeObject();
    // Builds the same two-second sequence under a given name, so the log tells the two runs apart.
    auto build = [&](const std::string& name) {
        return tween::MakeSequence()
            .Append(tween::Move(t, {4, 0, 0}, 1.0f).OnComplete(Note(name + " move")))
            .AppendCallback(Note(name + " callback"))
            .Append(tween::Scale(t, {2, 2, 2}, 1.0f))
            .OnComplete(Note(name + " done"));
    };
    tween::Sequence stopped = build("stopped");
    app.Step(2);
    // A plain kill leaves the target where it is, at x 2 after half a second, and runs no
    // callback. The eight frames that follow would have been enough to finish.
    stopped.Kill();
    app.Step(8);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(t->position().x, 2.0f);

    tween::Sequence finished = build("finished");
    app.Step();
    // Completing happens inside the call, with no frame stepped after it. The move reaches 4, the
    // scale step that had not begun is carried to its end too, and the callbacks come in line
    // order.
    finished.Kill(true);
    EXPECT_EQ(log,
              (std::vector<std::string>{"finished move", "finished callback", "finished done"}));
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(finished.IsActive());
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(SequenceTest, ASequenceStopsWhenTheTargetOfAStepIsDestroyed) {
    engine::Transform* first = MakeObject("First");
    engine::Transform* second = MakeObject("Second");
    tween::Sequence seq = tween::MakeSequence()
                              .Append(tween::Move(first, {1, 0, 0}, 0.5f))
                              .Append(tween::Move(second, {1, 0, 0}, 0.5f))
                              .AppendCallback(Note("callback"))
                              .OnComplete(Note("done"));
    app.Step();
    // Only 0.25 s has passed, so the second move has not started yet when its target goes. The
    // first still runs to its end; the sequence then stops, and neither the callback nor
    // OnComplete is called.
    engine::DestroyImmediate(second->gameObject());
    app.Step(6);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(first->position().x, 1.0f);  // the step before the lost one ran to its end
}

TEST_F(SequenceTest, ASequencePausesOnItsOwnDeltaSourceAndDrivesItsSteps) {
    bool paused = false;
    engine::Transform* t = MakeObject();
    // The move asks for the real clock, but inside a sequence it follows the sequence's delta
    // source. Otherwise it would go on during the four paused frames and x would not stay at 2.
    tween::Sequence seq = tween::MakeSequence()
                              .Append(tween::Move(t, {4, 0, 0}, 1.0f).SetClock(tween::Clock::Real))
                              .SetClock([&] { return paused ? 0.0f : engine::Time::deltaTime(); });
    app.Step(2);
    paused = true;
    app.Step(4);
    EXPECT_EQ(t->position().x, 2.0f);
    paused = false;
    app.Step(2);
    EXPECT_EQ(t->position().x, 4.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, EmptySequencesEndAtTheirFirstAdvanceAndIntervalsHoldThem) {
    tween::MakeSequence().OnComplete([&] { log.push_back(At("empty")); });
    tween::MakeSequence().AppendInterval(0.75f).OnUpdate(Note("tick")).OnComplete([&] {
        log.push_back(At("interval"));
    });
    app.Step(4);
    // The empty sequence ends in the first frame, not when it is made. The interval takes three
    // frames of 0.25 s, and its last update comes before its completion.
    EXPECT_EQ(log, (std::vector<std::string>{"empty@1", "tick", "tick", "tick", "interval@3"}));
}

TEST_F(SequenceTest, StepsThatCannotJoinASequenceAreRefusedInTheLog) {
    // Collects the log from here on; the counts below look for a piece of the message, and they
    // add up over the whole test.
    engine::LogCapture capture;
    engine::Transform* t = MakeObject();
    const auto refused = [&](const char* why) {
        return capture.Count(engine::LogLevel::Error, why);
    };

    // Ten seconds is far longer than the test runs, so after the one frame both are begun and
    // still active.
    tween::Tween running = tween::Move(t, {1, 0, 0}, 10.0f);
    tween::Sequence begun = tween::MakeSequence().AppendInterval(10.0f);
    app.Step();
    tween::Sequence seq = tween::MakeSequence();
    seq.Append(running);
    EXPECT_EQ(refused("the tween has begun on its own"), 1);
    // Tween, callback and interval are each refused with a message of their own once a sequence
    // has begun.
    begun.Append(tween::Move(t, {2, 0, 0}, 1.0f));
    begun.AppendCallback([] {});
    begun.AppendInterval(1.0f);
    EXPECT_EQ(refused("the sequence has begun"), 1);
    EXPECT_EQ(refused("callback is not added"), 1);
    EXPECT_EQ(refused("interval is not added to a sequence that has begun"), 1);
    seq.Append(tween::MakeSequence());
    EXPECT_EQ(refused("sequences do not nest"), 1);
    tween::Tween step = tween::Value(0, 1, 1.0f, [](float) {});
    // Both calls pass handles to the same tween: the first takes it in, the second is refused, and
    // the chain goes on.
    seq.Append(step).Append(step);
    EXPECT_EQ(refused("in a sequence already"), 1);
    seq.Insert(-1.0f, tween::Value(0, 1, 1.0f, [](float) {}));
    EXPECT_EQ(refused("not a number of seconds from the start"), 1);
    seq.AppendInterval(-2.0f);
    // Two, because the message for the negative insert above contains these words as well.
    EXPECT_EQ(refused("is not a number of seconds"), 2);
    tween::Tween ended = tween::Value(0, 1, 1.0f, [](float) {});
    ended.Kill();
    seq.Append(ended);
    EXPECT_EQ(refused("the tween has ended"), 1);
    // A default-made handle stands for no sequence; appending to it logs an error and does nothing
    // else.
    tween::Sequence none;
    none.Append(tween::Value(0, 1, 1.0f, [](float) {}));
    EXPECT_EQ(refused("names no sequence"), 1);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);  // only the one step that went in

    step.Kill();  // a step is stopped through its sequence
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "stopped through its sequence"), 1);
    // The warning is all that the step's own Kill brings about. Killing the sequence is what ends
    // its steps.
    EXPECT_TRUE(step.IsActive());
    seq.Kill();
    EXPECT_FALSE(step.IsActive());
}

}  // namespace
