// The game clock: scaled steps, the pause, and when the scale-changed event is raised.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"

namespace game {
namespace {

// Drives the game clock through a headless engine whose steps are 0.1 seconds long and reads the
// results back from the one timer that AppTimer::I() returns. Time moves only when a test calls
// Step, so expected values follow from the step count, as 2 steps give 0.2. Scale changes go
// through SetGameTimeScale, which raises an event to its subscribers when the value really
// differs. The engine is a member of the fixture, and gtest builds a new fixture for each test.
class AppTimerTest : public ::testing::Test {
protected:
    engine::HeadlessEngine eng{0.1};
};

TEST_F(AppTimerTest, GameTimeStartsAtTheTimeSinceStartUp) {
    eng.Step(5);
    EXPECT_GT(engine::Time::realtimeSinceStartup(), 0.0f);
    EXPECT_FLOAT_EQ(AppTimer::I()->gameTime, engine::Time::realtimeSinceStartup());
    EXPECT_FLOAT_EQ(AppTimer::I()->gameTimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(AppTimer::I()->guiTimeScale(), 1.0f);
}

TEST_F(AppTimerTest, APauseStopsGameTimeButNotTheInterfaceStep) {
    AppTimer* timer = AppTimer::I();
    eng.Step();
    const float start = timer->gameTime;
    eng.Step(2);
    // Two steps of 0.1 at scale 1. The difference is compared with a tolerance because the clock
    // adds up floats.
    EXPECT_NEAR(timer->gameTime - start, 0.2f, 1e-5f);
    EXPECT_NEAR(timer->gameDTime(), 0.1f, 1e-6f);

    timer->SetGameTimeScale(0.0f);
    const float paused = timer->gameTime;
    eng.Step(4);
    // Four steps would have added 0.4 at scale 1.
    EXPECT_FLOAT_EQ(timer->gameTime, paused);
    EXPECT_FLOAT_EQ(timer->gameDTime(), 0.0f);
    EXPECT_NEAR(timer->guiDTime(), 0.1f, 1e-6f);

    timer->SetGameTimeScale(1.0f);
    eng.Step();
    EXPECT_NEAR(timer->gameTime - paused, 0.1f, 1e-5f);
}

TEST_F(AppTimerTest, OnlyARealChangeRaisesTheEventAfterTheScaleIsInPlace) {
    AppTimer* timer = AppTimer::I();
    std::vector<float> seen;
    std::vector<float> readInside;
    timer->event_GameTimeScaleChanged.Add([&](float v) {
        seen.push_back(v);
        // Reading the timer again inside the handler shows whether the new scale is stored before
        // the raise; the old value would make the two lists differ.
        readInside.push_back(AppTimer::I()->gameTimeScale());
    });
    timer->SetGameTimeScale(0.0f);
    timer->SetGameTimeScale(0.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.0f}));
    timer->SetGameTimeScale(1.0f);
    timer->SetGameTimeScale(1.0000001f);  // within a millionth: the same scale
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_EQ(readInside, seen);
}

TEST_F(AppTimerTest, ALateSubscriberHearsOnlyTheNextChange) {
    AppTimer* timer = AppTimer::I();
    timer->SetGameTimeScale(0.0f);
    int calls = 0;
    timer->event_GameTimeScaleChanged.Add([&](float) { ++calls; });
    timer->SetGameTimeScale(0.0f);
    // Subscribing does not replay the current scale, and setting 0 over 0 is no change.
    EXPECT_EQ(calls, 0);
    timer->SetGameTimeScale(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(AppTimerTest, AHandlerMayUnsubscribeItselfDuringTheRaise) {
    AppTimer* timer = AppTimer::I();
    std::vector<int> calls;
    // Declared before the handler, which captures it by reference, since Add returns the id only
    // after the handler exists.
    engine::SubscriptionId self = 0;
    self = timer->event_GameTimeScaleChanged.Add([&](float) {
        calls.push_back(1);
        AppTimer::I()->event_GameTimeScaleChanged.Remove(self);
    });
    timer->event_GameTimeScaleChanged.Add([&](float) { calls.push_back(2); });
    timer->SetGameTimeScale(0.0f);
    timer->SetGameTimeScale(1.0f);
    // The first raise still reaches the second handler after the first one has removed itself; the
    // second raise finds just the second handler.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(AppTimerTest, TheScaleOutlastsSceneLoads) {
    engine::SceneManager::Register("Empty", [] {});
    AppTimer::I()->SetGameTimeScale(0.0f);
    engine::SceneManager::LoadScene("Empty");
    eng.Step(2);
    EXPECT_FLOAT_EQ(AppTimer::I()->gameTimeScale(), 0.0f);
}

}  // namespace
}  // namespace game
