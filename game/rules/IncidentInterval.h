// The interval bounds of the level's breakdowns or diseases, read from the level's start values.
#pragma once

#include <cmath>
#include <string>

#include "engine/Log.h"

namespace game {

// Whether bounds in seconds make an interval to draw the next incident from.
inline bool IsIncidentInterval(float min, float max) {
    return std::isfinite(min) && std::isfinite(max) && min >= 0.0f && max > 0.0f && min <= max;
}

// Takes the level's bounds into timeMin and timeMax. A level that switches the incidents on with
// bounds that make no interval (none given, negative, reversed or not numbers) would bring one
// every frame: those keep the bounds they had, with a warning.
inline void TakeIncidentBounds(bool enabled, float levelMin, float levelMax, float& timeMin,
                               float& timeMax, const char* incidents) {
    if (enabled && !IsIncidentInterval(levelMin, levelMax)) {
        engine::Log::Warning(std::string("The level's ") + incidents + " come between " +
                             std::to_string(levelMin) + " and " + std::to_string(levelMax) +
                             " seconds, which is no interval; they come every " +
                             std::to_string(timeMin) + " to " + std::to_string(timeMax) +
                             " seconds instead");
        return;
    }
    timeMin = levelMin;
    timeMax = levelMax;
}

}  // namespace game
