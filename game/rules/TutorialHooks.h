// What the map objects and level managers tell the level's tutorial. The tutorials live in the
// interface above them, so the interface installs the handler and these folders only raise.
#pragma once

#include <functional>

namespace game {

enum class TutorialCue {
    FarmRestored,         // a farm was restored on the first level
    WaterColumnRestored,  // the water column was mended on the third level
    DeadMagicTreeGrew,    // the dead magic tree reached its second state on the fifth level
    HallRestored,         // the alchemy lab was restored on the eleventh level
    StoneRemoved,         // a small stone was taken off the map on the eighth level
    BuildingBroken,       // the breakdown manager broke a building on the twelfth level
};

class TutorialHooks {
public:
    static inline std::function<void(TutorialCue)> handler;
    // Without a tutorial in the scene nothing listens; a cue then changes nothing.
    static void Raise(TutorialCue cue) {
        if (handler) handler(cue);
    }
};

}  // namespace game
