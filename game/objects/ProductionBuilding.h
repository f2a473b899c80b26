// Buildings that make resources by themselves. A mill, sawmill, quarry or mine runs one cycle at a
// time while it is whole and no product of it lies on the map; the product flies out and lands
// as a pile a worker must gather (a level-3 building has a worker of its own for that). A humorist
// in the building doubles its pace; a breakdown stops it until a repair. The altar, once restored,
// makes resources in a fixed cycle after random delays. The farm grows one crop at a time until a
// worker gathers it; it shares no code with the others but produces by itself too.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/Types.h"
#include "game/objects/BaseMapObject.h"
#include "game/presentation/PresentationTypes.h"

namespace game {

class BuildingAnimation;
class EffectBase;
class House;
class Unit;

class ProductionBuilding : public BaseBuilding {
public:
    engine::Ref<BaseObject> product;  // the pile of the last cycle while it lies on the map
    ResourceType product_type = ResourceType::Res_Food;
    engine::Ref<engine::GameObject> m_HumoristIcon;        // hidden when the building breaks
    engine::Ref<engine::GameObject> m_ActiveHumoristIcon;  // a humorist stands in the building
    bool isProductionAnimationPlaying = false;  // a cycle runs or its product is in the air
    engine::Event<> productCreated_event;       // a product has landed
    bool destroyed = false;                     // de-initialised: a running cycle makes nothing
    engine::Ref<engine::GameObject> brokenIcon;
    engine::Ref<engine::GameObject> brokenHeadIcon;
    bool SetBroke = false;  // template switch: break as soon as no cycle runs
    bool locked = false;    // a breakdown applied and not yet repaired
    bool visualBroken = false;
    bool testbroke = false;  // template switch: broken every frame
    // A worker builds or upgrades the building: a cycle that ends meanwhile makes no product.
    bool LOCKD = false;
    std::vector<engine::Ref<Unit>> workers;            // the own worker of a level-3 building
    engine::Ref<BuildingAnimation> anim_workerAtHome;  // may be absent
    ResourceType workerType = ResourceType::Res_Worker;

    int workersCount() const { return 1; }
    // 3 less the own units out on a job: never 0, so the building always has a unit to offer.
    int freeWorkersCount() const;
    bool haveFreeWorkers() const { return freeWorkersCount() > 0; }
    bool ISBROKEN() const { return isBroken; }
    // 2 while a humorist stands in the building.
    float HumoristBoostScale() const;

    Unit* CurrentHumorist() const;
    // Set by the humorist entering (itself) and leaving (null).
    void SetCurrentHumorist(Unit* humorist);

    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;

    // ---- production, in slot order ----
    virtual bool ShouldProduce();
    virtual engine::Routine playAnim();
    virtual int GetProductionTime();
    virtual void OnProductionFinished();
    virtual ObjectType GetResType();
    virtual void OnItemFlyFinish(ObjectType type);
    virtual AudioClipId GetAudioClipId();

    // Makes the own worker; its home is the first worker house, else any house. fromHouse is
    // not used.
    void InitWorkers(House* fromHouse);
    // Sends the own worker to gather a pile of this building; null while it is still out on an
    // earlier one, and the job then waits.
    Unit* SendWorker(BaseObject* objToWork, ActionType action);
    void SetBroken() { isBroken = true; }
    // Called by the unit that finished the repair job.
    void RepairBuilding();

    // The level-3 mill, sawmill, quarry or mine whose product pile this is, or null: those send
    // their own worker to gather it.
    static ProductionBuilding* PileOwnerWithOwnWorker(const BaseObject* pile);
    static bool HasOwnWorker(ObjectType type);

protected:
    void Update() override;
    void OnDestroy() override;

    // Where a product lands: a random work point's spot when spawnPoint is zero, else the
    // building's position plus spawnPoint; dz is added to z.
    engine::Vector3 LandingPlace(float dz);

private:
    void ShowBrokenLook();

    engine::Ref<Unit> m_CurrentHumorist;
    engine::RoutineHandle cycle_;
    int workersAdded_ = 0;  // units Init entered into the stock, taken out again by DeInit
};

class Altar : public ProductionBuilding {
public:
    static constexpr const char* DEFAULT_CONFIG_STR = "11215213";

    bool isRestored = false;
    int minProductionDelay = 0;  // seconds
    int maxProductionDelay = 0;
    std::vector<ResourceType> productionResources;  // the cycle of products
    int currentResourceIndex = 0;

    void Init(ObjectType objType) override;
    bool ShouldProduce() override;
    int GetProductionTime() override;
    ObjectType GetResType() override;
    AudioClipId GetAudioClipId() override;

    // The build job on the altar has finished.
    void Restore();
    // Works without touching the sprite; nothing in the level calls it.
    void Restored();

    // Reads delays and cycle from the level's digit string (additionalInfo_2).
    void ReadConfig(int digits);
};

class Farm : public BaseBuilding {
public:
    FarmType farmType = FarmType::strawberry;
    bool isDestroyed = false;  // must be restored before it grows
    float timeSinceLastProduct = 0.0f;
    float timeBetweenProduct = 0.0f;
    bool productionCompleted = false;  // the crop is ripe
    float effTimeOff = 0.5f;           // how long before ripeness the grow effect starts
    bool isEffectPlaying = false;

    void Init(ObjectType objType) override;
    // The upgrade job on the field has finished.
    virtual void Restore();
    // Starts the next crop (the gathering job has finished).
    void InitFarm();
    // Makes the crop ripe at once.
    void ProductionCompleted();

protected:
    void Update() override;
};

}  // namespace game
