#include "game/units/FigureAnimator.h"

#include "engine/Time.h"

namespace game {

int FigureAnimator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds, which saved or compared hashes need.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void FigureAnimator::Play(std::string state, float time) {
    fullPathHash_ = StringToHash("Base Layer." + state);
    state_ = std::move(state);
    time_ = time;
}

void FigureAnimator::Update() {
    time_ += engine::Time::deltaTime() * speed_;
}

}  // namespace game
