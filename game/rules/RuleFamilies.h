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

}  // namespace game::rules
