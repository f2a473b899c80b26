#include "game/objects/Obstacle.h"

namespace game {

void Obstacle::FernOpened() {
    isOpened_ = true;
    if (objectPathPoint) objectPathPoint->RemovePointObject(this);
}

}  // namespace game
