/*
 * Turns the command line into a StartOptions and checks the data folder and the level before they
 * are used. Nothing here prints or exits: a failure comes back as false, 0 or a non-empty text,
 * with one line the caller can show. ParseStartOptions walks the arguments once, and NumberValue
 * shares its index so that an option can consume the argument after it. DataFolderProblem looks at
 * the folder it is given, while ChooseLevel asks LevelDataManager for the level's path, so the
 * data folder must be set before it is called.
 */
#include "app/StartOptions.h"

#include <charconv>
#include <system_error>

#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The whole text as a decimal number; a sign, a space or trailing letters ("2x") fail.
template <typename Number>
bool ReadNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use without calling that an error: "2x"
    // gives 2 with stop at the x, so only stop == end proves the whole text was read. A number too
    // big for the type comes back in ec.
    return ec == std::errc() && stop == end && !text.empty();
}

// A number option's value, kept when it reads and lies in [low, high].
template <typename Number>
bool NumberValue(const std::vector<std::string>& args, std::size_t& i, const std::string& what,
                 Number low, Number high, Number& value, std::string& error) {
    // Bound before i moves on, so the messages below still name the option and not its value.
    const std::string& option = args[i];
    if (i + 1 >= args.size()) {
        error = option + " needs " + what;
        return false;
    }
    // Moving the caller's index makes its loop skip the value. Whatever follows is taken as the
    // value, so "--level --help" fails here as a bad number.
    const std::string& text = args[++i];
    Number read{};
    // The bounds are inclusive. "-3" reads as a number for a signed type and is turned away by
    // low.
    if (!ReadNumber(text, read) || read < low || read > high) {
        error = option + " takes " + what + ", not \"" + text + "\"";
        return false;
    }
    value = read;
    return true;
}

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

}  // namespace

std::string UsageText() {
    // The level range and the window size are written out in this text, while the parser and main
    // take them from Player's constants; a change there has to be repeated here.
    return "usage: game [--level N] [--data DIR] [--fullscreen | --windowed] [--frames N] "
           "[--verbose]\n"
           "  --level N      straight into level N, 1 to 59, for developers (default: the splash, "
           "then the menu)\n"
           "  --data DIR     packaged data folder (default: GAME_DATA_DIR, or content/ beside the "
           "game)\n"
           "  --fullscreen   full screen for this run (default: the saved setting, at first full "
           "screen)\n"
           "  --windowed     a 1366 x 768 window for this run\n"
           "  --frames N     quit after N frames (for scripted runs)\n"
           "  --verbose      print the game's plain log messages too, not only warnings and "
           "errors\n"
           "  --help         this text\n"
           "The save file player.dat lives in GAME_SAVE_DIR, else "
           "~/.local/share/hamlet-builders/.\n";
}

bool ParseStartOptions(const std::vector<std::string>& args, StartOptions& options,
                       std::string& error) {
    const std::string levels = "a level number from " + std::to_string(game::Player::MIN_LEVEL) +
                               " to " + std::to_string(game::Player::MAX_LEVEL);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--data") {
            // An empty folder is refused because an empty options.data means that no folder was
            // given.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "--data needs a folder";
                return false;
            }
            options.data = args[++i];
        } else if (a == "--fullscreen") {
            // The last screen option wins: "--fullscreen --windowed" opens a window.
            options.screen = ScreenMode::FullScreen;
        } else if (a == "--windowed") {
            options.screen = ScreenMode::Windowed;
        } else if (a == "--verbose") {
            options.verbose = true;
        } else if (a == "--frames") {
            // Both bounds are long like options.frames, since the template deduces one Number from
            // all three. Starting at 1 keeps 0 for a run without a frame limit.
            if (!NumberValue(args, i, "a number of frames above 0", 1L, 1000000000L, options.frames,
                             error)) {
                return false;
            }
        } else if (a == "--level") {
            if (!NumberValue(args, i, levels, game::Player::MIN_LEVEL, game::Player::MAX_LEVEL,
                             options.level, error)) {
                return false;
            }
        } else if (a == "--help" || a == "-h") {
            // Reading goes on after this, so an unknown argument behind --help still fails.
            options.help = true;
        } else {
            error = "unknown option \"" + a + "\" (game --help lists the options)";
            return false;
        }
    }
    return true;
}

std::string DataFolderProblem(const fs::path& folder) {
    // With an error_code the filesystem calls report failure instead of throwing; a path that
    // can't be examined then counts as absent.
    std::error_code ec;
    if (!fs::exists(folder, ec)) return "the data folder " + Quoted(folder) + " does not exist";
    if (!fs::is_directory(folder, ec)) return "the data folder " + Quoted(folder) + " is a file";
    // The action table and the levels: without them no level can be played.
    for (const char* needed : {"Config/config.tsv", "Levels"}) {
        if (!fs::exists(folder / needed, ec)) {
            return Quoted(folder) + " holds no game data (no " + needed + ")";
        }
    }
    return {};
}

int ChooseLevel(int asked, std::string& error) {
    int level = asked;
    if (level <= 0) {
        game::Player& player = game::Player::I();
        // Until the splash scene exists, a first start makes the profile it would make.
        if (player.Ids().empty()) {
            player.AddPlayer("Player");
            player.SelectPlayer("Player");
        }
        level = player.CurrentLevel();
    }
    const fs::path file = game::LevelDataManager::LevelPath(level);
    std::error_code ec;
    // A folder bearing the level file's name doesn't count as a level.
    if (fs::is_regular_file(file, ec)) return level;
    error = "there is no level " + std::to_string(level) + ": " + Quoted(file) + " does not exist";
    // Someone who named no level learns where the number came from and how to pick another.
    if (asked <= 0) error += " (the profile's current level; choose one with --level N)";
    return 0;
}

}  // namespace app
