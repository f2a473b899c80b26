// The least form of the gremlin, the level's resource thief, as far as the fireman needs it: it
// waits when a fireman is sent, starts the honk when the fireman arrives, and leaves the level
// when honked at. Its walk, its theft and its enemy record come with the enemies.
#pragma once

#include "game/units/BaseMoveableObject.h"

namespace game {

class Fireman;

class Gremlin : public BaseMoveableObject {
public:
    // A fireman is on its way or has arrived.
    bool isWaitingForFireman = false;

    // A fireman was sent: the gremlin stops and waits.
    virtual void PrepareForFireman();
    // The fireman stands at the gremlin: it honks, and the gremlin takes no more taps.
    virtual void FiremanReached(Fireman* fireman);
    // Honked at: it drops what it carries and leaves the level.
    virtual void RunToSpawnPoint();
};

}  // namespace game
