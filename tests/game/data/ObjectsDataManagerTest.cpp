/*
 * Checks how an object type and an operation become the name of a row in the action table, and how
 * costs, rewards and durations are read from that row. The name tests need no table, but
 * getRawActType advances stage counters kept in the manager, so the number and order of calls
 * change later answers and fresh managers are used where that matters. The ObjectsDataManagerTable
 * fixture loads a small table from text for the value lookups. The load tests cover bad rows, a
 * missing file and reading at engine start. A name without a row gives zeros instead of a failure.
 */
#include "game/data/ObjectsDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ActionTableText.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "support/TempDir.h"

namespace game {
namespace {

using OT = ObjectType;
using AT = ActionType;
using Raw = Act_Type_Raw;
using testing::ActionRow;
using testing::ActionTable;

// The expected name is text in the spelling the table rows use, and is compared with EnumName of
// the result.
struct NameCase {
    ObjectType type;
    ActionType action;
    std::string_view name;
};

// Each case runs on a fresh manager, so no stage counter carries over.
TEST(ActionNameRule, Names) {
    // The rule is irregular, so neither the name nor the operation predicts the row. Obj_DeadMTree
    // gives three unrelated names for build, upgrade and enable, Obj_Farm03 loses its level on
    // build, and Obst_Raccoon gives its remove name even for healing. Names count letter for
    // letter, act_build_healer_housese included. ACT_NONE answers pairs without a rule, among them
    // operation 40 and type 63, which are cast from plain numbers.
    const NameCase cases[] = {
        {OT::Obj_House02, AT::Act_Obj_Build, "act_build_worker_house02"},
        {OT::Obj_House02, AT::Acr_Obj_Enable, "act_build_worker_house02"},
        {OT::Obj_FiremanHouse03, AT::Act_Obj_Upgrade, "act_build_fireman_house03"},
        {OT::Obj_WizardHouse01, AT::Act_Obj_Build, "act_build_wizard_house01"},
        {OT::Obj_HumoristHouse02, AT::Act_Obj_Build, "act_build_humorist_house02"},
        {OT::Obj_HealerHouse, AT::Act_Obj_Build, "act_build_healer_housese"},
        {OT::Obj_HealerHouse, AT::Acr_Obj_Enable, "act_restore_healerhouse"},
        {OT::Obj_WorkshopHouse01, AT::Act_Obj_Build, "act_build_workshop_house01"},
        {OT::Obj_WorkshopHouse02, AT::Act_Obj_Build, "ACT_NONE"},
        {OT::Obj_AlchemyLab, AT::Act_Obj_Build, "act_build_alchemy"},
        {OT::Obj_AlchemyLab, AT::Act_Obj_Upgrade, "act_build_alchemylab"},
        {OT::Obj_MetalForge, AT::Acr_Obj_Enable, "act_build_metalforge"},
        {OT::Obj_Mill03, AT::Act_Obj_Build, "act_build_mill03"},
        {OT::Obj_Sawmill01, AT::Act_Obj_Build, "act_build_sawmill01"},
        {OT::Obj_Quarry02, AT::Act_Obj_Upgrade, "act_build_quarry02"},
        {OT::Obj_Mine01, AT::Act_Obj_Build, "act_build_mine01"},
        {OT::Obj_Farm03, AT::Act_Obj_Build, "act_build_farm"},
        {OT::kObject_Obj_Lantern01, AT::Act_Obj_Build, "act_build_lantern"},
        {OT::Obj_DeadTree, AT::Act_Obj_Upgrade, "act_restore_tree"},
        {OT::Obj_DeadMTree, AT::Act_Obj_Build, "act_restore_big_tree"},
        {OT::Obj_DeadMTree, AT::Act_Obj_Upgrade, "act_restore_mtree"},
        {OT::Obj_DeadMTree, AT::Acr_Obj_Enable, "act_water_seedbed"},
        {OT::Obj_MagicTree, AT::Act_Obj_Upgrade, "act_plant_magictree1"},
        {OT::Obj_KOMTree, AT::Act_Obj_Build, "act_restore_big_komtree"},
        {OT::Obj_GardenTree, AT::Act_Obj_Build, "act_plant_tree"},
        {OT::Obj_GardenTree, AT::Act_Obj_Upgrade, "act_water_seedbed"},
        {OT::Obj_GardenTree, AT::Acr_Obj_Enable, "ACT_NONE"},
        {OT::Obj_NimbusTree, AT::Act_Obj_Build, "act_plantnimbus_tree"},
        {OT::Obj_NimbusTree, AT::Act_Obj_Upgrade, "act_plantnimbus_tree2"},
        {OT::Obj_Quest_tables, AT::Act_Obj_Build, "act_plant_tables"},
        {OT::Obj_Quest_tables, AT::Act_Obj_Upgrade, "ACT_NONE"},
        {OT::Obst_gapr, AT::Act_Obj_Build, "act_plant_gapr"},
        {OT::Obst_crystalr, AT::Act_Obj_Build, "act_plant_crystalr"},
        {OT::Obj_Stoneheadge, AT::Act_Obj_Upgrade, "act_build_megalith"},
        {OT::Obj_WaterColumn, AT::Act_Obj_Build, "act_restore_well"},
        {OT::Obj_Barn, AT::Act_Obj_Build, "act_restore_barn"},
        {OT::Obj_Barn, AT::Act_Obj_Upgrade, "act_upgrade_barn"},
        {OT::Obj_Tower, AT::Act_Obj_Build, "act_restore_signal_tower"},
        {OT::Obj_Portal, AT::Acr_Obj_Enable, "act_enable_portal"},
        {OT::Obj_JackLantern, AT::Act_Obj_Upgrade, "act_water_jack_lantern"},
        {OT::Obj_JackLantern, AT::Acr_Obj_Enable, "act_enable_jack_lantern"},
        {OT::Obj_Christmas_Tree, AT::Act_Obj_Upgrade, "act_wizard_christmas_tree"},
        {OT::Obj_Christmas_Ball, AT::Act_Obj_Upgrade, "act_water_christmas_ball"},
        {OT::Obj_Rock_pass, AT::Act_Obj_Build, "act_upgrade_rock_pass_1"},
        {OT::Obj_Gap, AT::Act_Obj_Upgrade, "act_upgrade_gap_1"},
        {OT::Obj_Kuvshin, AT::Act_Obj_Upgrade, "act_upgrade_kuvshin_1"},
        {OT::Obj_Flyship, AT::Act_Obj_Build, "ACT_NONE"},
        {OT::Obj_uniqobjquest_q7, AT::Act_Obj_Build, "ACT_NONE"},
        {OT::Obj_chest05_pilefoliage, AT::Acr_Obj_Enable, "act_open_chest05_pilefoliage"},
        {OT::Obj_chest013_pond, AT::Acr_Obj_Enable, "act_open_chest013_pond"},
        {OT::Obj_chest_product, AT::Act_Obj_Build, "act_remove_fern01"},
        {OT::Obj_chest_product, AT::Acr_Obj_Enable, "act_remove_fern01"},
        {OT::Res_Food, AT::Act_Res_Take, "act_gather_food"},
        {OT::Res_Key, AT::Act_Res_Take, "act_gather_key"},
        {OT::Res_crystalr, AT::Act_Res_Take, "act_gather_crystalr"},
        {OT::Res_coll_magic_wand, AT::Act_Res_Take, "act_gather_coll_magic_wand"},
        {OT::Res_inv_it3_steel_ingot, AT::Act_Res_Take, "act_gather_inv_it3_steel_ingot"},
        {OT::Res_inv_it71, AT::Act_Res_Take, "act_gather_inv_it71"},
        {OT::Obj_MagicTree, AT::Act_Res_Take, "act_plant_magictree2"},
        {OT::Obj_NimbusTree, AT::Act_Res_Take, "act_plant_magictree3"},
        {OT::Obj_KOMTree, AT::Act_Res_Take, "act_plant_komtree2"},
        {OT::Obst_Stone01, AT::Act_Res_Take, "ACT_NONE"},
        {OT::Obst_Slepyhead2, AT::Act_Obst_Remove, "act_kill_monster02"},
        {OT::Obst_Troll, AT::Act_Obst_Remove, "act_kill_monster04"},
        {OT::Obst_Fish2, AT::Act_Obst_Remove, "act_kill_monster07"},
        {OT::Obst_Idol, AT::Act_Obst_Remove, "act_kill_monster07"},
        {OT::Obst_Shark, AT::Act_Obst_Remove, "act_kill_monster11"},
        {OT::Obst_obelus, AT::Act_Obst_Remove, "act_remove_obelus"},
        {OT::Obst_inv_it62, AT::Act_Obst_Remove, "act_remove_res_inv_it62"},
        {OT::Obst_inv_it9, AT::Act_Obst_Remove, "act_remove_res_inv_it9"},
        {OT::Obst_inv_it2_metal_ingot, AT::Act_Obst_Remove, "act_remove_res_inv_it2_metal_ingot"},
        {OT::Obst_inv_it10, AT::Act_Obst_Remove, "ACT_NONE"},
        {OT::Obst_Stairs02, AT::Act_Obst_Remove, "act_remove_stairs"},
        {OT::Obst_Waterlily, AT::Act_Obst_Remove, "act_plant_waterlily"},
        {OT::Obst_Stone03, AT::Act_Obst_Remove, "act_remove_stone03"},
        {OT::Obst_Stone02, AT::Act_Obst_Remove, "act_remove_stone02"},
        {OT::Obst_Bridge04, AT::Act_Obst_Remove, "act_remove_bridge04"},
        {OT::Obst_Bridge05, AT::Act_Obst_Remove, "act_remove_bridge05"},
        {OT::Obst_Swamp02, AT::Act_Obst_Remove, "act_remove_swamp02"},
        {OT::Obst_Fern01, AT::Act_Obst_Remove, "act_remove_fern01"},
        {OT::Obst_Raccoon, AT::Act_Obst_Remove, "act_remove_raccoon"},
        {OT::Obst_Raccoon, AT::Act_Obj_HealWorker, "act_remove_raccoon"},
        {OT::Obst_Bearsmall, AT::Act_Res_Take, "act_remove_bearsmall"},
        {OT::Obst_BigPit01, AT::Act_Obj_Build, "act_remove_bigpit01"},
        {OT::Obst_Bear, AT::Act_Obj_Work, "act_remove_bear"},
        {OT::Res_inv_it5, AT::Act_Obj_InventoryRecipe, "act_gather_inv_it5"},
        {OT::Obst_inv_it5, AT::Act_Res_Take, "act_remove_res_inv_it5"},
        {OT::Obj_uniqobjquest_q2, AT::Act_Obj_Build, "act_upgrade_uniqobjquest_q2_2"},
        {OT::Obj_uniqobjquest_q2, AT::Act_None, "act_upgrade_uniqobjquest_q2_2"},
        {OT::Obj_Mill02, AT::Act_Res_Product, "act_production_food02"},
        {OT::Obj_Sawmill03, AT::Act_Res_Product, "act_production_wood03"},
        {OT::Obj_Quarry01, AT::Act_Res_Product, "act_production_stone01"},
        {OT::Obj_Mine02, AT::Act_Res_Product, "act_production_gem02"},
        {OT::Obj_Farm04, AT::Act_Res_Product, "act_production_farm04"},
        {OT::Obj_Altar, AT::Act_Res_Product, "ACT_NONE"},
        {OT::Obj_Hall, AT::Act_Obj_SpeedUpProduction, "act_speedup_production"},
        {OT::Obj_House01, AT::Act_Obj_HealWorker, "act_heal_worker"},
        {OT::Obj_Mill01, AT::Act_Obj_RepairBuilding, "act_repair_building"},
        {OT::Res_inv_it12, AT::Act_Obj_InventoryRecipe, "act_recipe_res_inv_it11"},
        {OT::Res_inv_it1_castiron_ingot, AT::Act_Obj_InventoryRecipe,
         "act_recipe_res_inv_it1_castiron_ingot"},
        {OT::Res_inv_it75, AT::Act_Obj_InventoryRecipe, "act_recipe_res_inv_it75"},
        {OT::Obst_inv_it40, AT::Act_Obj_InventoryRecipe, "ACT_NONE"},
        {OT::Obj_Mill01, AT::Act_Obj_Work, "ACT_NONE"},
        {OT::Obj_Mill01, AT::Act_Obj_Demolish, "ACT_NONE"},
        {OT::Obj_Mill01, static_cast<AT>(40), "ACT_NONE"},
        {static_cast<OT>(63), AT::Act_Obj_Build, "ACT_NONE"},
    };
    for (const NameCase& c : cases) {
        ObjectsDataManager odm;
        EXPECT_EQ(EnumName(odm.getRawActType(c.type, c.action)), c.name)
            << ToString(c.type) << " / " << ToString(c.action);
    }
}

// A lookup is not free of side effects: it answers with the current stage and then moves the
// counter on. Starting from 1, four calls answer stages 1, 2, 3 and nothing, and leave the counter
// at 5. An extra call anywhere shifts every later answer for that object.
TEST(ActionNameRule, StageCountersAdvanceOnEveryLookup) {
    ObjectsDataManager odm;
    EXPECT_EQ(odm.getRawActType(OT::Obj_Rock_pass, AT::Act_Obj_Upgrade),
              Raw::act_upgrade_rock_pass_1);
    EXPECT_EQ(odm.getRawActType(OT::Obj_Rock_pass, AT::Act_Obj_Upgrade),
              Raw::act_upgrade_rock_pass_2);
    EXPECT_EQ(odm.getRawActType(OT::Obj_Rock_pass, AT::Act_Obj_Upgrade),
              Raw::act_upgrade_rock_pass_3);
    EXPECT_EQ(odm.getRawActType(OT::Obj_Rock_pass, AT::Act_Obj_Upgrade), Raw::ACT_NONE);
    // The lookup that found no stage has advanced the counter too, hence 5 and not 4.
    EXPECT_EQ(odm.rp_stage(), 5);

    // The tables and the gap share one counter; any operation moves it.
    odm.GetBuildingCost(OT::Obj_Tables);
    // Cost and time each look the name up once, which moves the shared counter from 1 to 3. The
    // gap lookup below therefore answers stage 3 and leaves it at 4.
    odm.GetActionTime(OT::Obj_Tables, AT::Act_Obj_Upgrade);
    EXPECT_EQ(odm.getRawActType(OT::Obj_Gap, AT::Act_Obj_Upgrade), Raw::act_upgrade_gap_3);
    // Asking for a reward also goes through the name rule, so this counter moves from 1 to 2.
    odm.GetReward(OT::Obj_Kuvshin, AT::Act_Obj_Build);
    EXPECT_EQ(odm.k_stage(), 2);
    EXPECT_EQ(odm.t_stage(), 4);
}

TEST(ActionNameRule, RockPassLookupIsLogged) {
    ObjectsDataManager odm;
    engine::LogCapture log;
    odm.getRawActType(OT::Obj_Rock_pass, AT::Act_Obj_Build);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, " ACT_TYPE act_upgrade_rock_pass_1"), 1);
}

// The chest lookup is static and thus shared by all managers. Clearing it in the destructor keeps
// it from reaching later tests, even when a test is left early.
struct ChestLookupGuard {
    explicit ChestLookupGuard(ObjectsDataManager::ChestProductLookup lookup) {
        ObjectsDataManager::SetChestProductLookup(std::move(lookup));
    }
    ~ChestLookupGuard() { ObjectsDataManager::SetChestProductLookup(nullptr); }
};

TEST(ActionNameRule, ChestProductionNamesTheChestsProduct) {
    ResourceType product = ResourceType::Res_inv_it30;
    // The lambda holds product by reference, so assigning to it changes the next answer. The guard
    // is declared after product and is destroyed before it, so the lookup is cleared while the
    // variable still exists. The object passed in is ignored.
    ChestLookupGuard guard([&product](const BaseObject*) { return std::optional(product); });
    ObjectsDataManager odm;
    EXPECT_EQ(odm.getRawActType(OT::Obj_chest04_box, AT::Act_Res_Product),
              Raw::act_gather_inv_it30);
    product = ResourceType::Res_coll_anchor;
    EXPECT_EQ(odm.getRawActType(OT::Obj_chest_product, AT::Act_Res_Product),
              Raw::act_gather_coll_anchor);
    // The same collection item that names an action for Obj_chest_product gives the fallback for
    // Obj_chest04_box.
    EXPECT_EQ(odm.getRawActType(OT::Obj_chest04_box, AT::Act_Res_Product),
              Raw::act_gather_inv_it1_castiron_ingot);
    // A base resource is no chest product, so it ends in the fallback even for Obj_chest_product.
    product = ResourceType::Res_Food;
    EXPECT_EQ(odm.getRawActType(OT::Obj_chest_product, AT::Act_Res_Product),
              Raw::act_gather_inv_it1_castiron_ingot);

    engine::LogCapture log;
    product = ResourceType::Res_coll_wizards_hat;
    odm.getRawActType(OT::Obj_chest_product, AT::Act_Res_Product);
    EXPECT_EQ(log.Count("act_type= act_gather_coll_wizards_hat"), 1);
}

// No lookup is set here, so the product is unknown. The answer is the same castiron row as for an
// unsuitable product, and the warning names the chest.
TEST(ActionNameRule, ChestWithoutProductFallsBackWithAWarning) {
    ObjectsDataManager odm;
    engine::LogCapture log;
    EXPECT_EQ(odm.getRawActType(OT::Obj_chest02_chestinchains, AT::Act_Res_Product),
              Raw::act_gather_inv_it1_castiron_ingot);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Obj_chest02_chestinchains"), 1);
}

class ObjectsDataManagerTable : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogCapture quiet;
        // Each pair is a column and its text. As the tests below read them, columns 2 to 6 and 8
        // are the cost in worker, wizard, fireman, food, wood and gem, column 10 is the duration,
        // columns 11 to 14 are the reward in food, wood, stone and gem, and 17 is coll_anchor. For
        // the numbered items used here, item n has its reward in column 30 + 2n and its cost in 31
        // + 2n: item 11 is rewarded in 52, item 10 is paid in 51.
        odm.LoadConfigText(ActionTable({
            ActionRow("act_build_worker_house02", {{2, "1"}, {6, "20"}, {10, "8"}, {11, "4"}}),
            ActionRow("act_build_mill01", {{2, "1"}, {5, "10"}, {10, "6"}}),
            ActionRow("act_production_food01", {{10, "12"}, {11, "3"}}),
            ActionRow("act_production_altar",
                      {{11, "1"}, {12, "2"}, {13, "3"}, {14, "4"}, {17, "5"}}),
            ActionRow("act_repair_building", {{2, "3"}, {6, "2"}}),
            ActionRow("act_remove_stone01", {{2, "1"}, {10, "4"}, {13, "7"}}),
            ActionRow("act_gather_wood", {{12, "5"}}),
            ActionRow("act_plant_magictree2", {{11, "9"}, {44, "2"}}),
            ActionRow("act_plant_magictree1", {{3, "1"}, {5, "2"}}),
            ActionRow("act_open_chest03_chestpadlock", {{4, "1"}}),
            ActionRow("act_recipe_res_inv_it11", {{32 + 2 * 10, "1"}, {33 + 2 * 9, "2"}}),
            ActionRow("act_upgrade_rock_pass_2", {{8, "6"}}),
            ActionRow("act_build_farm", {{11, "2"}}),
            ActionRow("act_build_workshop_house01", {{11, "1"}}),
        }));
    }
    ObjectsDataManager odm;
};

TEST_F(ObjectsDataManagerTable, CostLookups) {
    // Upgrading from level 1 costs what the row of the next level says, act_build_worker_house02.
    ResourcesAmount upgrade = odm.GetUpgradeCost(OT::Obj_House01, 1);
    EXPECT_EQ(upgrade.worker(), 1);
    EXPECT_EQ(upgrade.wood(), 20);
    EXPECT_EQ(upgrade.food(), 0);  // the reward side stays apart
    EXPECT_EQ(odm.GetBuildingCost(OT::Obj_Mill01).food(), 10);
    // Obj_Mill02 has a name but no row in this table, so its cost is all zeros.
    EXPECT_EQ(odm.GetBuildingCost(OT::Obj_Mill02), ResourcesAmount());
    EXPECT_EQ(odm.GetObstRemoveCost(OT::Obst_Stone01).worker(), 1);
    EXPECT_EQ(odm.GetMagicTreeCost().wizard(), 1);
    // Both tree costs match the act_plant_magictree1 row: one wizard in column 3 and food 2 in
    // column 5.
    EXPECT_EQ(odm.GetKOMTreeCost().food(), 2);
    EXPECT_EQ(odm.GetSpecialChestCost(OT::Obj_chest03_chestpadlock, 19).fireman(), 1);
    // From level 20 on this chest no longer costs what its row says. The row's single fireman,
    // still asked at level 19, gives way to one worker and one inv_it59.
    ResourcesAmount level20 = odm.GetSpecialChestCost(OT::Obj_chest03_chestpadlock, 20);
    EXPECT_EQ(level20.inv_it59(), 1);
    EXPECT_EQ(level20.worker(), 1);
    EXPECT_EQ(level20.fireman(), 0);
    // The recipe for item 12 is found under act_recipe_res_inv_it11, where column 51 asks for two
    // of item 10.
    EXPECT_EQ(odm.GetInventoryRecipeCost(OT::Res_inv_it12).inv_it10(), 2);
    // The name given here is the end of the row name act_upgrade_rock_pass_2, so the stage is part
    // of the text. A stage without a row costs nothing.
    EXPECT_EQ(odm.GetQuestObjUpgradeCostByName("rock_pass_2").gem(), 6);
    EXPECT_EQ(odm.GetQuestObjUpgradeCostByName("rock_pass_9"), ResourcesAmount());
    EXPECT_EQ(odm.rp_stage(), 1);  // quest stages come from the object, not the counters

    ResourcesAmount repair = odm.GetRepairBuildingCost();
    // The row has 3 in the worker column, yet the result holds 1: the worker count is fixed, while
    // the wood comes from the row.
    EXPECT_EQ(repair.worker(), 1);
    EXPECT_EQ(repair.wood(), 2);
    ResourcesAmount chest = odm.GetChestProductOpenCost();
    EXPECT_EQ(chest.fireman(), 1);
    // No row of this table has a food cost of 5, so this cost does not come from the table.
    EXPECT_EQ(chest.food(), 5);

    engine::LogCapture log;
    odm.GetEnableCost(OT::Obj_Portal);
    EXPECT_EQ(log.Count("GetEnableCost Obj_Portal"), 1);
}

// A caller may change the amounts it receives, for example to scale a price. Setting food to 999
// here must leave the stored 10 as it is for the next lookup.
TEST_F(ObjectsDataManagerTable, ReturnedVectorsBelongToTheCaller) {
    ResourcesAmount cost = odm.GetBuildingCost(OT::Obj_Mill01);
    cost.Setfood(999);
    EXPECT_EQ(odm.GetBuildingCost(OT::Obj_Mill01).food(), 10);
}

TEST_F(ObjectsDataManagerTable, Rewards) {
    // The table has no row for this house. The reward follows its level, so level 3 gives three
    // wizards, and comparing the whole vector shows that nothing else is added.
    ResourcesAmount wizards = odm.GetReward(OT::Obj_WizardHouse03, AT::Act_Obj_Build);
    ResourcesAmount expected;
    expected.Setwizard(3);
    EXPECT_EQ(wizards, expected);
    // Demolishing gives 2 for the level 2 house, although the reward cell of its build row holds 4
    // food.
    EXPECT_EQ(odm.GetReward(OT::Obj_House02, AT::Act_Obj_Demolish).worker(), 2);
    EXPECT_EQ(odm.GetReward(OT::Obj_HealerHouse, AT::Act_Obj_Build).healer(), 1);
    EXPECT_EQ(odm.GetReward(OT::Obj_AlchemyLab, AT::Act_Obj_Build), ResourcesAmount());
    // Farms of different levels share the act_build_farm row, whose column 11 holds 2.
    EXPECT_EQ(odm.GetReward(OT::Obj_Farm02, AT::Act_Obj_Build).food(), 2);
    EXPECT_EQ(odm.GetReward(OT::Obj_WorkshopHouse01, AT::Act_Obj_Build).food(), 1);
    // Working in the mill pays the production reward, the 3 in column 11 of act_production_food01,
    // although the name rule itself answers ACT_NONE for this pair.
    EXPECT_EQ(odm.GetReward(OT::Obj_Mill01, AT::Act_Obj_Work).food(), 3);
    EXPECT_EQ(odm.GetReward(OT::Obj_Mill01, AT::Act_Res_Product).food(), 3);
    EXPECT_EQ(odm.GetReward(OT::Res_Wood, AT::Act_Res_Take).wood(), 5);
    EXPECT_EQ(odm.GetReward(OT::Obst_Stone01, AT::Act_Obst_Remove).stone(), 7);
    EXPECT_EQ(odm.GetReward(OT::Obj_Mill01, AT::Act_Obj_Upgrade), ResourcesAmount());

    // These tree rewards have no row in this table: one inv_it6 for Obj_KOMTree and Obj_DeadMTree,
    // one inv_it25 for Obj_NimbusTree. Whole vectors are compared so that a stray extra amount
    // would show.
    ResourcesAmount kom = odm.GetReward(OT::Obj_KOMTree, AT::Act_Res_Take);
    ResourcesAmount one6;
    one6.Setinv_it6(1);
    EXPECT_EQ(kom, one6);
    EXPECT_EQ(odm.GetReward(OT::Obj_DeadMTree, AT::Act_Obst_Remove), one6);
    ResourcesAmount one25;
    one25.Setinv_it25(1);
    EXPECT_EQ(odm.GetReward(OT::Obj_NimbusTree, AT::Act_Res_Take), one25);
    ResourcesAmount magic = odm.GetReward(OT::Obj_MagicTree, AT::Act_Res_Take);
    EXPECT_EQ(magic.food(), 9);
    EXPECT_EQ(magic.coll_anchor(), 0);
    EXPECT_EQ(magic.inv_it7(), 2);  // cell 44 = 30 + 2 * 7
}

// The altar row gives food 1, wood 2, stone 3 and gem 4. Choosing one of them clears the other
// three, so wood leaves 0, 2, 0, 0. The collection item and the matches item in the cases are
// answered like stone, while Res_inv_it5 and Obj_Hall clear nothing. Amounts outside the four base
// resources are not touched.
TEST_F(ObjectsDataManagerTable, AltarRewardKeepsTheChosenBaseResource) {
    struct Case {
        ObjectType chosen;
        int food, wood, stone, gem;
    };
    const Case cases[] = {
        {OT::Res_Food, 1, 0, 0, 0},
        {OT::Res_Wood, 0, 2, 0, 0},
        {OT::Res_Gem, 0, 0, 0, 4},
        {OT::Res_Stone, 0, 0, 3, 0},
        {OT::Res_coll_troll_club, 0, 0, 3, 0},
        {OT::Res_inv_it4_matches, 0, 0, 3, 0},
        {OT::Res_inv_it5, 1, 2, 3, 4},
        {OT::Obj_Hall, 1, 2, 3, 4},
    };
    for (const Case& c : cases) {
        const ResourcesAmount r = odm.GetAltarReward(c.chosen);
        EXPECT_EQ(r.food(), c.food) << ToString(c.chosen);
        EXPECT_EQ(r.wood(), c.wood) << ToString(c.chosen);
        EXPECT_EQ(r.stone(), c.stone) << ToString(c.chosen);
        EXPECT_EQ(r.gem(), c.gem) << ToString(c.chosen);
        EXPECT_EQ(r.coll_anchor(), 5) << "other slots stay";
    }
}

// Items 11 and 12 share the act_recipe_res_inv_it11 row, and its column 52 pays one of item 11 to
// either.
TEST_F(ObjectsDataManagerTable, InventoryRecipeRewardOfItem12IsItem11s) {
    EXPECT_EQ(odm.GetInventoryRecipeReward(OT::Res_inv_it12).inv_it11(), 1);
    EXPECT_EQ(odm.GetInventoryRecipeReward(OT::Res_inv_it11).inv_it11(), 1);
}

// Covers a recipe item without a row, a type that is no recipe item, and a production without a
// row. Each gives zero and leaves a warning, so a gap in the table can be found from the log.
TEST_F(ObjectsDataManagerTable, MissingRowsOfUncheckedLookupsGiveZeroAndLog) {
    engine::LogCapture log;
    EXPECT_EQ(odm.GetInventoryRecipeReward(OT::Res_inv_it40), ResourcesAmount());
    EXPECT_EQ(odm.GetInventoryRecipeReward(OT::Obj_Hall), ResourcesAmount());
    EXPECT_EQ(odm.GetProductionTime(OT::Obj_Mill02), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "GetInventoryRecipeReward"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "act_production_food02"), 1);

    // With no table loaded the altar has no row to filter, and the result is zero for the chosen
    // resource too.
    ObjectsDataManager empty;
    EXPECT_EQ(empty.GetAltarReward(OT::Res_Food), ResourcesAmount());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "act_production_altar"), 1);
}

// Durations come from column 10 of the row that the type and operation name. A pair whose row is
// absent takes no time.
TEST_F(ObjectsDataManagerTable, Durations) {
    EXPECT_EQ(odm.GetProductionTime(OT::Obj_Mill01), 12);
    EXPECT_EQ(odm.GetActionTime(OT::Obj_Mill01, AT::Act_Obj_Build), 6);
    EXPECT_EQ(odm.GetActionTime(OT::Obj_House01, AT::Act_Obj_Upgrade), 8);  // the next level's row
    EXPECT_EQ(odm.GetActionTime(OT::Obst_Stone01, AT::Act_Obst_Remove), 4);
    EXPECT_EQ(odm.GetActionTime(OT::Obst_Stone02, AT::Act_Obst_Remove), 0);
    // There is no fourth mill level whose row could answer an upgrade from the third, so the time
    // is 0.
    EXPECT_EQ(odm.GetActionTime(OT::Obj_Mill03, AT::Act_Obj_Upgrade), 0);
}

// ACT_NONE is also an ordinary row name. When the table has such a row, pairs without a rule read
// it: cost 1, time 2, reward 3. It is no general fallback, because a pair with a real name but no
// row still gets zeros.
TEST(ObjectsDataManagerLoad, ActNoneRowAnswersUnknownNames) {
    ObjectsDataManager odm;
    odm.LoadConfigText(ActionTable({ActionRow("ACT_NONE", {{5, "1"}, {10, "2"}, {11, "3"}})}));
    EXPECT_EQ(odm.GetBuildingCost(OT::Obj_Flyship).food(), 1);
    EXPECT_EQ(odm.GetActionTime(OT::Obj_Flyship, AT::Act_Obj_Build), 2);
    EXPECT_EQ(odm.GetReward(OT::Obj_Hall, AT::Act_Res_Product).food(), 3);
    EXPECT_EQ(odm.GetReward(OT::Obj_Mill01, AT::Act_Res_Product).food(), 0);  // a real name, no row
}

// Of four rows the unknown name is left out and the repeated one keeps its first values, so food
// stays at 1 and not 2. Two names remain, and each skipped row leaves one warning.
TEST(ObjectsDataManagerLoad, UnknownAndRepeatedNamesSkipOnlyTheirRow) {
    ObjectsDataManager odm;
    engine::LogCapture log;
    odm.LoadConfigText(ActionTable({
        ActionRow("act_gather_food", {{5, "1"}, {10, "1"}, {11, "1"}}),
        ActionRow("act_no_such_action", {{5, "9"}}),
        ActionRow("act_gather_food", {{5, "2"}, {10, "2"}, {11, "2"}}),
        ActionRow("act_gather_wood", {{6, "3"}}),
    }));
    // Costs, rewards and times are kept in separate maps. Equal sizes show that a skipped row is
    // left out of all three.
    EXPECT_EQ(odm.acts_costs().size(), 2u);
    EXPECT_EQ(odm.acts_gives().size(), 2u);
    EXPECT_EQ(odm.acts_time().size(), 2u);
    // Despite its name this lookup accepts a resource type as well, and reads the cost of its
    // gather row.
    EXPECT_EQ(odm.GetObstRemoveCost(OT::Res_Food).food(), 1);
    EXPECT_EQ(odm.GetReward(OT::Res_Food, AT::Act_Res_Take).food(), 1);
    EXPECT_EQ(odm.GetActionTime(OT::Res_Food, AT::Act_Res_Take), 1);
    EXPECT_EQ(odm.GetObstRemoveCost(OT::Res_Wood).wood(), 3);  // rows after the bad ones load
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "act_no_such_action"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "act_gather_food given twice"), 1);
}

// The folder is empty, and Start is called by hand because no engine runs in this test. A missing
// table leaves one error and a manager that can still be asked: costs and times are simply zero.
TEST(ObjectsDataManagerLoad, MissingTableIsAnErrorAndEverythingIsFree) {
    testsupport::TempDir folder;
    engine::Paths::SetDataFolder(folder.path());
    engine::LogCapture log;
    ObjectsDataManager odm;
    odm.Start();
    // The file was looked for during Start, so the override can go before the checks.
    engine::Paths::ResetOverrides();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "config.tsv"), 1);
    EXPECT_EQ(odm.GetBuildingCost(OT::Obj_Mill01), ResourcesAmount());
    EXPECT_EQ(odm.GetActionTime(OT::Obj_Mill01, AT::Act_Obj_Build), 0);
}

TEST(ObjectsDataManagerLoad, StartReadsThePackagedTable) {
    testsupport::TempDir folder;
    std::filesystem::create_directories(folder / "Config");
    // The temporary stream closes at the end of this statement, so the table is complete on disk
    // before the engine looks for it.
    std::ofstream(folder / "Config" / "config.tsv")
        << ActionTable({ActionRow("act_build_mill01", {{5, "10"}})});
    engine::Paths::SetDataFolder(folder.path());
    {
        // The engine lives in a block of its own, so it ends before the data folder override is
        // reset.
        engine::HeadlessEngine app;
        ObjectsDataManager* odm = ObjectsDataManager::I();
        EXPECT_EQ(odm->GetBuildingCost(OT::Obj_Mill01), ResourcesAmount());  // read when it starts
        // I() creates the manager, but its table is read only when the engine starts it during a
        // step. Code that asks earlier gets zeros, not an error.
        app.Step();
        EXPECT_EQ(odm->GetBuildingCost(OT::Obj_Mill01).food(), 10);
        // The step must not replace the manager, or pointers taken before it would be stale.
        EXPECT_EQ(ObjectsDataManager::I(), odm);
    }
    engine::Paths::ResetOverrides();
}

}  // namespace
}  // namespace game
