// The game clock: scaled game and interface steps, and the time-scale change.
#include "game/core/AppTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Time.h"

namespace game {

namespace {

// Equal within a millionth of the larger value, or within a few of the smallest float steps
// near zero.
bool Approximately(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

float AppTimer::gameDTime() const {
    return engine::Time::deltaTime() * _gameTimeScale;
}

float AppTimer::guiDTime() const {
    return engine::Time::deltaTime() * _guiTimeScale;
}

void AppTimer::SetGameTimeScale(float value) {
    if (Approximately(value, _gameTimeScale)) return;
    _gameTimeScale = value;
    event_GameTimeScaleChanged.Raise(value);
}

void AppTimer::DoAwake() {
    _guiTimeScale = 1.0f;
    _gameTimeScale = 1.0f;
    gameTime = engine::Time::realtimeSinceStartup();
}

void AppTimer::Update() {
    gameTime += engine::Time::deltaTime() * _gameTimeScale;
}

}  // namespace game
