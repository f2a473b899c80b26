// A building's work animation: its parts in order, repetitions and the products they reveal,
// frame events, the delayed stop, and what a stop or a second Play does to a run under way.
#include "game/presentation/BuildingAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace {

using game::BuildingAnimation;
using game::SwitchableThing;

// Drives one BuildingAnimation through a headless engine in fixed steps of 0.05 s and checks which
// objects are on, how many repetitions have counted and how often the finish event has fired. The
// fixture builds the engine, the building and its component; the tests fill in the public
// settings, call Play or Stop and step the time in between. A part lasts as long as its clip or,
// with nothing to play, its bare delay. The step lengths put the checks between two changes, so
// another frame length or clip speed would shift them.
constexpr double kFrame = 0.05;

class BuildingAnimationTest : public ::testing::Test {
protected:
    BuildingAnimationTest() {
        app.Step();
        building = engine::GameObject::Create("Mill");
        anim = building->AddComponent<BuildingAnimation>();
        anim->event_finished.Add([this](BuildingAnimation*) { ++finished; });
    }

    engine::GameObject* Thing(const std::string& name, bool active) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(active);
        return go;
    }
    // An animator on its own object whose default clip runs `frames` frames at 10 a second;
    // the frames listed in `events` carry those texts.
    toolkit::SpriteAnimator* Animator(int frames,
                                      std::vector<std::pair<int, std::string>> events = {}) {
        // The counter gives each library a name of its own, lib0, lib1 and so on, however many
        // animators a test makes.
        auto library =
            std::make_shared<toolkit::SpriteAnimationLibrary>("lib" + std::to_string(n++));
        toolkit::SpriteAnimationClip clip;
        clip.name = "work";
        clip.fps = 10.0f;
        clip.wrapMode = toolkit::SpriteAnimationClip::WrapMode::Loop;  // the part plays it once
        clip.frames.resize(static_cast<std::size_t>(frames));
        for (auto& [frame, text] : events) {
            // The index goes unchecked into the vector, so it must be below `frames`. At 10 frames
            // a second, frame 4 comes up 0.4 s into the clip.
            clip.frames[static_cast<std::size_t>(frame)].triggerEvent = true;
            clip.frames[static_cast<std::size_t>(frame)].eventInfo = text;
        }
        library->AddClip(clip);
        engine::GameObject* go = engine::GameObject::Create("Figure");
        go->AddComponent<toolkit::Sprite>();
        auto* animator = go->AddComponent<toolkit::SpriteAnimator>();
        animator->SetLibrary(library);
        // Id 0 is the clip added above, the only one in this library.
        animator->SetDefaultClipId(0);
        return animator;
    }

    // Built before the constructor body runs, which already steps it and creates objects in it.
    engine::HeadlessEngine app{kFrame};
    engine::GameObject* building = nullptr;
    BuildingAnimation* anim = nullptr;
    int finished = 0;
    int n = 0;
};

TEST_F(BuildingAnimationTest, TwoRepetitionsOfTwoPartsRevealTwoProductsThenStopAfterTheDelay) {
    engine::GameObject* smoke = Thing("Smoke", false);
    engine::GameObject* idle = Thing("Idle", true);
    engine::GameObject* hammer = Thing("Hammer", false);
    engine::GameObject* first = Thing("Sack1", false);
    engine::GameObject* second = Thing("Sack2", false);
    anim->objectsToEnable = {SwitchableThing::Of(smoke)};
    anim->objectsToDisable = {SwitchableThing::Of(idle)};
    anim->objectsToEnableAfterRepeat = {SwitchableThing::Of(first), SwitchableThing::Of(second)};
    anim->repeatCount = 2;
    anim->delayBeforeStop = 0.5f;
    anim->cycleParts.resize(2);
    anim->cycleParts[0].anims = {Animator(5)};  // half a second of clip
    anim->cycleParts[0].objectsToEnable = {SwitchableThing::Of(hammer)};
    anim->cycleParts[1].delay = 0.3f;

    // Give or take a frame, the first clip ends 0.5 s after its start and the second part's delay
    // at 0.8 s, which completes a repetition. The second repetition is over at about 1.7 s, and
    // the stop follows 0.5 s later, at about 2.2 s.
    anim->Play();
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_FALSE(idle->activeSelf());
    app.Step();
    EXPECT_TRUE(anim->cycleParts[0].isStarted);
    EXPECT_TRUE(hammer->activeSelf()) << "on while its part plays";
    app.StepSeconds(0.55);
    EXPECT_FALSE(hammer->activeSelf());
    EXPECT_TRUE(anim->cycleParts[1].IsPlaying()) << "then the second part waits its delay";
    EXPECT_FALSE(first->activeSelf());
    app.StepSeconds(0.4);
    EXPECT_TRUE(first->activeSelf()) << "the first repetition's product";
    EXPECT_EQ(anim->playedCount, 1);
    EXPECT_TRUE(anim->cycleParts[0].IsPlaying()) << "and the cycle again";
    // This reaches about 2.0 s, after the second repetition and before the delayed stop, so both
    // products are on and nothing has finished yet.
    app.StepSeconds(1.0);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(anim->playedCount, 2);
    EXPECT_TRUE(anim->StopPending());
    EXPECT_EQ(finished, 0);
    app.StepSeconds(0.55);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(anim->isPlaying);
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_TRUE(idle->activeSelf());
    EXPECT_FALSE(first->activeSelf()) << "every product goes when it stops";
    EXPECT_FALSE(second->activeSelf());
    // Further time must not fire the event again or start another cycle.
    app.StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(BuildingAnimationTest, OnlyACountAboveZeroEndsByItself) {
    const std::pair<int, bool> rows[] = {{-1, false}, {0, false}, {1, true}, {3, true}};
    for (const auto& [count, ends] : rows) {
        SCOPED_TRACE(count);
        // The rows with -1 and 0 are still playing when the next row begins. The stop comes before
        // the counter is cleared, so a finish event it fires is not counted for the new row.
        anim->StopImmediately();
        finished = 0;
        anim->repeatCount = count;
        // A fresh part replaces the old one, so no started state carries over between rows.
        anim->cycleParts.assign(1, {});
        anim->cycleParts[0].delay = 0.1f;
        EXPECT_EQ(anim->EndsByItself(), ends);
        anim->Play();
        // Three repetitions of 0.1 s need well under a second, so a run still playing after 2 s
        // has no end of its own.
        app.StepSeconds(2.0);
        EXPECT_EQ(finished, ends ? 1 : 0);
        EXPECT_EQ(anim->isPlaying, !ends);
    }
}

TEST_F(BuildingAnimationTest, WithoutPartsItOnlySwitchesItsThings) {
    engine::GameObject* smoke = Thing("Smoke", false);
    anim->objectsToEnable = {SwitchableThing::Of(smoke)};
    anim->repeatCount = 1;
    anim->Play();
    // With no part to complete, no repetition is ever counted, so even a count of 1 does not end
    // the run.
    app.StepSeconds(3.0);
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_TRUE(anim->isPlaying);
    // The delay is left at its default here, and the stop takes effect within the call, without a
    // step.
    anim->Stop();
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_EQ(finished, 1);
}

TEST_F(BuildingAnimationTest, FrameEventsRevealTheRunningProductOrRestartTheirParticles) {
    engine::GameObject* first = Thing("Sack1", false);
    engine::GameObject* second = Thing("Sack2", false);
    auto* sparks = Thing("Sparks", true)->AddComponent<engine::ParticleSystem>();
    sparks->burstCount = 3;
    // With no steady emission, the particle count can only come from the burst of 3.
    sparks->emissionRate = 0.0f;
    anim->objectsToEnableAfterRepeat = {SwitchableThing::Of(first), SwitchableThing::Of(second)};
    anim->repeatCount = -1;
    anim->cycleParts.resize(1);
    // The clip lasts 0.6 s: frame 2 comes at 0.2 s and frame 4 at 0.4 s. The "other" trigger below
    // matches no event in it and has no object to switch.
    anim->cycleParts[0].anims = {Animator(6, {{2, ""}, {4, "sparks"}})};
    anim->cycleParts[0].objectsToEnableByTriggers = {{"sparks", 0, SwitchableThing::Of(sparks)},
                                                     {"other", 0, {}}};
    anim->Play();
    app.Step();  // started: frame 0
    app.StepSeconds(0.22);
    EXPECT_TRUE(first->activeSelf()) << "frame 2's empty event shows repetition 0's product";
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(sparks->particleCount(), 0);
    app.StepSeconds(0.2);
    EXPECT_EQ(sparks->particleCount(), 3) << "frame 4 restarts the named particles";
    app.StepSeconds(0.45);  // into the second repetition, past its frame 2
    EXPECT_EQ(anim->playedCount, 1);
    EXPECT_TRUE(second->activeSelf());
}

TEST_F(BuildingAnimationTest, AStopCancelsAStartStillWaiting) {
    engine::GameObject* hammer = Thing("Hammer", false);
    anim->cycleParts.resize(1);
    anim->cycleParts[0].delay = 1.0f;
    anim->cycleParts[0].objectsToEnable = {SwitchableThing::Of(hammer)};
    anim->Play();
    app.StepSeconds(0.5);
    anim->StopImmediately();
    // The start was due 1.0 s after Play; this runs to 1.5 s, so a wait that had survived the stop
    // would show.
    app.StepSeconds(1.0);
    EXPECT_FALSE(anim->cycleParts[0].isStarted);
    EXPECT_FALSE(hammer->activeSelf());
}

TEST_F(BuildingAnimationTest, ASecondPlayCountsEachRepetitionOnce) {
    anim->repeatCount = 3;
    anim->cycleParts.resize(1);
    anim->cycleParts[0].delay = 0.2f;
    anim->Play();
    anim->Play();
    // One repetition takes 0.2 s. Had the first Play's wait gone on beside the second's, two would
    // be counted by now.
    app.StepSeconds(0.3);
    EXPECT_EQ(anim->playedCount, 1);
    app.StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(BuildingAnimationTest, OneStopIsPendingAtATimeAndPlayCancelsIt) {
    anim->delayBeforeStop = 1.0f;
    anim->Play();
    anim->Stop();
    app.StepSeconds(0.5);
    anim->Stop();  // does not push the stop back
    // This is 1.05 s after the first Stop. Had the second call restarted the delay, the stop would
    // come only at 1.5 s.
    app.StepSeconds(0.55);
    EXPECT_EQ(finished, 1);

    anim->Play();
    anim->Stop();
    app.StepSeconds(0.5);
    anim->Play();
    // The cancelled stop was due 1.0 s after its call, and 1.5 s have now passed.
    app.StepSeconds(1.0);
    EXPECT_EQ(finished, 1) << "playing again keeps it playing";
    EXPECT_TRUE(anim->isPlaying);
}

TEST_F(BuildingAnimationTest, APausedGameHoldsAWaitingPartAndAPendingStop) {
    anim->cycleParts.resize(1);
    anim->cycleParts[0].delay = 0.5f;
    anim->delayBeforeStop = 0.5f;
    anim->Play();
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // Four times the part's delay passes in engine time, but none of it on the game clock.
    app.StepSeconds(2.0);
    EXPECT_FALSE(anim->cycleParts[0].isStarted);
    anim->Stop();
    app.StepSeconds(2.0);
    EXPECT_EQ(finished, 0);
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    // The pending stop still has its full 0.5 s to wait once the clock runs again.
    app.StepSeconds(0.6);
    EXPECT_EQ(finished, 1);
}

}  // namespace
