// Groups of object kinds that the level rules treat alike.
#pragma once

#include "game/data/GameConsts.h"
#include "game/objects/BaseObject.h"

namespace game::rules {

// Halls, metal forges and alchemy labs: they trade rather than yield.
inline bool IsTradeHall(const BaseObject& obj) {
    return obj.IsHall() || obj.IsMetalforge() || obj.IsAlchemylab();
}

// Houses whose units fall ill and are healed: worker, wizard, fireman and humorist houses.
inline bool IsUnitHouse(const BaseObject& obj) {
    return obj.IsHouse() || obj.IsWizardHouse() || obj.IsFiremanHouse() || obj.IsHumoristHouse();
}

// Houses that hold units of the stock (the healer house too), by kind.
inline bool IsStockHouseType(ObjectType t) {
    return GameConsts::IsHouse(t) || GameConsts::IsFiremanHouse(t) ||
           GameConsts::IsWizardHouse(t) || GameConsts::IsHumoristHouse(t) ||
           GameConsts::IsHealerHouse(t);
}

// Every house kind, workshops included.
inline bool IsAnyHouseType(ObjectType t) {
    return IsStockHouseType(t) || GameConsts::IsWorkshopHouse(t);
}
inline bool IsAnyHouse(const BaseObject& obj) {
    return IsAnyHouseType(obj.GetObjectType());
}

// The quest objects that take staged jobs and count when complete: the classic kinds, the
// unique quests, the burning bridges and the artefact. The gap is advanced by its tables alone.
inline bool IsQuestObjectType(ObjectType t) {
    using G = GameConsts;
    const int v = static_cast<int>(t);
    const bool unique = (v >= 392 && v <= 401) || (v >= 430 && v <= 439) || (v >= 443 && v <= 447);
    return unique || G::IsRock_pass(t) || G::IsObelisk(t) || G::IsFlyship(t) || G::IsWall(t) ||
           G::IsDef_tower(t) || G::IsRudnik(t) || G::IsHeaven_forge(t) || G::IsCrystals(t) ||
           G::IsTables(t) || G::IsKuvshin(t) || G::IsObj_BridgeBurning01(t) ||
           G::IsObj_BridgeBurning02(t) || G::IsObj_artefact(t);
}

}  // namespace game::rules
