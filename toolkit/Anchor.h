// Where a box hangs from its origin: the nine points of a rectangle.
#pragma once

#include "engine/Math.h"

namespace toolkit {

enum class Anchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor point as fractions of the box's width and height from its lower left corner.
constexpr engine::Vector2 AnchorFraction(Anchor a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace toolkit
