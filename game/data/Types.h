// The game's vocabularies (object, resource, action, scenery, task and trophy kinds) with their
// name tables: ToString(value), EnumName(value), EnumFromName<E>(text).
#pragma once

#include "game/data/generated/Vocabularies.h"

namespace game {

inline constexpr int kResourceSlots = static_cast<int>(ResourceType::Res_MaxIndex);

// Inventory item n (1 .. 75) lives in resource slot n + 27.
inline constexpr int kFirstInventorySlot =
    static_cast<int>(ResourceType::Res_inv_it1_castiron_ingot);
inline constexpr int kInventoryItems = 75;

}  // namespace game
