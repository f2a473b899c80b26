// Level managers whose rules come later (incidents): each has
// the operations the level's load and tap road call, in the least form that runs and can be
// observed.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/Types.h"
#include "game/rules/BoostsManager.h"

namespace game {

// Counts the healthy units of a kind over the registry's houses; diseases come later.
class DiseaseUnitManager : public engine::Behaviour {
public:
    int getCountFreeUnit(ResourceType unittype) const;
    int getCountFreeUnit(ObjectType objtype) const;
    // The same count without a manager in the scene.
    static int CountHealthyUnits(ResourceType unittype);
    bool gamestart = false;
    bool firstdiseased = false;
};

class BreakingBuildManager : public engine::Behaviour {
public:
    bool gamestart = false;
};

}  // namespace game
