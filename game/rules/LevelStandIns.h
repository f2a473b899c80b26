// Level managers whose rules come later (enemies, incidents, trophies, artefacts): each has
// the operations the level's load and tap road call, in the least form that runs and can be
// observed.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/Types.h"
#include "game/rules/BoostsManager.h"

namespace game {

class EnemyManager : public vhLocalSingletonBehaviour<EnemyManager> {
public:
    void LoadData(const std::vector<LDEnemyInfo>& enemies) {
        enemiesLoaded = static_cast<int>(enemies.size());
    }
    void ClearAll() { enemiesLoaded = 0; }
    int enemiesLoaded = 0;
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

class ArtefactsManager : public engine::Behaviour {
public:
    void EarnArtefact() { ++artefactsEarned; }
    bool IsArtefactEnabled() const { return false; }
    bool gamestart = false;
    int artefactsEarned = 0;
};

class AchievementManager : public engine::Behaviour {
public:
    // Records the item; the toast and the profile's mark come with the trophies.
    void EarnCollectionItem(int idcollection, ObjectType type);
    std::vector<int> collectionIds;
    std::vector<ObjectType> collectionTypes;
};

}  // namespace game
