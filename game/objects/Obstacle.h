// Path blockers, piles and gates that units clear. Only the fern gate's opening is here so far,
// which walkers wait for; the rest comes with the obstacles.
#pragma once

#include "game/objects/BaseMapObject.h"

namespace game {

class Obstacle : public BaseMapObject {
public:
    // Whether the fern gate stands open.
    virtual bool IsOpened() const { return isOpened_; }
    // Opens the gate for good: it leaves its path point, so it no longer closes routes.
    virtual void FernOpened();

protected:
    bool isOpened_ = false;
};

}  // namespace game
