// The level timer in the level scene: the clock sounds, warnings and star losses at the level's
// limits, difficulty 0 without a timer, limits that are 0, out of order or equal, the hard
// mode's allowance and the freeze boost.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "LevelFrameSupport.h"
#include "game/data/ProjectSettings.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/BoostsManager.h"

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
        // A limit of 0 stands for 100 s.
        {"no 3-star limit", LevelSpec(0, 150, 600), {{20, 3}, {100.5f, 2}, {150.5f, 1}}},
        {"no limits at all", LevelSpec(0, 0, 0), {{20, 3}, {100.5f, 0}}},
        // Out of order, the stars still only go down.
        {"limits out of order", LevelSpec(6, 3, 600), {{3.5f, 2}, {6.5f, 1}, {20, 1}}},
        // Equal limits take their stars one step apart, and the bar has no segment to divide.
        {"equal limits", LevelSpec(3, 3, 600), {{3.5f, 1}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.spec);
        for (const auto& [time, stars] : c.starsAt) {
            Until([&] { return Timer().levelTime >= time; }, 200);
            EXPECT_EQ(player().currStarsAmount, stars) << "at " << time;
            EXPECT_TRUE(std::isfinite(Timer().timeProgress->Value()));
        }
    }
}

TEST_F(LevelTimerTest, AZeroLimitWarnsAndClocksInTheFirstStepThenStandsForAHundredSeconds) {
    Play(LevelSpec(0, 150, 600));
    ASSERT_TRUE(Until([&] { return log.Count("kostil") > 0; }, 1));
    // In that first step the star's warning started and its clock sounded, before the stand-in.
    EXPECT_FALSE(Timer().isNeedAnimating[0]);
    EXPECT_TRUE(Timer().isNeedAnimating[1]);
    EXPECT_EQ(Clocks(), 1);
    std::vector<std::string> lines;
    for (const engine::LogEntry& e : log.Entries()) {
        if (e.text.find("===>timer start audio") == 0 || e.text.find("kostil") != std::string::npos)
            lines.push_back(e.text);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"===>timer start audio 1 ", "===>timer start kostil1 "}));
    EXPECT_EQ(h.Tasks().endCodtitionAmount03(), 100);
    EXPECT_EQ(player().currStarsAmount, 3);

    const float lost = TimeOf("===>timer start hide1 ", 110);
    EXPECT_GE(lost, 100.0f - 0.01f);
    EXPECT_LT(lost, 100.25f);
    EXPECT_EQ(log.Count("kostil"), 1) << "the stand-in is put in once";
}

TEST_F(LevelTimerTest, HardModeTakesItsAllowanceOffEveryLimitTheStandInToo) {
    struct Case {
        const char* name;
        int limit3;
        float lostAt;  // level time the first star goes, at most
        int kostil;
    };
    // With the allowance of 20 s: a limit it brings to 0 or below costs its star as soon as the
    // level runs; a limit the file left at 0 stands for 100 s, less the allowance.
    const Case cases[] = {
        {"brought below 0", 15, 0.25f, 0},
        {"brought to 0", 20, 0.25f, 0},
        {"left at 0 in the file", 0, 80.25f, 1},
        {"above the allowance", 50, 30.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        player().SelectedPlayerData().complexity = 2;
        Play(LevelSpec(c.limit3, 200, 600));
        game::ProjectSettings::I()->complexityHardDelta = 20;
        const float lost = TimeOf("===>timer start hide1 ", 100);
        EXPECT_GE(lost, 0.0f);
        EXPECT_LT(lost, c.lostAt);
        EXPECT_GT(lost, c.lostAt - 0.5f);
        EXPECT_EQ(player().currStarsAmount, 2);
        EXPECT_EQ(log.Count("kostil"), c.kostil);
    }
}

TEST_F(LevelTimerTest, TheFreezeBoostHoldsTheLevelTimeAfterLevelEighteen) {
    struct Case {
        int level;
        bool held;
    };
    for (const Case c : {Case{18, false}, Case{19, true}, Case{40, true}}) {
        SCOPED_TRACE(c.level);
        LevelSpec spec(300, 400, 500);
        spec.boosts = {1};
        ASSERT_TRUE(LoadLevel(c.level, spec));
        h.Engine().backend.SetFrameTime(0.1);
        h.DismissStart();
        Until([&] { return Timer().levelTime >= 2.0f; }, 5);
        game::BoostsManager& boosts = *game::BoostsManager::I();
        boosts.boosts[game::BoostsManager::BoostType::FreezeTime].SetRemainingCooldownTime(0);
        ASSERT_TRUE(boosts.UseBoost(game::BoostsManager::BoostType::FreezeTime));
        const float before = Timer().levelTime;
        Until([] { return false; }, 10);
        EXPECT_EQ(Timer().levelTime == before, c.held) << Timer().levelTime;
        if (c.held) {
            // Once the boost's work time is over the time runs on.
            Until([] { return false; }, 40);
            EXPECT_GT(Timer().levelTime, before);
        }
    }
}

}  // namespace
