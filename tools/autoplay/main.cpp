// autoplay: plays levels headless like a patient player and says whether each was won.
//
//   autoplay [--data DIR] [--seed N] [--difficulty D] [--require-stars S] [--trace]
//            (--level N ... | --all)
//
// Reads the packaged data (DIR, else GAME_DATA_DIR, else the source tree's content/), plays each
// level in a throwaway save folder, prints "level N: won in T s, S stars" or "level N: not won
// after T s: <what blocked it>" per level, and exits 1 when any level was not won, or won with
// fewer stars than --require-stars asks (2 on bad usage).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"
#include "tools/common/ToolOptions.h"

namespace {

// Upper bound for both --level and the --all scan. The help text spells out the same 59, so the
// two have to change together.
constexpr int kLastLevel = 59;

const char kUsage[] =
    "usage: autoplay [--data DIR] [--seed N] [--difficulty D] [--require-stars S] [--trace]\n"
    "                (--level N ... | --all)\n"
    "Plays levels headless like a patient player and prints one line per level:\n"
    "  \"level N: won in T s, S stars\" or \"level N: not won after T s: <what blocked it>\".\n"
    "  --level N    play level N (1 to 59); give it again for more levels\n"
    "  --all        play every level the data folder has a file for\n"
    "  --data DIR   packaged data folder (default: GAME_DATA_DIR, else the source tree's "
    "content/)\n"
    "  --seed N     seed of the game's random numbers, 0 or above (default 1234)\n"
    "  --difficulty D  0 easy (no timer), 1 normal (default), 2 hard (shorter star limits)\n"
    "  --require-stars S  count a level won with fewer than S stars (1 to 3) as not won\n"
    "  --trace      print every tap the player makes, under its level\n"
    "  --help       this text\n"
    "Each level is played in a throwaway save folder; your own save is never touched.\n"
    "Exit status: 0 when every level was won (with the stars asked for), 1 when one was not,\n"
    "2 on a bad command line.\n";

// The number is padded to two digits, so level 7 is looked up as Levels/level_07.txt and level 12
// as Levels/level_12.txt. A file named level_7.txt would not be found.
bool LevelFileExists(const std::filesystem::path& data, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Levels/level_%02d.txt", number);
    return std::filesystem::exists(data / name);
}

// A save folder of its own for each level, so the player's save is never touched.
class ScratchFolder {
public:
    // The name joins the process id and the level: process 4321 playing level 7 uses
    // autoplay-4321-7. Two runs at the same time therefore work in different folders.
    explicit ScratchFolder(int level) {
        path_ = std::filesystem::temp_directory_path() /
                ("autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(level));
        std::error_code ec;
        // Clears what an earlier run that ended abruptly may have left under the same process id,
        // so the level does not start from an old save.
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    // The error_code form reports through ec instead of throwing; an exception leaving a
    // destructor would end the program.
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would hold the same path, and whichever of the two died first would delete the folder
    // under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    bool all = false;
    bool trace = false;
    unsigned long long seed = 1234;
    int difficulty = 1;
    int requiredStars = 0;
    std::filesystem::path data;
    // Read before the arguments, so --data replaces it. An empty variable leaves data empty, and
    // the built-in folder is then used further down.
    if (const char* env = std::getenv("GAME_DATA_DIR")) data = env;
    const std::string levelNumber = "a level number from 1 to " + std::to_string(kLastLevel);
    // The argument helpers move i onto the value they read, so the ++i here lands on the next
    // option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string error;
        long long number = 0;
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--data") {
            if (!tooloptions::TextArgument(argc, argv, i, "a folder", text, error)) {
                return tooloptions::Complain("autoplay", error);
            }
            data = text;
        } else if (arg == "--level") {
            if (!tooloptions::NumberArgument(argc, argv, i, levelNumber, 1, kLastLevel, number,
                                             error)) {
                return tooloptions::Complain("autoplay", error);
            }
            // The range check has already kept number within 1 to 59, so the cast loses nothing.
            // Named levels are played in the order given, and one named twice is played twice.
            levels.push_back(static_cast<int>(number));
        } else if (arg == "--seed") {
            if (!tooloptions::NumberArgument(argc, argv, i, "a number 0 or above", 0,
                                             std::numeric_limits<long long>::max(), number,
                                             error)) {
                return tooloptions::Complain("autoplay", error);
            }
            seed = static_cast<unsigned long long>(number);
        } else if (arg == "--difficulty") {
            if (!tooloptions::NumberArgument(argc, argv, i, "0, 1 or 2", 0, 2, number, error)) {
                return tooloptions::Complain("autoplay", error);
            }
            difficulty = static_cast<int>(number);
        } else if (arg == "--require-stars") {
            if (!tooloptions::NumberArgument(argc, argv, i, "1, 2 or 3", 1, 3, number, error)) {
                return tooloptions::Complain("autoplay", error);
            }
            requiredStars = static_cast<int>(number);
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--trace") {
            trace = true;
        } else {
            return tooloptions::UnknownOption("autoplay", arg);
        }
    }
    if (data.empty()) data = GAME_CONTENT_DIR;
    if (!std::filesystem::is_directory(data)) {
        return tooloptions::Complain("autoplay",
                                     "the data folder \"" + data.string() + "\" does not exist");
    }
    // Each named level is looked up before the first one is played, so a missing file ends the run
    // with status 2 at once and not halfway through the results.
    for (int level : levels) {
        if (!LevelFileExists(data, level)) {
            return tooloptions::Complain("autoplay", "there is no level " + std::to_string(level) +
                                                         " in \"" + data.string() + "\"");
        }
    }
    if (all) {
        // Numbers without a file are passed over here, unlike levels named with --level, so a
        // folder that holds only some of the levels can still be played.
        for (int n = 1; n <= kLastLevel; ++n) {
            if (LevelFileExists(data, n)) levels.push_back(n);
        }
    }
    if (levels.empty()) {
        return tooloptions::Complain("autoplay",
                                     all ? "\"" + data.string() + "\" has no level files"
                                         : std::string("name a level with --level N, or --all"));
    }

    // The game's own messages would bury the result lines.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    bool allWon = true;
    for (int level : levels) {
        // Declared before the session so that it is destroyed after it: the folder stays until the
        // session that was given its path is gone.
        ScratchFolder saves(level);
        autoplay::LevelSession session(data, saves.path(), seed, "Autoplayer", difficulty);
        autoplay::AutoPlayer player(session);
        if (trace)
            player.onTap = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
        const autoplay::LevelResult result = player.Play(level);
        // requiredStars stays 0 unless the option is given, and a win with 0 stars already meets
        // that.
        const bool enoughStars = result.stars >= requiredStars;
        std::string line = result.Line();
        if (result.won && !enoughStars) {
            line += " (fewer than the " + std::to_string(requiredStars) + " required)";
        }
        std::printf("%s\n", line.c_str());
        // Pushes the line out before the next level starts; output sent to a pipe or file would
        // otherwise wait in the buffer.
        std::fflush(stdout);
        // One failure keeps allWon false for good, but the loop goes on so that the remaining
        // levels still get their result lines.
        allWon = allWon && result.won && enoughStars;
    }
    return allWon ? 0 : 1;
}
