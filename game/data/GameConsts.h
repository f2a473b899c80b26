// Pure lookups over the vocabularies: object families, default action durations, the upgrade
// chain, and the text keys of objects, goals, trophies and collection items.
#pragma once

#include <string>
#include <string_view>

#include "game/data/Types.h"

namespace game {

class GameConsts {
public:
    // Store links of the edition (the rate window opens RateURL_Android), read from the link
    // settings; empty when they have none.
    struct InGameConstants {
        static std::string OtherGamesURL_Android();
        static std::string OtherGamesURL_IOS();
        static std::string OtherGamesURL_MAC();
        static std::string RateURL_Android();
        static std::string RateURL_IOS();
        static std::string RateURL_MAC();
    };

    // Seconds an action lasts when the action table gives no time; 0 outside Build .. Repair.
    static float GetActionTime(ActionType act);
    // The type a house or production building becomes on upgrade (farms fall back to the first
    // farm), Obj_None when there is none.
    static ObjectType GetUpgradeType(ObjectType type);
    // Every object type read from a level passes through here; types are not renumbered today.
    static int UpdateObjType(int oldObjType) { return oldObjType; }

    static constexpr bool IsHouse(ObjectType t) { return In(t, 3, 5); }
    static constexpr bool IsWizardHouse(ObjectType t) { return In(t, 6, 8); }
    static constexpr bool IsFiremanHouse(ObjectType t) { return In(t, 9, 11); }
    static constexpr bool IsHumoristHouse(ObjectType t) { return In(t, 70, 72); }
    static constexpr bool IsWorkshopHouse(ObjectType t) { return In(t, 110, 112); }
    static constexpr bool IsMill(ObjectType t) { return In(t, 12, 14); }
    static constexpr bool IsSawmill(ObjectType t) { return In(t, 15, 17); }
    static constexpr bool IsQuarry(ObjectType t) { return In(t, 18, 20); }
    static constexpr bool IsMine(ObjectType t) { return In(t, 21, 23); }
    // Mills, sawmills, quarries and mines only.
    static constexpr bool IsProductionBuilding(ObjectType t) { return In(t, 12, 23); }
    static constexpr bool IsFarm(ObjectType t) { return In(t, 43, 46); }
    static constexpr bool IsObst_Stone(ObjectType t) { return In(t, 24, 26); }
    static constexpr bool IsObst_Wood(ObjectType t) { return In(t, 27, 29); }
    static constexpr bool IsObst_Swamp(ObjectType t) { return In(t, 30, 32); }
    static constexpr bool IsObst_Pit(ObjectType t) { return In(t, 33, 35); }
    static constexpr bool IsObst_Bridge(ObjectType t) {
        return In(t, 36, 38) || t == ObjectType::Obst_Bridge04 || t == ObjectType::Obst_Bridge05;
    }
    static constexpr bool IsObst_Sleepyhead(ObjectType t) {
        return t == ObjectType::Obst_Slepyhead || t == ObjectType::Obst_Slepyhead2;
    }
    static constexpr bool IsObst_Troll(ObjectType t) {
        return t == ObjectType::Obst_Troll || t == ObjectType::Obst_Troll2;
    }
    static constexpr bool IsObst_Fish(ObjectType t) {
        return t == ObjectType::Obst_Fish || t == ObjectType::Obst_Fish2;
    }
    static constexpr bool IsObst_Stairs(ObjectType t) {
        return t == ObjectType::Obst_Stairs01 || t == ObjectType::Obst_Stairs02 ||
               t == ObjectType::Obst_Stairs03;
    }
    // Every "Obst_" type except the guardians and plantings that are not removed as obstacles.
    static bool IsObstacle(ObjectType t);
    // The resource forms of the collection items only.
    static constexpr bool IsCollectionItem(ObjectType t) { return In(t, 119, 132); }
    // The pickup and resource forms of the 75 items (not the Inv_ forms).
    static constexpr bool IsInventoryItem(ObjectType t) {
        return In(t, 180, 183) || In(t, 188, 250) || In(t, 309, 367) || In(t, 371, 377) ||
               In(t, 385, 391) || In(t, 408, 417);
    }
    // True when the member name begins with "Res_".
    static bool IsResource(ObjectType t);

#define GAME_IS_TYPE(test, member)             \
    static constexpr bool test(ObjectType t) { \
        return t == ObjectType::member;        \
    }
    GAME_IS_TYPE(IsBuildingPlace, Obj_BuildingPlace)
    GAME_IS_TYPE(IsHall, Obj_Hall)
    GAME_IS_TYPE(IsHealerHouse, Obj_HealerHouse)
    GAME_IS_TYPE(IsMetalforge, Obj_MetalForge)
    GAME_IS_TYPE(IsAlchemylab, Obj_AlchemyLab)
    GAME_IS_TYPE(IsAltar, Obj_Altar)
    GAME_IS_TYPE(IsWaterColumn, Obj_WaterColumn)
    GAME_IS_TYPE(IsPortal, Obj_Portal)
    GAME_IS_TYPE(IsCableway, Obj_Cableway)
    GAME_IS_TYPE(IsStatue, Obj_Statue)
    GAME_IS_TYPE(IsCastle, Obj_Castle)
    GAME_IS_TYPE(IsTower, Obj_Tower)
    GAME_IS_TYPE(IsWharf, Obj_Wharf)
    GAME_IS_TYPE(IsFishNet, Obj_FishNet)
    GAME_IS_TYPE(IsStoneheadge, Obj_Stoneheadge)
    GAME_IS_TYPE(IsBarn, Obj_Barn)
    GAME_IS_TYPE(IsMagicLamp, Obj_MagicLamp)
    GAME_IS_TYPE(IsJackLantern, Obj_JackLantern)
    GAME_IS_TYPE(IsChristmasTree, Obj_Christmas_Tree)
    GAME_IS_TYPE(IsChristmasBall, Obj_Christmas_Ball)
    GAME_IS_TYPE(IsDeadTree, Obj_DeadTree)
    GAME_IS_TYPE(IsDeadMTree, Obj_DeadMTree)
    GAME_IS_TYPE(IsGardenTree, Obj_GardenTree)
    GAME_IS_TYPE(IsMagicTree, Obj_MagicTree)
    GAME_IS_TYPE(IsKOMTree, Obj_KOMTree)
    GAME_IS_TYPE(IsNimbusTree, Obj_NimbusTree)
    GAME_IS_TYPE(IsQuest_tables, Obj_Quest_tables)
    GAME_IS_TYPE(IsRock_pass, Obj_Rock_pass)
    GAME_IS_TYPE(IsObelisk, Obj_Obelisk)
    GAME_IS_TYPE(IsFlyship, Obj_Flyship)
    GAME_IS_TYPE(IsGap, Obj_Gap)
    GAME_IS_TYPE(IsWall, Obj_Wall)
    GAME_IS_TYPE(IsDef_tower, Obj_Def_tower)
    GAME_IS_TYPE(IsRudnik, Obj_Rudnik)
    GAME_IS_TYPE(IsHeaven_forge, Obj_Heaven_forge)
    GAME_IS_TYPE(IsCrystals, Obj_Crystals)
    GAME_IS_TYPE(IsTables, Obj_Tables)
    GAME_IS_TYPE(IsKuvshin, Obj_Kuvshin)
    GAME_IS_TYPE(IsObj_BridgeBurning01, Obj_BridgeBurning01)
    GAME_IS_TYPE(IsObj_BridgeBurning02, Obj_BridgeBurning02)
    GAME_IS_TYPE(IsObj_artefact, Obj_artefact)
    GAME_IS_TYPE(IsObst_Waterlily, Obst_Waterlily)
    GAME_IS_TYPE(IsWaterlily, Obst_Waterlily)
    GAME_IS_TYPE(IsObst_Fern, Obst_Fern01)
    GAME_IS_TYPE(IsObst_Ghost, Obst_Ghost)
    GAME_IS_TYPE(IsObst_Wolf, Obst_Wolf)
    GAME_IS_TYPE(IsObst_Idol, Obst_Idol)
    GAME_IS_TYPE(IsObst_Bear, Obst_Bear)
    GAME_IS_TYPE(IsObst_Raccoon, Obst_Raccoon)
    GAME_IS_TYPE(IsObst_Bearsmall, Obst_Bearsmall)
    GAME_IS_TYPE(IsObst_Stonewall, Obst_Stonewall)
    GAME_IS_TYPE(IsObst_Tornado, Obst_Tornado)
    GAME_IS_TYPE(IsObst_Bats, Obst_Bats)
    GAME_IS_TYPE(IsObst_Shark, Obst_Shark)
    GAME_IS_TYPE(IsObst_BigPit, Obst_BigPit01)
    GAME_IS_TYPE(IsObst_Octopus, Obst_octopus)
    GAME_IS_TYPE(IsObst_Obelus, Obst_obelus)
    GAME_IS_TYPE(IsObst_gapr, Obst_gapr)
    GAME_IS_TYPE(IsObst_crystalr, Obst_crystalr)
    GAME_IS_TYPE(IsObst_Bees, Obst_Bees)
    GAME_IS_TYPE(IsObst_Ifrit, Obst_Ifrit)
    GAME_IS_TYPE(IsObst_Geese, Obst_Geese)
    GAME_IS_TYPE(IsFood, Res_Food)
    GAME_IS_TYPE(IsWood, Res_Wood)
    GAME_IS_TYPE(IsStone, Res_Stone)
    GAME_IS_TYPE(IsGem, Res_Gem)
    GAME_IS_TYPE(IsKey, Res_Key)
    GAME_IS_TYPE(IsOctopus, Res_octopus)
    GAME_IS_TYPE(IsObelus, Res_obelus)
    GAME_IS_TYPE(IsGapr, Res_gapr)
    GAME_IS_TYPE(IsCrystalr, Res_crystalr)
    GAME_IS_TYPE(IsChestProduct, Obj_chest_product)
    GAME_IS_TYPE(IsSimpleChest, Obj_chest01_simplechest)
    GAME_IS_TYPE(IsChestinChains, Obj_chest02_chestinchains)
    GAME_IS_TYPE(IsChestPadlock, Obj_chest03_chestpadlock)
    GAME_IS_TYPE(IsBox, Obj_chest04_box)
    GAME_IS_TYPE(IsPileFoliage, Obj_chest05_pilefoliage)
    GAME_IS_TYPE(IsHidingPlace, Obj_chest06_hiding_place)
    GAME_IS_TYPE(IsNest, Obj_chest07_nest)
    GAME_IS_TYPE(IsMechanism, Obj_chest08_mechanism)
    GAME_IS_TYPE(IsPipe, Obj_chest09_pipe)
    GAME_IS_TYPE(IsWoodAutomat, Obj_chest010_woodautomat)
    GAME_IS_TYPE(IsChestPond, Obj_chest011_pond)
    GAME_IS_TYPE(IsChestClosed, Obj_chest012_closed)
    GAME_IS_TYPE(IsChestPond13, Obj_chest013_pond)
    GAME_IS_TYPE(IsBeeHives, Obj_Behives)
    GAME_IS_TYPE(IsLantern, kObject_Obj_Lantern01)
    GAME_IS_TYPE(IsGremlin, kObject_Enemy_Gremlin)
    GAME_IS_TYPE(IsBearsmall, kObject_Enemy_Bearsmall)
    // The mimic enemy, not the chest objects.
    GAME_IS_TYPE(IsChest, kObject_Enemy_Chest)
    // Named for a kettle but tests the first wood pile; kept as the rules use it.
    GAME_IS_TYPE(IsObst_Ket, Obst_Wood01)
#undef GAME_IS_TYPE

// IsObst_coll_*, IsObst_inv_it*, Iscoll_*, Isinv_it*, Isres_inv_it*, IsObj_uniqobjquest_q*.
#include "game/data/generated/GameConstsItemTests.inc"

    // String-table keys; "" for values outside the tables.
    static std::string_view ObjectTypeToInfoName(ObjectType objType);
    static std::string_view TaskToString(TaskType task);
    static std::string_view TaskToString(int task) {
        return TaskToString(static_cast<TaskType>(task));
    }
    static void GetTrophieStrings(AchievementType type, std::string& title, std::string& body);
    static void GetTrophieStrings(int type, std::string& title, std::string& body) {
        GetTrophieStrings(static_cast<AchievementType>(type), title, body);
    }
    static void GetCollectionItemStrings(ObjectType type, std::string& title, std::string& body);

private:
    static constexpr bool In(ObjectType t, int first, int last) {
        return static_cast<int>(t) >= first && static_cast<int>(t) <= last;
    }
};

}  // namespace game
