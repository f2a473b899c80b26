// The game executable refuses a start it cannot make with one line on standard error and exit
// status 2, before it looks for a display. Outcome without any display, so a start it accepts ends
// at once with "no display available" (status 1) instead of opening a window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Paths.h"
#include "game/data/Player.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quote(const std::string& text) {
    std::string q = "'";
    for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the game without a display, or on SDL's invisible one when `unseen` is set.
Outcome RunGame(const std::vector<std::string>& args, const fs::path& saves, bool unseen = false) {
    const fs::path errFile = saves / "stderr.txt";
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u GAME_DATA_DIR "
        "ASAN_OPTIONS=detect_leaks=0 GAME_SAVE_DIR=" +
        Quote(saves.string()) + " ";
    if (unseen)
        command += "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ";
    command += Quote(GAME_EXECUTABLE);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " 2>" + Quote(errFile.string());
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

struct ExeCase {
    std::vector<std::string> args{};
    int status = 0;
    std::string err{};  // the one line on standard error; "{tmp}" stands for a fresh folder
    bool dataWithoutLevels = false;  // {tmp} holds an action table and an empty level folder
};

void PrintTo(const ExeCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << " \"" << a << "\"";
}

class GameExecutableTest : public ::testing::TestWithParam<ExeCase> {
protected:
    testsupport::TempDir saves;
    testsupport::TempDir tmp;
};

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;)
        text.replace(at, what.size(), with);
    return text;
}

TEST_P(GameExecutableTest, StartsOrRefusesWithOneLine) {
    const ExeCase& c = GetParam();
    if (c.dataWithoutLevels) {
        fs::create_directories(tmp / "Config");
        fs::create_directories(tmp / "Levels");
        fs::copy_file(fs::path(GAME_CONTENT_DIR) / "Config/config.tsv", tmp / "Config/config.tsv");
    }
    std::vector<std::string> args;
    for (const std::string& a : c.args) args.push_back(Replace(a, "{tmp}", tmp.path().string()));
    const Outcome run = RunGame(args, saves.path());
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, Replace(c.err, "{tmp}", tmp.path().string()) + "\n");
}

const std::string kNoDisplay =
    "game: no display available (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen)";
const std::string kContent = GAME_CONTENT_DIR;

INSTANTIATE_TEST_SUITE_P(
    Table, GameExecutableTest,
    ::testing::Values(
        ExeCase{{"--level", "2", "--frames", "1"}, 1, kNoDisplay},
        ExeCase{{"--frames", "1"}, 1, kNoDisplay},
        ExeCase{
            {"--level", "60"}, 2, "game: --level takes a level number from 1 to 59, not \"60\""},
        ExeCase{{"--level", "0"}, 2, "game: --level takes a level number from 1 to 59, not \"0\""},
        ExeCase{
            {"--level", "2x"}, 2, "game: --level takes a level number from 1 to 59, not \"2x\""},
        ExeCase{{"--level"}, 2, "game: --level needs a level number from 1 to 59"},
        ExeCase{
            {"--frames", "abc"}, 2, "game: --frames takes a number of frames above 0, not \"abc\""},
        ExeCase{{"--frames", "0"}, 2, "game: --frames takes a number of frames above 0, not \"0\""},
        ExeCase{{"--sound"}, 2, "game: unknown option \"--sound\" (game --help lists the options)"},
        ExeCase{{"--data", "{tmp}/none"}, 2, "game: the data folder \"{tmp}/none\" does not exist"},
        ExeCase{
            {"--data", "{tmp}"}, 2, "game: \"{tmp}\" holds no game data (no Config/config.tsv)"},
        ExeCase{{"--data", "{tmp}", "--level", "9"},
                2,
                "game: there is no level 9: \"{tmp}/Levels/level_09.txt\" does not exist",
                true}));

TEST(GameExecutableHelpTest, DescribesTheOptionsAndSucceeds) {
    const testsupport::TempDir saves;
    const Outcome run = RunGame({"--help"}, saves.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("usage: game ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("--verbose"), std::string::npos);
}

// Without --level the game starts at the splash, whatever level the profile stands at: a save
// at a level the data has no file for still starts, and the save is left as it was.
TEST(GameExecutableSaveTest, WithoutALevelTheSplashOpens) {
    const testsupport::TempDir saves;
    engine::Paths::SetSaveFolder(saves.path());
    game::Player& player = game::Player::I();
    player.Load();
    player.AddPlayer("Tester");
    player.SelectPlayer("Tester");
    player.SetCurrentLevel(8);
    ASSERT_TRUE(player.Save());
    engine::Paths::ResetOverrides();
    player.Load();
    const auto saved = [&] {
        std::ifstream in(saves / "player.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = saved();

    const Outcome run = RunGame({"--frames", "1", "--verbose"}, saves.path(), true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Splash from "), std::string::npos) << run.err;
    EXPECT_EQ(saved(), before);
}

// A player's console shows warnings and errors only; --verbose adds the plain messages.
TEST(GameExecutableLogTest, PlainMessagesOnlyWhenVerbose) {
    const testsupport::TempDir saves;
    const std::string start = "Level 2 from " + kContent + ", saves in " + saves.path().string();
    const auto plainLines = [](const std::string& err) {
        std::vector<std::string> plain;
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("warning: ", 0) != 0 && line.rfind("error: ", 0) != 0) {
                plain.push_back(line);
            }
        }
        return plain;
    };
    const Outcome quiet = RunGame({"--level", "2", "--frames", "5"}, saves.path(), true);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(plainLines(quiet.err), std::vector<std::string>{}) << quiet.err;
    const Outcome verbose =
        RunGame({"--level", "2", "--frames", "5", "--verbose"}, saves.path(), true);
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(plainLines(verbose.err), std::vector<std::string>{start}) << verbose.err;
}

}  // namespace
