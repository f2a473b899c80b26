// Parsing a large level file into its record graph.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Random.h"
#include "game/data/LevelRecords.h"

namespace {

std::string BigLevelText() {
    // The fixed seed gives the same sequence of numbers on every run, so timings compare like with
    // like.
    engine::Random::InitState(7);
    std::string text = R"({"start_condition": {"food": 100, "wood": 50, "house01": 3,
        "availableBoosts": [1, 2, 3]}, "end_condition": {"end_condition_amount01": 600},
        "level_tasks": [{"task_type": 2, "task_amount": 300}], "path_points": [)";
    for (int i = 0; i < 2000; ++i) {
        // The comma goes before each entry but the first, as JSON allows none after the last.
        if (i) text += ',';
        text += R"({"id": )" + std::to_string(i) + R"(, "pos_x": )" +
                std::to_string(engine::Random::Range(-50.0f, 50.0f)) + R"(, "pos_y": )" +
                std::to_string(engine::Random::Range(-50.0f, 50.0f)) + "}";
    }
    text += R"(], "path_joints": [)";
    for (int i = 0; i < 3000; ++i) {
        if (i) text += ',';
        // Both ends are drawn independently, so nothing keeps a joint from linking a point to
        // itself or repeating another joint.
        text += R"({"id": )" + std::to_string(i) + R"(, "point_id01": )" +
                std::to_string(engine::Random::Range(0, 2000)) + R"(, "point_id02": )" +
                std::to_string(engine::Random::Range(0, 2000)) + "}";
    }
    text += R"(], "objects": [)";
    for (int i = 0; i < 300; ++i) {
        if (i) text += ',';
        text += R"({"id": )" + std::to_string(i) + R"(, "type": )" +
                std::to_string(engine::Random::Range(1, 60)) + R"(, "pos_x": 1.5, "pos_y": -3.25,
            "object_pointId": )" +
                std::to_string(i) + R"(, "additionalInfo_1": 1,
            "additionalInfo_2": 0, "additionalInfo_3": 2, "spawnPoint": {"x": 1, "y": 2, "z": 0}})";
    }
    text += "]}";
    return text;
}

void BM_ParseLevelRecord(benchmark::State& state) {
    // Built once outside the loop, so the measured time is parsing alone.
    const std::string text = BigLevelText();
    for (auto _ : state) {
        auto level = game::ParseLevelRecord(text);
        // Keeps the optimizer from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(level);
    }
    // Total bytes over all iterations, from which the library reports throughput; the count is
    // complete only after the loop.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseLevelRecord)->Unit(benchmark::kMillisecond);

}  // namespace
