// The whole road in a window with the mouse and the keyboard, as a player meets the game: the
// splash, the main menu, a new profile named with the keyboard, the first comic clicked through
// to the meta map, level 1 started from its spot, its guide opened and closed, the level won by
// the autoplayer playing in the window, Continue back to the map with level 1's stars and level 2
// open, the collection, the menu, and quit. Screenshots of each scene; the save file afterwards
// holds the profile and the stars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "FrontEndWindow.h"
#include "app/LevelOnScreen.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/frontend/Guide.h"
#include "game/frontend/MetaMap.h"
#include "game/frontend/PrivacyConsent.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/vhWindowManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/scenes/FrontendScenes.h"
#include "support/FrameChecks.h"
#include "support/TempDir.h"
#include "toolkit/TouchItem.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

class FrontEndRoadTest : public windowtest::FrontEndWindow<> {};

TEST_F(FrontEndRoadTest, FromTheSplashThroughALevelAndBackToQuit) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(NewProfileFromTheSplash("Rosa", "road_0"));

    // The autoplayer plays the first level with its tutorial switched off, so the guide's
    // button is free to press.
    game::Player::I().SetTutorialEnabled(false);
    game::Player::I().Save();
    ASSERT_TRUE(Click("MainMenu/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Comics01", 20));
    // A click anywhere turns the page; the last one leads on to the map.
    for (int page = 0; page < game::ComicsPanelCount(1) && Scene() == "Comics01"; ++page) {
        Frames(20);
        if (page == 1) Shot("road_06_comic");
        ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
    }
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("road_07_map");
    ASSERT_TRUE(PlayFirstLevelFromTheMap());
    Shot("road_08_level_start");
    ASSERT_TRUE(StartTheLevel());
    const auto started = [] { return game::AppTimer::I()->gameTimeScale() > 0.0f; };
    ASSERT_TRUE(Click("GUI/BottomPanelAnchor/BottomPanel/ButtonGuide"));
    Frames(5);
    EXPECT_EQ(game::AppTimer::I()->gameTimeScale(), 0.0f);
    Shot("road_09_level_guide");
    ASSERT_TRUE(Click("GUI/LevelsGuidePanel/ButtonClose"));
    ASSERT_TRUE(Until(started, 2)) << "the guide gives the clock back";

    autoplay::AutoPlayer autoplayer(session);
    const autoplay::LevelResult result = autoplayer.PlayLoaded(1);
    ASSERT_TRUE(result.won) << result.Line();
    ASSERT_TRUE(Until([] { return Shown("FinishPanel"); }, 60)) << "no finish window";
    Frames(30);
    Shot("road_10_level_won");
    const int stars = game::Player::I().levelStars()[0];
    EXPECT_GE(stars, 1);
    const char* group = stars >= 3 ? "ButtonsExpert" : "ButtonsNormal";
    ASSERT_TRUE(Click(std::string("GUI/FinishPanel/") + group + "/ButtonContinue"));
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("road_11_map_after_level");
    auto* level1 = engine::Find("MetaMap/Map1/Level1")->GetComponent<game::MapLevelButton>();
    auto* level2 = engine::Find("MetaMap/Map1/Level2")->GetComponent<game::MapLevelButton>();
    EXPECT_EQ(level1->buttonSprite->spriteName(), "spot_" + std::to_string(2 + stars));
    EXPECT_EQ(level2->buttonSprite->spriteName(), "spot_2");
    EXPECT_TRUE(level2->flag->activeSelf());

    ASSERT_TRUE(Click("MetaMap/BottomPanel/ButtonCollection"));
    ASSERT_TRUE(WaitScene("Collection", 20));
    Frames(45);
    Shot("road_12_collection");
    ASSERT_TRUE(Click("Collection/BottomPanel/ButtonMenu"));
    ASSERT_TRUE(WaitScene("MainMenu", 20));
    Frames(45);
    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonQuit"));
    ASSERT_TRUE(WaitShown("ConfirmPanel"));
    Shot("road_13_quit");
    ASSERT_TRUE(Click("MainMenu/Windows/ConfirmPanel/ButtonYes"));
    EXPECT_TRUE(engine::Application::IsQuitting());

    // What the save file holds now.
    game::Player& player = game::Player::I();
    player.Load();
    EXPECT_EQ(player.Ids(), (std::vector<std::string>{"Player", "Rosa"}));
    player.SelectPlayer("Rosa");
    EXPECT_EQ(player.levelStars()[0], stars);
    EXPECT_GE(player.MaxAvailableLevel(), 2);
}

// The extras' guide and the collection as a player who has found a few items sees them: the
// world choice, a world's thumbnails and a full-size picture drawn from the level itself, every
// text inside the window; the collection's found items and the panel of one of them.
TEST_F(FrontEndRoadTest, TheGuideAndTheCollectionOnScreen) {
    ASSERT_TRUE(Open());
    game::Player& player = game::Player::I();
    player.AddPlayer("Ida");
    player.SelectPlayer("Ida");
    for (const int id : {0, 4, 7, 9}) player.collectionitemUnlock()[id] = 1;
    // The privacy question was answered on an earlier start.
    engine::Prefs::SetInt(game::PrivacyPolicyManager::PrivacyAnsweredKey, 1);
    engine::SceneManager::LoadScene(game::kMainMenuSceneName);
    ASSERT_TRUE(WaitScene("MainMenu"));
    Frames(45);
    game::vhSingleWindowManager::GetWndManager()->ShowWnd("CollectorsGuidePanel", true, false,
                                                          true);
    ASSERT_TRUE(WaitShown("CollectorsGuidePanel"));
    engine::GameObject* guide = engine::Find("MainMenu/Windows/CollectorsGuidePanel");
    EXPECT_EQ(testsupport::TextsOutside(*guide), "") << "the world choice";
    Shot("guide_1_worlds");
    ASSERT_TRUE(Click("MainMenu/Windows/CollectorsGuidePanel/MainPanel/ButtonWorld1"));
    Frames(5);
    EXPECT_EQ(testsupport::TextsOutside(*guide), "") << "the first world";
    Shot("guide_2_world");
    ASSERT_TRUE(Click("MainMenu/Windows/CollectorsGuidePanel/LevelsPanel/Thumb1"));
    Frames(5);
    auto* panel = guide->GetComponent<game::CollectorsGuidePanel>();
    ASSERT_EQ(panel->currentScreenshot, 2);
    EXPECT_GE(panel->FullSizeInstruction->spriteId(), 0) << "the build drew level 2";
    Shot("guide_3_level");
    ASSERT_TRUE(Click("MainMenu/Windows/CollectorsGuidePanel/ButtonExit"));
    Frames(20);

    engine::SceneManager::LoadScene(game::kCollectionSceneName);
    ASSERT_TRUE(WaitScene("Collection"));
    Frames(45);
    ASSERT_TRUE(Click("Collection/MainPanel/Items/Item4"));
    Frames(5);
    EXPECT_TRUE(engine::Find("Collection/CollectionInfoPanel") != nullptr);
    Shot("collection_1_item");
}

}  // namespace
