// The templates of the producing and trading buildings and of the obstacles: mills, sawmills,
// quarries and mines of each level, the altar, the farm, the market, forge and lab, every obstacle
// and pile, trolls and sleepers, and the fern, kraken and magic-particle parts obstacles add.
#pragma once

namespace game {

// Registers them; calling it again replaces the builders with the same ones. Runs after the
// other object templates, whose placeholders of these names it replaces.
void RegisterProducerTemplates();

// The clip library of the trolls' idle cycle.
inline constexpr const char* kTrollClips = "troll_clips";

}  // namespace game
