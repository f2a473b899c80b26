// Window clips: curves, clip length and values, the clip each show or hide plays, the routine on
// the engine clock, the rest pose, the action-panel mode, and the clip data the game ships.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GuiTestSupport.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/vhCustomClip.h"
#include "game/gui/vhWindowClips.h"

namespace {

using engine::Vector3;
using game::AnimationCurve;
using game::vhCustomClip;
using game::vhWindowClips;
using guitest::Journal;
using guitest::ProbeWindow;

// Compares axis by axis, so a failure names the component that is off. These expectations don't
// stop the test, and the tolerance of 1e-3 leaves room for rounding where poses are summed from a
// rest value and a curve value.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(AnimationCurve, HoldsItsEndsAndInterpolatesByTheTangents) {
    const float inf = std::numeric_limits<float>::infinity();
    // A key is a time and a value, optionally followed by its incoming and outgoing tangents. The
    // cases below expect 0 before time 0 and 10 after time 1, which holds only if the curve sorts
    // its keys by time.
    const AnimationCurve flat({{1, 10}, {0, 0}});  // given out of order
    // Both tangents equal the slope between the keys, (4 - 0) / (1 - 0) = 4, which makes the
    // segment a straight line: 0.25 gives 1 and 0.75 gives 3.
    const AnimationCurve linear({{0, 0, 4, 4}, {1, 4, 4, 4}});
    // An infinite outgoing tangent turns the segment into a step. The left value 2 still holds at
    // 0.99, and the jump to 8 comes exactly at the time of the right key.
    const AnimationCurve step({{0, 2, 0, inf}, {1, 8}});
    struct Case {
        const AnimationCurve* curve;
        float t, expected;
    };
    const Case cases[] = {
        {&flat, -1, 0},      {&flat, 0, 0},       {&flat, 0.5f, 5},  {&flat, 1, 10}, {&flat, 7, 10},
        {&linear, 0.25f, 1}, {&linear, 0.75f, 3}, {&step, 0.99f, 2}, {&step, 1, 8},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-4f) << c.t;
    // Without keys there is no end value to hold, so the curve falls back to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

class ClipTest : public guitest::GuiTest {
protected:
    // A clip made on an inactive object, so it is created once its curves are in, as scenes do.
    vhCustomClip* MakeClip(const std::function<void(vhCustomClip&)>& fill) {
        engine::GameObject* go = engine::GameObject::Create("Clip");
        go->SetActive(false);
        auto* clip = go->AddComponent<vhCustomClip>();
        fill(*clip);
        go->SetActive(true);
        return clip;
    }
};

// The first clip has curves ending at 0.4 s and 0.6 s and therefore lasts 0.6 s; the shorter curve
// holds its last value meanwhile. The other two clips cover a length set by hand and a clip with
// nothing in it.
TEST_F(ClipTest, TheLengthIsTheLatestLastKeyAndMissingCurvesGiveRestValues) {
    vhCustomClip* clip = MakeClip([](vhCustomClip& c) {
        c.SetPositionX(AnimationCurve({{0, 100}, {0.4f, 0}}));
        // Scale is added to a rest scale of 1, so -1 stands for a height of zero and the final 0
        // for the full height.
        c.SetScaleY(AnimationCurve({{0, -1}, {0.6f, 0}}));
    });
    EXPECT_FLOAT_EQ(clip->MaxAnimTime(), 0.6f);
    EXPECT_FALSE(clip->IsAnimFinished(0.59f));
    // The end time itself counts as finished, so the comparison is "at or after", not "after".
    EXPECT_TRUE(clip->IsAnimFinished(0.6f));
    ExpectNear(clip->GetPosition(0), {100, 0, 0});
    ExpectNear(clip->GetScale(0), {0, -1, 0});  // offsets: a missing curve is 0, not 1
    ExpectNear(clip->GetEulerAngles(0.2f), {0, 0, 0});
    // Alpha is used as it is, not as an offset, so its neutral value is 1. With 0 here, a clip
    // that only moves its window would also make it invisible.
    EXPECT_EQ(clip->GetAlphaValue(0.2f), 1.0f);

    vhCustomClip* longer = MakeClip([](vhCustomClip& c) {
        // maxAnimTime acts as a lower bound on the length. The last key is at 0.5 s, yet the clip
        // runs for 2 s and holds its end value for the remaining 1.5 s.
        c.maxAnimTime = 2;
        c.SetPositionX(AnimationCurve({{0, 1}, {0.5f, 0}}));
    });
    EXPECT_FLOAT_EQ(longer->MaxAnimTime(), 2.0f);
    // With neither curves nor maxAnimTime the length is 0, so such a clip is finished as soon as
    // it starts.
    EXPECT_EQ(MakeClip([](vhCustomClip&) {})->MaxAnimTime(), 0.0f);
}

TEST_F(ClipTest, AlphaIsClampedToZeroToOne) {
    vhCustomClip* clip = MakeClip([](vhCustomClip& c) {
        // The keys overshoot by 0.5 on both sides, so both ends must be cut to the range. The
        // middle stays at (-0.5 + 1.5) / 2 = 0.5, which shows that values are clamped after
        // evaluation and the curve isn't rescaled.
        c.SetAlphaValue(AnimationCurve({{0, -0.5f}, {1, 1.5f}}));
    });
    EXPECT_EQ(clip->GetAlphaValue(0), 0.0f);
    EXPECT_EQ(clip->GetAlphaValue(1), 1.0f);
    EXPECT_NEAR(clip->GetAlphaValue(0.5f), 0.5f, 1e-4f);
}

class WindowClipTest : public guitest::GuiTest {
protected:
    // A window at its parent's origin at (10, 20), with a linear slide in y from 100 to 0 over
    // 0.25 s as its show clip.
    ProbeWindow* SlidingWindow() {
        ProbeWindow* w = AddWindow("W");
        w->transform()->SetLocalPosition({10, 20, 0});
        w->animShowClip = guitest::AddSlideClip(w->gameObject(), 0.25f);
        auto* hide = w->gameObject()->AddComponent<vhCustomClip>();
        // The hide goes from the rest pose to 100 below it. The tangents are the slope of a
        // straight line, -100 / 0.25 = -400.
        hide->SetPositionY(AnimationCurve({{0, 0, -400, -400}, {0.25f, -100, -400, -400}}));
        w->animHideClip = hide;
        return w;
    }
};

// With steps of 0.1 s, the slide offset is 100 * (1 - 0.1 / 0.25) = 60 after one step, 20 after
// two and 0 after three, added to the rest y of 20. A routine driven by the game's own time would
// stay at its first pose here, because that time is scaled to 0.
TEST_F(WindowClipTest, AShowPlaysOnTheEngineClockFromTheRestPoseEvenWithTheGamePaused) {
    game::AppTimer::I()->SetGameTimeScale(0);
    ProbeWindow* w = SlidingWindow();
    game::vhWindowManager* m = MakeManager({w});
    m->ShowWnd("W", true, false, true);
    app.Step();
    // The first pose is the one at the first frame's time, 0.1 s in.
    EXPECT_NEAR(w->transform()->localPosition().y, 20 + 60, 1e-3f);
    app.Step();
    EXPECT_NEAR(w->transform()->localPosition().y, 20 + 20, 1e-3f);
    app.Step();
    EXPECT_NEAR(w->transform()->localPosition().y, 20, 1e-3f);  // held at the end value
    // Reaching the end pose and being shown are separate steps: at 0.3 s the pose is final, but
    // the window reports itself as shown one frame later. Code that waits for the show must test
    // IsShowed, not the position.
    EXPECT_FALSE(w->IsShowed());
    app.Step();
    EXPECT_TRUE(w->IsShowed());
    EXPECT_EQ(Take(), (Journal{"W:startShow", "W:finishShow"}));
    // The clip has no x curve, so x keeps its rest value instead of being set to 0.
    EXPECT_NEAR(w->transform()->localPosition().x, 10, 1e-3f);
}

// An empty clip differs from a missing one: it has length 0 but is still played, so both
// notifications are raised, here within the same step. A window with no clip at all raises none.
TEST_F(WindowClipTest, AClipWithoutKeysStartsAndFinishesInOneStepWithoutMoving) {
    ProbeWindow* w = AddWindow("W");
    w->transform()->SetLocalPosition({10, 20, 0});
    w->animShowClip = w->gameObject()->AddComponent<vhCustomClip>();
    game::vhWindowManager* m = MakeManager({w});
    m->ShowWnd("W", true, false, true);
    app.Step();
    EXPECT_EQ(Take(), (Journal{"W:startShow", "W:finishShow"}));
    EXPECT_TRUE(w->IsShowed());
    // x and y are untouched; the z of 900 is the depth the manager gives the first window, not an
    // effect of the clip.
    ExpectNear(w->transform()->localPosition(), {10, 20, 900});
}

// The index of a clip in the list stands for its slot, and each case names the pair of slots its
// flags must select. The clips are otherwise identical, so comparing pointers is what tells them
// apart.
TEST_F(WindowClipTest, EachShowAndHidePlaysTheClipOfItsFlags) {
    ProbeWindow* w = AddWindow("W");
    std::vector<vhCustomClip*> clips;
    for (int i = 0; i < 8; ++i) clips.push_back(guitest::AddSlideClip(w->gameObject(), 0.25f));
    w->animShowClip = clips[0];
    w->animHideClip = clips[1];
    w->animShowReverseClip = clips[2];
    w->animHideReverseClip = clips[3];
    w->altAnimShowClip = clips[4];
    w->altAnimHideClip = clips[5];
    w->altAnimShowReverseClip = clips[6];
    w->altAnimHideReverseClip = clips[7];
    game::vhWindowManager* m =
        MakeManager({w}, [](game::vhWindowManager& s) { s.isNeedReverseAnims = true; });
    struct Case {
        bool reverse, alternate;
        int show, hide;
    };
    for (const Case c : {Case{false, false, 0, 1}, Case{false, true, 4, 5}, Case{true, false, 2, 3},
                         Case{true, true, 6, 7}}) {
        // The alternate flag is a setting of the window, while the reverse flag travels with each
        // request.
        w->SetIsAlternateAnims(c.alternate);
        m->ShowWnd(w, true, c.reverse, true);
        // Read before any frame is run, so the clip must be chosen when the request is made, not
        // when the animation starts.
        EXPECT_EQ(w->ChosenShowClip(), clips[c.show]);
        // The hide has to wait until the window has left the show queue; the wait after the hide
        // then empties the manager for the next pair of flags.
        StepUntil([&] { return m->toShowWndList.empty(); });
        m->HideWnd(w, true, c.reverse);
        EXPECT_EQ(w->ChosenHideClip(), clips[c.hide]);
        StepUntil([&] { return m->isContainersEmpty(); });
    }
}

TEST_F(WindowClipTest, AMissingClipShowsAndHidesAtOnceWithoutNotifications) {
    ProbeWindow* w = AddWindow("W");
    w->animShowClip = guitest::AddSlideClip(w->gameObject(), 0.25f);  // no reverse clips
    game::vhWindowManager* m =
        MakeManager({w}, [](game::vhWindowManager& s) { s.isNeedReverseAnims = true; });
    // This asks for the reverse show, which has no clip, although a normal show clip exists.
    // Falling back to that one would leave "W:startShow" in the journal, and the last expectation
    // of this test would fail.
    m->ShowWnd(w, true, true, true);
    app.Step();
    EXPECT_TRUE(w->IsShowed());
    // This extra frame lets the manager move the window from the show queue to its list of shown
    // windows, so that the hide below finds it there.
    app.Step();
    m->HideWnd(w, true, false);  // no hide clip either
    app.Step();
    EXPECT_TRUE(w->IsHidden());
    EXPECT_TRUE(Take().empty());
}

TEST_F(WindowClipTest, TheWholeWindowFadesThroughItsOpacityAdapter) {
    ProbeWindow* w = AddWindow("W");
    engine::GameObject* child = engine::GameObject::Create("Face");
    child->transform()->SetParent(w->transform());
    auto* face = child->AddComponent<toolkit::Sprite>();
    face->SetColor({1, 0, 0, 1});
    w->gameObject()->AddComponent<game::OpacityAdapter>();
    auto* fade = w->gameObject()->AddComponent<vhCustomClip>();
    // Alpha rises in a straight line with slope 1 / 0.4 = 2.5, so the first frame at 0.1 s gives
    // 0.25. The sprite sits on a child object, which shows that the fade reaches below the
    // window's own object.
    fade->SetAlphaValue(AnimationCurve({{0, 0, 2.5f, 2.5f}, {0.4f, 1, 2.5f, 2.5f}}));
    w->animShowClip = fade;
    game::vhWindowManager* m = MakeManager({w});
    m->ShowWnd("W", true, false, true);
    app.Step();
    EXPECT_NEAR(face->color().a, 0.25f, 1e-3f);
    // Fading may change alpha only; the red of the sprite has to survive it.
    EXPECT_EQ(face->color().r, 1.0f);
    StepUntil([&] { return w->IsShowed(); });
    EXPECT_EQ(face->color().a, 1.0f);
}

// Clips add their offsets to a stored rest pose. The hide leaves the window at y = 60 - 100 = -40,
// and the second show must still end at 60. Were the rest pose read again from the transform at
// that moment, the window would drift down by 100 with each round.
TEST_F(WindowClipTest, ANewPositionAskedBeforeAShowBecomesTheRestPosition) {
    ProbeWindow* w = SlidingWindow();
    game::vhWindowManager* m = MakeManager({w});
    w->SetNewPosition({-50, 60, 0});
    m->ShowWnd("W", true, false, true);
    StepUntil([&] { return m->toShowWndList.empty(); });
    // Depth from the manager, x and y from the request.
    ExpectNear(w->transform()->position(), {-50, 60, 900});
    m->HideWnd("W", true, false);
    StepUntil([&] { return !w->gameObject()->activeSelf(); });
    EXPECT_NEAR(w->transform()->position().y, 60 - 100, 1e-3f);
    // The next show plays from the same rest pose.
    m->ShowWnd("W", true, false, true);
    StepUntil([&] { return w->IsShowed(); });
    ExpectNear(w->transform()->position(), {-50, 60, 900});
}

class ActionPanelTest : public guitest::GuiTest {
protected:
    // Panel() loads the "panels" collection by name, so it must be registered before any test body
    // runs. The sprite's 50 by 50 size doesn't matter for the edges, since Panel() sets the
    // dimensions itself.
    ActionPanelTest() {
        auto c = std::make_shared<toolkit::SpriteCollection>("panels");
        c->AddTexture("Sprites/panels.png");
        toolkit::SpriteDefinition d;
        d.name = "panel";
        d.size = {50, 50};
        c->AddSprite(d);
        toolkit::SpriteCollection::Register(c);
    }

    // A 200 wide panel window at its parent's origin, parent at (x, 0).
    ProbeWindow* Panel(float parentX) {
        // The holder is kept in the fixture because the correction moves the window's parent, not
        // the window, so the tests read the result there.
        parent = engine::GameObject::Create("Holder");
        parent->transform()->SetPosition({parentX, 0, 0});
        ProbeWindow* w = AddWindow("Panel");
        w->transform()->SetParent(parent->transform(), false);
        auto* bg = w->gameObject()->AddComponent<toolkit::SlicedSprite>();
        bg->SetSprite(toolkit::SpriteCollection::Load("panels"), "panel");
        bg->SetDimensions({200, 80});
        w->background = bg;
        w->actionpanel = true;
        // Activated last, once the parent, the background and the mode flag are all in place.
        w->gameObject()->SetActive(true);
        return w;
    }
    engine::GameObject* parent = nullptr;
};

TEST_F(ActionPanelTest, APanelWithinThreeUnitsOfAScreenEdgeIsMovedBackInside) {
    // The camera shows x from -512 to 512.
    struct Case {
        float parentX, expectedX;
    };
    // Half the panel's width is 100. With the parent at -409 the left edge is at -509, 3 units
    // inside the screen, and the parent moves to -382, which puts the edge 30 units inside. At
    // -408 the gap is 4 and nothing moves. The right side mirrors this: 409 becomes 382 and 408
    // stays.
    for (const Case c : {Case{-512 + 100 + 3, -512 + 130}, Case{-512 + 100 + 4, -512 + 104},
                         Case{512 - 100 - 3, 512 - 130}, Case{512 - 100 - 4, 512 - 104}}) {
        SCOPED_TRACE(c.parentX);
        ProbeWindow* w = Panel(c.parentX);
        app.Step();
        EXPECT_FLOAT_EQ(w->xMin, -512.0f);
        EXPECT_FLOAT_EQ(w->xMax, 512.0f);
        EXPECT_FLOAT_EQ(parent->transform()->position().x, c.expectedX);
        // Destroying the holder takes the panel below it along, and the extra frame runs before
        // the next case builds objects with the same names.
        engine::Destroy(parent);
        app.Step();
    }
}

TEST_F(ActionPanelTest, APanelPushedUnderTheTopLineGoesBelowIt) {
    // Centred, the panel window is far from both screen edges, so the sideways correction stays
    // out of this test.
    ProbeWindow* w = Panel(0);
    engine::GameObject* line = engine::GameObject::Create("TopLine");
    line->transform()->SetPosition({0, 300, 0});
    engine::GameObject* panel = engine::GameObject::Create("ActionPanel");
    panel->transform()->SetPosition({40, 200, 5});
    w->TopPanelLine = line->transform();
    w->ActionPanel = panel->transform();
    app.Step();
    // The panel starts 300 - 200 = 100 below the line, which is under the limit of 150, and is put
    // at 300 - 210 = 90. x is kept and z is reset from 5 to 0. The new distance of 210 is over the
    // limit, so the panel isn't moved again in the next frame.
    ExpectNear(panel->transform()->position(), {40, 90, 0});
    panel->transform()->SetPosition({40, 140, 0});  // 150 or more below: left alone
    app.Step();
    ExpectNear(panel->transform()->position(), {40, 140, 0});
}

// ---- the shipped clip data ----

vhWindowClips ReadShipped(engine::LogCapture& log) {
    // The caller owns the log capture, so it is already listening while the data is parsed and can
    // still be queried afterwards.
    const auto text =
        engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + "/" + vhWindowClips::kFile);
    // A fatal assertion can't be used in a function that returns a value, so a missing file is
    // recorded as a failure and parsing goes on with the fallback text.
    EXPECT_TRUE(text.has_value());
    vhWindowClips clips = vhWindowClips::Parse(text.value_or(""), "window_clips.json");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
    return clips;
}

TEST(ShippedWindowClips, EveryLevelWindowOpensToItsRestPoseAndClosesOutOfSight) {
    engine::LogCapture log;
    const vhWindowClips clips = ReadShipped(log);
    for (const char* window : {"StartPanel", "StartMessage", "PausePanel", "ConfirmPanel",
                               "SettingsPanel", "FinishPanel"}) {
        SCOPED_TRACE(window);
        const vhWindowClips::WindowSet* set = clips.FindWindow(window);
        ASSERT_NE(set, nullptr);
        for (const char* slot : {"show", "hide", "showReverse", "hideReverse"}) {
            SCOPED_TRACE(slot);
            // Checked first because at() throws on an absent key; the assertion gives a readable
            // failure with the window and slot from the traces.
            ASSERT_TRUE(set->contains(std::string_view(slot)));
            const vhWindowClips::Clip* clip = clips.FindClip(set->at(slot));
            ASSERT_NE(clip, nullptr);
            // The same length rule as in vhCustomClip: the latest last key, or maxAnimTime if that
            // is longer.
            float end = clip->maxAnimTime;
            for (const auto& [name, curve] : clip->curves) end = std::max(end, curve.EndTime());
            EXPECT_GT(end, 0.0f);
            EXPECT_LE(end, 0.6f);  // windows must not keep the player waiting
            // Value of a curve at the end of the clip. An absent curve yields its neutral value, 1
            // for alpha and 0 for offsets, so a clip that leaves alpha out doesn't count as faded.
            const auto at = [&](const char* curve) {
                const auto it = clip->curves.find(std::string_view(curve));
                return it == clip->curves.end()
                           ? (std::string_view(curve) == "alphaValue" ? 1.0f : 0.0f)
                           : it->second.Evaluate(end);
            };
            // The prefix covers both "show" and "showReverse". A finished clip holds its end
            // values, so any offset left here would keep the open window out of place.
            if (std::string_view(slot).starts_with("show")) {
                for (const auto& [name, curve] : clip->curves) {
                    EXPECT_NEAR(curve.Evaluate(end), name == "alphaValue" ? 1.0f : 0.0f, 1e-4f)
                        << name;
                }
            } else {
                // One of these is enough: fully faded, shifted by at least 700 along x or y, or
                // squeezed to zero width, since -1 is added to a scale of 1.
                const bool gone = at("alphaValue") <= 0.0f || std::fabs(at("positionX")) >= 700 ||
                                  std::fabs(at("positionY")) >= 700 || at("scaleX") <= -1.0f;
                EXPECT_TRUE(gone);
            }
        }
    }
}

TEST(ShippedWindowClips, AttachPutsTheClipsOfTheWindowsSetOnIt) {
    engine::HeadlessEngine app;
    engine::LogCapture log;
    const vhWindowClips clips = ReadShipped(log);
    engine::GameObject* go = engine::GameObject::Create("PausePanel");
    auto* w = go->AddComponent<game::vhWindowCustomClip>();
    ASSERT_TRUE(clips.Attach(*w, "PausePanel"));
    ASSERT_NE(w->animShowClip.Get(), nullptr);
    ASSERT_NE(w->animHideReverseClip.Get(), nullptr);
    EXPECT_EQ(w->altAnimShowClip.Get(), nullptr);
    EXPECT_GT(w->animShowClip->MaxAnimTime(), 0.0f);
    // One component for each of the four slots in the set; the alternate slots aren't in it and
    // stay null.
    EXPECT_EQ(go->GetComponents<vhCustomClip>().size(), 4u);

    // An unknown window is reported by the return value and by one error that names it.
    EXPECT_FALSE(clips.Attach(*w, "NoSuchWindow"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NoSuchWindow"), 1);
}

TEST(WindowClipData, DamagedEntriesAreLoggedAndLeftOut) {
    struct Case {
        const char* name;
        const char* text;
        // Text expected in exactly one error, or null when nothing at all may be logged.
        const char* logged;
        bool clipKept;
        bool slotKept;
    };
    // A damaged clip is dropped as a whole, and the slot that names it goes with it. An unknown
    // slot is dropped alone, so in that row clip "c" survives.
    const Case cases[] = {
        {"not json", "{ clips", "not a JSON object", false, false},
        {"a key too short", R"({"clips":{"c":{"positionX":[[0]]}},"windows":{"W":{"show":"c"}}})",
         "clip \"c\" left out", false, false},
        {"a word for a number",
         R"({"clips":{"c":{"alphaValue":[[0,"x"]]}},"windows":{"W":{"show":"c"}}})",
         "must be numbers", false, false},
        {"an unknown curve", R"({"clips":{"c":{"colour":[[0,1]]}},"windows":{"W":{"show":"c"}}})",
         "unknown curve", false, false},
        {"an unknown slot", R"({"clips":{"c":{"positionX":[[0,1]]}},"windows":{"W":{"open":"c"}}})",
         "slot \"open\"", true, false},
        {"a sound file",
         R"({"clips":{"c":{"positionX":[[0,1],[0.2,0]]}},"windows":{"W":{"show":"c"}}})", nullptr,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        const vhWindowClips clips = vhWindowClips::Parse(c.text, "test.json");
        if (c.logged) {
            EXPECT_EQ(log.Count(engine::LogLevel::Error, c.logged), 1);
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
        EXPECT_EQ(clips.FindClip("c") != nullptr, c.clipKept);
        const vhWindowClips::WindowSet* set = clips.FindWindow("W");
        // A window whose slots were all dropped may be absent or present with an empty set; both
        // count as not kept.
        EXPECT_EQ(set != nullptr && !set->empty(), c.slotKept);
    }
}

}  // namespace
