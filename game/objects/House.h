// A house: the home of the player's units. It enters its units into the level's worker stock at
// Init and takes them out at DeInit, makes the unit objects, sends free ones out for the action
// queue, shows icons for the units at home, and keeps count of diseased units and a visiting
// healer. An upgrade replaces the house by the next level's, which takes over the units.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/objects/BaseMapObject.h"
#include "toolkit/Sprite.h"

namespace game {

class BuildingAnimation;
class Unit;

class House : public BaseBuilding {
public:
    std::vector<engine::Ref<Unit>> workers;
    engine::Ref<BuildingAnimation> anim_workerAtHome;  // may be absent
    ResourceType workerType = ResourceType::Res_Worker;
    std::vector<engine::Ref<toolkit::Sprite>> iconUnit;  // one per unit slot
    int countDiseased = 0;
    engine::Ref<engine::GameObject> m_HealerIcon;        // the call for a healer
    engine::Ref<engine::GameObject> m_ActiveHealerIcon;  // a healer stands in the house
    bool isHealing = false;
    bool isNeedRestore = false;  // the healer house of level 14, bound by tentacles
    engine::Ref<engine::GameObject> tentacles;
    engine::Ref<engine::GameObject> effects;

    int workersCount() const { return level; }
    int freeWorkersCount() const;
    bool haveFreeWorkers() const { return freeWorkersCount() > 0; }
    int workersAtHomeCount() const;
    bool workerDiseased() const { return countDiseased > 0; }
    float HealerBoostScale() const { return CurrentHealer() ? 2.0f : 1.0f; }

    // The healer standing in the house; set by the healer when it enters, cleared when it leaves.
    Unit* CurrentHealer() const { return m_CurrentHealer.Get(); }
    void SetCurrentHealer(Unit* healer);

    void Init(ObjectType objType) override;
    bool DeInit(bool destroy, float destroyDelay) override;

    // Builds the unit list: the units of fromHouse (an upgraded house) move over, then new units
    // are made until there are level of them.
    void InitWorkers(House* fromHouse);
    // Sends the first free unit; null (with a log line) when none is free.
    Unit* SendWorker(BaseObject* objToWork, ActionType action);
    void HandleWorkerReturnedHome(Unit* worker);
    void SetDisease();
    void HealWorker();
    void RestoreTentaclesSpecialForLevel14();
    void SetDiseaseSpecialForLevel14();
    void SetTentaclesSpecialForLevel14();

    // The units the house enters into the stock: level of its kind, one healer, a workshop none.
    ResourcesAmount UnitsAmount() const;
    // The registry's template of this house's unit kind.
    std::string UnitTemplate() const;
    // Icons, diseased tint and the upgrade mark, from the present state.
    void RefreshIcons();

private:
    engine::Ref<Unit> m_CurrentHealer;
};

}  // namespace game
