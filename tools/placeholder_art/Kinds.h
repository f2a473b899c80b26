// The pictures of the map's kinds, units and item icons: each kind its own shape and colours,
// put together from a small vocabulary of drawing pieces (roofs, walls, sails, blades, logs,
// rocks, water, trees by stage, chests, creatures), so a kind reads without its name on it.
#pragma once

#include "Canvas.h"
#include "Names.h"

namespace art {

// Draws the sprite's kind; false when the name is none of the kinds known here (the caller
// then draws its family's plain picture).
bool PaintKind(Canvas& c, const SpriteName& sprite);

}  // namespace art
