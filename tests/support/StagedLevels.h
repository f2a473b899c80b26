// Levels of chests, landmarks and trees played headless: a data folder with the packaged action
// table, settings and texts, the fixture levels of tests/fixtures/levels/staged, and level texts
// a test writes itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"

namespace testsupport {

inline std::filesystem::path StagedFixtureLevels() {
    return FixtureLevels() / "staged";
}
inline std::filesystem::path QuestFixtureLevels() {
    return FixtureLevels() / "quests";
}

inline std::filesystem::path IncidentFixtureLevels() {
    return FixtureLevels() / "incidents";
}

inline std::filesystem::path EnemyFixtureLevels() {
    return FixtureLevels() / "enemies";
}

// A data folder of the packaged data and the fixture levels of a folder (the staged ones unless
// told otherwise).
class StagedData : public TempDir {
public:
    explicit StagedData(const std::filesystem::path& levels = StagedFixtureLevels()) {
        const std::filesystem::path content(GAME_CONTENT_DIR);
        std::filesystem::create_directories(path() / "Config");
        std::filesystem::create_directories(path() / "Levels");
        std::filesystem::copy_file(content / "Config" / "config.tsv",
                                   path() / "Config" / "config.tsv");
        std::filesystem::copy_file(content / "settings.txt", path() / "settings.txt");
        std::filesystem::copy(content / "Localization_en", path() / "Localization_en");
        const std::filesystem::path folder =
            std::filesystem::exists(levels / "Levels") ? levels / "Levels" : levels;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".txt") continue;
            std::filesystem::copy_file(entry.path(), path() / "Levels" / entry.path().filename());
        }
    }
    void WriteLevel(int level, const std::string& text) const {
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        std::ofstream(path() / "Levels" / ("level_" + number + ".txt")) << text;
    }
};

// A level record of the parts given, the fields of its start condition and its lists' items;
// the worker house (id 1) stands at point 1 before `objects`, and `extra` adds lists of its own.
inline std::string LevelText(const std::string& start, const std::string& tasks,
                             const std::string& points, const std::string& joints,
                             const std::string& objects, const std::string& extra = "") {
    return R"({"start_condition": {)" + start + R"(},
 "end_condition": {"end_condition_total": 900, "end_condition_amount03": 300,
                   "end_condition_amount02": 600, "end_condition_amount01": 900},
 "level_tasks": )" +
           tasks + R"(,
 "path_points": [)" +
           points + R"(],
 "path_joints": [)" +
           joints + R"(],
 "objects": [{"id": 1, "type": 5, "pos_x": 0, "pos_y": 0, "object_pointId": 1})" +
           objects + "]" + extra + R"(,
 "level_uniqresources": []})";
}

// A house of three workers at point 1 and the objects given, each at the end of its own arm of
// paths from the house; points are 400 apart on a star.
constexpr const char* kGemTask = R"([{"task_type": 4, "task_amount": 500}])";

inline std::string StarLevel(const std::string& startExtras, const std::string& objects, int arms,
                             const std::string& tasks = kGemTask) {
    std::string points = R"({"id": 1, "pos_x": 0, "pos_y": 0})";
    std::string joints;
    const int dx[] = {400, 0, -400, 0, 400, -400, 400, -400};
    const int dy[] = {0, 400, 0, -400, 400, 400, -400, -400};
    for (int arm = 0; arm < arms && arm < 8; ++arm) {
        const int id = arm + 2;
        points += R"(, {"id": )" + std::to_string(id) + R"(, "pos_x": )" + std::to_string(dx[arm]) +
                  R"(, "pos_y": )" + std::to_string(dy[arm]) + "}";
        if (!joints.empty()) joints += ", ";
        joints += R"({"id": )" + std::to_string(id) + R"(, "point_id01": 1, "point_id02": )" +
                  std::to_string(id) + "}";
    }
    return LevelText(R"("food": 100, "wood": 100, "stone": 100, "gem": 20, "house01": 3,
 "availableBoosts": [])" +
                         startExtras,
                     tasks, points, joints, objects);
}

// One object record for StarLevel: arm k (from 0) stands at point k + 2.
inline std::string OnArm(int arm, int id, int type, int info1 = 0, int info2 = 0, int info3 = 0) {
    const int dx[] = {400, 0, -400, 0, 400, -400, 400, -400};
    const int dy[] = {0, 400, 0, -400, 400, 400, -400, -400};
    return R"(, {"id": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) +
           R"(, "pos_x": )" + std::to_string(dx[arm]) + R"(, "pos_y": )" + std::to_string(dy[arm]) +
           R"(, "object_pointId": )" + std::to_string(arm + 2) + R"(, "additionalInfo_1": )" +
           std::to_string(info1) + R"(, "additionalInfo_2": )" + std::to_string(info2) +
           R"(, "additionalInfo_3": )" + std::to_string(info3) + "}";
}

// Steps until every job is done and every unit is home again.
inline bool Settle(LevelHarness& level, double seconds = 60.0) {
    return level.StepUntil(
        [&level] {
            if (!level.Idle()) return false;
            for (game::Unit* unit : level.Units()) {
                if (!unit->isFree) return false;
            }
            return true;
        },
        seconds);
}

// A test on a star level of its own: Load writes it as level 44 and starts it.
template <class Base = ::testing::Test>
class StagedLevelTest : public Base {
protected:
    static constexpr int kLevel = 44;

    void Load(const std::string& objects, int arms, const std::string& tasks = kGemTask) {
        data.WriteLevel(kLevel, StarLevel("", objects, arms, tasks));
        level = std::make_unique<LevelHarness>(data.path());
        ASSERT_TRUE(level->LoadAndStart(kLevel));
    }
    static void ExpectNoErrors(const engine::LogCapture& log) {
        for (const engine::LogEntry& entry : log.Entries()) {
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        }
    }

    StagedData data;
    std::unique_ptr<LevelHarness> level;
};

}  // namespace testsupport
