// A level played through its frame, as a player plays it: the goal window opens after the fade,
// its OK slides the bars in and opens the start message, that message's OK starts the clock, the
// level is played to its goal, the finish window banks the stock and shows the stars, the save
// file holds the result, and Continue leaves for the map.
#include <gtest/gtest.h>

#include "LevelFrameSupport.h"
#include "engine/Log.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/rules/GameLogicManager.h"

namespace {

using frametest::FrameTest;
using frametest::LevelSpec;

TEST_F(FrameTest, ALevelPlayedThroughItsFrame) {
    ASSERT_TRUE(LoadLevel(1, LevelSpec(4, 300, 400)));
    EXPECT_EQ(Scale(), 0.0f) << "the level loads paused";
    EXPECT_FALSE(Shown("StartPanel"));

    // The fade takes about 0.67 s, then the goal window plays in.
    ASSERT_TRUE(WaitShown("StartPanel"));
    // The interface has a camera of its own; the level's camera neither draws nor hits it.
    EXPECT_EQ(engine::Camera::main()->cullingMask() & (1 << game::vhWindowManager::kInterfaceLayer),
              0);
    EXPECT_TRUE(Windows().shadow->activeSelf());
    auto* goal = Window<game::StartPanel>("StartPanel");
    EXPECT_EQ(goal->tasks[0]->text().find("^c620F"), 0u);
    EXPECT_NE(goal->tasks[0]->text().find("(5)"), std::string::npos);
    EXPECT_TRUE(goal->tasks[0]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(goal->tasks[1]->transform()->parent()->gameObject()->activeSelf());

    ASSERT_TRUE(TapButton("StartPanel/ButtonOk"));
    EXPECT_TRUE(Timer()._levelstart);
    EXPECT_TRUE(game::GameGUIManager::I()->IsBlockUI());
    // The first level's story comes first.
    ASSERT_TRUE(PassStory());
    ASSERT_TRUE(WaitShown("StartMessage"));
    EXPECT_FALSE(Windows().shadow->activeSelf()) << "the start message opens without shadow";
    EXPECT_FALSE(game::GameGUIManager::I()->IsBlockUI());
    EXPECT_FALSE(Shown("StartPanel"));
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Timer().levelTime, 0.0f);

    ASSERT_TRUE(TapButton("StartMessage/Content/ButtonOk"));
    EXPECT_EQ(Scale(), 1.0f);

    // The map objects and their workers are not on the map yet; the goal is met as a worker's
    // arrival home meets it, by the wood credited to the stock.
    h.StepSeconds(5);
    game::ResourcesAmount wood;
    wood.Setwood(5);
    player().AddResources(wood, engine::Vector3{});
    ASSERT_TRUE(h.StepUntil([] { return game::GameGUIManager::I()->IsLevelFinished(); }, 60));
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_GT(Timer().levelTime, 4.0f);
    EXPECT_EQ(player().currStarsAmount, 2);
    EXPECT_TRUE(game::GameGUIManager::I()->IsBlockUI());
    EXPECT_EQ(player().levelStars()[0], 2);
    EXPECT_EQ(player().MaxAvailableLevel(), 2);

    // The finish window banks the 5 wood left (the progression needs 12 at its level 0: nothing
    // is banked, the bar shows 5 of 12) and reveals the two stars 0.2 s apart once shown.
    ASSERT_TRUE(WaitShown("FinishPanel"));
    auto* finish = Window<game::FinishPanel>("FinishPanel");
    EXPECT_FLOAT_EQ(finish->resourceBar[1]->Value(), 5.0f / 12.0f);
    EXPECT_EQ(finish->textValuePlayer[1]->text(), "5");
    EXPECT_EQ(finish->textValueNeed[1]->text(), "12");
    EXPECT_TRUE(finish->buttonGroupNormal->activeSelf());
    EXPECT_FALSE(finish->buttonGroupExpert->activeSelf());
    EXPECT_FALSE(finish->stars[0]->activeSelf());
    h.StepSeconds(0.45);
    EXPECT_TRUE(finish->stars[0]->activeSelf());
    EXPECT_TRUE(finish->stars[1]->activeSelf());
    EXPECT_FALSE(finish->stars[2]->activeSelf());

    // What the save file holds.
    player().Load();
    EXPECT_EQ(player().levelStars()[0], 2);
    EXPECT_EQ(player().MaxAvailableLevel(), 2);

    ASSERT_TRUE(TapButton("FinishPanel/ButtonsNormal/ButtonContinue"));
    EXPECT_EQ(player().CurrentLevel(), 2);
    ASSERT_TRUE(h.StepUntil([] { return engine::SceneManager::activeSceneName() == "Loader"; }, 3));
    EXPECT_EQ(player().NextScene(), "MetaMap");
    player().Load();
    EXPECT_EQ(player().CurrentLevel(), 2);
}

}  // namespace
