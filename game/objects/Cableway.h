// A station of a cableway pair: once restored its cabin carries walkers to the partner. Only what
// routes and walkers need of it is here so far; the pairing and the cabin come with the station.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class BaseMoveableObject;

class Cableway : public BaseBuilding {
public:
    bool isRestore = false;

    // Called on the far station when a walker reaches the near one: the walker boards (paused
    // and hidden) until the cabin sets it down on the far side.
    virtual void HandleMoveableObjectEnteredOtherPortal(BaseMoveableObject* obj) {}
};

}  // namespace game
