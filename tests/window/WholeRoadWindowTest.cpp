// The whole game's road in a window, with the mouse and the keyboard, for its first two levels and
// its last: the splash, the privacy question, a new profile at the hard difficulty, the first
// comic, the map, levels 1 and 2 each started from its spot and won by the autoplayer playing in
// the window, its taps made as clicks of the mouse,
// then, from a save holding every earlier level won, level 59 and the last comic after it, back
// on the map. A screenshot of every scene goes into the build folder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrontEndWindow.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/frontend/MetaMap.h"
#include "game/gui/FinishPanel.h"
#include "game/scenes/FrontendScenes.h"
#include "support/RoadData.h"
#include "support/TempDir.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

using game::Player;

constexpr int kHard = 2;
constexpr int kLast = Player::MAX_LEVEL;

class WholeRoadWindowTest : public windowtest::FrontEndWindow<> {
protected:
    WholeRoadWindowTest() : data(GAME_CONTENT_DIR) { dataFolder = data.path(); }

    // Clicks in the middle of the screen while the scene stays, a reader's pace apart; true
    // once the scene has left.
    bool ClickThrough(const std::string& scene, const std::string& shot) {
        for (int k = 0; k < 40 && Scene() == scene; ++k) {
            Frames(20);
            if (k == 1 && !shot.empty()) Shot(shot);
            if (Scene() == scene) ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
        }
        return Scene() != scene;
    }
    // Waits through the loader for the next scene after the one left.
    bool WaitNextScene(const std::string& left, double seconds = 30) {
        return Until([&] { return Scene() != left && Scene() != "Loader"; }, seconds);
    }

    // From the map: the level's spot and Play, the level scene up to its goal window.
    bool StartFromTheMap(int level) {
        const std::string half = level <= 49 ? "Map1" : "Map2";
        if (!Click("MetaMap/" + half + "/Level" + std::to_string(level))) return false;
        if (Player::I().CurrentLevel() != level) return false;
        if (!Click("MetaMap/BottomPanel/ButtonPlay")) return false;
        if (!WaitScene("Game_temp", 30)) return false;
        return Until(
                   [] {
                       return game::LevelDataManager::Inited() &&
                              game::LevelDataManager::I()->IsLoaded();
                   },
                   5) &&
               WaitShown("StartPanel");
    }

    // The level played by the autoplayer in the window from its goal window on, won with three
    // stars and left by the finish window's Continue; the scene that leads to.
    std::string PlayLevel(int level, const std::string& shot) {
        Shot(shot + "_start");
        autoplay::AutoPlayer player(session);
        int taps = 0;
        player.onTap = [&](const std::string&) {
            if (++taps == kShotAtTap) pendingShot = shot + "_play";
        };
        const autoplay::LevelResult result = player.PlayLoaded(level);
        if (!result.won) {
            ADD_FAILURE() << result.Line();
            return "";
        }
        EXPECT_EQ(result.finishWindowStars, 3) << result.Line();
        Frames(30);
        Shot(shot + "_won");
        EXPECT_EQ(Player::I().levelStars()[static_cast<std::size_t>(level - 1)], 3) << level;
        if (!player.PressContinue() || !WaitNextScene("Game_temp")) {
            ADD_FAILURE() << "level " << level << " was not left";
            return "";
        }
        return Scene();
    }
    static constexpr int kShotAtTap = 6;

    testsupport::RoadData data;
};

TEST_F(WholeRoadWindowTest, TheFirstTwoLevelsAndTheLastWithTheComicsAroundThem) {
    // Three levels in a full-size window take minutes: the road runs once, under the virtual
    // display of window.whole_road_in_a_virtual_display, not again on SDL's invisible one.
    if (std::getenv("WINDOW_TESTS_DRIVER") == nullptr)
        GTEST_SKIP() << "played under the virtual display (WINDOW_TESTS_DRIVER=x11)";
    // Every picture a scene asks for is in the art, and nothing goes wrong on the way.
    const engine::LogCapture log(true);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(NewProfileFromTheSplash("Rosa", "whole_0"));

    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonSettings"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/SettingsPanel/ButtonComplexity"));
    ASSERT_TRUE(WaitShown("ComplexityPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/ComplexityPanel/ButtonHard"));
    Frames(5);
    Shot("whole_06_difficulty");
    ASSERT_TRUE(Click("MainMenu/Windows/ComplexityPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/SettingsPanel/ButtonOk"));
    Frames(30);
    ASSERT_EQ(Player::I().SelectedPlayerData().complexity, kHard);

    ASSERT_TRUE(Click("MainMenu/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Comics01", 20));
    ASSERT_TRUE(ClickThrough("Comics01", "whole_07_first_comic"));
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("whole_08_map");

    ASSERT_TRUE(StartFromTheMap(1));
    EXPECT_EQ(PlayLevel(1, "whole_09_level1"), "MetaMap");
    Frames(45);
    Shot("whole_10_map_after_level1");
    ASSERT_TRUE(StartFromTheMap(2));
    EXPECT_EQ(PlayLevel(2, "whole_11_level2"), "MetaMap");
    Frames(45);
    Shot("whole_12_map_after_level2");

    // The road up to the last level as a save holds it: every earlier level won, the comics
    // on the way seen.
    Player& player = Player::I();
    for (int level = 3; level < kLast; ++level)
        player.levelStars()[static_cast<std::size_t>(level - 1)] = 3;
    player.SetCurrentLevel(kLast);
    for (int comic = 0; comic < 6; ++comic)
        player.comicsShowed()[static_cast<std::size_t>(comic)] = 1;
    player.Save();
    engine::SceneManager::LoadScene(game::kMetaMapSceneName);
    ASSERT_TRUE(WaitScene("MetaMap"));
    Frames(45);
    Shot("whole_13_map_before_the_last_level");
    ASSERT_TRUE(StartFromTheMap(kLast));
    ASSERT_EQ(PlayLevel(kLast, "whole_14_level59"), "Comics07");
    ASSERT_TRUE(ClickThrough("Comics07", "whole_15_last_comic"));
    ASSERT_TRUE(WaitScene("MetaMap", 30));
    Frames(45);
    Shot("whole_16_map_at_the_end");

    // What the save file holds now.
    player.Load();
    player.SelectPlayer("Rosa");
    EXPECT_EQ(player.SelectedPlayerData().complexity, kHard);
    for (int level = 1; level <= kLast; ++level)
        EXPECT_EQ(player.levelStars()[static_cast<std::size_t>(level - 1)], 3) << level;
    for (std::size_t comic = 0; comic < player.comicsShowed().size(); ++comic)
        EXPECT_EQ(player.comicsShowed()[comic], 1) << comic;

    for (const engine::LogEntry& entry : log.Entries()) {
        const bool noPicture = entry.level == engine::LogLevel::Warning &&
                               (entry.text.find("placeholder") != std::string::npos ||
                                entry.text.find("is missing") != std::string::npos);
        EXPECT_FALSE(noPicture || entry.level == engine::LogLevel::Error) << entry.text;
    }
}

}  // namespace
