// The templates of the quest objects: the classic ones (rock pass to jug), the burning bridges and
// the unique quests of the levels, with the children, panel and parts their stage rules address.
#pragma once

namespace game {

// Registers them; calling it again replaces the builders with the same ones.
void RegisterQuestTemplates();

// The number of children 0.. every quest template gives before its panel, parts and work spots.
inline constexpr int kQuestChildren = 10;

}  // namespace game
