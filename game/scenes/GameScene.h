// The level scene "Game_temp": its managers, camera and background, and the load of the current
// level once the scene starts.
#pragma once

#include <string_view>

namespace game {

inline constexpr std::string_view kGameSceneName = "Game_temp";

// Registers the scene builder and the templates of the level's own markers; safe to call again.
void RegisterGameScene();
// Lays out the level scene in the active scene (what the builder does).
void BuildGameScene();

}  // namespace game
