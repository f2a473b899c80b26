#include "game/scenes/MetaMapLayout.h"

namespace game {

MapSpot MapSpotOf(int level) {
    if (level < 1 || level > 59) level = 1;
    const bool second = level > kFirstHalfLast;
    const int k = second ? level - kFirstHalfLast - 1 : level - 1;
    const int columns = second ? 5 : kMapColumns;
    const int row = k / columns;
    int column = k % columns;
    // Every other row runs back, so the road never jumps across the map.
    if (row % 2 == 1) column = columns - 1 - column;
    const float stepX = second ? 220.0f : 170.0f;
    const float stepY = second ? 200.0f : 82.0f;
    const float top = second ? 150.0f : 270.0f;
    return {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2.0f) * stepX,
            top - stepY * static_cast<float>(row)};
}

}  // namespace game
