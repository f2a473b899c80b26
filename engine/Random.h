// The engine's random source. One generator for the whole game, seeded by tests so runs repeat.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    // An integer drawn uniformly from [min, max): max is excluded; min >= max yields min.
    static int Range(int min, int max);
    // A float drawn uniformly from [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1].
    static float Value();
    static void InitState(std::uint64_t seed);

private:
    static std::uint64_t Next();
};

}  // namespace engine
