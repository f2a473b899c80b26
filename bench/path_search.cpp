// Shortest-route search on level-like graphs: the real search against the literal one.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Random.h"
#include "game/units/PathGraph.h"
#include "tests/game/units/PathGraphFixtures.h"
#include "tests/game/units/ReferencePathSearch.h"

namespace {

// Both benchmarks build this before their timed loop. The seed depends on the point count alone,
// so the fast and the reference run of one size start from the same generator state: 100 points
// give 100 * 31 + 5 = 3105.
struct Setup {
    game::PathGraph graph;
    testing_paths::ClosedById closed{testing_paths::ClosedSet{}};
    std::vector<std::pair<game::PathPointPtr, game::PathPointPtr>> queries;

    explicit Setup(int points) {
        // Must come before the random closed set and queries are drawn, or they would depend on
        // what ran earlier in the process.
        engine::Random::InitState(static_cast<std::uint64_t>(points) * 31u + 5u);
        testing_paths::Load(graph, testing_paths::LevelLike(points, 3.0f, 30.0f));
        // Needs the loaded graph, so the member starts with an empty set and is replaced here.
        closed = testing_paths::ClosedById(testing_paths::RandomClosed(graph, 0.05f));
        for (int i = 0; i < 256; ++i) {
            queries.emplace_back(testing_paths::RandomPoint(graph),
                                 testing_paths::RandomPoint(graph));
        }
    }
};

void BM_PathSearch_Fast(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through the 256 queries: iteration 256 wraps to index 0.
        const auto& q = s.queries[i++ % s.queries.size()];
        game::PathInfo route = s.graph.CalculatePath(q.first, q.second, false, s.closed);
        // Uses the result, so the optimiser cannot discard the search.
        benchmark::DoNotOptimize(route.length);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_PathSearch_Reference(benchmark::State& state) {
    Setup s(static_cast<int>(state.range(0)));
    // Built outside the loop, so its construction is not timed.
    testing_paths::ReferencePathSearch reference(s.graph);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& q = s.queries[i++ % s.queries.size()];
        game::PathInfo route = reference.CalculatePath(q.first, q.second, false, s.closed);
        benchmark::DoNotOptimize(route.length);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

BENCHMARK(BM_PathSearch_Fast)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathSearch_Reference)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
