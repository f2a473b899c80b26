// Single tweens: values frame by frame, callbacks, kill, lost targets, clocks and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "tween/Tween.h"
#include "tween/TweenManager.h"

namespace {

using engine::Vector3;
using tween::Ease;
using tweentest::Tint;
using tweentest::TweenTest;

// Compares the world position axis by axis, so a failure names the axis. EXPECT_FLOAT_EQ allows a
// few units in the last place, which absorbs float rounding but not a wrong frame. The transform
// must still be live, since it is read without a check.
void ExpectAt(const engine::Transform* t, Vector3 expected) {
    EXPECT_FLOAT_EQ(t->position().x, expected.x);
    EXPECT_FLOAT_EQ(t->position().y, expected.y);
    EXPECT_FLOAT_EQ(t->position().z, expected.z);
}

// ---- values at fixed frame times ----

TEST_F(TweenTest, MoveReachesEachQuarterAndStopsOnItsEnd) {
    engine::Transform* t = MakeObject("Crate", {0, 0, 0});
    int completed = 0;
    tween::Tween move = tween::Move(t, {8, -4, 2}, 1.0f).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(move.Duration(), 1.0f);

    // No ease is set, so each quarter-second frame covers an equal quarter of the way: y goes 0,
    // -1, -2, -3, -4 while z climbs by 0.5.
    const Vector3 expected[] = {{2, -1, 0.5f}, {4, -2, 1}, {6, -3, 1.5f}, {8, -4, 2}};
    for (const Vector3& at : expected) {
        // Checked before each step, so the tween has to stay active up to the fourth frame and be
        // over as soon as that frame returns.
        EXPECT_TRUE(move.IsActive());
        app.Step();
        ExpectAt(t, at);
    }
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(completed, 1);

    t->SetPosition({1, 1, 1});  // nothing moves it back
    app.Step(3);
    ExpectAt(t, {1, 1, 1});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TweenTest, MoveSetsTheWorldPositionUnderAParent) {
    engine::Transform* parent = MakeObject("Parent", {100, 0, 0});
    engine::Transform* child = MakeObject("Child");
    // With false the child keeps its local zero, which puts it at world x 100, and that is where
    // the move starts.
    child->SetParent(parent, false);
    tween::Move(child, {104, 8, 0}, 0.5f);
    app.Step();
    // One frame is half of 0.5 s: x is halfway from 100 to 104 and y halfway from 0 to 8. Less the
    // parent's 100, the local x is 2.
    ExpectAt(child, {102, 4, 0});
    EXPECT_FLOAT_EQ(child->localPosition().x, 2.0f);
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheTweenFirstAdvances) {
    engine::Transform* t = MakeObject("Crate", {0, 0, 0});
    tween::Move(t, {8, 0, 0}, 1.0f);
    t->SetPosition({4, 0, 0});  // after making, before the first frame
    app.Step();
    // A quarter of the way from 4 to 8 is 5. A start captured when the tween was made would give 2
    // instead.
    ExpectAt(t, {5, 0, 0});
}

TEST_F(TweenTest, ScaleEasesOutQuintAndLeavesUntouchedAxes) {
    engine::Transform* t = MakeObject();
    // OutQuint is 1 - (1 - t)^5, so at t = 0.5 it gives 1 - 0.03125 = 0.96875. The z axis starts
    // and ends at 1, so easing must leave it there.
    tween::Scale(t, {3, 3, 1}, 1.0f).SetEase(Ease::OutQuint);
    app.Step(2);  // half the time: 0.96875 of the way
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f + 2.0f * 0.96875f);
    EXPECT_FLOAT_EQ(t->localScale().y, 1.0f + 2.0f * 0.96875f);
    EXPECT_FLOAT_EQ(t->localScale().z, 1.0f);
    app.Step(2);
    EXPECT_EQ(t->localScale(), Vector3(3, 3, 1));
}

TEST_F(TweenTest, ValueHandsTheSetterEachEasedValueAndTheExactEnd) {
    std::vector<float> seen;
    tween::Value(10.0f, 20.0f, 0.75f, [&](float v) { seen.push_back(v); });
    // Three frames fill 0.75 s. The two further frames would show up as extra entries in seen if
    // the setter were still called after the end.
    app.Step(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 10.0f + 10.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(seen[1], 10.0f + 20.0f / 3.0f, 1e-4f);
    // Thirds have no exact float form, hence the tolerance above. The last value is compared
    // exactly, because the end itself must be handed over and not a sum that comes close to it.
    EXPECT_EQ(seen[2], 20.0f);
}

TEST_F(TweenTest, AZeroDurationTweenLandsOnItsEndAtItsFirstAdvance) {
    float value = 0.0f;
    int completed = 0;
    // Making the tween must not call the setter or the callback, even with no time to wait. Both
    // belong to the first frame after it.
    tween::Value(0.0f, 7.0f, 0.0f, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
    EXPECT_EQ(value, 0.0f);  // not before the frame
    app.Step();
    EXPECT_EQ(value, 7.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
    auto* tint = engine::GameObject::Create("Sprite")->AddComponent<Tint>();
    // The tint starts with alpha 1, so a fade to 0 over four frames takes off 0.25 in each.
    tween::Fade(tint, 0.0f, 1.0f);
    app.Step();
    EXPECT_FLOAT_EQ(tint->color().a, 0.75f);
    EXPECT_FLOAT_EQ(tint->color().r, 0.2f);

    // Passing the current alpha back changes the colour alone. The fade has to read the colour
    // again in each frame, since writing back one remembered from its start would undo the red.
    tint->SetColor({1.0f, 0.0f, 0.0f, tint->color().a});  // someone recolours it mid-fade
    app.Step();
    // The parentheses around the colour keep the commas inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(tint->color(), (engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    app.Step(2);
    EXPECT_EQ(tint->color(), (engine::Color{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(TweenTest, FadeThroughAGetterAndSetterStartsFromTheAlphaItReads) {
    engine::Color colour{0.5f, 0.5f, 0.5f, 0.0f};
    // The last two arguments are the end alpha and the duration. With a start of 0.5, one frame is
    // half the time and gives 0.75, while the alpha of 0 held at making would have given 0.5.
    tween::Fade([&] { return colour; }, [&](engine::Color c) { colour = c; }, 1.0f, 0.5f);
    colour.a = 0.5f;  // read at the first advance, not when made
    app.Step();
    EXPECT_FLOAT_EQ(colour.a, 0.75f);
    app.Step();
    EXPECT_EQ(colour, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

// Builds its own engine because the fixture's quarter-second frames add up exactly and would never
// bring rounding into play.
TEST(TweenFrameTest, FramesThatAddUpToTheDurationEndTheTweenDespiteRounding) {
    // Three float frames of 0.1 s fall a hair short of the float 0.3.
    engine::HeadlessEngine app{0.1};
    int completed = 0;
    tween::Value(0, 1, 0.3f, [](float) {}).OnComplete([&] { ++completed; });
    app.Step(3);
    EXPECT_EQ(completed, 1);
}

// ---- when tweens advance ----

// Makes a value tween in its Update of one chosen frame and records what it sets.
class Starter : public engine::Behaviour {
public:
    int frame = 0;
    // Frame number and value of each setter call, so a test can tell when a tween advanced as well
    // as how far.
    std::vector<std::pair<int, float>> seen;

protected:
    void Update() override {
        if (engine::Time::frameCount() != frame) return;
        // The setter captures this component and the tween has no link to it, so the component
        // must outlive the tween.
        tween::Value(0.0f, 1.0f, 1.0f,
                     [this](float v) { seen.emplace_back(engine::Time::frameCount(), v); });
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstAdvancesInTheNextWhateverTheUpdateOrder) {
    auto* before = engine::GameObject::Create("Before")->AddComponent<Starter>();
    tween::Init();  // the manager updates between the two
    auto* after = engine::GameObject::Create("After")->AddComponent<Starter>();
    // Both tweens are made in frame 3, one before the manager's update and one after it. If the
    // earlier one advanced at once, its list would begin with frame 3 and reach 0.5 in frame 4.
    before->frame = after->frame = 3;
    app.Step(4);
    const std::vector<std::pair<int, float>> expected = {{4, 0.25f}};
    EXPECT_EQ(before->seen, expected);
    EXPECT_EQ(after->seen, expected);
}

TEST_F(TweenTest, TweensAdvanceInTheOrderTheyWereMade) {
    float shared = 0.0f;
    tween::Value(0.0f, 4.0f, 1.0f, [&](float v) {
        shared = v;
        log.push_back("first");
    });
    tween::Value(0.0f, 8.0f, 1.0f, [&](float v) {
        shared = v;
        log.push_back("second");
    });
    app.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second"}));
    // After two of four frames the first tween writes 2 and the second 4, so the value left shows
    // which one wrote last.
    EXPECT_FLOAT_EQ(shared, 4.0f);  // the later one wins
}

TEST_F(TweenTest, OnUpdateFollowsEveryAdvanceAndOnCompleteTheLastOne) {
    tween::Value(0.0f, 1.0f, 0.5f, [&](float) { log.push_back("set"); })
        .OnUpdate(Note("update"))
        .OnComplete(Note("complete"));
    // Two frames finish the 0.5 s. The other two prove that no callback runs again once the tween
    // is complete.
    app.Step(4);
    EXPECT_EQ(log, (std::vector<std::string>{"set", "update", "set", "update", "complete"}));
}

TEST_F(TweenTest, ATweenMadeInACompletionCallbackBeginsInTheNextFrame) {
    engine::Transform* t = MakeObject();
    tween::Move(t, {1, 0, 0}, 0.25f).OnComplete([&] {
        log.push_back("first done @" + std::to_string(engine::Time::frameCount()));
        tween::Move(t, {1, 2, 0}, 0.5f).OnComplete([&] {
            log.push_back("second done @" + std::to_string(engine::Time::frameCount()));
        });
    });
    app.Step();
    ExpectAt(t, {1, 0, 0});
    app.Step();
    // The second move begins in frame 2 from x = 1, where the first one ended, and half of its 0.5
    // s brings y to 1. Had it advanced in frame 1, y would already be 2 here.
    ExpectAt(t, {1, 1, 0});
    app.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first done @1", "second done @3"}));
}

// ---- kill ----

TEST_F(TweenTest, KillStopsWhereTheTweenIsWithoutCompleting) {
    engine::Transform* t = MakeObject();
    int completed = 0;
    tween::Tween move = tween::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    app.Step(2);
    move.Kill();
    EXPECT_FALSE(move.IsActive());
    app.Step(4);
    ExpectAt(t, {2, 0, 0});
    EXPECT_EQ(completed, 0);
    move.Kill(true);  // an ended tween ignores it
    ExpectAt(t, {2, 0, 0});
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, KillWithCompleteLandsOnTheEndAndCompletesOnce) {
    engine::Transform* t = MakeObject();
    int completed = 0;
    tween::Tween move =
        tween::Move(t, {4, 0, 0}, 1.0f).OnUpdate(Note("update")).OnComplete([&] { ++completed; });
    app.Step();
    // No frame runs between this call and the checks, so the jump to the end, its OnUpdate and the
    // completion must all happen before Kill returns.
    move.Kill(true);
    ExpectAt(t, {4, 0, 0});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.size(), 2u);  // the frame's advance and the jump to the end
    app.Step(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, KillWithCompleteBeforeTheFirstAdvanceStillReadsTheStart) {
    engine::Transform* t = MakeObject("Crate", {3, 0, 0});
    tween::Tween move = tween::Move(t, {5, 0, 0}, 1.0f);
    // No frame has run yet, so the kill itself has to read the start before it can land on the
    // end.
    move.Kill(true);
    ExpectAt(t, {5, 0, 0});
    tween::Tween never = tween::Move(t, {9, 0, 0}, 1.0f);
    // A plain kill before the first advance leaves no trace: the object stays at 5 and never moves
    // towards 9.
    never.Kill();
    app.Step(4);
    ExpectAt(t, {5, 0, 0});
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    int completed = 0;
    // The handle is declared first so that the callback can capture it by reference. By the time a
    // frame calls it, the assignment has made it name the tween.
    tween::Tween self;
    self = tween::Value(0.0f, 1.0f, 1.0f, [](float) {
           }).OnUpdate([&] {
                 self.Kill(true);
             }).OnComplete([&] { ++completed; });
    tween::Tween quitter;
    quitter = tween::Value(0.0f, 1.0f, 1.0f, [](float) {
              }).OnUpdate([&] {
                    quitter.Kill();
                }).OnComplete([&] { ++completed; });
    app.Step(5);
    // The single completion comes from the tween that kills itself with true. The plain kill of
    // the other adds none.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(quitter.IsActive());
}

TEST_F(TweenTest, AHandleThatNamesNoTweenIgnoresEveryCall) {
    tween::Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
    // The setters can be chained even on an empty handle, so callers need not test whether a tween
    // was made before configuring it.
    none.SetEase(Ease::OutQuint).OnComplete([] {}).SetClock(tween::Clock::Real);
    EXPECT_EQ(none.Duration(), 0.0f);
}

// ---- targets that go ----

TEST_F(TweenTest, ATweenOnADestroyedTargetStopsWithoutCompleting) {
    engine::Transform* t = MakeObject();
    auto* tint = t->gameObject()->AddComponent<Tint>();
    int completed = 0;
    tween::Tween move = tween::Move(t, {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    // The fade's target is a component rather than the transform, so destroying the object has to
    // end tweens on either kind.
    tween::Tween fade = tween::Fade(tint, 0.0f, 1.0f).OnComplete([&] { ++completed; });
    app.Step(2);
    engine::Destroy(t->gameObject());
    app.Step(4);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tween::ActiveCount(), 0);
    move.Kill(true);  // nothing left to complete
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AValueTweenLinkedToAnObjectStopsWhenItGoes) {
    auto* owner = engine::GameObject::Create("Camera");
    int sets = 0;
    // A value tween has no target to watch, so the link is what ties it to the camera's life. Only
    // the one set made before the object goes is counted.
    tween::Tween zoom = tween::Value(300, 700, 1.0f, [&](float) { ++sets; }).SetLink(owner);
    app.Step();
    engine::DestroyImmediate(owner);
    app.Step(4);
    EXPECT_EQ(sets, 1);
    EXPECT_FALSE(zoom.IsActive());

    engine::Ref<engine::Object> gone;  // linked to nothing live: never runs
    tween::Value(0, 1, 1.0f, [&](float) { ++sets; }).SetLink(gone);
    app.Step();
    EXPECT_EQ(sets, 1);
}

TEST_F(TweenTest, ACallbackThatDestroysTheTargetOfALaterTweenIsSafe) {
    engine::Transform* t = MakeObject();
    auto* tint = t->gameObject()->AddComponent<Tint>();
    // Made before the fade, so it advances first and removes the fade's target in frame 2, just
    // before the fade's own turn in that frame. The object is touched in that frame alone, while
    // it still lives.
    tween::Value(0, 1, 1.0f, [&](float) {}).OnUpdate([&] {
        if (engine::Time::frameCount() == 2) engine::DestroyImmediate(t->gameObject());
    });
    tween::Fade(tint, 0.0f, 1.0f);
    app.Step(4);
    // The value tween finishes with the fourth frame, so the count reaches zero only if the fade
    // has ended as well.
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// ---- clocks ----

TEST_F(TweenTest, TheEngineClockIsCutOnALongFrameAndTheRealClockIsNot) {
    std::optional<float> engineValue, realValue;
    tween::Value(0, 1, 1.0f, [&](float v) { engineValue = v; });
    tween::Value(0, 1, 1.0f, [&](float v) { realValue = v; }).SetClock(tween::Clock::Real);
    app.backend.SetFrameTime(0.5);  // longer than the engine's largest frame
    app.Step();
    // Going from 0 to 1 in one second makes each value equal to the seconds its clock has counted,
    // so the clocks can be compared directly.
    EXPECT_FLOAT_EQ(*engineValue, engine::Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(*realValue, 0.5f);
}

TEST_F(TweenTest, ADeltaSourceOfZeroFreezesTheTweenUntilItRunsAgain) {
    float gameScale = 1.0f;
    engine::Transform* t = MakeObject();
    // The source is asked for its delta as frames run, and it captures the scale by reference, so
    // a later change of gameScale takes effect without touching the tween.
    tween::Tween move = tween::Move(t, {4, 0, 0}, 1.0f).SetClock([&] {
        return engine::Time::deltaTime() * gameScale;
    });
    app.Step();
    gameScale = 0.0f;  // the game pauses
    app.Step(5);
    ExpectAt(t, {1, 0, 0});
    EXPECT_TRUE(move.IsActive());
    gameScale = 1.0f;
    // One quarter ran before the pause and the five paused frames added nothing, so exactly three
    // more reach the end.
    app.Step(3);
    ExpectAt(t, {4, 0, 0});
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, ADeltaSourceThatAnswersNonsenseCountsAsNoTime) {
    const float answers[] = {-1.0f, std::numeric_limits<float>::quiet_NaN()};
    for (float answer : answers) {
        // Starts at -1 so that a setter call with 0 can be told from no call at all: the tween
        // still advances, by no time.
        float value = -1.0f;
        tween::Tween frozen = tween::Value(0, 1, 1.0f, [&](float v) { value = v; });
        frozen.SetClock([answer] { return answer; });
        app.Step();
        EXPECT_EQ(value, 0.0f) << answer;
        EXPECT_TRUE(frozen.IsActive());
        frozen.Kill();  // its setter writes to this iteration's value
    }
    engine::LogCapture capture;
    float value = 0.0f;
    tween::Value(0, 1, 1.0f, [&](float v) { value = v; }).SetClock(tween::DeltaSource{});
    // The warning comes from SetClock itself, before any frame has run.
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "empty delta source"), 1);
    app.Step();
    EXPECT_FLOAT_EQ(value, 0.25f);  // kept the engine clock
}

// ---- scenes and engine runs ----

TEST_F(TweenTest, TweensOnKeptObjectsRunOnAcrossSceneLoadsAndOthersStop) {
    engine::SceneManager::Register("TweenA", [] { engine::GameObject::Create("InA"); });
    engine::SceneManager::Register("TweenB", [] {});
    engine::SceneManager::LoadScene("TweenA");
    app.Step();
    engine::Transform* kept = MakeObject("Kept");
    // Must come before TweenB is loaded, or the object would go with its scene like InA does.
    engine::DontDestroyOnLoad(kept->gameObject());
    engine::Transform* local = engine::Find("InA")->transform();
    tween::Tween keptMove = tween::Move(kept, {4, 0, 0}, 1.0f);
    tween::Tween localMove = tween::Move(local, {4, 0, 0}, 1.0f);
    app.Step();
    engine::SceneManager::LoadScene("TweenB");
    // One quarter was done before the load, so three of these frames complete the kept move and
    // the fourth is spare.
    app.Step(4);
    ExpectAt(kept, {4, 0, 0});
    EXPECT_FALSE(keptMove.IsActive());
    EXPECT_FALSE(localMove.IsActive());
    // The load must neither destroy the manager nor leave a second one beside it, which could
    // advance tweens twice in a frame.
    EXPECT_EQ(engine::FindObjectsOfType<tween::TweenManager>().size(), 1u);
    EXPECT_EQ(engine::Find("TweenManager")->sceneName(), "DontDestroyOnLoad");
}

TEST(TweenRunTest, AHandleFromAnEarlierEngineRunNamesNothingInTheNext) {
    tween::Tween old;
    {
        engine::HeadlessEngine first{0.25};
        // Ten seconds is far more than the one frame run here, so the handle is still active when
        // the engine goes, and only the end of the run can make it inactive.
        old = tween::Value(0, 1, 10.0f, [](float) {});
        first.Step();
        EXPECT_TRUE(old.IsActive());
    }
    EXPECT_FALSE(old.IsActive());  // no engine at all
    engine::HeadlessEngine second{0.25};
    float value = 0.0f;
    tween::Value(0, 1, 1.0f, [&](float v) { value = v; });  // may reuse the first run's slot
    EXPECT_FALSE(old.IsActive());
    // If the old handle were taken for the new tween, this would drive value to 1. The 0.25 after
    // one frame shows that the new tween was left alone.
    old.Kill(true);
    second.Step();
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// Uses no fixture, because TweenTest would bring an engine with it.
TEST(TweenRunTest, WithoutAnEngineTweensAreRefusedInTheLog) {
    engine::LogCapture capture;
    float value = 0.0f;
    tween::Tween refused = tween::Value(0, 1, 1.0f, [&](float v) { value = v; });
    EXPECT_FALSE(refused.IsActive());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "Tweens need a running engine"), 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

// ---- bad input ----

TEST_F(TweenTest, ABadDurationIsLoggedAndTheTweenEndsAtItsFirstAdvance) {
    const float durations[] = {-1.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()};
    // Each duration gets a fresh log capture, so the count of one warning applies to that duration
    // alone. All three then behave like a duration of zero, even the infinite one, which does not
    // run for ever.
    for (float duration : durations) {
        engine::LogCapture capture;
        float value = 0.0f;
        int completed = 0;
        tween::Value(0, 5, duration, [&](float v) { value = v; }).OnComplete([&] { ++completed; });
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "is no duration"), 1) << duration;
        app.Step();
        EXPECT_EQ(value, 5.0f) << duration;
        EXPECT_EQ(completed, 1) << duration;
    }
}

TEST_F(TweenTest, TweensWithoutATargetOrSetterAreRefusedInTheLog) {
    engine::LogCapture capture;
    engine::Ref<Tint> noTint;
    const tween::Tween refused[] = {
        tween::Move(nullptr, {1, 0, 0}, 1.0f),
        tween::Scale(nullptr, {1, 0, 0}, 1.0f),
        tween::Value(0, 1, 1.0f, nullptr),
        tween::Fade(noTint, 0.0f, 1.0f),
        tween::Fade(
            tween::ColorGetter{}, [](engine::Color) {}, 0.0f, 1.0f),
    };
    for (const tween::Tween& t : refused) EXPECT_FALSE(t.IsActive());
    // The three are the move, the scale and the fade on an empty reference. The value tween
    // without a setter and the fade with an empty getter have messages of their own.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "needs a live target"), 3);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "needs a setter"), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "needs a colour getter and setter"), 1);
    EXPECT_EQ(tween::ActiveCount(), 0);
}

}  // namespace
