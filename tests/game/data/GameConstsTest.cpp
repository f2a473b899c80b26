/*
 * Pins the numbers and text keys that GameConsts hands out for object, task, action and trophy
 * types. Each family test is run over the whole range of type values and its result compared as a
 * set, so a member too many fails just as one too few does. The upgrade, duration and key lookups
 * are checked against tables of chosen cases, with values that have no entry among them. The last
 * test ties two lookups together, since the map hint and the collection tooltip must give one item
 * the same title.
 */
#include "game/data/GameConsts.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace game {
namespace {

using OT = ObjectType;

// The values 0 .. 448 for which a test is true.
std::set<int> TrueFor(const std::function<bool(ObjectType)>& test) {
    // The loop starts at -2 and ends at 450, two values beyond each end of the range, so a family
    // test that lets in a value outside it puts that value in the set and fails the comparison.
    std::set<int> values;
    for (int v = -2; v <= 450; ++v) {
        if (test(static_cast<OT>(v))) values.insert(v);
    }
    return values;
}

// Both ends of a range belong to it: {{3, 5}} gives 3, 4 and 5, and a single value is written {55,
// 55}. Overlapping ranges merge, as the result is a set, and a range whose first number is the
// larger adds nothing.
std::set<int> Ranges(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> values;
    for (auto [a, b] : ranges) {
        for (int v = a; v <= b; ++v) values.insert(v);
    }
    return values;
}

// The name stands beside the function pointer because a pointer cannot tell which family failed.
TEST(GameConstsFamilies, MultiMemberFamilies) {
    struct Case {
        const char* name;
        bool (*test)(ObjectType);
        std::set<int> expected;
    };
    // Families overlap on purpose of the lookup: the production buildings 12 to 23 are the mills,
    // sawmills, quarries and mines together, and every IsObst_ family listed here lies inside
    // IsObstacle. A new type in one of the smaller families therefore has to be added to the
    // larger one as well.
    const Case cases[] = {
        {"IsHouse", GameConsts::IsHouse, Ranges({{3, 5}})},
        {"IsWizardHouse", GameConsts::IsWizardHouse, Ranges({{6, 8}})},
        {"IsFiremanHouse", GameConsts::IsFiremanHouse, Ranges({{9, 11}})},
        {"IsHumoristHouse", GameConsts::IsHumoristHouse, Ranges({{70, 72}})},
        {"IsWorkshopHouse", GameConsts::IsWorkshopHouse, Ranges({{110, 112}})},
        {"IsMill", GameConsts::IsMill, Ranges({{12, 14}})},
        {"IsSawmill", GameConsts::IsSawmill, Ranges({{15, 17}})},
        {"IsQuarry", GameConsts::IsQuarry, Ranges({{18, 20}})},
        {"IsMine", GameConsts::IsMine, Ranges({{21, 23}})},
        {"IsProductionBuilding", GameConsts::IsProductionBuilding, Ranges({{12, 23}})},
        {"IsFarm", GameConsts::IsFarm, Ranges({{43, 46}})},
        {"IsObst_Stone", GameConsts::IsObst_Stone, Ranges({{24, 26}})},
        {"IsObst_Wood", GameConsts::IsObst_Wood, Ranges({{27, 29}})},
        {"IsObst_Swamp", GameConsts::IsObst_Swamp, Ranges({{30, 32}})},
        {"IsObst_Pit", GameConsts::IsObst_Pit, Ranges({{33, 35}})},
        {"IsObst_Bridge", GameConsts::IsObst_Bridge, {36, 37, 38, 55, 114}},
        {"IsObst_Sleepyhead", GameConsts::IsObst_Sleepyhead, {57, 78}},
        {"IsObst_Troll", GameConsts::IsObst_Troll, {68, 77}},
        {"IsObst_Fish", GameConsts::IsObst_Fish, {107, 108}},
        {"IsObst_Stairs", GameConsts::IsObst_Stairs, {402, 406, 407}},
        {"IsObstacle", GameConsts::IsObstacle,
         Ranges({{24, 38},
                 {55, 55},
                 {57, 57},
                 {60, 60},
                 {68, 68},
                 {75, 75},
                 {77, 78},
                 {81, 84},
                 {102, 103},
                 {107, 108},
                 {114, 114},
                 {133, 146},
                 {165, 168},
                 {180, 183},
                 {309, 367},
                 {385, 391},
                 {402, 404},
                 {406, 412},
                 {418, 418}})},
        {"IsCollectionItem", GameConsts::IsCollectionItem, Ranges({{119, 132}})},
        {"IsInventoryItem", GameConsts::IsInventoryItem,
         Ranges({{180, 183}, {188, 250}, {309, 367}, {371, 377}, {385, 391}, {408, 417}})},
        {"IsResource", GameConsts::IsResource,
         Ranges({{39, 42}, {80, 80}, {96, 100}, {119, 132}, {188, 250}, {371, 377}, {413, 417}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrueFor(c.test), c.expected) << c.name;
    }
    // The sizes are a second count beside the ranges, so a slip in typing a range shows. The
    // inventory's 150 is 4 + 63 + 59 + 7 + 7 + 10, half of them obstacle forms and half resource
    // forms.
    EXPECT_EQ(TrueFor(GameConsts::IsObstacle).size(), 130u);
    EXPECT_EQ(TrueFor(GameConsts::IsInventoryItem).size(), 150u);
    EXPECT_EQ(TrueFor(GameConsts::IsResource).size(), 99u);
}

TEST(GameConstsFamilies, SingleTypeTests) {
    struct Case {
        bool (*test)(ObjectType);
        ObjectType only;
    };
    // Each test must hold for one value and no other. Names are a poor guide to which: IsChest
    // accepts kObject_Enemy_Chest and none of the Obj_chest types, and IsObst_Ket accepts
    // Obst_Wood01.
    const Case cases[] = {
        {GameConsts::IsBuildingPlace, OT::Obj_BuildingPlace},
        {GameConsts::IsHealerHouse, OT::Obj_HealerHouse},
        {GameConsts::IsMetalforge, OT::Obj_MetalForge},
        {GameConsts::IsChristmasTree, OT::Obj_Christmas_Tree},
        {GameConsts::IsQuest_tables, OT::Obj_Quest_tables},
        {GameConsts::IsObj_artefact, OT::Obj_artefact},
        {GameConsts::IsWaterlily, OT::Obst_Waterlily},
        {GameConsts::IsObst_Waterlily, OT::Obst_Waterlily},
        {GameConsts::IsObst_Fern, OT::Obst_Fern01},
        {GameConsts::IsObst_BigPit, OT::Obst_BigPit01},
        {GameConsts::IsObst_Octopus, OT::Obst_octopus},
        {GameConsts::IsCrystalr, OT::Res_crystalr},
        {GameConsts::IsChestPond13, OT::Obj_chest013_pond},
        {GameConsts::IsChest, OT::kObject_Enemy_Chest},
        {GameConsts::IsBeeHives, OT::Obj_Behives},
        {GameConsts::IsLantern, OT::kObject_Obj_Lantern01},
        {GameConsts::IsObst_Ket, OT::Obst_Wood01},
        {GameConsts::IsObst_coll_anchor, OT::Obst_coll_anchor},
        {GameConsts::IsObst_coll_wizards_hat, OT::Obst_coll_wizards_hat},
        {GameConsts::IsObst_inv_it1_castiron_ingot, OT::Obst_inv_it1_castiron_ingot},
        {GameConsts::IsObst_inv_it64, OT::Obst_inv_it64},
        {GameConsts::IsObst_inv_it75, OT::Obst_inv_it75},
        {GameConsts::Iscoll_troll_crown, OT::Res_coll_troll_crown},
        {GameConsts::Isinv_it4_matches, OT::Res_inv_it4_matches},
        {GameConsts::Isinv_it70, OT::Res_inv_it70},
        {GameConsts::Isres_inv_it5, OT::Res_inv_it5},
        {GameConsts::Isres_inv_it75, OT::Res_inv_it75},
        {GameConsts::IsObj_uniqobjquest_q1, OT::Obj_uniqobjquest_q1},
        {GameConsts::IsObj_uniqobjquest_q11, OT::Obj_uniqobjquest_q11},
        {GameConsts::IsObj_uniqobjquest_q25, OT::Obj_uniqobjquest_q25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrueFor(c.test), std::set<int>{static_cast<int>(c.only)}) << ToString(c.only);
    }
}

TEST(GameConstsFamilies, EdgeCases) {
    // A prefix does not decide the family: Obst_Bees is no obstacle. Of the three forms of an
    // inventory item, the Obst_ and Res_ forms count as inventory items and the Inv_ form does
    // not.
    EXPECT_FALSE(GameConsts::IsObstacle(OT::Obst_Bees));
    EXPECT_TRUE(GameConsts::IsObstacle(OT::Obst_Stairs02));
    EXPECT_FALSE(GameConsts::IsInventoryItem(OT::Inv_it5));
    EXPECT_TRUE(GameConsts::IsInventoryItem(OT::Obst_inv_it5));
    EXPECT_TRUE(GameConsts::IsInventoryItem(OT::Res_inv_it5));
    EXPECT_TRUE(GameConsts::IsResource(OT::Res_Key));
    EXPECT_FALSE(GameConsts::IsCollectionItem(OT::Obst_coll_anchor));
    // Numbers inside the range that name no type. 101 sits right between the resources ending at
    // 100 and the obstacles starting at 102, so widening either range by one would catch it here.
    for (int unnamed : {63, 64, 65, 66, 101}) {
        const auto t = static_cast<OT>(unnamed);
        EXPECT_FALSE(GameConsts::IsObstacle(t) || GameConsts::IsResource(t) ||
                     GameConsts::IsInventoryItem(t));
        EXPECT_EQ(GameConsts::ObjectTypeToInfoName(t), "");
    }
}

// Each building leads to its next level and the third level to Obj_None, which is also the answer
// for a type that has no upgrade, such as a stone or the market hall.
TEST(GameConstsUpgrade, Chain) {
    struct Case {
        ObjectType from, to;
    };
    // Farms break the pattern: Obj_Farm03 leads to Obj_Farm01, and Obj_Farm01 leads to itself.
    // Code that follows the chain until Obj_None would never end on a farm.
    const Case cases[] = {
        {OT::Obj_House01, OT::Obj_House02},
        {OT::Obj_House02, OT::Obj_House03},
        {OT::Obj_House03, OT::Obj_None},
        {OT::Obj_WizardHouse01, OT::Obj_WizardHouse02},
        {OT::Obj_FiremanHouse02, OT::Obj_FiremanHouse03},
        {OT::Obj_HumoristHouse01, OT::Obj_HumoristHouse02},
        {OT::Obj_WorkshopHouse02, OT::Obj_WorkshopHouse03},
        {OT::Obj_Mill01, OT::Obj_Mill02},
        {OT::Obj_Sawmill02, OT::Obj_Sawmill03},
        {OT::Obj_Quarry01, OT::Obj_Quarry02},
        {OT::Obj_Mine03, OT::Obj_None},
        {OT::Obj_Farm03, OT::Obj_Farm01},
        {OT::Obj_Farm01, OT::Obj_Farm01},
        {OT::Obj_HealerHouse, OT::Obj_None},
        {OT::Obj_Hall, OT::Obj_None},
        {OT::Obst_Stone01, OT::Obj_None},
        {OT::Obj_MaxIndex, OT::Obj_None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameConsts::GetUpgradeType(c.from), c.to) << ToString(c.from);
    }
}

TEST(GameConstsDurations, Defaults) {
    // The position in the list is the action's number, so action 5 takes 0.1 and action 8 takes
    // 20. A new action in the middle of the enum shifts all that follow.
    const float expected[] = {0, 5, 5, 3, 5, 0.1f, 3, 0, 20, 5, 2, 10, 0, 0};
    for (int a = 0; a < 14; ++a) {
        EXPECT_FLOAT_EQ(GameConsts::GetActionTime(static_cast<ActionType>(a)), expected[a]) << a;
    }
    // Numbers below and above the known actions must give a duration of 0.
    EXPECT_EQ(GameConsts::GetActionTime(static_cast<ActionType>(-1)), 0.0f);
    EXPECT_EQ(GameConsts::GetActionTime(static_cast<ActionType>(99)), 0.0f);
    EXPECT_EQ(GameConsts::UpdateObjType(417), 417);
}

TEST(GameConstsKeys, ObjectHints) {
    struct Case {
        ObjectType type;
        std::string_view key;
    };
    // Keys are compared letter for letter and cannot be worked out from the type's number:
    // Obj_chest013_pond uses the key ending in chest011 and Obj_chest012_closed the one ending in
    // chest03. Types without a hint give an empty key.
    const Case cases[] = {
        {OT::Obj_BuildingPlace, ""},
        {OT::Obj_MaxIndex, ""},
        {OT::Obj_Hall, "game_hnt_market"},
        {OT::Obj_House01, "game_hnt_build01_upgrade01"},
        {OT::Obj_Mine02, "game_hnt_build07_upgrade02"},
        {OT::Obst_Wood03, "game_hnt_resourceobstacle02_upgrade03"},
        {OT::Obst_Pit02, "game_hnt_obstacle02_upgrade02"},
        {OT::Obst_Bridge05, "game_hnt_obstacle15"},
        {OT::Res_crystalr, "game_hnt_resources65"},
        {OT::Obj_Farm01, "game_hnt_build_area08"},
        {OT::Obj_Farm04, "game_hnt_build08_version03"},
        {OT::Obj_Christmas_Tree, "game_hnt_goal_object13"},
        {OT::Res_Key, "game_hnt_goal_object14"},
        {OT::Obst_gapr, "game_hnt_goal_gap"},
        {OT::Obj_MagicLamp, "game_hnt_ifrit"},
        {OT::Obj_HumoristHouse03, "game_gnt_build09_upgrade03"},
        {OT::Obj_WorkshopHouse03, "game_gnt_build049_upgrade03"},
        {OT::Obj_Crystals, "game_hnt_goal_ctystals"},
        {OT::Obj_uniqobjquest_q19, "game_hnt_goal_uniqobjquest_q19"},
        {OT::Obj_uniqobjquest_q20, "inv_it46_infopanel_title_01"},
        {OT::Obj_uniqobjquest_q24, "game_hnt_goal_uniqobjquest_q9"},
        {OT::Obj_chest09_pipe, "game_hnt_goal_chest09"},
        {OT::Obj_chest010_woodautomat, "game_hnt_goal_chest010"},
        {OT::Obj_chest013_pond, "game_hnt_goal_chest011"},
        {OT::Obj_chest012_closed, "game_hnt_goal_chest03"},
        {OT::Coll_troll_shield, "collinfopanel_title_05"},
        {OT::Obst_coll_figurinegnome, "collinfopanel_title_13"},
        {OT::Inv_it2_metal_ingot, "inv_it2_metal_ingot_infopanel_title_02"},
        {OT::Inv_it21, "inv_it21_infopanel_title_01"},
        {OT::Res_inv_it75, "inv_it75_infopanel_title_01"},
        {OT::kObject_Enemy_Gremlin, ""},
        {OT::Obst_Fern01, ""},
        {OT::Obj_Gremlins, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameConsts::ObjectTypeToInfoName(c.type), c.key) << ToString(c.type);
    }
    EXPECT_EQ(GameConsts::ObjectTypeToInfoName(static_cast<OT>(-1)), "");
}

TEST(GameConstsKeys, Goals) {
    using TT = TaskType;
    struct Case {
        TaskType task;
        std::string_view key;
    };
    // The number in a key is not the number of the task: gather_inv_it10 takes the key of inv_it62
    // and build_uniqobjquest_q9 that of q10. A valid task may have no text, like remove_inv_it12
    // beside remove_inv_it13, and 40 and -8, which are no tasks, give an empty key too.
    const Case cases[] = {
        {TT::NONE, ""},
        {TT::MAX, ""},
        {TT::gather_food, "goal_txt_goal01"},
        {TT::plant_tree, "goal_txt_goal37"},
        {TT::plant_tree01, "goal_txt_goal38"},
        {TT::plant_tree07, "goal_txt_goal44"},
        {TT::burn_signal_fire, "goal_txt_goal49"},
        {TT::restore_net, "goal_txt_goal51"},
        {TT::restore_castle, "goal_txt_goal57"},
        {TT::remove_troll, "goal_txt_goal59"},
        {TT::build_christmas_tree, "goal_txt_goal65"},
        {TT::gather_gapr, "goal_txt_gap"},
        {TT::build_def_tower, "goal_def_tower"},
        {TT::gather_crystalr, "goal_txt_goal133"},
        {TT::open_chest010_woodautomat, "game_txt_goal_chest010"},
        {TT::open_chest013_pond, "game_txt_goal_chest011_pond"},
        {TT::gather_coll_anchor, "goal_txt_goal134"},
        {TT::remove_coll_anchor, ""},
        {TT::gather_inv_it4_matches, "goal_txt_inv_it4_matches"},
        {TT::gather_inv_it10, "goal_txt_inv_it62"},
        {TT::gather_inv_it75, "goal_txt_inv_it75"},
        {TT::remove_inv_it13, "goal_txt_removeinv_it13"},
        {TT::remove_inv_it12, ""},
        {TT::build_uniqobjquest_q9, "goal_txt_uniqobjquest_q10"},
        {TT::build_uniqobjquest_q25, "goal_txt_uniqobjquest_q25"},
        {TT::remove_bigpit, ""},
        {static_cast<TT>(40), ""},
        {static_cast<TT>(-8), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameConsts::TaskToString(c.task), c.key) << ToString(c.task);
    }
    // The lookup also takes a plain number, as a level record holds it.
    EXPECT_EQ(GameConsts::TaskToString(67), "goal_txt_goal67");
}

TEST(GameConstsKeys, TrophiesAndCollection) {
    // Both strings start with text and are reused from call to call, so an empty result below
    // proves that the lookup cleared them and did not just leave them alone.
    std::string title = "x", body = "y";
    GameConsts::GetTrophieStrings(AchievementType::AllArtefacts, title, body);
    EXPECT_EQ(title, "achievements_txt_goal11_name");
    EXPECT_EQ(body, "achievements_txt_goal11_description");
    // The trophy's number and the number in its key differ: 14 leads to goal09.
    GameConsts::GetTrophieStrings(14, title, body);
    EXPECT_EQ(title, "achievements_txt_goal09_name");
    GameConsts::GetTrophieStrings(AchievementType::MAX, title, body);
    EXPECT_EQ(title, "");
    EXPECT_EQ(body, "");

    GameConsts::GetCollectionItemStrings(OT::Res_coll_standardvictory, title, body);
    EXPECT_EQ(title, "collinfopanel_title_01");
    EXPECT_EQ(body, "collinfopanel_description_01");
    GameConsts::GetCollectionItemStrings(OT::Res_coll_wizards_hat, title, body);
    EXPECT_EQ(title, "collinfopanel_title_09");
    // Only the Res_ form of a collection item is looked up here; the obstacle form of the same
    // item must clear both strings.
    GameConsts::GetCollectionItemStrings(OT::Obst_coll_anchor, title, body);
    EXPECT_EQ(title, "");
    EXPECT_EQ(body, "");
}

// A pickup's map popup and the collection's tooltip name the same item: every form of an item
// (lying on the map, as an obstacle, in the collection) carries the tooltip's title key.
TEST(GameConstsKeys, CollectionHintsNameTheirOwnItem) {
    // The count takes both ends, hence the + 1. The three forms of the items must lie in three
    // unbroken runs of the enum in the same order, because item i is found by adding i to the
    // first of each run. An item put into one run but not the others would shift every pair behind
    // it.
    const int count =
        static_cast<int>(OT::Res_coll_wizards_hat) - static_cast<int>(OT::Res_coll_anchor) + 1;
    std::set<std::string> titles;
    for (int i = 0; i < count; ++i) {
        const auto res = static_cast<OT>(static_cast<int>(OT::Res_coll_anchor) + i);
        std::string title, body;
        GameConsts::GetCollectionItemStrings(res, title, body);
        titles.insert(title);
        for (OT form : {res, static_cast<OT>(static_cast<int>(OT::Obst_coll_anchor) + i),
                        static_cast<OT>(static_cast<int>(OT::Coll_anchor) + i)}) {
            EXPECT_EQ(GameConsts::ObjectTypeToInfoName(form), title) << ToString(form);
        }
    }
    // The set keeps equal titles once, so two items with one title make it smaller than the count.
    EXPECT_EQ(titles.size(), static_cast<size_t>(count)) << "two items share a title";
}

}  // namespace
}  // namespace game
