// Readable test failures for the level's value types.
#pragma once

#include <ostream>

#include "game/data/ResourcesAmount.h"

namespace game {
// Failures show the slots that are set, by name.
inline void PrintTo(const ResourcesAmount& amount, std::ostream* os) {
    *os << "{";
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (amount[slot] != 0)
            *os << " " << EnumName(static_cast<ResourceType>(slot)) << "=" << amount[slot];
    }
    *os << " }";
}
}  // namespace game
