// One frame of a busy level: 300 map objects, 100 units out walking or working, 10 jobs waiting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/scenes/GameScene.h"
#include "game/templates/Templates.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHouses = 50;  // level 2: 100 units
constexpr int kPiles = 250;
constexpr int kColumns = 20;
constexpr float kStep = 120.0f;
// Long enough that no job ends while the frames are measured: the level stays this busy.
constexpr int kWorkSeconds = 1000000;

std::string Cells(const std::string& name, int workers, int time, int wood) {
    std::string row = name;
    for (int cell = 1; cell < 182; ++cell) {
        row += '\t';
        if (cell == 2) row += std::to_string(workers);
        if (cell == 10) row += std::to_string(time);
        if (cell == 12) row += std::to_string(wood);
    }
    return row + "\n";
}

// A grid of bare path points for the roads, and beside each one a spur point with a house (the
// first ones) or a wood pile on it, so no pile stands in another's way. The texts are the
// packaged ones, which the level's windows read.
void WriteLevel(const fs::path& folder) {
    fs::create_directories(folder / "Levels");
    fs::create_directories(folder / "Config");
    fs::copy(fs::path(GAME_CONTENT_DIR) / "Localization_en", folder / "Localization_en",
             fs::copy_options::recursive);
    std::ofstream(folder / "Config" / "config.tsv") << "name\n"
                                                    << Cells("act_gather_wood", 1, kWorkSeconds, 1);
    std::string points, joints, objects;
    const int count = kHouses + kPiles;
    int joint = 0;
    auto point = [&](int id, float x, float y) {
        if (!points.empty()) points += ",";
        points += "{\"id\":" + std::to_string(id) + ",\"pos_x\":" + std::to_string(x) +
                  ",\"pos_y\":" + std::to_string(y) + "}";
    };
    auto link = [&](int a, int b) {
        if (!joints.empty()) joints += ",";
        joints += "{\"id\":" + std::to_string(++joint) + ",\"point_id01\":" + std::to_string(a) +
                  ",\"point_id02\":" + std::to_string(b) + "}";
    };
    for (int k = 0; k < count; ++k) {
        const int row = k / kColumns, column = k % kColumns;
        const float x = column * kStep, y = row * kStep;
        const int road = k + 1, spur = count + k + 1;
        point(road, x, y);
        point(spur, x + kStep / 3, y + kStep / 3);
        link(road, spur);
        if (column) link(road, road - 1);
        if (row) link(road, road - kColumns);
        if (k) objects += ",";
        const int type = k < kHouses ? 4 : 40;  // Obj_House02, Res_Wood
        objects += "{\"id\":" + std::to_string(k + 1) + ",\"type\":" + std::to_string(type) +
                   ",\"pos_x\":" + std::to_string(x + kStep / 3) +
                   ",\"pos_y\":" + std::to_string(y + kStep / 3) +
                   ",\"object_pointId\":" + std::to_string(spur) + "}";
    }
    std::ofstream(folder / "Levels" / "level_01.txt")
        << "{\"start_condition\":{\"house01\":3},\"level_tasks\":[{\"task_type\":2,"
           "\"task_amount\":100000}],\"path_points\":["
        << points << "],\"path_joints\":[" << joints << "],\"objects\":[" << objects << "]}";
}

void BM_BusyLevelFrame(benchmark::State& state) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // A folder of its own: two runs side by side never share a level or a save.
    const testsupport::TempDir dir;
    const fs::path& folder = dir.path();
    WriteLevel(folder);
    engine::Paths::SetDataFolder(folder);
    engine::Paths::SetSaveFolder(folder / "save");
    engine::Random::InitState(99);
    engine::HeadlessEngine engine(1.0 / 60.0);
    game::Player& player = game::Player::I();
    player.Load();
    player.AddPlayer("Bench");
    player.SelectPlayer("Bench");
    player.SetCurrentLevel(1);
    game::RegisterGameScene();
    game::RegisterTemplates();
    engine::SceneManager::LoadScene(game::kGameSceneName);
    engine.Step(2);
    engine::FindObjectOfType<game::StartMessage>()->Dismiss();

    // Every unit goes out, then ten more jobs wait for them.
    game::ObjectsManager& registry = *game::ObjectsManager::I();
    game::ActionsQueueManager& queue = *game::ActionsQueueManager::I();
    for (int k = 0; k < kPiles && queue.actionsQueue.size() < 10; ++k) {
        game::GameLogicManager::I()->SelectObject(registry.GetObjectById(kHouses + k + 1));
        engine.Step();
    }
    // Some units are still on their way, the others already work.
    engine.StepSeconds(2.0);
    state.counters["waiting"] = static_cast<double>(queue.actionsQueue.size());
    state.counters["running"] = static_cast<double>(queue.actionsInProgress.size());
    state.counters["objects"] = static_cast<double>(registry.objectsList.size());
    for (auto _ : state) engine.Step();
    engine::Paths::ResetOverrides();
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
