/*
 * Checks how launch settings are read from text, which launches are accepted and which page opens
 * when the game ends. The plain tests feed text to a local ProjectSettings or set its fields
 * directly. The SettingsFiles tests write real files into a temporary data folder, and some of
 * them start a HeadlessEngine and reach the settings through ProjectSettings::I(). Folder
 * overrides, the quit flag, the page launcher and Player::I() are shared by the whole process, so
 * the tests that change them reset or reload them afterwards.
 */
#include "game/data/ProjectSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Opener.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/Player.h"
#include "support/TempDir.h"

namespace game {
namespace {

// Callers that go on to use a reference must keep the returned pointer in a variable, since a
// temporary would be destroyed at the end of the statement.
std::unique_ptr<ProjectSettings> Apply(std::string_view text) {
    auto s = std::make_unique<ProjectSettings>();
    s->ApplySettingsText(text);
    return s;
}

TEST(ProjectSettings, DefaultsBeforeAnyFile) {
    const ProjectSettings s;
    EXPECT_EQ(s.complexityHardDelta, 0);
    EXPECT_EQ(s.typeOfLaunch, 1);
    EXPECT_FALSE(s.isCheatEnabled);
    EXPECT_TRUE(s.isTrophiesEnabled);
    EXPECT_EQ(s.copyright, "");
    EXPECT_FALSE(s.isQuorvel_build || s.isDaskin_build || s.isPlinor_build);
    EXPECT_FALSE(s.showLocalizedGameName);
    EXPECT_FALSE(s.isInit);
}

TEST(ProjectSettings, ValuesAreTrimmedAndKeysMatchAsSubstrings) {
    const auto sOwned = Apply(
        "launch_type = 2 \r\ntrophies=0\r\ncomplexityHardDelta=20\nmycheats=1\n"
        "copyright= (c) 2026 Hamlet = Builders \nQuorvel_build=1\nDaskin_build=0\n"
        "Plinor_build=7\nshowLocalizedGameName=1\n");
    const ProjectSettings& s = *sOwned;
    EXPECT_EQ(s.typeOfLaunch, 2);
    EXPECT_FALSE(s.isTrophiesEnabled);
    EXPECT_EQ(s.complexityHardDelta, 20);
    EXPECT_TRUE(s.isCheatEnabled);
    EXPECT_EQ(s.copyright, "(c) 2026 Hamlet = Builders");
    EXPECT_TRUE(s.isQuorvel_build);
    EXPECT_FALSE(s.isDaskin_build);
    EXPECT_TRUE(s.isPlinor_build);
    EXPECT_TRUE(s.showLocalizedGameName);
}

TEST(ProjectSettings, OnlyTheFirstKeyOfTheChainCounts) {
    // The key contains both "cheats" and "trophies". The cheats check comes first and takes the
    // line, so the trophies keep their default of true in spite of the 0.
    const auto sOwned = Apply("cheats_and_trophies=0\n");
    const ProjectSettings& s = *sOwned;
    EXPECT_FALSE(s.isCheatEnabled);
    EXPECT_TRUE(s.isTrophiesEnabled);
    const auto tOwned = Apply("trophies=0\ntrophies=1\n");
    const ProjectSettings& t = *tOwned;  // later lines win
    EXPECT_TRUE(t.isTrophiesEnabled);
}

TEST(ProjectSettings, AByteOrderMarkInFrontIsDropped) {
    const auto sOwned = Apply(
        "\xEF\xBB\xBF"
        "cheats=1\n");
    EXPECT_TRUE(sOwned->isCheatEnabled);
    // Without an "=" the whole line is the value, so a mark in front would stay in the text.
    EXPECT_EQ(Apply("\xEF\xBB\xBF"
                    "copyright\n")
                  ->copyright,
              "copyright");
}

TEST(ProjectSettings, BadLinesAreIgnoredWithAWarning) {
    engine::LogCapture log;
    const auto sOwned = Apply(
        "cheats=yes\ntrophies=\nlaunch_type=2.5\ncomplexityHardDelta=+-3\n"
        "# a comment line\n\nQuorvel_build=1\n");
    const ProjectSettings& s = *sOwned;
    EXPECT_FALSE(s.isCheatEnabled);
    EXPECT_TRUE(s.isTrophiesEnabled);
    EXPECT_EQ(s.typeOfLaunch, 1);
    EXPECT_EQ(s.complexityHardDelta, 0);
    EXPECT_TRUE(s.isQuorvel_build);
    // The four are "yes", the empty value, "2.5" and "+-3"; each setting keeps its default. The
    // comment and the blank line give no warning, and reading goes on to the build flag after
    // them. Line numbers in the warnings start at 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line ignored"), 4);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line 1:"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "line 4:"), 1);
}

TEST(ProjectSettings, TheHardModeAllowanceIsBoundToADayWithAWarning) {
    constexpr int kBound = ProjectSettings::maxComplexityHardDelta;
    struct Case {
        const char* value;
        int read;
        bool warned;
    };
    // The bound itself is allowed in both directions without a warning. One step further, 86401,
    // is read as 86400 and warned about, and the ends of the int range are handled the same way.
    const Case cases[] = {
        {"20", 20, false},       {"86400", kBound, false},     {"-86400", -kBound, false},
        {"86401", kBound, true}, {"2147483647", kBound, true}, {"-2147483648", -kBound, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        engine::LogCapture log;
        const auto s = Apply(std::string("trophies=1\ncomplexityHardDelta=") + c.value + "\n");
        EXPECT_EQ(s->complexityHardDelta, c.read);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "settings.txt line 2: complexityHardDelta"),
                  c.warned ? 1 : 0);
    }
}

TEST(ProjectSettings, LaunchTypes) {
    struct Case {
        int type;
        const char* url;
        bool accepted;
    };
    // Types 1 and 2 start without an address, and type 3 only with one. Type 5 is refused even
    // with an address, and so are 0 and -1 without one.
    const Case cases[] = {{1, "", true},           {2, "", true},  {3, "", false},
                          {3, "https://x", true},  {4, "", false}, {5, "", false},
                          {5, "https://x", false}, {0, "", false}, {-1, "", false}};
    for (const Case& c : cases) {
        ProjectSettings s;
        s.typeOfLaunch = c.type;
        s.url = c.url;
        EXPECT_EQ(s.IsLaunchAccepted(), c.accepted) << c.type << " " << c.url;
    }
    ProjectSettings s;
    s.url = "https://x";
    EXPECT_EQ(s.UrlToOpenAtExit(), std::nullopt);  // launch type 1 opens nothing
    s.typeOfLaunch = 2;
    EXPECT_EQ(s.UrlToOpenAtExit(), "https://x");
}

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override { engine::Paths::SetDataFolder(folder.path()); }
    void TearDown() override {
        engine::Paths::ResetOverrides();
        engine::Application::ResetQuit();
    }
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before a test loads it.
    void Write(const std::string& text) { std::ofstream(folder / "settings.txt") << text; }
    testsupport::TempDir folder;
    testsupport::TempDir saves;
};

TEST_F(SettingsFiles, LoadReadsTheFileAndAcceptsTheLaunch) {
    Write("complexityHardDelta=15\ntrophies=0\n");
    // The file has to be written before this point: the test never calls LoadSettings itself and
    // expects I() to return settings that are already loaded.
    engine::HeadlessEngine app;
    ProjectSettings& s = *ProjectSettings::I();
    EXPECT_EQ(s.complexityHardDelta, 15);
    EXPECT_FALSE(s.isTrophiesEnabled);
    EXPECT_TRUE(s.isInit);
    EXPECT_FALSE(s.messagePanelActive);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(SettingsFiles, MissingFileKeepsTheDefaults) {
    ProjectSettings s;
    s.LoadSettings();
    // Without a file the launch type stays 1, which is accepted, so the set-up still completes.
    EXPECT_TRUE(s.isInit);
    EXPECT_TRUE(s.isTrophiesEnabled);
    EXPECT_FALSE(s.isCheatEnabled);
}

TEST_F(SettingsFiles, RefusedLaunchShowsTheMessageAndNeverInits) {
    // Type 3 needs an address and none is given. The refusal leaves isInit false and shows the
    // panel; the exit button then closes the panel and asks the application to quit.
    Write("launch_type=3\n");
    ProjectSettings s;
    s.LoadSettings();
    EXPECT_FALSE(s.isInit);
    EXPECT_TRUE(s.messagePanelActive);
    s.OnExit_Click();
    EXPECT_FALSE(s.messagePanelActive);
    EXPECT_TRUE(engine::Application::IsQuitting());
}

TEST_F(SettingsFiles, PlayUrlBesideTheDataFolder) {
    std::filesystem::create_directories(folder / "content");
    std::ofstream(folder / "play.url") << "[InternetShortcut]\nURL= https://example.org/play \n";
    // Moves the data folder one level down, so that play.url lies beside it and still inside the
    // temporary folder. The spaces around the address are trimmed.
    engine::Paths::SetDataFolder(folder / "content");
    ProjectSettings s;
    engine::LogCapture log;
    s.LoadUrl();
    EXPECT_EQ(s.url, "https://example.org/play");
    EXPECT_EQ(log.Count("url: https://example.org/play"), 1);
}

// The cursor follows the player's choice as soon as the settings are set up.
TEST_F(SettingsFiles, TheCursorIsThePlayersChoice) {
    engine::Paths::SetSaveFolder(saves.path());
    for (const bool system : {true, false}) {
        // The player outlives a single test, so each round loads it again before making its
        // choice. The choice must be set before ProjectSettings::I() is called, because that
        // set-up applies the cursor.
        Player::I().Load();
        Player::I().SetSystemCursor(system);
        engine::HeadlessEngine app;
        ProjectSettings::I();
        // An empty picture means that the system cursor is in use.
        EXPECT_EQ(app.backend.cursorPicture().empty(), system) << system;
        if (!system) {
            EXPECT_EQ(app.backend.cursorPicture().filename(), "cursor.png");
        }
    }
    // Loads once more so that the last choice does not stay in the shared player.
    Player::I().Load();
}

// The page of the launch is opened when the game ends, for the launch types that have one.
TEST_F(SettingsFiles, TheEndOpensThePageOfTheLaunch) {
    struct Case {
        const char* settings;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"launch_type=1\n", {}},
        {"launch_type=2\n", {"https://example.org/play"}},
        {"launch_type=4\n", {"https://example.org/play"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> opened;
        // Replaces the real launcher, so that no browser starts. The address is the last of the
        // arguments.
        engine::Opener::SetLauncher([&](const std::vector<std::string>& arguments) {
            opened.push_back(arguments.back());
            return true;
        });
        Write(c.settings);
        {
            // The page opens when the engine is destroyed at the end of this block, so the result
            // is compared only after it.
            engine::HeadlessEngine app;
            // Set after I() has loaded the settings, so the address does not depend on a play.url
            // file.
            ProjectSettings::I()->url = "https://example.org/play";
            app.Step();
        }
        EXPECT_EQ(opened, c.opened) << c.settings;
        engine::Opener::ResetLauncher();
    }
}

TEST(ShippedSettings, KeepCheatsOff) {
    // Reads the game's own content folder, not a temporary one. This is a plain TEST without a
    // TearDown, so it resets the folder itself, before the checks.
    engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    ProjectSettings s;
    engine::LogCapture log;
    s.LoadSettings();
    engine::Paths::ResetOverrides();
    EXPECT_FALSE(s.isCheatEnabled);
    EXPECT_TRUE(s.isTrophiesEnabled);
    EXPECT_TRUE(s.isInit);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);
}

}  // namespace
}  // namespace game
