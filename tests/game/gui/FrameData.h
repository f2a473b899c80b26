// A data folder for the level scene with its frame: a small level with a house and a wood pile
// (its goal, limits and starting items as the test asks), the fixtures' action table and
// settings, and the shipped window clips and strings.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace frametest {

namespace fs = std::filesystem;

struct LevelSpec {
    LevelSpec() = default;
    // The three star limits, and the wood the goal asks for.
    LevelSpec(int limit3, int limit2, int limit1, int wood = 5)
        : t3(limit3), t2(limit2), t1(limit1), woodGoal(wood) {}

    int t3 = 300, t2 = 400, t1 = 500;
    int woodGoal = 5;
    int extraGoals = 0;                      // more goal rows (gather food, stone, gem)
    std::vector<std::pair<int, int>> items;  // starting inventory: item number, amount
    std::vector<int> boosts;                 // the boosts the level offers
};

inline std::string LevelText(const LevelSpec& s) {
    std::string tasks = "{\"task_type\": 2, \"task_amount\": " + std::to_string(s.woodGoal) + "}";
    const int extra[] = {1, 3, 4};
    for (int k = 0; k < s.extraGoals && k < 3; ++k) {
        tasks += ", {\"task_type\": " + std::to_string(extra[k]) + ", \"task_amount\": 900}";
    }
    std::string boosts;
    for (const int b : s.boosts) boosts += (boosts.empty() ? "" : ", ") + std::to_string(b);
    std::string items;
    for (const auto& [item, amount] : s.items) {
        if (!items.empty()) items += ", ";
        items += "{\"uniqRes_name\": " + std::to_string(item) +
                 ", \"uniqRes_amount\": " + std::to_string(amount) + "}";
    }
    return R"({
 "start_condition": {"house01": 3, "house02": 3, "availableBoosts": [)" +
           boosts + R"(]},
 "end_condition": {"end_condition_total": )" +
           std::to_string(s.t1) + R"(, "end_condition_amount03": )" + std::to_string(s.t3) +
           R"(, "end_condition_amount02": )" + std::to_string(s.t2) +
           R"(, "end_condition_amount01": )" + std::to_string(s.t1) + R"(},
 "level_tasks": [)" +
           tasks +
           R"(],
 "path_points": [{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0}],
 "path_joints": [{"id": 1, "point_id01": 1, "point_id02": 2}],
 "objects": [
  {"id": 1, "type": 4, "pos_x": 0, "pos_y": 0, "object_pointId": 1},
  {"id": 2, "type": 40, "pos_x": 300, "pos_y": 0, "object_pointId": 2}],
 "level_uniqresources": [)" +
           items + "]\n}\n";
}

// A data folder: the fixtures' action table and settings, the shipped interface data.
class FrameData {
public:
    FrameData() {
        const fs::path fixtures = fs::path(GAME_FIXTURES_DIR) / "levels";
        const fs::path content = GAME_CONTENT_DIR;
        fs::create_directories(dir_ / "Levels");
        for (const char* sub : {"Config", "GUI", "Localization_en"}) {
            fs::create_directories(dir_ / sub);
        }
        fs::copy_file(fixtures / "Config" / "config.tsv", dir_ / "Config" / "config.tsv");
        fs::copy_file(fixtures / "settings.txt", dir_ / "settings.txt");
        fs::copy_file(content / "GUI" / "window_clips.json", dir_ / "GUI" / "window_clips.json");
        fs::copy_file(content / "Localization_en" / "string_table.csv",
                      dir_ / "Localization_en" / "string_table.csv");
    }
    void WriteLevel(int number, const LevelSpec& spec) {
        char name[32];
        std::snprintf(name, sizeof name, "level_%02d.txt", number);
        std::ofstream(dir_.path() / "Levels" / name) << LevelText(spec);
    }
    // More lines for the string table, before the level loads it.
    void AddStrings(const std::string& lines) {
        std::ofstream(dir_.path() / "Localization_en" / "string_table.csv", std::ios::app) << lines;
    }
    const fs::path& path() const { return dir_.path(); }

private:
    testsupport::TempDir dir_;
};

}  // namespace frametest
