// The builders of the level's object templates: houses, building sites, a plain pile, the unit
// kinds and the work panel, then the producing buildings and obstacles of ProducerTemplates,
// under the names the object registry and the popups ask for.
#pragma once

#include <string>
#include <vector>

namespace game {

// The ground tile and the scenery piece the level's ground managers are made with.
inline constexpr const char* kHexCellTemplate = "prefab_hexCell";
inline constexpr const char* kEnvObjectTemplate = "prefab_envObject";
// The scenery's animated companions, by name.
const std::vector<std::string>& AnimatedSceneryTemplates();

// Registers every template; calling it again replaces the builders with the same ones.
void RegisterTemplates();

}  // namespace game
