// The game executable's command line and the checks it makes before a window opens.
#include "app/StartOptions.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Paths.h"
#include "game/data/Player.h"
#include "support/TempDir.h"

namespace {

using Args = std::vector<std::string>;

// One row of the table below. Rows are filled by position, so the order of the fields matters, and
// a row that stops early leaves the rest at these defaults. The defaults are also what the parser
// must report for options not given: {{"--level", "1"}, "", 1} still expects frames 0, no data
// folder and the saved screen mode.
struct ParseCase {
    Args args{};
    std::string error{};  // empty: accepted, with the options below
    // Zero stands for no level given; ChooseLevel takes the same zero as the request to use the
    // profile's level.
    int level = 0;
    long frames = 0;
    std::string data{};
    app::ScreenMode screen = app::ScreenMode::Saved;
    bool verbose = false;
    bool help = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. The quotes keep arguments such as "" and " 2" readable in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << " \"" << a << "\"";
}

class StartOptionsParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StartOptionsParseTest, ReadsOrRefusesWithOneLine) {
    const ParseCase& c = GetParam();
    app::StartOptions o;
    std::string error;
    const bool ok = app::ParseStartOptions(c.args, o, error);
    EXPECT_EQ(error, c.error);
    // The return value and the message must agree: accepted means an empty error, refused means a
    // filled one.
    EXPECT_EQ(ok, c.error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // After a refusal the options are not compared, so nothing here fixes what the parser leaves
    // in them.
    if (!ok) return;
    EXPECT_EQ(o.level, c.level);
    EXPECT_EQ(o.frames, c.frames);
    EXPECT_EQ(o.data, c.data);
    EXPECT_EQ(o.screen, c.screen);
    EXPECT_EQ(o.verbose, c.verbose);
    EXPECT_EQ(o.help, c.help);
}

// Shared by two messages: an option with nothing after it "needs" this, a value that does not fit
// "takes" this and is quoted back.
const std::string kLevels = "a level number from 1 to 59";
const std::string kFrames = "a number of frames above 0";

// A number must fill its whole argument: "007" is read as 7, while "2x", " 2" and "-1" are
// refused, and a value of twenty digits is refused rather than wrapped into range. An option that
// needs a value takes the next argument whatever it looks like, so "--level --fullscreen" is a bad
// level and not a missing one. An empty text is a bad value for --level but counts as a missing
// folder for --data. Between --windowed and --fullscreen the later one wins.
INSTANTIATE_TEST_SUITE_P(
    Table, StartOptionsParseTest,
    ::testing::Values(
        ParseCase{{}, ""}, ParseCase{{"--level", "1"}, "", 1}, ParseCase{{"--level", "59"}, "", 59},
        ParseCase{{"--level", "007"}, "", 7},
        ParseCase{{"--level", "0"}, "--level takes " + kLevels + ", not \"0\""},
        ParseCase{{"--level", "60"}, "--level takes " + kLevels + ", not \"60\""},
        ParseCase{{"--level", "-1"}, "--level takes " + kLevels + ", not \"-1\""},
        ParseCase{{"--level", "2x"}, "--level takes " + kLevels + ", not \"2x\""},
        ParseCase{{"--level", " 2"}, "--level takes " + kLevels + ", not \" 2\""},
        ParseCase{{"--level", ""}, "--level takes " + kLevels + ", not \"\""},
        ParseCase{{"--level", "99999999999999999999"},
                  "--level takes " + kLevels + ", not \"99999999999999999999\""},
        ParseCase{{"--level"}, "--level needs " + kLevels},
        ParseCase{{"--level", "--fullscreen"},
                  "--level takes " + kLevels + ", not \"--fullscreen\""},
        ParseCase{{"--frames", "30"}, "", 0, 30},
        ParseCase{{"--frames", "abc"}, "--frames takes " + kFrames + ", not \"abc\""},
        ParseCase{{"--frames", "0"}, "--frames takes " + kFrames + ", not \"0\""},
        ParseCase{{"--frames", "10s"}, "--frames takes " + kFrames + ", not \"10s\""},
        ParseCase{{"--frames"}, "--frames needs " + kFrames},
        ParseCase{{"--data", "some/folder"}, "", 0, 0, "some/folder"},
        ParseCase{{"--data"}, "--data needs a folder"},
        ParseCase{{"--data", ""}, "--data needs a folder"},
        ParseCase{{"--fullscreen"}, "", 0, 0, "", app::ScreenMode::FullScreen},
        ParseCase{{"--windowed"}, "", 0, 0, "", app::ScreenMode::Windowed},
        ParseCase{{"--windowed", "--fullscreen"}, "", 0, 0, "", app::ScreenMode::FullScreen},
        ParseCase{{"--verbose"}, "", 0, 0, "", app::ScreenMode::Saved, true},
        ParseCase{{"--help"}, "", 0, 0, "", app::ScreenMode::Saved, false, true},
        ParseCase{{"-h"}, "", 0, 0, "", app::ScreenMode::Saved, false, true},
        ParseCase{{"--level", "4", "--frames", "2", "--data", "d", "--fullscreen", "--verbose"},
                  "",
                  4,
                  2,
                  "d",
                  app::ScreenMode::FullScreen,
                  true},
        ParseCase{{"--lvl", "3"}, "unknown option \"--lvl\" (game --help lists the options)"},
        ParseCase{{"3"}, "unknown option \"3\" (game --help lists the options)"},
        // The last of several good values holds; one bad value refuses the whole line.
        ParseCase{{"--level", "2", "--level", "3"}, "", 3},
        ParseCase{{"--level", "2", "--frames", "x"}, "--frames takes " + kFrames + ", not \"x\""}));

// The placeholders N and DIR are part of the searched text, so renaming one in the usage text
// fails here too.
TEST(StartOptionsUsageTest, NamesEveryOption) {
    const std::string usage = app::UsageText();
    for (const char* option : {"--level N", "--data DIR", "--fullscreen", "--windowed",
                               "--frames N", "--verbose", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// The folder is completed step by step, and each step uncovers the next complaint. Only one
// problem is reported at a time, so the order of the checks is part of what is tested.
TEST(DataFolderProblemTest, NamesWhatIsMissing) {
    const testsupport::TempDir dir;
    EXPECT_EQ(app::DataFolderProblem(dir / "nowhere"),
              "the data folder \"" + (dir / "nowhere").string() + "\" does not exist");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // next check looks for it.
    std::ofstream(dir / "file.txt") << "x";
    EXPECT_EQ(app::DataFolderProblem(dir / "file.txt"),
              "the data folder \"" + (dir / "file.txt").string() + "\" is a file");
    const std::string quoted = "\"" + dir.path().string() + "\"";
    EXPECT_EQ(app::DataFolderProblem(dir.path()),
              quoted + " holds no game data (no Config/config.tsv)");
    std::filesystem::create_directories(dir / "Config");
    // A bare heading line is enough, because the check asks for the file's presence and not for
    // usable rows.
    std::ofstream(dir / "Config/config.tsv") << "name\n";
    EXPECT_EQ(app::DataFolderProblem(dir.path()), quoted + " holds no game data (no Levels)");
    // An empty level folder passes; whether a particular level has its file is left to
    // ChooseLevel.
    std::filesystem::create_directories(dir / "Levels");
    EXPECT_EQ(app::DataFolderProblem(dir.path()), "");
    EXPECT_EQ(app::DataFolderProblem(GAME_CONTENT_DIR), "");
}

// The level choice over a save folder of its own and the packaged levels.
class ChooseLevelTest : public ::testing::Test {
protected:
    // The folders are set before Load, so the shared Player reads the empty temporary folder
    // instead of a real save.
    ChooseLevelTest() {
        engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
        engine::Paths::SetSaveFolder(saves.path());
        game::Player::I().Load();
    }
    // Player outlives each test. Loading again after the reset drops the test's profiles from it,
    // and this body runs before the member folder is removed.
    ~ChooseLevelTest() override {
        engine::Paths::ResetOverrides();
        game::Player::I().Load();
    }
    // A save whose selected profile stands at that level.
    static void SaveProfileAt(int level) {
        game::Player& player = game::Player::I();
        player.AddPlayer("Tester");
        player.SelectPlayer("Tester");
        player.SetCurrentLevel(level);
        // A failed assertion leaves only this helper, not the test that called it; such assertions
        // also require a void return type.
        ASSERT_TRUE(player.Save());
        // Read back from disk, so the tests see what was saved and not just what was set in
        // memory.
        player.Load();
    }
    testsupport::TempDir saves;
};

TEST_F(ChooseLevelTest, WithoutALevelTheSavedProfilesCurrentLevelOpens) {
    SaveProfileAt(3);
    std::string error;
    EXPECT_EQ(app::ChooseLevel(0, error), 3);
    EXPECT_EQ(error, "");
    // A level asked for outranks the profile's: 2 opens although the profile stands at 3.
    EXPECT_EQ(app::ChooseLevel(2, error), 2);
}

// With no save to read, choosing a level also creates the one profile "Player".
TEST_F(ChooseLevelTest, AFirstStartMakesAProfileAndOpensLevelOne) {
    std::string error;
    EXPECT_EQ(app::ChooseLevel(0, error), 1);
    EXPECT_EQ(game::Player::I().Ids(), std::vector<std::string>{"Player"});
}

TEST_F(ChooseLevelTest, ALevelWithoutAFileIsRefused) {
    // A data folder that holds the first levels only.
    const testsupport::TempDir data;
    std::filesystem::create_directories(data / "Levels");
    for (const char* name : {"level_01.txt", "level_02.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(GAME_CONTENT_DIR) / "Levels" / name,
                                   data / "Levels" / name);
    }
    // Replaces the packaged folder the fixture chose; the fixture's destructor resets it.
    engine::Paths::SetDataFolder(data.path());
    std::string error;
    EXPECT_EQ(app::ChooseLevel(2, error), 2);
    const std::string file = "\"" + (data / "Levels/level_09.txt").string() + "\"";
    // Zero is the refusal, as levels start at 1; the reason is in the error text.
    EXPECT_EQ(app::ChooseLevel(9, error), 0);
    EXPECT_EQ(error, "there is no level 9: " + file + " does not exist");
    SaveProfileAt(9);
    // Emptied so that the text compared below can come only from the next call.
    error.clear();
    // The profile's own level is checked for a file as well. The message then ends with a hint,
    // since the player never typed that level.
    EXPECT_EQ(app::ChooseLevel(0, error), 0);
    EXPECT_EQ(error,
              "there is no level 9: " + file +
                  " does not exist (the profile's current level; choose one with --level N)");
}

}  // namespace
