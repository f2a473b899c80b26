// autoplay: plays levels headless like a patient player and says whether each was won.
//
//   autoplay [--data DIR] [--seed N] [--trace] (--level N ... | --all)
//
// Reads the packaged data (DIR, else GAME_DATA_DIR, else the source tree's content/), plays each
// level in a throwaway save folder, prints "level N: won in T s, S stars" or "level N: not won
// after T s: <what blocked it>" per level, and exits 1 when any level was not won (2 on bad usage).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

constexpr int kLastLevel = 59;

int Usage() {
    std::fprintf(stderr,
                 "usage: autoplay [--data DIR] [--seed N] [--trace] (--level N ... | --all)\n");
    return 2;
}

bool LevelFileExists(const std::filesystem::path& data, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Levels/level_%02d.txt", number);
    return std::filesystem::exists(data / name);
}

// A save folder of its own for each level, so the player's save is never touched.
class ScratchFolder {
public:
    explicit ScratchFolder(int level) {
        path_ = std::filesystem::temp_directory_path() /
                ("autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(level));
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        std::filesystem::create_directories(path_, ec);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

bool ParseNumber(const char* text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    bool all = false;
    bool trace = false;
    unsigned long long seed = 1234;
    std::filesystem::path data;
    if (const char* env = std::getenv("GAME_DATA_DIR")) data = env;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long number = 0;
        if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (arg == "--level" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], number) || number < 1 || number > kLastLevel) {
                return Usage();
            }
            levels.push_back(static_cast<int>(number));
        } else if (arg == "--seed" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], number) || number < 0) return Usage();
            seed = static_cast<unsigned long long>(number);
        } else if (arg == "--all") {
            all = true;
        } else if (arg == "--trace") {
            trace = true;
        } else {
            return Usage();
        }
    }
    if (data.empty()) data = GAME_CONTENT_DIR;
    if (all) {
        for (int n = 1; n <= kLastLevel; ++n) {
            if (LevelFileExists(data, n)) levels.push_back(n);
        }
    }
    if (levels.empty()) return Usage();

    // The game's own messages would bury the result lines.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    bool allWon = true;
    for (int level : levels) {
        ScratchFolder saves(level);
        autoplay::LevelSession session(data, saves.path(), seed, "Autoplayer");
        autoplay::AutoPlayer player(session);
        if (trace)
            player.onTap = [](const std::string& line) { std::printf("  %s\n", line.c_str()); };
        const autoplay::LevelResult result = player.Play(level);
        std::printf("%s\n", result.Line().c_str());
        std::fflush(stdout);
        allWon = allWon && result.won;
    }
    return allWon ? 0 : 1;
}
