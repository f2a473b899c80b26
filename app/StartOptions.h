// What the game executable is asked to do at start, read from its command line, and the checks
// that turn a start which could only fail later (a typo in a number, a wrong data folder, a level
// that is not there) into one line and exit status 2 before a window opens.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// The exit status of a refused start.
inline constexpr int kBadStart = 2;

// Full screen or a window for this run; Saved leaves it to the player's saved setting.
enum class ScreenMode { Saved, FullScreen, Windowed };

struct StartOptions {
    std::string data;  // empty: GAME_DATA_DIR, else content/ beside the game
    long frames = 0;   // quit after this many frames; 0 runs until the window closes
    int level = 0;     // 0: the selected profile's current level
    ScreenMode screen = ScreenMode::Saved;
    bool verbose = false;  // plain log messages too, not only warnings and errors
    bool help = false;
};

// What --help prints.
std::string UsageText();

// Reads the arguments after the program's name. False, with one line in `error`, for an unknown
// argument, a missing value or a value that is not a number in its range.
bool ParseStartOptions(const std::vector<std::string>& args, StartOptions& options,
                       std::string& error);

// Empty when the folder holds the game's data, else one line saying what is wrong with it.
std::string DataFolderProblem(const std::filesystem::path& folder);

// The level to open: `asked` when above 0, else the selected profile's current level from the
// save file (a first start makes the profile the splash scene would make). 0, with one line in
// `error`, when the data folder has no file for that level.
int ChooseLevel(int asked, std::string& error);

}  // namespace app
