// Where the meta map's level spots lie: the first half holds levels 1 to 49 along a road that
// snakes over seven rows, the second the last ten over two.
#pragma once

namespace game {

inline constexpr int kMapColumns = 7;
inline constexpr int kFirstHalfLast = 49;

struct MapSpot {
    float x = 0.0f;
    float y = 0.0f;
};

// The spot of a level, 1 to 59; a number outside gives the first spot.
MapSpot MapSpotOf(int level);

}  // namespace game
