// How a box of the toolkit's drawables lands in the world: the shared arithmetic of sprites and
// text runs. Internal to the toolkit.
#pragma once

#include "engine/Math.h"

namespace toolkit::detail {

struct Placement {
    engine::Vector3 centre;
    engine::Vector2 size;
    float rotation = 0.0f;  // degrees, counter-clockwise
    bool flipX = false;
};

// A box of `size` centred at `localCentre` in the space of `world` (scales and mirrors of the
// matrix included): where its centre lands, its drawn size, its turn and whether it is
// mirrored. A mirror in y reads as a mirror in x turned half a circle.
Placement Place(const engine::Matrix4x4& world, engine::Vector3 localCentre, engine::Vector2 size);

// The matrix with a scale applied before it (the drawable's own scale).
engine::Matrix4x4 WithScale(const engine::Matrix4x4& world, engine::Vector3 scale);

}  // namespace toolkit::detail
