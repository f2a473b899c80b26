// Level managers whose rules come later (enemies, incidents): each has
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

class Gremlin;
class Chest;

class EnemyManager : public vhLocalSingletonBehaviour<EnemyManager> {
public:
    void LoadData(const std::vector<LDEnemyInfo>& enemies) {
        enemiesLoaded = static_cast<int>(enemies.size());
    }
    void ClearAll() { enemiesLoaded = 0; }
    int enemiesLoaded = 0;
    // A gremlin driven off in a way that counts for the trophies and the gremlin goals.
    engine::Event<> gremlinAchievement;
    // Heard by the tutorials that explain raids and the running chest.
    engine::Event<Gremlin*> gremlinWasCreated_event;
    engine::Event<> gremlinWasDestroied_event;
    engine::Event<Chest*> chestCreated_event;
    engine::Event<> chestDestoyed;
};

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
