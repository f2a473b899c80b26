#include "game/gui/FilledSprite.h"

namespace game {

void FilledSprite::Awake() {
    toolkit::FilledSprite::Awake();
    // A bar made for one collection keeps showing a picture of it whatever id it was given.
    const auto& c = collection();
    if (c && c->Count() > 0 && !c->IsValidId(spriteId())) SetSprite(0);
    Build();
}

void FilledSprite::Build() {
    SetFillDirection(fillDirection);
    SetFillInverted(isFillInverted);
    SetFillValue(fillValue);
}

}  // namespace game
