// The texts of the shipped levels' windows and bars stay inside them: each window of the level
// screen opened on each level of the first chapter, and the bars with the level's tasks, every text
// shown measured against its frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/vhWindowManager.h"
#include "support/FrameChecks.h"
#include "support/LevelHarness.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace {

class ShippedLevelTexts : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTexts, StayInsideTheirWindowsAndBars) {
    testsupport::LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.Load(GetParam()));
    game::vhWindowManager& windows = *game::GameGUIManager::I()->windowManager;
    for (const char* name : {"StartPanel", "StartMessage", "PausePanel", "ConfirmPanel",
                             "SettingsPanel", "FinishPanel"}) {
        game::vhWindow* w = windows.FindWindow(name);
        ASSERT_NE(w, nullptr) << name;
        w->gameObject()->SetActive(true);
        if (engine::Transform* content = w->transform()->Find("Content")) {
            content->gameObject()->SetActive(true);
        }
        level.Step(2);
        EXPECT_EQ(testsupport::TextsOutside(*w->gameObject()), "") << name;
        w->gameObject()->SetActive(false);
    }
    // The bars with the level's tasks and stock on them.
    level.DismissStart();
    level.Step(2);
    for (const char* bar :
         {"GUI/BottomPanelAnchor/BottomPanel", "GUI/ResourcesPanelAnchor/ResourcesPanel",
          "GUI/TimerPanelAnchor/TimerPanel"}) {
        engine::GameObject* go = engine::Find(bar);
        ASSERT_NE(go, nullptr) << bar;
        EXPECT_EQ(testsupport::TextsOutside(*go), "") << bar;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, ShippedLevelTexts, ::testing::Range(1, 14),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Chapter5, ShippedLevelTexts, ::testing::Range(50, 60),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Chapter3, ShippedLevelTexts, ::testing::Range(26, 38),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Chapter4, ShippedLevelTexts, ::testing::Range(38, 50),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(SecondChapter, ShippedLevelTexts, ::testing::Range(14, 26),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
