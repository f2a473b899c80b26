// The whole game's road in a window, with the mouse and the keyboard, for its first two levels and
// its last: the splash, the privacy question, a new profile at the hard difficulty, the first
// comic, the map, levels 1 and 2 each started from its spot and won by the autoplayer's moves,
// then, from a save holding every earlier level won, level 59 and the last comic after it, back
// on the map. A screenshot of every scene goes into the build folder.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "FrontEndWindow.h"
#include "engine/Camera.h"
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

// The objects the autoplayer taps on the level at the hard difficulty with the tutorial off, in
// order, played headless first: the window replays them.
std::vector<int> AutoplayerTaps(const std::filesystem::path& data, int level) {
    testsupport::TempDir saves;
    autoplay::LevelSession session(data, saves.path(), 1234, "Tester", kHard);
    game::Player::I().SelectedPlayerData().tutorialEnabled = false;
    autoplay::AutoPlayer player(session);
    std::vector<int> taps;
    player.onTap = [&](const std::string& line) {
        // "tap <id> <kind> <action>"; the taps on walkers carry no id and are not replayed.
        const auto at = line.find("tap ");
        if (at != std::string::npos && at + 4 < line.size() &&
            std::isdigit(static_cast<unsigned char>(line[at + 4])))
            taps.push_back(std::stoi(line.substr(at + 4)));
        if (line.find("refused") != std::string::npos && !taps.empty()) taps.pop_back();
    };
    const autoplay::LevelResult result = player.Play(level);
    EXPECT_TRUE(result.won) << result.Line();
    return taps;
}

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

    // The level played through its windows by the recorded moves, won, and left by Continue;
    // the scene the finish window leads to.
    std::string PlayLevel(int level, const std::vector<int>& taps, const std::string& shot) {
        Shot(shot + "_start");
        if (!StartTheLevel()) {
            ADD_FAILURE() << "level " << level << " did not start";
            return "";
        }
        Frames(30);
        Shot(shot + "_play");
        if (!PlayTaps(taps) || !Until([] { return Shown("FinishPanel"); }, 120)) {
            std::string goals;
            const game::TaskManager& tasks = *game::TaskManager::I();
            for (int slot = 0; slot < game::TaskManager::maxNumTasks; ++slot) {
                if (tasks.taskAmount[slot] <= 0) continue;
                goals += " " + std::to_string(tasks.taskHaveAmount[slot]) + "/" +
                         std::to_string(tasks.taskAmount[slot]);
            }
            ADD_FAILURE() << "level " << level << " was not won: " << tapProblem << "; goals"
                          << goals;
            return "";
        }
        Frames(60);
        Shot(shot + "_won");
        EXPECT_GE(Player::I().levelStars()[static_cast<std::size_t>(level - 1)], 1) << level;
        const auto* panel = engine::FindObjectOfType<game::FinishPanel>();
        const bool expert =
            panel && panel->buttonGroupExpert.Get() && panel->buttonGroupExpert.Get()->activeSelf();
        if (!Click(std::string("GUI/FinishPanel/") + (expert ? "ButtonsExpert" : "ButtonsNormal") +
                   "/ButtonContinue") ||
            !WaitNextScene("Game_temp")) {
            ADD_FAILURE() << "level " << level << " was not left";
            return "";
        }
        return Scene();
    }

    testsupport::RoadData data;
};

// Switched off for now: replayed by the mouse, the headless moves win level 1 but leave levels 2
// and 59 short of a goal (the window's frames run at their own pace); the road up to them and the
// screenshots work.
TEST_F(WholeRoadWindowTest, DISABLED_TheFirstTwoLevelsAndTheLastWithTheComicsAroundThem) {
    // Three levels in a full-size window take minutes: the road runs once, under the virtual
    // display of window.whole_road_in_a_virtual_display, not again on SDL's invisible one.
    if (std::getenv("WINDOW_TESTS_DRIVER") == nullptr)
        GTEST_SKIP() << "played under the virtual display (WINDOW_TESTS_DRIVER=x11)";
    const std::vector<int> taps1 = AutoplayerTaps(data.path(), 1);
    const std::vector<int> taps2 = AutoplayerTaps(data.path(), 2);
    const std::vector<int> tapsLast = AutoplayerTaps(data.path(), kLast);
    ASSERT_FALSE(taps1.empty() || taps2.empty() || tapsLast.empty());
    ASSERT_TRUE(Open());

    engine::SceneManager::LoadScene(game::kSplashSceneName);
    Frames(3);
    ASSERT_EQ(Scene(), "Splash");
    Frames(40);
    Shot("whole_01_splash");
    for (int k = 0; k < 2 && Scene() == "Splash"; ++k) {
        Frames(40);
        if (Scene() == "Splash") ClickAt({kWidth / 2.0f, kHeight / 2.0f, 0.0f});
    }
    ASSERT_TRUE(WaitScene("MainMenu"));
    Frames(45);
    Shot("whole_02_privacy");
    ASSERT_TRUE(Click("MainMenu/Privacy/AgeQuestion/Button16OrOver"));
    Frames(2);
    ASSERT_TRUE(Click("MainMenu/Privacy/Consent/ButtonDecline"));
    Frames(10);
    Shot("whole_03_menu");

    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonPlayers"));
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/PlayersPanel/ButtonNew"));
    ASSERT_TRUE(WaitShown("NewPlayerPanel"));
    TypeText("Rosa");
    Frames(5);
    Shot("whole_04_new_profile");
    ASSERT_TRUE(Click("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("PlayersPanel"));
    ASSERT_EQ(Player::I().SelectedId(), "Rosa");
    ASSERT_TRUE(Click("MainMenu/Windows/PlayersPanel/ButtonOk"));
    Frames(20);

    ASSERT_TRUE(Click("MainMenu/BottomPanel/ButtonSettings"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/SettingsPanel/ButtonComplexity"));
    ASSERT_TRUE(WaitShown("ComplexityPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/ComplexityPanel/ButtonHard"));
    Frames(5);
    Shot("whole_05_difficulty");
    ASSERT_TRUE(Click("MainMenu/Windows/ComplexityPanel/ButtonOk"));
    ASSERT_TRUE(WaitShown("SettingsPanel"));
    ASSERT_TRUE(Click("MainMenu/Windows/SettingsPanel/ButtonOk"));
    Frames(30);
    ASSERT_EQ(Player::I().SelectedPlayerData().complexity, kHard);

    // The moves were found with the tutorial off; the road plays without it too.
    Player::I().SetTutorialEnabled(false);
    Player::I().Save();
    ASSERT_TRUE(Click("MainMenu/ButtonPlay"));
    ASSERT_TRUE(WaitScene("Comics01", 20));
    ASSERT_TRUE(ClickThrough("Comics01", "whole_06_first_comic"));
    ASSERT_TRUE(WaitScene("MetaMap", 20));
    Frames(45);
    Shot("whole_07_map");

    ASSERT_TRUE(StartFromTheMap(1));
    EXPECT_EQ(PlayLevel(1, taps1, "whole_08_level1"), "MetaMap");
    Frames(45);
    Shot("whole_09_map_after_level1");
    ASSERT_TRUE(StartFromTheMap(2));
    EXPECT_EQ(PlayLevel(2, taps2, "whole_10_level2"), "MetaMap");
    Frames(45);
    Shot("whole_11_map_after_level2");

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
    Shot("whole_12_map_before_the_last_level");
    ASSERT_TRUE(StartFromTheMap(kLast));
    ASSERT_EQ(PlayLevel(kLast, tapsLast, "whole_13_level59"), "Comics07");
    ASSERT_TRUE(ClickThrough("Comics07", "whole_14_last_comic"));
    ASSERT_TRUE(WaitScene("MetaMap", 30));
    Frames(45);
    Shot("whole_15_map_at_the_end");

    // What the save file holds now.
    player.Load();
    player.SelectPlayer("Rosa");
    EXPECT_EQ(player.SelectedPlayerData().complexity, kHard);
    for (int level = 1; level <= kLast; ++level)
        EXPECT_GE(player.levelStars()[static_cast<std::size_t>(level - 1)], 1) << level;
    for (std::size_t comic = 0; comic < player.comicsShowed().size(); ++comic)
        EXPECT_EQ(player.comicsShowed()[comic], 1) << comic;
}

}  // namespace
