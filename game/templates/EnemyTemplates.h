// The templates of the level's enemy walkers: the gremlin, the mimic chest and the bear cub.
#pragma once

namespace game {

// Registers them; calling it again replaces the builders with the same ones.
void RegisterEnemyTemplates();

}  // namespace game
