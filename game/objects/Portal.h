// A gate of a portal pair: while active it moves walkers to its partner at once. Only what routes
// and walkers need of it is here so far; pairing, looks and effects come with the portal itself.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class BaseMoveableObject;

class Portal : public BaseBuilding {
public:
    bool isActivated = false;

    // Called on the far gate of the pair when a walker reaches the near one, to carry it across.
    virtual void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {}
};

}  // namespace game
