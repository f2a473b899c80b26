// The level timer in the level scene: the clock sounds, warnings and star losses at the level's
// limits, difficulty 0 without a timer, and limits that are 0, out of order or equal.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "LevelFrameSupport.h"
#include "game/presentation/AudioManager.h"

namespace {

using frametest::FrameTest;
using frametest::LevelSpec;

class LevelTimerTest : public FrameTest {
protected:
    // The level played without its opening windows, on 0.1 s frames.
    void Play(const LevelSpec& spec) {
        ASSERT_TRUE(LoadLevel(1, spec));
        h.Engine().backend.SetFrameTime(0.1);
        h.DismissStart();
    }
    // Steps 0.1 s frames until done() holds, for at most `seconds`; whether it held.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (int k = 0; k < static_cast<int>(seconds * 10); ++k) {
            if (done()) return true;
            h.Step();
        }
        return done();
    }
    // Steps until the log holds the line; the level time then, or -1 after `seconds`.
    float TimeOf(const std::string& line, double seconds) {
        return Until([&] { return log.Count(line) > 0; }, seconds) ? Timer().levelTime : -1.0f;
    }
    int Clocks() {
        int n = 0;
        for (game::AudioClipId id : h.Audio().playedSounds)
            n += id == game::AudioClipId::sound_clocking;
        return n;
    }
};

TEST_F(LevelTimerTest, ClockWarningAndLossComeAtEachLimit) {
    Play(LevelSpec(60, 90, 120, 1000));
    struct Expect {
        const char* line;
        float at;
    };
    // The level time grows by 0.2 s every 0.2 s of game time: the marks fall on the first step
    // at or after their time.
    const Expect marks[] = {
        {"===>timer start audio 1 ", 50},  {"===>timer start hide1 ", 60},
        {"===>timer start audio 2 ", 80},  {"===>timer start hide2 ", 90},
        {"===>timer start audio 3 ", 110}, {"===>timer start hide3 ", 120},
    };
    int stars = 3;
    for (const Expect& m : marks) {
        SCOPED_TRACE(m.line);
        const float at = TimeOf(m.line, 130);
        EXPECT_GE(at, m.at - 0.01f);
        EXPECT_LT(at, m.at + 0.25f);
        if (std::string(m.line).find("hide") != std::string::npos) {
            --stars;
            EXPECT_EQ(player().currStarsAmount, stars);
            EXPECT_FALSE(Timer().stars[static_cast<std::size_t>(2 - stars)]->activeSelf());
        }
    }
    EXPECT_EQ(Clocks(), 3);
    // The warnings started once less than 5 s was left.
    for (bool pending : Timer().isNeedAnimating) EXPECT_FALSE(pending);
    EXPECT_EQ(Timer().currIndex, 3);
    EXPECT_EQ(Timer().timeProgress->Value(), 0.0f);
}

TEST_F(LevelTimerTest, TheBarRunsDownItsThreeSegments) {
    Play(LevelSpec(10, 20, 30, 1000));
    struct Point {
        float time, value;
    };
    for (const Point p : {Point{5, 0.75f}, Point{15, 0.35f}, Point{25, 0.1f}}) {
        Until([&] { return Timer().levelTime >= p.time - 0.001f; }, 60);
        EXPECT_NEAR(Timer().timeProgress->Value(), p.value, 0.02f) << p.time;
    }
}

TEST_F(LevelTimerTest, DifficultyZeroHasNoTimerAndKeepsThreeStars) {
    player().SelectedPlayerData().complexity = 0;
    Play(LevelSpec(2, 3, 4, 1000));
    Until([] { return false; }, 8);
    EXPECT_EQ(player().currStarsAmount, 3);
    EXPECT_EQ(Timer().levelTime, 0.0f);
    EXPECT_EQ(Clocks(), 0);
    EXPECT_FALSE(Timer().timeProgress->gameObject()->activeSelf());
    EXPECT_NE(game::GameGUIManager::I()->timerPanelAnim->CurrentClip(), "timer_panel_show");
}

TEST_F(LevelTimerTest, StarsAreOnlyEverTaken) {
    struct Case {
        const char* name;
        LevelSpec spec;
        std::vector<std::pair<float, int>> starsAt;  // level time, stars then
    };
    const Case cases[] = {
        // A limit of 0 is no limit: that star stays; the next limit takes one star, not two.
        {"no 3-star limit", LevelSpec(0, 3, 600), {{2.5f, 3}, {3.5f, 2}, {20, 2}}},
        {"no limits at all", LevelSpec(0, 0, 0), {{20, 3}}},
        // Out of order, the stars still only go down.
        {"limits out of order", LevelSpec(6, 3, 600), {{3.5f, 2}, {6.5f, 1}, {20, 1}}},
        // Equal limits take their stars one step apart, and the bar has no segment to divide.
        {"equal limits", LevelSpec(3, 3, 600), {{3.5f, 1}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.spec);
        for (const auto& [time, stars] : c.starsAt) {
            Until([&] { return Timer().levelTime >= time; }, 60);
            EXPECT_EQ(player().currStarsAmount, stars) << "at " << time;
            EXPECT_TRUE(std::isfinite(Timer().timeProgress->Value()));
        }
        EXPECT_EQ(log.Count("kostil"), 0);
    }
}

}  // namespace
