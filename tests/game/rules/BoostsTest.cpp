// Boosts: availability, firing, work time and cooldown on the game clock, and the speed factors.
#include "game/rules/BoostsManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/presentation/AudioManager.h"
#include "support/TempDir.h"

namespace {

using game::AudioClipId;
using game::BoostsManager;
using game::Player;
using BT = BoostsManager::BoostType;

// Runs the boosts singleton on a headless engine that advances 0.05 s per step, with a fresh
// player whose three resource levels are zero. Boosts loads a level's list of boosts and records
// each one that fires, Get reads a boost's live state, and CoolDown steps past the cooldowns that
// loading starts. A test loads first, cools down if it wants to fire, and then steps the engine to
// watch work time and cooldown change. Player, timer and audio are singletons too, so the tests
// reach them directly.
class BoostsTest : public ::testing::Test {
protected:
    BoostsTest() {
        engine::Random::InitState(11);
        // The save folder is redirected before Player::Load, so loading and the new player use the
        // temporary folder.
        engine::Paths::SetSaveFolder(saves.path());
        Player& player = Player::I();
        player.Load();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.Setresource1_level(0);
        player.Setresource2_level(0);
        player.Setresource3_level(0);
    }
    // The destructor body runs before the members are destroyed, so the paths no longer point at
    // the temporary folder when it goes.
    ~BoostsTest() override { engine::Paths::ResetOverrides(); }

    // Meant to be called once in a test: another call would add a second handler, and each firing
    // would be recorded twice. Later reloads therefore call LoadData directly.
    BoostsManager& Boosts(const std::vector<int>& available = {1, 2, 3}) {
        BoostsManager* boosts = BoostsManager::I();
        boosts->LoadData(available);
        boosts->event_boostUsed.Add([this](BT type) { used.push_back(type); });
        return *boosts;
    }
    // Find's result is dereferenced unchecked, so the boosts must be loaded first. The reference
    // is to live state; a test that needs a "before" value copies the Boost.
    const BoostsManager::Boost& Get(BT type) { return *BoostsManager::I()->Find(type); }
    // Cools every boost down completely.
    void CoolDown() { engine.StepSeconds(121.0); }
    std::vector<AudioClipId>& Sounds() { return game::AudioManager::I()->playedSounds; }

    testsupport::TempDir saves;
    engine::HeadlessEngine engine{0.05};
    std::vector<BT> used;
};

TEST_F(BoostsTest, ALevelOffersTheBoostsItListsAndNoneIsReadyAtItsStart) {
    // Number 2 stands for MovementSpeed and 7 matches no boost. All three entries exist all the
    // same, each with its full cooldown, and only availability differs.
    BoostsManager& boosts = Boosts({2, 7});
    ASSERT_EQ(boosts.boosts.size(), 3u);
    EXPECT_FALSE(Get(BT::FreezeTime).isAvailable);
    EXPECT_TRUE(Get(BT::MovementSpeed).isAvailable);
    EXPECT_FALSE(Get(BT::WorkSpeed).isAvailable);
    EXPECT_FLOAT_EQ(Get(BT::FreezeTime).RemainingCooldownTime(), 120.0f);
    EXPECT_FLOAT_EQ(Get(BT::MovementSpeed).RemainingCooldownTime(), 30.0f);
    EXPECT_FLOAT_EQ(Get(BT::WorkSpeed).RemainingCooldownTime(), 40.0f);
    EXPECT_FALSE(boosts.UseBoost(BT::MovementSpeed));
    EXPECT_TRUE(used.empty());
}

TEST_F(BoostsTest, FiringDuringCooldownOrWorkChangesNothing) {
    BoostsManager& boosts = Boosts();
    // Ten of WorkSpeed's 40 s have passed, so it is still cooling. The further 31 s below bring it
    // to 41 s and make it ready.
    engine.StepSeconds(10.0);
    const float cooling = Get(BT::WorkSpeed).RemainingCooldownTime();
    EXPECT_FALSE(boosts.UseBoost(BT::WorkSpeed));
    EXPECT_FLOAT_EQ(Get(BT::WorkSpeed).RemainingCooldownTime(), cooling);
    EXPECT_FLOAT_EQ(Get(BT::WorkSpeed).remainingWorkTime, 0.0f);

    engine.StepSeconds(31.0);
    ASSERT_TRUE(Get(BT::WorkSpeed).isReadyToUse());
    EXPECT_TRUE(boosts.UseBoost(BT::WorkSpeed));
    EXPECT_EQ(used, std::vector<BT>{BT::WorkSpeed});
    EXPECT_EQ(Sounds().back(), AudioClipId::sound_bonus_work);
    const std::size_t soundsPlayed = Sounds().size();

    // One step takes the work time just below its full 30 s. Without it, a refused call that
    // wrongly restarted the boost would leave the same value and go unnoticed.
    engine.Step();
    const BoostsManager::Boost before = Get(BT::WorkSpeed);
    EXPECT_FALSE(boosts.UseBoost(BT::WorkSpeed));
    EXPECT_FLOAT_EQ(Get(BT::WorkSpeed).remainingWorkTime, before.remainingWorkTime);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(Sounds().size(), soundsPlayed);
}

// A single cooldown serves all three cases, because firing one boost leaves the others ready.
TEST_F(BoostsTest, EachBoostWorksForItsTimeThenCoolsInFullBeforeItIsReadyAgain) {
    struct Case {
        BT type;
        float work;
        float cooldown;
        AudioClipId sound;
    };
    const Case cases[] = {
        {BT::FreezeTime, 40.0f, 120.0f, AudioClipId::sound_bonus_freeze},
        {BT::MovementSpeed, 30.0f, 30.0f, AudioClipId::sound_bonus_speed},
        {BT::WorkSpeed, 30.0f, 40.0f, AudioClipId::sound_bonus_work},
    };
    BoostsManager& boosts = Boosts();
    CoolDown();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_TRUE(boosts.UseBoost(c.type));
        EXPECT_EQ(Sounds().back(), c.sound);
        EXPECT_FLOAT_EQ(Get(c.type).remainingWorkTime, c.work);
        EXPECT_FLOAT_EQ(Get(c.type).RemainingCooldownTime(), c.cooldown);

        // Half a second before the end the boost still works, and half a second after it no longer
        // does: for FreezeTime at 39.5 s and 40.5 s.
        engine.StepSeconds(c.work - 0.5f);
        EXPECT_TRUE(Get(c.type).isWorking());
        engine.StepSeconds(1.0);
        EXPECT_FALSE(Get(c.type).isWorking());
        // The cooldown that ran during the work starts again in full.
        EXPECT_GT(Get(c.type).RemainingCooldownTime(), c.cooldown - 0.6f);

        // This stops about half a second short of the end of the cooldown, where the boost must
        // still refuse; one more second makes it ready.
        engine.StepSeconds(c.cooldown - 1.0f);
        EXPECT_FALSE(Get(c.type).isReadyToUse());
        EXPECT_FALSE(boosts.UseBoost(c.type));
        engine.StepSeconds(1.0);
        EXPECT_TRUE(Get(c.type).isReadyToUse());
    }
}

TEST_F(BoostsTest, APauseStopsWorkAndCooldown) {
    BoostsManager& boosts = Boosts();
    CoolDown();
    ASSERT_TRUE(boosts.UseBoost(BT::MovementSpeed));
    engine.StepSeconds(5.0);
    const BoostsManager::Boost moving = Get(BT::MovementSpeed);
    const BoostsManager::Boost cooling = Get(BT::FreezeTime);

    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // Sixty seconds exceed both the 25 s of work left and MovementSpeed's 30 s cooldown, so time
    // leaking through the pause would show in either value.
    engine.StepSeconds(60.0);
    EXPECT_FLOAT_EQ(Get(BT::MovementSpeed).remainingWorkTime, moving.remainingWorkTime);
    EXPECT_FLOAT_EQ(Get(BT::MovementSpeed).RemainingCooldownTime(), moving.RemainingCooldownTime());
    EXPECT_FLOAT_EQ(Get(BT::FreezeTime).RemainingCooldownTime(), cooling.RemainingCooldownTime());

    game::AppTimer::I()->SetGameTimeScale(1.0f);
    engine.StepSeconds(1.0);
    EXPECT_LT(Get(BT::MovementSpeed).remainingWorkTime, moving.remainingWorkTime);
}

TEST_F(BoostsTest, TwoBoostsWorkAtOnceOnTheirOwnClocks) {
    BoostsManager& boosts = Boosts();
    CoolDown();
    ASSERT_TRUE(boosts.UseBoost(BT::WorkSpeed));
    engine.StepSeconds(10.0);
    ASSERT_TRUE(boosts.UseBoost(BT::MovementSpeed));
    EXPECT_TRUE(Get(BT::WorkSpeed).isWorking());
    EXPECT_TRUE(Get(BT::MovementSpeed).isWorking());
    // With both resource levels at 0, a working boost gives the plain factor of 2.
    EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), 2.0f);
    EXPECT_FLOAT_EQ(boosts.MovementSpeedCoeff(), 2.0f);

    engine.StepSeconds(21.0);  // the work boost's 30 s are over, the movement boost's not
    EXPECT_FALSE(Get(BT::WorkSpeed).isWorking());
    EXPECT_TRUE(Get(BT::MovementSpeed).isWorking());
    EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), 1.0f);
    EXPECT_FLOAT_EQ(boosts.MovementSpeedCoeff(), 2.0f);
}

TEST_F(BoostsTest, SpeedFactorsFollowTheResourceLevels) {
    struct Case {
        int level;
        float factor;
    };
    // Each level from 0 to 10 adds 0.2 to the factor 2, so level 5 gives 3.0 and level 10 gives
    // 4.0. Levels outside that range, here 11 and -1, fall back to 2.
    const Case cases[] = {{0, 2.0f},  {1, 2.2f},  {5, 3.0f}, {9, 3.8f},
                          {10, 4.0f}, {11, 2.0f}, {-1, 2.0f}};
    BoostsManager& boosts = Boosts();
    EXPECT_FLOAT_EQ(boosts.MovementSpeedCoeff(), 1.0f);
    EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), 1.0f);
    CoolDown();
    ASSERT_TRUE(boosts.UseBoost(BT::MovementSpeed));
    ASSERT_TRUE(boosts.UseBoost(BT::WorkSpeed));
    // The engine is not stepped in this loop, so both boosts keep working, and the factors follow
    // the levels as they are at the moment of the call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player::I().Setresource1_level(c.level);
        // Holding the second level at 0 shows that the movement factor reads only the first one
        // and the work factor only the second.
        Player::I().Setresource2_level(0);
        EXPECT_FLOAT_EQ(boosts.MovementSpeedCoeff(), c.factor);
        EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), 2.0f);
        Player::I().Setresource2_level(c.level);
        EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), c.factor);
    }
}

TEST_F(BoostsTest, ABoostTheLevelLacksNeverWorks) {
    BoostsManager& boosts = Boosts({1});
    // With the cooldowns over, a refusal can only come from the boost not being offered.
    // FreezeTime, the one listed, does fire.
    CoolDown();
    EXPECT_FALSE(boosts.UseBoost(BT::MovementSpeed));
    EXPECT_FALSE(boosts.UseBoost(BT::WorkSpeed));
    EXPECT_FLOAT_EQ(boosts.MovementSpeedCoeff(), 1.0f);
    EXPECT_FLOAT_EQ(boosts.WorkSpeedCoeff(), 1.0f);
    EXPECT_TRUE(boosts.UseBoost(BT::FreezeTime));
    EXPECT_EQ(used, std::vector<BT>{BT::FreezeTime});
}

TEST_F(BoostsTest, FiringWithoutALoadedLevelOrAKnownBoostIsRefused) {
    engine::LogCapture log;
    // Takes the singleton directly, because the Boosts helper would load a level. The first
    // warning is for firing with nothing loaded, the second for BoostType::None after loading.
    BoostsManager* boosts = BoostsManager::I();
    EXPECT_FALSE(boosts->UseBoost(BT::FreezeTime));
    boosts->LoadData({1, 2, 3});
    EXPECT_FALSE(boosts->UseBoost(BT::None));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No boost"), 2);
}

TEST_F(BoostsTest, TheFreezeTimeIsFixedByTheFirstLevelLoadOfTheRun) {
    // Has to come before the first load, which fixes the work time: level 5 gives 50 s instead of
    // the 40 s of level 0. Raising the level to 10 and loading again leaves it at 50.
    Player::I().Setresource3_level(5);
    BoostsManager& boosts = Boosts();
    EXPECT_FLOAT_EQ(BoostsManager::BoostWorkTime().at(BT::FreezeTime), 50.0f);
    Player::I().Setresource3_level(10);
    boosts.LoadData({1});
    EXPECT_FLOAT_EQ(BoostsManager::BoostWorkTime().at(BT::FreezeTime), 50.0f);
    CoolDown();
    ASSERT_TRUE(boosts.UseBoost(BT::FreezeTime));
    EXPECT_FLOAT_EQ(Get(BT::FreezeTime).remainingWorkTime, 50.0f);
}

TEST_F(BoostsTest, ReloadingALevelPutsEveryBoostBackToCooling) {
    BoostsManager& boosts = Boosts();
    CoolDown();
    ASSERT_TRUE(boosts.UseBoost(BT::WorkSpeed));
    // WorkSpeed is in the new list as well, and yet its running work ends and its 40 s cooldown
    // starts from the beginning.
    boosts.LoadData({3});
    EXPECT_FALSE(Get(BT::WorkSpeed).isWorking());
    EXPECT_FLOAT_EQ(Get(BT::WorkSpeed).RemainingCooldownTime(), 40.0f);
}

// Calls a static function with plain numbers, so it needs no fixture or engine. Each level adds a
// tenth of the base speed: 100 becomes 110 at level 1 and 200 at level 10, while level 11 is out
// of range and gives the base speed back.
TEST(BoostLevels, TheBufferedSpeedRuleGrowsTenthsUpToDouble) {
    struct Case {
        int level;
        float speed;
    };
    const Case cases[] = {{0, 100.0f}, {1, 110.0f}, {9, 190.0f}, {10, 200.0f}, {11, 100.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(BoostsManager::getBufMovementSpeedCoeff(100.0f, c.level), c.speed)
            << c.level;
    }
}

}  // namespace
