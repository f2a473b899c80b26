// Building sites: the building and symbol each site parameter stands for, the humorist site that
// hides its own place, and a parameter without a building.
#include <gtest/gtest.h>

#include "engine/Draw.h"
#include "engine/Transform.h"
#include "game/objects/BuildingPlace.h"
#include "game/units/UnitTestLevel.h"

namespace game {
namespace {

using O = ObjectType;

// Each test adds building sites to a unit test level and reads what initialization made of the
// site parameter. The parameter selects both the building to raise and the symbol on the icon,
// while the site's own sprite stays the same. Parameters without an entry must leave the
// template's values alone.
class BuildingPlaceTest : public ::testing::Test {
protected:
    testsupport::UnitTestLevel level;
};

TEST_F(BuildingPlaceTest, EachParameterNamesItsBuildingAndSymbol) {
    struct Case {
        int info;
        O building;
        const char* symbol;
    } cases[] = {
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
    // Parameter 7, the humorist site, still gets its building and symbol, but its renderer and its
    // place child are both switched off. All other rows expect both to be on.
    for (const Case& c : cases) {
        auto* site = level.Add<BuildingArea>(O::Obj_BuildingPlace, 1, c.info);
        ASSERT_NE(site, nullptr);
        EXPECT_EQ(site->objToBuild, c.building) << c.info;
        EXPECT_EQ(site->icon->spriteName(), c.symbol) << c.info;
        EXPECT_EQ(site->spriteName, "building_place01");
        EXPECT_EQ(site->GetComponent<engine::Renderer>()->enabled(), c.info != 7) << c.info;
        EXPECT_EQ(site->transform()->Find("place")->gameObject()->activeSelf(), c.info != 7);
    }
}

TEST_F(BuildingPlaceTest, AParameterWithoutABuildingKeepsTheTemplatesChoice) {
    // The values are one in the gap between 9 and 25, one below the range and one just past its
    // end.
    for (int info : {12, -1, 27}) {
        auto* site = level.Add<BuildingArea>(O::Obj_BuildingPlace, 1, info);
        ASSERT_NE(site, nullptr);
        // Obj_None and the empty symbol are the template's own values, so nothing was written over
        // them.
        EXPECT_EQ(site->objToBuild, O::Obj_None) << info;
        EXPECT_EQ(site->icon->spriteName(), "") << info;
    }
}

}  // namespace
}  // namespace game
