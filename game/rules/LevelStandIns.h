// Level managers whose rules come later (enemies): each has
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

}  // namespace game
