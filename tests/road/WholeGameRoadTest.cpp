// The whole game headless, as a player meets it: the splash, the privacy question, a new profile
// made in the menu at the hard difficulty chosen in the settings, the first comic, the meta map,
// and then every level started from its spot on the map and won by the autoplayer inside the
// level scene the front end loaded, left through the finish window's Continue; each comic comes
// at its place in the road, the last one after level 59, and the save holds three stars on every
// level, with no error in the log.
//
// The road is walked in segments, each a test of its own so they run side by side: the first
// from the splash, each later one from a save holding the levels before it won, on the map where
// the previous segment leaves the player. One more road goes from the splash through every
// chapter's end in one run, the levels between won in the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "game/data/Player.h"
#include "game/frontend/PrivacyConsent.h"
#include "game/scenes/FrontendScenes.h"
#include "support/HeadlessRoad.h"
#include "support/RoadData.h"
#include "support/TempDir.h"

namespace {

using game::Player;
using testsupport::HeadlessRoad;

constexpr const char* kProfile = "Rosa";
constexpr int kHard = 2;

// Where the road leaves a won level: a comic after the last level of a chapter (and the scene
// that comic leads to), else the map.
struct Leaving {
    const char* comic;  // "" when the finish window leads straight to the map
    const char* then;   // the scene after the comic
};
Leaving AfterLevel(int level) {
    switch (level) {
        case 13:
            return {"Comics02", "MetaMap"};
        case 25:
            return {"Comics03", "MetaMap"};
        case 37:
            return {"Comics04", "Game_temp"};  // straight into level 38
        case 49:
            return {"Comics05", "MetaMap"};
        case 59:
            return {"Comics07", "MetaMap"};
        default:
            return {"", "MetaMap"};
    }
}
// The comic the map's Play shows before the level, "" for none.
const char* BeforeLevel(int level) {
    return level == 50 ? "Comics06" : "";
}

// The comics a player has seen on the road before the level.
std::vector<int> ComicsSeenBefore(int level) {
    std::vector<int> seen{0};
    if (level > 13) seen.push_back(1);
    if (level > 25) seen.push_back(2);
    if (level > 37) seen.push_back(3);
    if (level > 49) seen.push_back(4);
    if (level > 50) seen.push_back(5);  // shown by Play on level 50, before it
    return seen;
}

struct Chapter {
    const char* name;
    int first;
    int last;
    // Only the levels around the comics are played; before each, the levels between are won in
    // the save, as a player who played them would have it.
    bool chapterEndsOnly = false;
};

// The segment's name stands for it in the test list.
void PrintTo(const Chapter& chapter, std::ostream* out) {
    *out << chapter.name;
}

std::vector<int> LevelsOf(const Chapter& chapter) {
    if (chapter.chapterEndsOnly) return {13, 25, 37, 38, 49, 50, 59};
    std::vector<int> levels;
    for (int level = chapter.first; level <= chapter.last; ++level) levels.push_back(level);
    return levels;
}

class WholeGameRoad : public ::testing::TestWithParam<Chapter> {
protected:
    WholeGameRoad() : data(GAME_CONTENT_DIR) {}

    // The errors the log took since the last look, one line each.
    std::string ErrorsLogged() {
        std::string errors;
        for (const engine::LogEntry& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) errors += entry.text + "\n";
        }
        log.Clear();
        return errors;
    }

    // The splash, the privacy question, a new profile at the hard difficulty, and Play: the first
    // comic read, on to the map.
    void FromTheSplashToTheMap(HeadlessRoad& road) {
        engine::SceneManager::LoadScene(game::kSplashSceneName);
        road.session().Step(1);
        ASSERT_EQ(HeadlessRoad::Scene(), "Splash");
        // Each picture takes a tap once it may be skipped (headless, without the art made at
        // build time, the pictures are left out).
        for (int k = 0; k < 60 && HeadlessRoad::Scene() == "Splash"; ++k) {
            road.StepSeconds(0.5);
            if (HeadlessRoad::Scene() == "Splash") road.TapMiddle();
        }
        ASSERT_TRUE(road.WaitScene("MainMenu"));
        road.StepSeconds(1.0);
        // A first start asks about privacy before the menu can be used.
        ASSERT_TRUE(road.Tap("MainMenu/Privacy/AgeQuestion/Button16OrOver"));
        road.StepSeconds(0.2);
        ASSERT_TRUE(road.Tap("MainMenu/Privacy/Consent/ButtonDecline"));
        road.StepSeconds(0.5);

        ASSERT_TRUE(road.Tap("MainMenu/BottomPanel/ButtonPlayers"));
        ASSERT_TRUE(road.WaitShown("PlayersPanel"));
        ASSERT_TRUE(road.Tap("MainMenu/Windows/PlayersPanel/ButtonNew"));
        ASSERT_TRUE(road.WaitShown("NewPlayerPanel"));
        road.Type(kProfile);
        ASSERT_TRUE(road.Tap("MainMenu/Windows/NewPlayerPanel/ButtonOk"));
        ASSERT_TRUE(road.WaitShown("PlayersPanel"));
        ASSERT_EQ(Player::I().SelectedId(), kProfile);
        ASSERT_TRUE(road.Tap("MainMenu/Windows/PlayersPanel/ButtonOk"));
        ASSERT_TRUE(road.WaitHidden("PlayersPanel"));

        // The settings' difficulty window: hard.
        ASSERT_TRUE(road.Tap("MainMenu/BottomPanel/ButtonSettings"));
        ASSERT_TRUE(road.WaitShown("SettingsPanel"));
        ASSERT_TRUE(road.Tap("MainMenu/Windows/SettingsPanel/ButtonComplexity"));
        ASSERT_TRUE(road.WaitShown("ComplexityPanel"));
        ASSERT_TRUE(road.Tap("MainMenu/Windows/ComplexityPanel/ButtonHard"));
        ASSERT_TRUE(road.Tap("MainMenu/Windows/ComplexityPanel/ButtonOk"));
        ASSERT_TRUE(road.WaitShown("SettingsPanel"));
        ASSERT_TRUE(road.Tap("MainMenu/Windows/SettingsPanel/ButtonOk"));
        ASSERT_TRUE(road.WaitHidden("SettingsPanel"));
        ASSERT_EQ(Player::I().SelectedPlayerData().complexity, kHard);
        road.StepSeconds(1.0);

        ASSERT_TRUE(road.Tap("MainMenu/ButtonPlay"));
        ASSERT_TRUE(road.StepUntil([] { return HeadlessRoad::Scene() == "Comics01"; }, 20))
            << "a new profile's first Play shows the first comic, not " << HeadlessRoad::Scene()
            << " next " << Player::I().NextScene();
        EXPECT_EQ(road.ReadComic(), "MetaMap");
    }

    // A save as the road leaves it before the chapter: the profile at the hard difficulty with
    // every earlier level won with three stars and the comics on the way seen, on the map.
    static void SaveBefore(int level) {
        Player& player = Player::I();
        engine::Prefs::SetInt(game::PrivacyPolicyManager::PrivacyAnsweredKey, 1);
        ASSERT_TRUE(player.AddPlayer(kProfile));
        player.SelectPlayer(kProfile);
        player.SelectedPlayerData().complexity = kHard;
        for (int comic : ComicsSeenBefore(level))
            player.comicsShowed()[static_cast<std::size_t>(comic)] = 1;
        WinUpTo(level);
    }
    // The levels before this one won with three stars, and this one open and chosen, saved.
    static void WinUpTo(int level) {
        Player& player = Player::I();
        for (int k = 1; k < level; ++k) player.levelStars()[static_cast<std::size_t>(k - 1)] = 3;
        player.SetCurrentLevel(level);
        player.Save();
    }

    testsupport::RoadData data;
    testsupport::TempDir saves;
    engine::LogCapture log;
};

TEST_P(WholeGameRoad, EachLevelIsWonFromTheMapWithThreeStarsAndEachComicComesAtItsPlace) {
    const Chapter chapter = GetParam();
    if (!data.copiedLevels().empty()) {
        std::string copies;
        for (int level : data.copiedLevels()) copies += " " + std::to_string(level);
        std::printf("levels played from copies of shipped ones:%s\n", copies.c_str());
    }
#ifndef GAME_GENERATED_DATA_DIR
    GTEST_SKIP() << "the road needs the art made at build time, which comes with the SDL build";
#else
    HeadlessRoad road(data.path(), saves.path());
    // The game's data as installed: the packaged folder and the art made at build time.
    engine::Paths::SetGeneratedDataFolder(GAME_GENERATED_DATA_DIR);
    if (chapter.first == 1) {
        ASSERT_NO_FATAL_FAILURE(FromTheSplashToTheMap(road));
    } else {
        ASSERT_NO_FATAL_FAILURE(SaveBefore(chapter.first));
        engine::SceneManager::LoadScene(game::kMetaMapSceneName);
        road.session().Step(2);
    }
    EXPECT_EQ(ErrorsLogged(), "") << "before level " << chapter.first;

    // A level played from a copy of another one does not have the objects its own tutorial
    // points at: there the road plays without the tutorial, as the profile's switch allows.
    const auto tutorialFor = [&](int level) {
        const auto& copied = data.copiedLevels();
        Player::I().SetTutorialEnabled(std::find(copied.begin(), copied.end(), level) ==
                                       copied.end());
    };
    int previous = chapter.first - 1;  // the last level played
    for (const int level : LevelsOf(chapter)) {
        SCOPED_TRACE("level " + std::to_string(level));
        // A comic may lead straight into the level; else it is chosen on the map.
        if (HeadlessRoad::Scene() != "Game_temp") {
            ASSERT_TRUE(road.WaitScene("MetaMap"));
            if (level != previous + 1) {
                WinUpTo(level);
                engine::SceneManager::LoadScene(game::kMetaMapSceneName);
                road.session().Step(2);
            }
            tutorialFor(level);
            road.StepSeconds(1.0);
            std::string comic;
            ASSERT_TRUE(road.StartFromTheMap(level, &comic));
            EXPECT_EQ(comic, BeforeLevel(level));
        } else {
            ASSERT_TRUE(road.WaitLevelLoaded(level));
        }
        const autoplay::LevelResult result = road.autoplayer().PlayLoaded(level);
        std::printf("%s\n", result.Line().c_str());
        std::fflush(stdout);
        ASSERT_TRUE(result.won) << result.Line();
        EXPECT_EQ(result.stars, 3) << result.Line();
        EXPECT_EQ(result.finishWindowStars, result.stars);
        ASSERT_TRUE(road.autoplayer().PressContinue());
        const Leaving leaving = AfterLevel(level);
        ASSERT_TRUE(road.StepUntil(
            [] {
                const std::string& scene = HeadlessRoad::Scene();
                return scene != "Game_temp" && scene != game::kLoaderSceneName;
            },
            30))
            << "the finish window's Continue leaves the level";
        tutorialFor(level + 1);
        if (*leaving.comic != '\0') {
            ASSERT_EQ(HeadlessRoad::Scene(), leaving.comic);
            ASSERT_EQ(road.ReadComic(), leaving.then);
        } else {
            ASSERT_EQ(HeadlessRoad::Scene(), "MetaMap");
        }
        EXPECT_EQ(ErrorsLogged(), "");
        previous = level;
    }

    // The save file, read back, holds the road.
    Player& player = Player::I();
    player.Load();
    player.SelectPlayer(kProfile);
    ASSERT_EQ(player.SelectedId(), kProfile);
    for (int level = 1; level <= chapter.last; ++level) {
        EXPECT_EQ(player.levelStars()[static_cast<std::size_t>(level - 1)], 3) << level;
    }
    EXPECT_EQ(player.SelectedPlayerData().complexity, kHard);
    if (chapter.last == Player::MAX_LEVEL) {
        for (int comic = 0; comic < static_cast<int>(player.comicsShowed().size()); ++comic)
            EXPECT_EQ(player.comicsShowed()[static_cast<std::size_t>(comic)], 1) << comic;
    }
#endif
}

// Short enough that each runs well inside the test time limit on the sanitizer build; each chapter
// end falls inside a segment, with its comic and the scene the comic leads to.
const Chapter kChapters[] = {
    {"ChapterEnds", 1, 59, true}, {"Levels01To04", 1, 4},   {"Levels05To08", 5, 8},
    {"Levels09To13", 9, 13},      {"Levels14To17", 14, 17}, {"Levels18To21", 18, 21},
    {"Levels22To25", 22, 25},     {"Levels26To29", 26, 29}, {"Levels30To33", 30, 33},
    {"Levels34To37", 34, 37},     {"Levels38To41", 38, 41}, {"Levels42To45", 42, 45},
    {"Levels46To49", 46, 49},     {"Levels50To54", 50, 54}, {"Levels55To59", 55, 59},
};

INSTANTIATE_TEST_SUITE_P(Chapters, WholeGameRoad, ::testing::ValuesIn(kChapters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
