// The level's enemies: each enemy record of the level file waits until the map objects it names
// are gone, counts its delay in game time, and then sends its walker out. Gremlins and mimic
// chests come again, a delay after the previous one went; bear cubs are placed at the start and
// released once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/LevelRecords.h"
#include "game/data/Types.h"
#include "game/units/PathGraph.h"

namespace game {

class BaseObject;
class BaseMoveableObject;
class Gremlin;
class Chest;
class BearSmall;
class QuestObject;

class EnemyManager : public vhLocalSingletonBehaviour<EnemyManager> {
public:
    struct EnemyPathPoint {
        PathPointPtr point;
        int delay = 0;           // seconds the walker waits on reaching the point
        bool isOneShot = false;  // the walker drops the point once it has passed it
    };
    struct EnemyPath {
        std::vector<EnemyPathPoint> points;
    };
    struct EnemyObjectToRemove {
        engine::Ref<BaseObject> obj;  // none once the object is gone
    };
    struct EnemyStartConditions {
        std::vector<EnemyObjectToRemove> objectsToRemove;
    };
    struct EnemyInfo {
        EnemyInfo();
        int id = 0;
        ObjectType objectType = ObjectType::Obj_None;
        EnemyPath path;
        EnemyStartConditions conditions;
        int delay = 0;  // game seconds counted once the conditions hold
    };
    // Walkers keep their record alive on their own, so a record outlives a cleared level for as
    // long as a walker that is being destroyed still reads it.
    using EnemyInfoPtr = std::shared_ptr<EnemyInfo>;

    std::vector<EnemyInfoPtr> enemies;
    // The live gremlin or mimic chest of a record.
    std::map<const EnemyInfo*, engine::Ref<BaseMoveableObject>> enemyInstances;
    // The bear cub placed for a record; it stays listed after it is gone.
    std::map<const EnemyInfo*, engine::Ref<BearSmall>> bearInstances;
    std::map<const EnemyInfo*, float> delays;

    engine::Event<Gremlin*> gremlinWasCreated_event;
    engine::Event<> gremlinWasDestroied_event;
    // A gremlin driven off in a way that counts for the trophies and the gremlin goals.
    engine::Event<> gremlinAchievement;
    engine::Event<Chest*> chestCreated_event;
    engine::Event<> chestDestoyed;

    // The next update is the first after records were loaded: the cubs are placed then.
    bool IsPremierFois = true;
    int bearNumb = 0;

    // After the map objects and the path graph: route points the graph lacks are dropped, and
    // condition objects the level lacks count as gone, each with a warning.
    void LoadData(const std::vector<LDEnemyInfo>& ldEnemies);
    void ClearAll();
    void HandleObjectDestroyed(BaseObject* obj);
    // The caged figure's quest opened the cage: the first record goes at once and the figure walks.
    void HandleCageOpened(QuestObject* quest);
    // Called by a walker as it goes; giveAchievement when a fireman's horn drove it off.
    void HandleEnemyDestroyed(BaseObject* enemy, bool giveAchievement);

    // Records whose conditions hold and that have no live walker out.
    bool IsReady(const EnemyInfo& info) const;

protected:
    void Update() override;
    void DoDestroy() override;

private:
    void PlaceBearCubs();
    void Spawn(const EnemyInfoPtr& info);
    BaseObject* Create(const EnemyInfoPtr& info, ObjectType templateType);
    const EnemyInfo* RecordOf(const BaseObject* enemy) const;
    void CheckTasksSoon();

    bool subscribed_ = false;
};

}  // namespace game
