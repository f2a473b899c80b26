// The builders of the level's object templates: houses, building sites, a plain pile, the unit
// kinds and the work panel, then the producing buildings and obstacles of ProducerTemplates,
// under the names the object registry and the popups ask for.
#pragma once

namespace game {

// Registers every template; calling it again replaces the builders with the same ones.
void RegisterTemplates();

}  // namespace game
