/*
 * Turns a site's first level parameter into the building that can go up there and the symbol shown
 * on it. Init runs the base start first, then asks BuildingFor and, on a hit, stores the kind and
 * swaps the icon's sprite.
 */
#include "game/objects/BuildingPlace.h"

#include "engine/Draw.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace game {

// Both outputs are written only on a match: 25 yields Obj_AlchemyLab with symbol_alchemylab_1,
// while 10 returns false and leaves the caller's values as they were.
bool BuildingArea::BuildingFor(int additionalInfo1, ObjectType& building, std::string& symbol) {
    using O = ObjectType;
    struct Site {
        int info;
        O building;
        const char* symbol;
    };
    // The numbers come from level data and jump from 9 to 25, so a row is found by comparing info;
    // the parameter must not be used as an index.
    static constexpr Site kSites[] = {
        {0, O::Obj_Quarry01, "symbol_stone_1"},
        {1, O::Obj_Mill01, "symbol_eat_1"},
        {2, O::Obj_House01, "symbol_builder_1"},
        {3, O::Obj_Mine01, "symbol_cristall_1"},
        {4, O::Obj_WizardHouse01, "symbol_mage_1"},
        {5, O::Obj_FiremanHouse01, "symbol_firefighter_1"},
        {6, O::Obj_Sawmill01, "symbol_wood_1"},
        {7, O::Obj_HumoristHouse01, "symbol_humorist_1"},
        {8, O::Obj_HealerHouse, "symbol_healer_1"},
        {9, O::Obj_WorkshopHouse01, "symbol_workshop_1"},
        {25, O::Obj_AlchemyLab, "symbol_alchemylab_1"},
        {26, O::Obj_MetalForge, "symbol_metalforge_1"},
    };
    for (const Site& site : kSites) {
        if (site.info == additionalInfo1) {
            building = site.building;
            symbol = site.symbol;
            return true;
        }
    }
    return false;
}

void BuildingArea::Init(ObjectType objType) {
    BaseMapObject::Init(objType);
    ObjectType building = objToBuild;
    std::string symbol;
    if (!BuildingFor(additionalInfo_1, building, symbol)) return;
    objToBuild = building;
    if (toolkit::Sprite* sprite = icon.Get()) sprite->SetSprite(symbol);
    if (additionalInfo_1 == 7) {
        // The humorist's symbol covers the whole site: the place itself is hidden.
        if (auto* renderer = GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
        if (engine::Transform* place = transform()->Find("place")) {
            place->gameObject()->SetActive(false);
        }
    }
}

}  // namespace game
