// A frame of the shipped level 5 as the game executable shows it (map, units, overlay), drawn
// with SDL's software renderer into an offscreen 1366 x 768 target: the whole frame, game step
// and drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/LevelOnScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/rules/ObjectsManager.h"
#include "tests/support/TempDir.h"
#include "toolkit/SpriteCollection.h"

namespace {

void BM_DrawLevel5(benchmark::State& state) {
    // Declared first, so it is destroyed last, after the engine and the backend.
    const testsupport::TempDir saves;
    engine::Paths::SetDataFolder(GAME_CONTENT_DIR);
    engine::Paths::SetSaveFolder(saves.path());
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1366, 768, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    {
        // The inner block ends the engine while the backend it refers to still exists, and before
        // the sprite cache is cleared.
        engine::Engine engine(*backend);
        engine::Random::InitState(5);
        game::Player& player = game::Player::I();
        player.Load();
        // With a profile added when there is none, front() below has an element to return.
        if (player.Ids().empty()) player.AddPlayer("Bench");
        player.SelectPlayer(player.Ids().front());
        app::StartLevel(5);
        // A few frames let the scene load and its objects register before the check below.
        for (int i = 0; i < 3; ++i) engine.Frame();
        // Inited is asked first, so the list is read only from a manager that exists. An empty
        // list counts as a failed load, since timing a bare scene would give a misleadingly fast
        // result.
        if (!game::ObjectsManager::Inited() || game::ObjectsManager::I()->objectsList.empty()) {
            state.SkipWithError("level 5 did not load");
            return;
        }
        state.counters["objects"] =
            static_cast<double>(game::ObjectsManager::I()->objectsList.size());
        // Dismissed before timing, so the measured frames show the level without its start
        // message.
        if (auto* start = engine::FindObjectOfType<game::StartMessage>()) start->Dismiss();
        for (int i = 0; i < 10; ++i) engine.Frame();  // pictures and text textures load
        for (auto _ : state) engine.Frame();
    }
    toolkit::SpriteCollection::ClearCache();
    // The data and save folders set at the top stop applying before `saves` goes out of scope.
    engine::Paths::ResetOverrides();
}
BENCHMARK(BM_DrawLevel5)->Unit(benchmark::kMillisecond);

}  // namespace
