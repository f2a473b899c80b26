// A sprite that shows only a fraction of itself along one axis (the cooldown bar of a boost
// button): set the fields, then Build() shows them.
#pragma once

#include "toolkit/Sprite.h"

namespace game {

class FilledSprite : public toolkit::FilledSprite {
public:
    using FillDirection = toolkit::FilledSprite::FillDirection;

    FillDirection fillDirection = FillDirection::Horizontal;
    // Fill from the other edge.
    bool isFillInverted = false;
    // Visible fraction; not clamped.
    float fillValue = 1.0f;

    // Rebuilds the picture with the fields as they are now.
    void Build();

protected:
    void Awake() override;
};

}  // namespace game
