/*
 * Passes the scene on to the map as it starts.
 */
#include "game/frontend/ComicsStandIns.h"

#include "game/frontend/Loader.h"

namespace game {

void ComicsPassOn::Start() {
    Loader::MoveTo("MetaMap");
}

}  // namespace game
