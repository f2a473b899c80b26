// Saving and loading "player.dat" with six full profiles, the crash-safe write included.
#include <benchmark/benchmark.h>

#include "engine/Paths.h"
#include "game/data/PlayerProfile.h"
#include "tests/game/data/PlayerTestData.h"
#include "tests/support/TempDir.h"

namespace {

void BM_SaveSixProfiles(benchmark::State& state) {
    testsupport::TempDir dir;
    // The redirect must precede the first Save, which would otherwise write to the normal save
    // folder.
    engine::Paths::SetSaveFolder(dir.path());
    game::PlayerProfile profile;
    profile.data = player_test::FullGameData(6);
    for (auto _ : state) {
        if (!profile.Save()) state.SkipWithError("save failed");
    }
    // The override outlives this function's locals, so it is undone here; later benchmarks in the
    // process would otherwise inherit this directory.
    engine::Paths::ResetOverrides();
}
BENCHMARK(BM_SaveSixProfiles)->Unit(benchmark::kMicrosecond);

void BM_LoadSixProfiles(benchmark::State& state) {
    testsupport::TempDir dir;
    engine::Paths::SetSaveFolder(dir.path());
    game::PlayerProfile profile;
    profile.data = player_test::FullGameData(6);
    // One untimed save gives the loop a file to read.
    profile.Save();
    for (auto _ : state) {
        profile.Load();
        if (profile.data.ids.Count() != 6) state.SkipWithError("load failed");
    }
    engine::Paths::ResetOverrides();
}
BENCHMARK(BM_LoadSixProfiles)->Unit(benchmark::kMicrosecond);

}  // namespace
