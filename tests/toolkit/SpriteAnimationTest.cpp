// Sprite animations: wrap modes, frames shown over time, frame events and completion.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "engine/Log.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace {

using toolkit::SpriteAnimationClip;
using toolkit::SpriteAnimationLibrary;
using toolkit::SpriteAnimator;
using WrapMode = SpriteAnimationClip::WrapMode;

// Checks clip timing on its own first, then an animator that drives a real sprite through engine
// steps. This helper names a clip's frames f0, f1 and so on, and the fixture registers a
// collection with the same names, so the tests read the frame on show from the sprite's name. At
// the default 10 frames a second, a step of 0.1 s moves one frame on. The fixture's two handlers
// write events and completions into one list, so their order can be compared too.
SpriteAnimationClip Clip(std::string name, int frames, WrapMode mode, float fps = 10.0f) {
    SpriteAnimationClip c;
    c.name = std::move(name);
    c.fps = fps;
    c.wrapMode = mode;
    for (int i = 0; i < frames; ++i) {
        toolkit::SpriteAnimationFrame f;
        f.spriteName = "f" + std::to_string(i);
        c.frames.push_back(f);
    }
    return c;
}

TEST(SpriteAnimationClipTest, WrapModesPickTheFrames) {
    // One row is one wrap mode on a four-frame clip. LoopSection plays the whole clip once and
    // then repeats from loopStart: at frame time 4 it shows 2 + (4 - 2) % 2 = 2. PingPong repeats
    // every 2 * (4 - 1) = 6 frames without showing an end frame twice, so frame time 4 gives 6 - 4
    // = 2. Once completes from 4, not 3, because its last frame gets its full time first.
    struct Case {
        WrapMode mode;
        int loopStart;
        std::vector<int> frames;  // at frame times 0, 1, 2, ... 8
        int completedFrom;        // first frame time that reports completion; -1 never
    };
    const Case cases[] = {
        {WrapMode::Loop, 0, {0, 1, 2, 3, 0, 1, 2, 3, 0}, -1},
        {WrapMode::LoopSection, 2, {0, 1, 2, 3, 2, 3, 2, 3, 2}, -1},
        {WrapMode::Once, 0, {0, 1, 2, 3, 3, 3, 3, 3, 3}, 4},
        {WrapMode::PingPong, 0, {0, 1, 2, 3, 2, 1, 0, 1, 2}, -1},
        {WrapMode::Single, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SpriteAnimationClip clip = Clip("c", 4, c.mode);
        clip.loopStart = c.loopStart;
        for (int t = 0; t < 9; ++t) {
            bool completed = false;
            // Sampling half a frame in keeps the expected index clear of rounding at frame
            // boundaries.
            EXPECT_EQ(clip.FrameAt(static_cast<float>(t) + 0.5f, completed),
                      c.frames[static_cast<std::size_t>(t)]);
            EXPECT_EQ(completed, c.completedFrom >= 0 && t >= c.completedFrom) << "at " << t;
        }
    }
    bool completed = false;
    // A clip without frames answers -1, so a caller must check the result before indexing with it.
    EXPECT_EQ(Clip("empty", 0, WrapMode::Loop).FrameAt(3.0f, completed), -1);
    // Four frames at 8 a second last 4 / 8 = 0.5 s.
    EXPECT_FLOAT_EQ(Clip("c", 4, WrapMode::Loop, 8.0f).Duration(), 0.5f);
}

class AnimatorTest : public toolkittest::ToolkitTest {
protected:
    AnimatorTest() {
        toolkittest::MakeCollection(
            "figures",
            {{"f0", 0, 0, 8, 8}, {"f1", 8, 0, 8, 8}, {"f2", 16, 0, 8, 8}, {"f3", 24, 0, 8, 8}});
        auto lib = std::make_shared<SpriteAnimationLibrary>("worker");
        lib->AddClip(Clip("Idle", 2, WrapMode::Loop));
        SpriteAnimationClip hammer = Clip("Hammer", 4, WrapMode::Once);
        // The event sits on a middle frame, so that a test can tell a strike at 0.2 s from the
        // completion at 0.4 s.
        hammer.frames[2].triggerEvent = true;
        hammer.frames[2].eventInfo = "strike";
        lib->AddClip(hammer);
        // Registration has to come before the Find below, which looks the library up by its name.
        SpriteAnimationLibrary::Register(lib);
        library = lib;

        engine::GameObject* go = engine::GameObject::Create("worker");
        sprite = go->AddComponent<toolkit::Sprite>();
        sprite->SetCollection("figures");
        animator = go->AddComponent<SpriteAnimator>();
        animator->SetLibrary(SpriteAnimationLibrary::Find("worker"));
        // The handler gets a frame index, not the event text, and reads the text from the clip's
        // own frame.
        animator->AnimationEventTriggered.Add(
            [this](SpriteAnimator*, const SpriteAnimationClip* clip, int frame) {
                events.push_back(clip->name + ":" +
                                 clip->frames[static_cast<std::size_t>(frame)].eventInfo);
            });
        animator->AnimationCompleted.Add([this](SpriteAnimator*, const SpriteAnimationClip* clip) {
            events.push_back(clip->name + ":completed");
        });
    }
    std::shared_ptr<SpriteAnimationLibrary> library;
    toolkit::Sprite* sprite = nullptr;
    SpriteAnimator* animator = nullptr;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TheClipShowsItsFramesOnTheSpriteOverEngineTime) {
    animator->Play("Idle");  // 10 frames a second, steps of 0.1 s
    // Play shows the first frame at once, before any step has run.
    EXPECT_EQ(sprite->spriteName(), "f0");
    app.Step();
    EXPECT_EQ(sprite->spriteName(), "f1");
    app.Step();
    EXPECT_EQ(sprite->spriteName(), "f0");
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    // The clip time runs on across loops: two frames at 10 a second last 0.2 s, and after one full
    // round it reads 0.2, not 0.
    EXPECT_NEAR(animator->ClipTimeSeconds(), 0.2f, 1e-4f);
    animator->Pause();
    // Three steps are an odd number on a two-frame loop, so a clock still running would show f1
    // here.
    app.Step(3);
    EXPECT_EQ(sprite->spriteName(), "f0");
    animator->Resume();
    app.Step();
    EXPECT_EQ(sprite->spriteName(), "f1");
}

TEST_F(AnimatorTest, AOnceClipRaisesItsFrameEventThenCompletesAndHoldsItsLastFrame) {
    animator->Play("Hammer");
    // Two steps reach 0.2 s, the start of frame 2, where the strike is set.
    app.Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Hammer:strike"}));
    // The clip ends two steps into these five; the rest prove that completion is raised once and
    // not on each later step.
    app.Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"Hammer:strike", "Hammer:completed"}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(sprite->spriteName(), "f3");
}

TEST_F(AnimatorTest, ALongFrameStillRaisesTheEventsItSkipped) {
    // One step goes from frame 0 straight to frame 3, so frame 2 is never shown, yet its event
    // must still be raised.
    app.backend.SetFrameTime(0.3);  // three frames at once
    animator->Play("Hammer");
    app.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Hammer:strike"}));
    app.Step();
    EXPECT_EQ(events.back(), "Hammer:completed");
}

TEST_F(AnimatorTest, ACompletionHandlerMayPlayTheNextClip) {
    // This handler joins the fixture's recording one and starts a new clip while the animator is
    // still reporting the end of the old one.
    animator->AnimationCompleted.Add([this](SpriteAnimator* a, const SpriteAnimationClip* clip) {
        if (clip->name == "Hammer") a->Play("Idle");
    });
    animator->Play("Hammer");
    // Hammer ends at 0.4 s, in the fourth step. Idle must already show its first frame after that
    // step, and the finishing code must not stop it.
    app.Step(4);
    EXPECT_TRUE(animator->IsPlaying("Idle"));
    EXPECT_EQ(sprite->spriteName(), "f0");
    app.Step();
    EXPECT_EQ(sprite->spriteName(), "f1");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Hammer:completed"), 1);
}

TEST_F(AnimatorTest, PlayingFromATimeSkipsEventsAndKeepsThePlace) {
    // At 10 frames a second, 0.25 s is frame time 2.5, which falls in frame 2.
    animator->PlayFromTime("Hammer", 0.25f);  // frame 2, its event not raised
    EXPECT_EQ(sprite->spriteName(), "f2");
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(animator->ClipTimeSeconds(), 0.25f, 1e-5f);
    // A slower rate keeps the time in seconds.
    animator->SetClipFps(5.0f);
    // At 5 frames a second the same 0.25 s is frame time 1.25 instead of 2.5, so a position
    // counted in frames has to be converted when the rate changes.
    EXPECT_NEAR(animator->ClipTimeSeconds(), 0.25f, 1e-5f);
    // With true as second argument, SetFrame raises the event of the frame it lands on. The list
    // then holds one strike, which also shows that the rate change raised none.
    animator->SetFrame(2, true);
    EXPECT_EQ(events, (std::vector<std::string>{"Hammer:strike"}));
}

TEST_F(AnimatorTest, AnUnknownClipIsLoggedAndPlaysNothing) {
    engine::LogCapture log;
    animator->Play("Dance");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no clip named \"Dance\""), 1);
    EXPECT_EQ(SpriteAnimationLibrary::Find("nobody"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"nobody\" is not known"), 1);
}

TEST_F(AnimatorTest, TheDefaultClipPlaysByItselfWhenAsked) {
    engine::GameObject* go = engine::GameObject::Create("decor");
    auto* s = go->AddComponent<toolkit::Sprite>();
    s->SetCollection("figures");
    auto* a = go->AddComponent<SpriteAnimator>();
    a->SetLibrary(library);
    a->SetDefaultClipId(library->GetClipIdByName("Idle"));
    a->playAutomatically = true;
    app.Step();
    EXPECT_TRUE(a->IsPlaying("Idle"));
    EXPECT_EQ(a->DefaultClip()->frames.size(), 2u);
    // Adding clips later moves nothing the animator points at.
    for (int i = 0; i < 20; ++i)
        library->AddClip(Clip("extra" + std::to_string(i), 1, WrapMode::Loop));
    // After twenty additions the current clip must still be readable, so clips held by the library
    // have to keep their addresses while it grows.
    app.Step();
    EXPECT_EQ(a->CurrentClip()->name, "Idle");
}

}  // namespace
