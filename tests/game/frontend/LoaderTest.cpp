// The loading scene: a fixed pace of the bar, the held activation, and no way to get stuck.
#include "FrontendTestSupport.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "game/frontend/Loader.h"

namespace fronttest {
namespace {

using game::Loader;

class LoaderTest : public FrontendTest {
protected:
    // Frames from the request until the target is the active scene.
    int FramesTo(const std::string& target, int limit = 2000) {
        Loader::MoveTo(target);
        Step();
        EXPECT_EQ(Scene(), "Loader");
        int frames = 1;
        while (Scene() == "Loader" && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(LoaderTest, AMenuSceneFollowsTheBarInAboutNinetyFrames) {
    AddProfile("Ann");
    const int frames = FramesTo("MetaMap");
    EXPECT_EQ(Scene(), "MetaMap");
    // 90 steps of the bar, then the full bar's 0.2 s.
    EXPECT_GE(frames, 90 + 12);
    EXPECT_LE(frames, 90 + 12 + 10);
}

TEST_F(LoaderTest, ALevelWaitsForTheSlowBarAndTheActivation) {
    Loader::MoveTo("Game_temp");
    Step();
    Loader* loader = engine::FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    // Loaded long before the bar is full, the level still waits.
    StepSeconds(4.0);
    EXPECT_EQ(Scene(), "Loader");
    EXPECT_LT(loader->Steps(), 90);
    ASSERT_NE(loader->Operation(), nullptr);
    EXPECT_FLOAT_EQ(loader->Operation()->progress(), 0.9f);
    EXPECT_FALSE(loader->Operation()->allowSceneActivation());
    ASSERT_TRUE(WaitScene("Game_temp", 2.0));
    EXPECT_GE(engine::Time::time(), 4.05f + 0.2f);
}

TEST_F(LoaderTest, TheBarIsHiddenUntilItsFirstStep) {
    Loader::MoveTo("MetaMap");
    Step();
    Loader* loader = engine::FindObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->progresRender.Get(), nullptr);
    EXPECT_FALSE(loader->progresRender->enabled());
    Step(3);
    EXPECT_TRUE(loader->progresRender->enabled());
    EXPECT_GT(loader->Steps(), 0);
}

TEST_F(LoaderTest, AnUnknownTargetGoesToTheMainMenu) {
    AddProfile("Ann");
    FramesTo("Museum");
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(log.Contains("\"Museum\", which does not exist"));
}

TEST_F(LoaderTest, EveryExitOfTheLevelReachesARegisteredScene) {
    AddProfile("Ann");
    for (const char* target : {"MetaMap", "MainMenu", "Comics02", "Comics07"}) {
        Loader::MoveTo(target);
        EXPECT_TRUE(
            StepUntil([&] { return Scene() == target && !engine::FindObjectOfType<Loader>(); }, 10))
            << target << " ended in " << Scene();
    }
}

}  // namespace
}  // namespace fronttest
