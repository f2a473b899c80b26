// levelcheck: reports, without playing, what is wrong with level files.
//
//   levelcheck [--data DIR] (--level N | --all | FILE ...)    (--help: every option)
//
// Reads the action table and the levels from the packaged data (DIR, else GAME_DATA_DIR, else
// the source tree's content/), prints one line per finding ("level 3: object 7 (...): ...")
// and a summary line per level, and exits 1 when any level has a finding (2 on bad usage).
// Besides the file itself it asks the game which kinds have templates and which goals count.
// With --all it also judges the artefacts across the levels ("artefacts: ...").
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "tools/common/ToolOptions.h"
#include "tools/levelcheck/GameKnowledge.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using levelcheck::kLastLevel;

struct Target {
    std::string label;
    std::filesystem::path path;  // empty for a packaged level, found once the data folder is known
    int number = 0;
};

const char kUsage[] =
    "usage: levelcheck [--data DIR] (--level N ... | --all | FILE ...)\n"
    "Reports, without playing, what is wrong with level files: one line per finding and a\n"
    "summary line per level (\"level 3: no findings\").\n"
    "  --level N    check the data folder's level N (1 to 59); give it again for more levels\n"
    "  --all        check every level the data folder has a file for, and the artefacts\n"
    "               across them (each slot on one level, six a chapter; once all 59 levels\n"
    "               are there, every slot placed and at least 30 levels with one)\n"
    "  FILE         check a level file anywhere, against the data folder's action table; a\n"
    "               file named level_NN.txt is held to the rules of level NN\n"
    "  --data DIR   packaged data folder (default: GAME_DATA_DIR, else the source tree's "
    "content/)\n"
    "  --help       this text\n"
    "Exit status: 0 when nothing was found, 1 when something was, 2 on a bad command line or\n"
    "a data folder without its action table.\n";

// The game's level a file stands for by its name ("level_07.txt" is level 7); 0 for none.
int NumberOfFile(const std::filesystem::path& path) {
    static const std::regex name(R"(level_([0-9]{2})\.txt)");
    std::smatch match;
    const std::string file = path.filename().string();
    if (!std::regex_match(file, match, name)) return 0;
    const int number = std::stoi(match[1].str());
    return number >= 1 && number <= kLastLevel ? number : 0;
}

std::filesystem::path LevelPath(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Levels/level_%02d.txt", number);
    return engine::Paths::DataFolder() / name;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Target> targets;
    bool all = false;
    bool dataGiven = std::getenv("GAME_DATA_DIR") != nullptr;
    const std::string levelNumber = "a level number from 1 to " + std::to_string(kLastLevel);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string error;
        std::string text;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--data") {
            if (!tooloptions::TextArgument(argc, argv, i, "a folder", text, error)) {
                return tooloptions::Complain("levelcheck", error);
            }
            engine::Paths::SetDataFolder(text);
            dataGiven = true;
        } else if (arg == "--level") {
            if (!tooloptions::NumberArgument(argc, argv, i, levelNumber, 1, kLastLevel, number,
                                             error)) {
                return tooloptions::Complain("levelcheck", error);
            }
            const int level = static_cast<int>(number);
            targets.push_back({"level " + std::to_string(level), {}, level});
        } else if (arg == "--all") {
            all = true;
        } else if (!arg.empty() && arg[0] != '-') {
            targets.push_back({arg, arg, NumberOfFile(arg)});
        } else {
            return tooloptions::UnknownOption("levelcheck", arg);
        }
    }
    if (!dataGiven) engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    if (all) {
        for (int n = 1; n <= kLastLevel; ++n) {
            if (std::filesystem::exists(LevelPath(n))) {
                targets.push_back({"level " + std::to_string(n), {}, n});
            }
        }
    }
    if (targets.empty()) {
        return tooloptions::Complain(
            "levelcheck",
            all ? "\"" + engine::Paths::DataFolder().string() + "\" has no level files"
                : std::string("name a level with --level N, a FILE, or --all"));
    }

    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    game::ObjectsDataManager table;
    const auto tablePath = engine::Paths::DataFolder() / "Config/config.tsv";
    const auto tableText = engine::Files::ReadAll(tablePath);
    if (!tableText) {
        std::fprintf(stderr, "levelcheck: no action table at %s\n", tablePath.string().c_str());
        return 2;
    }
    table.LoadConfigText(*tableText);

    // The registry and the task manager answer for templates and goals; they live in a scene,
    // and the task manager touches the player, whose real save stays out of this.
    engine::Paths::SetSaveFolder(std::filesystem::temp_directory_path() / "levelcheck-save");
    engine::HeadlessEngine engine;
    const levelcheck::Knowledge know = levelcheck::GameKnowledge();

    bool clean = true;
    std::map<int, int> artefactSlots;
    for (const Target& target : targets) {
        const std::filesystem::path path =
            target.path.empty() ? LevelPath(target.number) : target.path;
        const auto content = engine::Files::ReadAll(path);
        const std::vector<std::string> problems =
            content ? levelcheck::CheckLevelText(*content, table, know, target.number)
                    : std::vector<std::string>{"cannot read " + path.string()};
        if (content && target.number) {
            if (const auto slot = levelcheck::ArtefactSlotOfText(*content)) {
                artefactSlots[target.number] = *slot;
            }
        }
        for (const std::string& p : problems) {
            std::printf("%s: %s\n", target.label.c_str(), p.c_str());
        }
        const std::string summary =
            problems.empty() ? "no findings" : std::to_string(problems.size()) + " findings";
        std::printf("%s: %s\n", target.label.c_str(), summary.c_str());
        clean &= problems.empty();
    }
    if (all) {
        const bool everyLevel = static_cast<int>(targets.size()) == kLastLevel;
        const std::vector<std::string> problems =
            levelcheck::CheckArtefactSlots(artefactSlots, everyLevel);
        for (const std::string& p : problems) std::printf("artefacts: %s\n", p.c_str());
        std::string summary =
            problems.empty() ? "no findings" : std::to_string(problems.size()) + " findings";
        if (!everyLevel) {
            summary += " (" + std::to_string(targets.size()) + " of " + std::to_string(kLastLevel) +
                       " levels: the slots left unused and the count wait for the rest)";
        }
        std::printf("artefacts: %s\n", summary.c_str());
        clean &= problems.empty();
    }
    return clean ? 0 : 1;
}
