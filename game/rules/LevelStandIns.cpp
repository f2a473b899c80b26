// The least forms of the later level managers.
#include "game/rules/LevelStandIns.h"

#include "game/data/GameConsts.h"
#include "game/objects/House.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

// The first house type of a unit kind's family.
ObjectType FamilyOf(ResourceType unittype) {
    switch (unittype) {
        case ResourceType::Res_Fireman:
            return ObjectType::Obj_FiremanHouse01;
        case ResourceType::Res_Humorist:
            return ObjectType::Obj_HumoristHouse01;
        case ResourceType::Res_Wizard:
            return ObjectType::Obj_WizardHouse01;
        default:
            return ObjectType::Obj_House01;
    }
}

bool SameFamily(ObjectType a, ObjectType b) {
    using G = GameConsts;
    return (G::IsHouse(a) && G::IsHouse(b)) || (G::IsWizardHouse(a) && G::IsWizardHouse(b)) ||
           (G::IsFiremanHouse(a) && G::IsFiremanHouse(b)) ||
           (G::IsHumoristHouse(a) && G::IsHumoristHouse(b));
}

int CountFamily(ObjectType objtype) {
    if (!ObjectsManager::Inited()) return 0;
    int count = 0;
    ObjectsManager* registry = ObjectsManager::I();
    for (House* house : registry->GetComponentsInChildren<House>()) {
        if (SameFamily(house->GetObjectType(), objtype))
            count += house->level - house->countDiseased;
    }
    return count;
}

}  // namespace

int DiseaseUnitManager::getCountFreeUnit(ObjectType objtype) const {
    return CountFamily(objtype);
}

int DiseaseUnitManager::getCountFreeUnit(ResourceType unittype) const {
    return CountHealthyUnits(unittype);
}

int DiseaseUnitManager::CountHealthyUnits(ResourceType unittype) {
    return CountFamily(FamilyOf(unittype));
}

}  // namespace game
