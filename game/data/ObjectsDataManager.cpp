/*
 * Answers what an action on an object costs, gives and takes in time. LoadConfig() fills three
 * tables keyed by action, so it has to run, normally through Start(), before the lookups find
 * rows. A query composes an action name in BuildName(), ToRaw() turns that text into an enum
 * value, and the value picks the row; a name the enum lacks becomes ACT_NONE instead of failing.
 * Naming can change state: the rock pass, tables, gap and kuvshin names use up stage counters. A
 * few costs and rewards are set in code and take nothing from the tables.
 */
#include "game/data/ObjectsDataManager.h"

#include <memory>
#include <set>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"

namespace game {

namespace {

using OT = ObjectType;
using Raw = Act_Type_Raw;

// Made on first use and shared by all managers; it holds an empty function until
// SetChestProductLookup() is called, which ChestProductionName() tests for.
ObjectsDataManager::ChestProductLookup& ChestLookup() {
    static ObjectsDataManager::ChestProductLookup lookup;
    return lookup;
}

// The last two characters of the type's name: the level of leveled buildings ("02"), or
// whatever the name ends in ("se" for the healer house, "ct" for the product chest).
std::string Suffix(ObjectType obj) {
    const std::string name = ToString(obj);
    return name.size() <= 2 ? name : name.substr(name.size() - 2);
}

std::string WithoutPrefix(std::string_view name, std::string_view prefix) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    return std::string(name);
}

bool IsInventoryResourceObject(ObjectType t) {
    return GameConsts::IsInventoryItem(t) && GameConsts::IsResource(t);
}

bool IsInventoryResourceSlot(ResourceType r) {
    const int v = static_cast<int>(r);
    return v >= kFirstInventorySlot && v < kFirstInventorySlot + kInventoryItems;
}

bool IsCollectionResourceSlot(ResourceType r) {
    return r >= ResourceType::Res_coll_anchor && r <= ResourceType::Res_coll_wizards_hat;
}

// Chests are told by enum value, 170 to 179 with both ends included, plus three named ones.
// Renumbering ObjectType would change what this matches, and with it the act_open_ names. A caller
// that also means Obj_chest_product has to name it itself.
bool IsChestKind(ObjectType t) {
    const int v = static_cast<int>(t);
    return (v >= 170 && v <= 179) || t == OT::Obj_chest011_pond || t == OT::Obj_chest012_closed ||
           t == OT::Obj_chest013_pond;
}

// The word of a resource pickup in "act_gather_" and "act_remove_" names.
std::string ResourceWord(ObjectType t) {
    switch (t) {
        case OT::Res_Food:
            return "food";
        case OT::Res_Wood:
            return "wood";
        case OT::Res_Stone:
            return "stone";
        case OT::Res_Gem:
            return "gem";
        case OT::Res_Key:
            return "key";
        case OT::Res_octopus:
            return "octopus";
        case OT::Res_obelus:
            return "obelus";
        case OT::Res_gapr:
            return "gapr";
        case OT::Res_crystalr:
            return "crystalr";
        default:
            break;
    }
    if (GameConsts::IsCollectionItem(t) || IsInventoryResourceObject(t)) {
        return WithoutPrefix(EnumName(t), "Res_");
    }
    return "";
}

// Composes the name for building, upgrading or enabling an object: houses and producers get a
// word, usually with the level suffix, other objects a fixed name. The flag final is set where
// BuildName() must return the name untouched; it is not reset here, so the caller starts it at
// false. rp, ts and ks are the caller's stage counters and grow by one with each name made from
// them.
std::string BuildOrUpgradeName(ObjectType obj, ActionType act, bool& final, int& rp, int& ts,
                               int& ks) {
    const bool build = act == ActionType::Act_Obj_Build;
    const bool upgrade = act == ActionType::Act_Obj_Upgrade;
    const bool enable = act == ActionType::Acr_Obj_Enable;
    // By action: build, upgrade, enable; nullptr keeps "act_build_".
    auto pick = [&](const char* b, const char* u, const char* e) -> std::string {
        const char* chosen = build ? b : upgrade ? u : e;
        return chosen ? chosen : "act_build_";
    };
    const std::string base = "act_build_";
    const std::string suffix = Suffix(obj);
    // The suffix is that of the type passed in. An upgrade is priced with the type
    // GetUpgradeType() returns, so a worker house type ending in "02" is named
    // "act_build_worker_house02" whether it is built or reached by upgrade.
    if (GameConsts::IsHouse(obj)) return base + "worker_house" + suffix;
    if (GameConsts::IsFiremanHouse(obj)) return base + "fireman_house" + suffix;
    if (GameConsts::IsWizardHouse(obj)) return base + "wizard_house" + suffix;
    if (GameConsts::IsHumoristHouse(obj)) return base + "humorist_house" + suffix;
    if (obj == OT::Obj_HealerHouse) {
        if (enable) {
            final = true;
            return "act_restore_healerhouse";
        }
        return base + "healer_house" + suffix;  // "act_build_healer_housese", as the table names it
    }
    if (GameConsts::IsWorkshopHouse(obj)) return base + "workshop_house" + suffix;
    // Has to stand before the general Obj_AlchemyLab test below: a build is named
    // act_build_alchemy, an upgrade or enable act_build_alchemylab.
    if (obj == OT::Obj_AlchemyLab && build) {
        final = true;
        return "act_build_alchemy";
    }
    if (obj == OT::Obj_MetalForge) {
        final = true;
        return "act_build_metalforge";
    }
    if (obj == OT::Obj_AlchemyLab) {
        final = true;
        return "act_build_alchemylab";
    }
    if (GameConsts::IsMill(obj)) return base + "mill" + suffix;
    if (GameConsts::IsMine(obj)) return base + "mine" + suffix;
    if (GameConsts::IsQuarry(obj)) return base + "quarry" + suffix;
    if (GameConsts::IsSawmill(obj)) return base + "sawmill" + suffix;
    if (GameConsts::IsFarm(obj)) return base + "farm";
    switch (obj) {
        case OT::kObject_Obj_Lantern01:
            return base + "lantern";
        case OT::Obj_DeadTree:
            return "act_restore_tree";
        case OT::Obj_DeadMTree:
            return pick("act_restore_big_tree", "act_restore_mtree", "act_water_seedbed");
        case OT::Obj_MagicTree:
            return pick("act_restore_big_tree", "act_plant_magictree1", "act_water_seedbed");
        case OT::Obj_KOMTree:
            return pick("act_restore_big_komtree", "act_plant_magictree1", "act_water_seedbed");
        case OT::Obj_GardenTree:
            return pick("act_plant_tree", "act_water_seedbed", nullptr);
        case OT::Obj_NimbusTree:
            final = true;
            return pick("act_plantnimbus_tree", "act_plantnimbus_tree2", "act_water_seedbed");
        case OT::Obj_Quest_tables:
            return pick("act_plant_tables", nullptr, nullptr);
        case OT::Obst_gapr:
            return pick("act_plant_gapr", nullptr, nullptr);
        case OT::Obst_crystalr:
            return pick("act_plant_crystalr", nullptr, nullptr);
        case OT::Obj_Stoneheadge:
            return "act_build_megalith";
        case OT::Obj_WaterColumn:
            return "act_restore_well";
        case OT::Obj_Behives:
            return "act_restore_beehive";
        case OT::Obj_MagicLamp:
            return "act_restore_magiclamp";
        case OT::Obj_Barn:
            return pick("act_restore_barn", "act_upgrade_barn", nullptr);
        case OT::Obj_FishNet:
            return "act_restore_fishnet";
        case OT::Obj_Tower:
            return "act_restore_signal_tower";
        case OT::Obj_Wharf:
            return "act_restore_wharf";
        case OT::Obj_Portal:
            return "act_enable_portal";
        case OT::Obj_Altar:
            return "act_restore_altar";
        case OT::Obj_Cableway:
            return "act_restore_cableway";
        case OT::Obj_Statue:
            return "act_restore_statue";
        case OT::Obj_Castle:
            return "act_restore_castle";
        case OT::Obj_JackLantern:
            return pick("act_plant_jack_lantern", "act_water_jack_lantern",
                        "act_enable_jack_lantern");
        case OT::Obj_Christmas_Tree:
            return pick("act_plant_christmas_tree", "act_wizard_christmas_tree",
                        "act_enable_christmas_tree");
        case OT::Obj_Christmas_Ball:
            return pick("act_plant_christmas_ball", "act_water_christmas_ball", nullptr);
        case OT::Obj_Rock_pass: {
            // The counter is read and then raised, so with the stage at 2 this call names
            // act_upgrade_rock_pass_2 and the next one act_upgrade_rock_pass_3. A query that names
            // the object spends a stage whether it asks for cost, reward or time, so adding or
            // dropping a query shifts the rows later ones get.
            const std::string name = "act_upgrade_rock_pass_" + std::to_string(rp++);
            engine::Log::Warning(" ACT_TYPE " + name);
            return name;
        }
        case OT::Obj_Tables:
            return "act_upgrade_tables_" + std::to_string(ts++);
        case OT::Obj_Kuvshin:
            return "act_upgrade_kuvshin_" + std::to_string(ks++);
        // The gap shares the tables' counter.
        case OT::Obj_Gap:
            return "act_upgrade_gap_" + std::to_string(ts++);
        case OT::Obj_Flyship:
        case OT::Obj_Wall:
        case OT::Obj_Def_tower:
        case OT::Obj_Rudnik:
        case OT::Obj_Heaven_forge:
        case OT::Obj_Crystals:
        case OT::Obj_BridgeBurning01:
        case OT::Obj_BridgeBurning02:
        case OT::Obj_artefact:
        case OT::Res_Key:
            return base;
        default:
            break;
    }
    const int v = static_cast<int>(obj);
    // These value ranges include both ends and take the bare name, without the two-character
    // suffix; they depend on the numbering of ObjectType.
    if ((v >= 392 && v <= 401) || (v >= 430 && v <= 439) || (v >= 443 && v <= 447)) return base;
    return base + suffix;
}

// Looks for a fixed name first; only objects without one get the composed form of word and suffix.
// The suffix comes from the object's own name, so Obst_Fern01 gives act_remove_fern01. A type that
// fits no group leaves the word empty, and the result is then just "act_remove_" and the suffix.
std::string RemoveName(ObjectType obj) {
    switch (obj) {
        case OT::Obst_Slepyhead:
        case OT::Obst_Slepyhead2:
            return "act_kill_monster02";
        case OT::Obst_Troll:
        case OT::Obst_Troll2:
            return "act_kill_monster04";
        case OT::Obst_Ghost:
            return "act_kill_monster05";
        case OT::Obst_Wolf:
            return "act_kill_monster06";
        case OT::Obst_Fish:
        case OT::Obst_Fish2:
            return "act_kill_monster07";
        case OT::Obst_Tornado:
            return "act_kill_monster08";
        case OT::Obst_Stonewall:
            return "act_kill_monster09";
        case OT::Obst_Bats:
            return "act_kill_monster10";
        case OT::Obst_Shark:
            return "act_kill_monster11";
        case OT::Obst_octopus:
            return "act_remove_octopus";
        case OT::Obst_obelus:
            return "act_remove_obelus";
        case OT::Obst_gapr:
            return "act_remove_gapr";
        case OT::Obst_crystalr:
            return "act_remove_crystalr";
        case OT::Obst_inv_it62:
        case OT::Obst_inv_it63:
        case OT::Obst_inv_it64:
        case OT::Obst_inv_it65:
        case OT::Obst_inv_it66:
        case OT::Obst_inv_it67:
        case OT::Obst_inv_it9:
        case OT::Obst_inv_it59:
        case OT::Obst_inv_it11:
        case OT::Obst_inv_it13:
            return "act_remove_res_" + WithoutPrefix(EnumName(obj), "Obst_");
        case OT::Obst_inv_it2_metal_ingot:
            return "act_remove_res_inv_it2_metal_ingot";
        case OT::Obst_Stairs01:
        case OT::Obst_Stairs02:
        case OT::Obst_Stairs03:
            return "act_remove_stairs";
        case OT::Obst_Raccoon:
        case OT::Obst_Bearsmall:
            return "act_";  // replaced by the fixed names below
        case OT::Obst_Idol:
            return "act_kill_monster07";
        case OT::Obst_Bear:
            return "act_remove_bear";
        case OT::Obst_Waterlily:
            return "act_plant_waterlily";
        default:
            break;
    }
    std::string word;
    if (GameConsts::IsObst_Bridge(obj)) {
        word = "bridge";
    } else if (GameConsts::IsObst_Stone(obj)) {
        word = "stone";
    } else if (GameConsts::IsObst_Wood(obj)) {
        word = "wood";
    } else if (GameConsts::IsObst_Swamp(obj)) {
        word = "swamp";
    } else if (GameConsts::IsObst_Pit(obj)) {
        word = "pit";
    } else if (obj == OT::Obst_BigPit01) {
        word = "bigpit";
    } else if (obj == OT::Obst_Fern01) {
        word = "fern";
    } else if (GameConsts::IsCollectionItem(obj) || IsInventoryResourceObject(obj)) {
        word = WithoutPrefix(EnumName(obj), "Res_");
    }
    return "act_remove_" + word + Suffix(obj);
}

// Mills, sawmills, quarries and mines are named by what they yield, so a mill whose name ends in
// "02" is looked up as act_production_food02; a farm keeps its own word. Other types give an empty
// word.
std::string ProductionWord(ObjectType obj) {
    if (GameConsts::IsMill(obj)) return "food";
    if (GameConsts::IsSawmill(obj)) return "wood";
    if (GameConsts::IsQuarry(obj)) return "stone";
    if (GameConsts::IsMine(obj)) return "gem";
    if (GameConsts::IsFarm(obj)) return "farm";
    return "";
}

std::string RecipeName(ObjectType type) {
    if (type == OT::Res_inv_it12) return "act_recipe_res_inv_it11";  // item 12 shares 11's recipe
    return "act_recipe_res_" + WithoutPrefix(EnumName(type), "Res_");
}

// An unknown name is not reported here; it becomes ACT_NONE, and the row lookups then normally
// find nothing. A misspelt piece of a composed name therefore shows up as a free or instant
// action.
Raw ToRaw(std::string_view name) {
    return EnumFromName<Raw>(name).value_or(Raw::ACT_NONE);
}

void FillTable(const std::vector<ODActionResources>& rows, std::map<Raw, ResourcesAmount>& table) {
    // emplace does not overwrite, so without this a second load would keep the old rows. The rows
    // must come from CheckedRows(), which sets the type used as the key.
    table.clear();
    for (const ODActionResources& row : rows) {
        table.emplace(static_cast<Raw>(row.type), row.amounts);
    }
}

// Sets every row's type and keeps the rows a table may hold: a known name, first row of a name.
std::vector<ODActionResources> CheckedRows(const std::vector<ODActionResources>& rows,
                                           bool report) {
    std::vector<ODActionResources> kept;
    kept.reserve(rows.size());
    std::set<Raw> seen;
    for (const ODActionResources& row : rows) {
        const auto type = EnumFromName<Raw>(row.name);
        if (!type) {
            if (report)
                engine::Log::Warning("Action table: unknown action " + row.name + "; row skipped");
            continue;
        }
        if (!seen.insert(*type).second) {
            if (report) {
                engine::Log::Warning("Action table: action " + row.name +
                                     " given twice; the first row is kept");
            }
            continue;
        }
        kept.push_back(row);
        // The type is derived from the name, and whatever the incoming row held there is ignored.
        // It is set on the copy, so the caller's config stays unchanged.
        kept.back().type = static_cast<int>(*type);
    }
    return kept;
}

}  // namespace

// Sets the function that tells which resource a given chest object produces. It serves all
// managers, is asked anew for each chest production name and replaces an earlier one; an empty
// function turns it off and leaves the default item.
void ObjectsDataManager::SetChestProductLookup(ChestProductLookup lookup) {
    ChestLookup() = std::move(lookup);
}

void ObjectsDataManager::Start() {
    const auto path = engine::Paths::DataFolder() / std::string(configPath);
    const auto text = engine::Files::ReadAll(path);
    if (!text) {
        engine::Log::Error("Action table not found: " + path.string() +
                           "; every action is free and instant");
        // Loading an empty config, rather than just returning, clears rows from an earlier load,
        // so the tables match what the message says.
        LoadConfig(ConfigData{});
        return;
    }
    LoadConfigText(*text);
}

// Replaces all three tables. Costs and rewards are checked apart, so a reward row is kept even if
// no cost row has its name. Times are taken from the cost rows; a time in a reward row is ignored.
void ObjectsDataManager::LoadConfig(const ConfigData& config) {
    const std::vector<ODActionResources> costs = CheckedRows(config.costs.actions_resources, true);
    // The reward side carries the same names; its problems were reported with the costs.
    const std::vector<ODActionResources> gives = CheckedRows(config.gives.actions_resources, false);
    acts_time_.clear();
    for (const ODActionResources& row : costs)
        acts_time_.emplace(static_cast<Raw>(row.type), row.time);
    FillTable(costs, acts_costs_);
    FillTable(gives, acts_gives_);
}

// Names a chest's production by what the chest holds. An inventory item is accepted for any chest,
// a collection item only for Obj_chest_product; no product, or one of another kind, ends at the
// first inventory item's row. Res_coll_harpy_helmet in the product chest gives
// act_gather_coll_harpy_helmet.
std::string ObjectsDataManager::ChestProductionName(ObjectType obj,
                                                    const BaseObject* objSelf) const {
    std::optional<ResourceType> product;
    if (ChestLookup()) product = ChestLookup()(objSelf);
    if (!product) {
        engine::Log::Warning("No product chest found for " + ToString(obj) +
                             "; its production is looked up as the first inventory item");
        return "act_gather_inv_it1_castiron_ingot";
    }
    if (IsInventoryResourceSlot(*product)) {
        return "act_gather_" + WithoutPrefix(EnumName(*product), "Res_");
    }
    if (obj == OT::Obj_chest_product && IsCollectionResourceSlot(*product)) {
        const std::string name = "act_gather_" + WithoutPrefix(EnumName(*product), "Res_");
        if (*product == ResourceType::Res_coll_harpy_helmet ||
            *product == ResourceType::Res_coll_kraken_tentacle ||
            *product == ResourceType::Res_coll_wizards_hat) {
            engine::Log::Message("act_type= " + name);
        }
        return name;
    }
    return "act_gather_inv_it1_castiron_ingot";
}

// Builds the name in two stages: the action chooses the scheme, then a few objects replace the
// result with a fixed name. The strings have to match Act_Type_Raw names exactly. It is not const
// because the stage counters move, so call it once per query.
std::string ObjectsDataManager::BuildName(ObjectType obj, ActionType act,
                                          const BaseObject* objSelf) {
    bool final = false;
    std::string name;
    switch (act) {
        case ActionType::Act_Obj_Build:
        case ActionType::Act_Obj_Upgrade:
        case ActionType::Acr_Obj_Enable:
            name = BuildOrUpgradeName(obj, act, final, rp_stage_, t_stage_, k_stage_);
            if (act == ActionType::Acr_Obj_Enable && IsChestKind(obj)) {
                // Enabling a chest means opening it, so the name made above is dropped:
                // Obj_chest011_pond gives act_open_chest011_pond.
                name = "act_open_" + WithoutPrefix(EnumName(obj), "Obj_");
            }
            break;
        case ActionType::Act_Res_Take:
            // These trees are taken like a resource but have no resource word, so their names are
            // written out. Obj_DeadMTree and Obj_MagicTree share act_plant_magictree2.
            switch (obj) {
                case OT::Obj_MagicTree:
                    name = "act_plant_magictree2";
                    break;
                case OT::Obj_NimbusTree:
                    name = "act_plant_magictree3";
                    break;
                case OT::Obj_KOMTree:
                    name = "act_plant_komtree2";
                    break;
                case OT::Obj_DeadMTree:
                    name = "act_plant_magictree2";
                    break;
                default:
                    name = "act_gather_" + ResourceWord(obj);
                    break;
            }
            break;
        case ActionType::Act_Obst_Remove:
            name = RemoveName(obj);
            break;
        case ActionType::Act_Res_Product:
            if (obj == OT::Obj_chest_product || IsChestKind(obj)) {
                // The only use of objSelf: chests of one type can hold different products, so the
                // type alone does not name the row.
                name = ChestProductionName(obj, objSelf);
            } else {
                name = "act_production_" + ProductionWord(obj) + Suffix(obj);
            }
            break;
        case ActionType::Act_Obj_SpeedUpProduction:
            name = "act_speedup_production";
            break;
        case ActionType::Act_Obj_HealWorker:
            name = "act_heal_worker";
            break;
        case ActionType::Act_Obj_RepairBuilding:
            name = "act_repair_building";
            break;
        case ActionType::Act_Obj_InventoryRecipe:
            name = IsInventoryResourceObject(obj) ? RecipeName(obj) : "act_";
            break;
        default:
            name = "act_";
            break;
    }
    // A final name skips the fixed names below. No object that sets the flag is listed there, so
    // the flag starts to matter once one is added.
    if (final) return name;
    // These names hold for the object under any action, so its cost, reward and time queries meet
    // in one row name. For Obst_Raccoon and Obst_Bearsmall they replace the stub "act_" from
    // RemoveName().
    switch (obj) {
        case OT::Obst_BigPit01:
            return "act_remove_bigpit01";
        case OT::Obst_Bear:
            return "act_remove_bear";
        case OT::Obst_Bearsmall:
            return "act_remove_bearsmall";
        case OT::Obst_Raccoon:
            return "act_remove_raccoon";
        case OT::Res_inv_it5:
            return "act_gather_inv_it5";
        case OT::Obst_inv_it5:
            return "act_remove_res_inv_it5";
        case OT::Obj_uniqobjquest_q2:
            return "act_upgrade_uniqobjquest_q2_2";
        default:
            break;
    }
    // The product chest's build name ends in "ct"; it is looked up as the fern's removal.
    if (name == "act_build_ct") return "act_remove_fern01";
    return name;
}

Raw ObjectsDataManager::getRawActType(ObjectType obj, ActionType act, const BaseObject* objSelf) {
    return ToRaw(BuildName(obj, act, objSelf));
}

// No row means an empty amount and no message, so a missing cost reads as free.
// RequiredRewardRow() is the variant that warns, for rewards that ought to exist.
ResourcesAmount ObjectsDataManager::CostRow(Raw name) const {
    const auto it = acts_costs_.find(name);
    return it == acts_costs_.end() ? ResourcesAmount() : it->second;
}

ResourcesAmount ObjectsDataManager::RewardRow(Raw name) const {
    const auto it = acts_gives_.find(name);
    return it == acts_gives_.end() ? ResourcesAmount() : it->second;
}

ResourcesAmount ObjectsDataManager::RequiredRewardRow(Raw name, std::string_view asker) const {
    const auto it = acts_gives_.find(name);
    if (it != acts_gives_.end()) return it->second;
    engine::Log::Warning(std::string(asker) + ": the action table has no reward row " +
                         ToString(name) + "; nothing is given");
    return ResourcesAmount();
}

ResourcesAmount ObjectsDataManager::GetBuildingCost(ObjectType type) {
    return NamedCost(type, ActionType::Act_Obj_Build);
}

// Priced as the type GetUpgradeType() gives, not as the object's present type. The second argument
// is not used.
ResourcesAmount ObjectsDataManager::GetUpgradeCost(ObjectType type, int) {
    return NamedCost(GameConsts::GetUpgradeType(type), ActionType::Act_Obj_Upgrade);
}

ResourcesAmount ObjectsDataManager::GetObstRemoveCost(ObjectType type) {
    // Resources, the key and these four trees are picked up, not cleared. The trees are the same
    // four for which BuildName() has a fixed Act_Res_Take name; the two lists have to agree, or a
    // tree is named by the wrong scheme.
    const bool taken = GameConsts::IsResource(type) || type == OT::Res_Key ||
                       type == OT::Obj_MagicTree || type == OT::Obj_NimbusTree ||
                       type == OT::Obj_KOMTree || type == OT::Obj_DeadMTree;
    return NamedCost(type, taken ? ActionType::Act_Res_Take : ActionType::Act_Obst_Remove);
}

ResourcesAmount ObjectsDataManager::GetEnableCost(ObjectType objType) {
    engine::Log::Message("GetEnableCost " + ToString(objType));
    return NamedCost(objType, ActionType::Acr_Obj_Enable);
}

ResourcesAmount ObjectsDataManager::GetSpecialChestCost(ObjectType type, int currentLevel) {
    // On level 20 the padlocked chest costs one inv_it59 and one worker, whatever the table says;
    // on other levels it is priced by its row like the rest.
    if (type == OT::Obj_chest03_chestpadlock && currentLevel == 20) {
        ResourcesAmount cost;
        cost.Setinv_it59(1);
        cost.Setworker(1);
        return cost;
    }
    return NamedCost(type, ActionType::Acr_Obj_Enable);
}

ResourcesAmount ObjectsDataManager::GetSpecialChestCost(ObjectType type) {
    return GetSpecialChestCost(type, Player::I().CurrentLevel());
}

ResourcesAmount ObjectsDataManager::GetInventoryRecipeCost(ObjectType type) {
    return NamedCost(type, ActionType::Act_Obj_InventoryRecipe);
}

ResourcesAmount ObjectsDataManager::GetTreeGrowCost() {
    return NamedCost(OT::Obj_GardenTree, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetTreeGrowCost2() {
    return NamedCost(OT::Obj_Quest_tables, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetTreeGrowCost3() {
    return NamedCost(OT::Obst_gapr, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetTreeGrowCost4() {
    return NamedCost(OT::Obst_crystalr, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetTreeNimbusCost() {
    return NamedCost(OT::Obj_NimbusTree, ActionType::Act_Obj_Upgrade);
}
// BuildName() gives Obj_MagicTree and Obj_KOMTree the same upgrade name, act_plant_magictree1, so
// a change to that name or row touches both.
ResourcesAmount ObjectsDataManager::GetMagicTreeCost() {
    return NamedCost(OT::Obj_MagicTree, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetKOMTreeCost() {
    return NamedCost(OT::Obj_KOMTree, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetDeadMTreeCost() {
    return NamedCost(OT::Obj_DeadMTree, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetBarnCost() {
    return NamedCost(OT::Obj_Barn, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetJackLanternGrowCost() {
    return NamedCost(OT::Obj_JackLantern, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetChristmasTreeGrowCost() {
    return NamedCost(OT::Obj_Christmas_Tree, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetChristmasBallGrowCost() {
    return NamedCost(OT::Obj_Christmas_Ball, ActionType::Act_Obj_Upgrade);
}
ResourcesAmount ObjectsDataManager::GetTreeRestoreCost() {
    return NamedCost(OT::Obj_DeadTree, ActionType::Act_Obj_Build);
}

// Takes the end of the name from the caller: "rock_pass_2" reads act_upgrade_rock_pass_2. It goes
// round BuildName(), so no stage counter moves, and an unknown ending normally gives an empty
// cost.
ResourcesAmount ObjectsDataManager::GetQuestObjUpgradeCostByName(std::string_view actString) {
    return CostRow(ToRaw("act_upgrade_" + std::string(actString)));
}

// This cost and the four after it read a fixed row, with no name to compose and no stage counter
// touched.
ResourcesAmount ObjectsDataManager::GetGremlinKillCost() {
    return CostRow(Raw::act_kill_monster01);
}
ResourcesAmount ObjectsDataManager::GetSignalTowerBurnCost() {
    return CostRow(Raw::act_burn_signal_fire);
}
ResourcesAmount ObjectsDataManager::GetRemoveKrakenCost() {
    return CostRow(Raw::act_kill_kraken);
}
ResourcesAmount ObjectsDataManager::GetSpeedUpProductionCost() {
    return CostRow(Raw::act_speedup_production);
}
ResourcesAmount ObjectsDataManager::GetHealWorkerCost() {
    return CostRow(Raw::act_heal_worker);
}

ResourcesAmount ObjectsDataManager::GetRepairBuildingCost() {
    ResourcesAmount cost = CostRow(Raw::act_repair_building);
    cost.Setworker(1);  // one worker repairs, whatever the row asks
    return cost;
}

// Set in code: one fireman and five food, whatever the loaded table holds.
ResourcesAmount ObjectsDataManager::GetChestProductOpenCost() {
    ResourcesAmount cost;
    cost.Setfireman(1);
    cost.Setfood(5);
    return cost;
}

// Tells what an action pays out, from three sources: units counted from a house's name, the reward
// table, or single items set in code. Actions not handled in the switch give nothing. obj is used
// for production only, where a chest's product depends on the object.
ResourcesAmount ObjectsDataManager::GetReward(ObjectType type, ActionType action,
                                              const BaseObject* obj) {
    ResourcesAmount reward;
    switch (action) {
        case ActionType::Act_Obj_Build:
        case ActionType::Act_Obj_Demolish: {
            // Houses give their units by level, read from the name.
            const std::string name = ToString(type);
            // The digit 3 is looked for before 2, anywhere in the name: a type ending in "03"
            // gives three units, "02" two, and a name with neither, such as Obj_HealerHouse, one.
            const int units = name.find('3') != std::string::npos   ? 3
                              : name.find('2') != std::string::npos ? 2
                                                                    : 1;
            if (GameConsts::IsHouse(type)) {
                reward.Setworker(units);
            } else if (GameConsts::IsFiremanHouse(type)) {
                reward.Setfireman(units);
            } else if (GameConsts::IsWizardHouse(type)) {
                reward.Setwizard(units);
            } else if (GameConsts::IsHumoristHouse(type)) {
                reward.Sethumorist(units);
            } else if (GameConsts::IsHealerHouse(type)) {
                reward.Sethealer(units);
            } else if (type != OT::Obj_AlchemyLab) {
                // Building and demolishing read the same row, under the build name. The alchemy
                // lab is left out and gives nothing.
                reward = RewardRow(getRawActType(type, ActionType::Act_Obj_Build));
            }
            break;
        }
        case ActionType::Act_Res_Take:
        case ActionType::Act_Obst_Remove:
            reward = RewardRow(getRawActType(type, action));
            // For these trees the table's row is thrown away and one fixed item is given instead;
            // Obj_MagicTree is not listed and keeps its row.
            if (type == OT::Obj_DeadMTree || type == OT::Obj_KOMTree) {
                reward = ResourcesAmount();
                reward.Setinv_it6(1);
            } else if (type == OT::Obj_NimbusTree) {
                reward = ResourcesAmount();
                reward.Setinv_it25(1);
            }
            break;
        case ActionType::Act_Obj_Work:
        case ActionType::Act_Res_Product:
            // Act_Obj_Work is turned into Act_Res_Product because BuildName() has no case for it
            // and would give only "act_".
            reward = RewardRow(getRawActType(type, ActionType::Act_Res_Product, obj));
            break;
        default:
            break;
    }
    return reward;
}

// One row serves all offerings: the type chooses which of the four base resources stays, and the
// other three are set to 0. For Res_Gem, food, wood and stone become 0 while gem stays. Amounts of
// other resources in the row are left alone, and a type outside the groups returns the whole row.
ResourcesAmount ObjectsDataManager::GetAltarReward(ObjectType type) {
    ResourcesAmount reward = RequiredRewardRow(Raw::act_production_altar, "GetAltarReward");
    ResourceType keep;
    if (type == OT::Res_Food) {
        keep = ResourceType::Res_Food;
    } else if (type == OT::Res_Wood) {
        keep = ResourceType::Res_Wood;
    } else if (type == OT::Res_Gem) {
        keep = ResourceType::Res_Gem;
    } else if (type == OT::Res_Stone || GameConsts::IsCollectionItem(type) ||
               (type >= OT::Res_inv_it1_castiron_ingot && type <= OT::Res_inv_it4_matches)) {
        keep = ResourceType::Res_Stone;
    } else {
        return reward;
    }
    for (ResourceType base : {ResourceType::Res_Food, ResourceType::Res_Wood,
                              ResourceType::Res_Stone, ResourceType::Res_Gem}) {
        if (base != keep) reward[base] = 0;
    }
    return reward;
}

ResourcesAmount ObjectsDataManager::GetInventoryRecipeReward(ObjectType type) {
    // A type that is no inventory resource asks for ACT_NONE, which normally has no row and so
    // brings the warning and an empty reward.
    const Raw name = IsInventoryResourceObject(type) ? ToRaw(RecipeName(type)) : Raw::ACT_NONE;
    return RequiredRewardRow(name, "GetInventoryRecipeReward");
}

int ObjectsDataManager::GetActionTime(ObjectType type, ActionType action) {
    // Upgrading these types is timed by the type GetUpgradeType() gives, as in GetUpgradeCost(),
    // so that time and cost are asked for the same type. Types outside the list keep their own.
    if (action == ActionType::Act_Obj_Upgrade &&
        (GameConsts::IsProductionBuilding(type) || GameConsts::IsHouse(type) ||
         GameConsts::IsFiremanHouse(type) || GameConsts::IsWizardHouse(type) ||
         GameConsts::IsHumoristHouse(type) || GameConsts::IsWorkshopHouse(type) ||
         GameConsts::IsHealerHouse(type) || type == OT::Obj_MagicTree ||
         type == OT::Obj_NimbusTree || type == OT::Obj_KOMTree)) {
        type = GameConsts::GetUpgradeType(type);
    }
    // A missing row means 0, an instant action, without a message. Naming the action may also
    // advance a stage counter, as in other queries.
    const auto it = acts_time_.find(getRawActType(type, action));
    return it == acts_time_.end() ? 0 : it->second;
}

// Asks by type alone, with no particular chest given, and unlike GetActionTime() reports a missing
// row.
int ObjectsDataManager::GetProductionTime(ObjectType type) {
    const Raw name = getRawActType(type, ActionType::Act_Res_Product);
    const auto it = acts_time_.find(name);
    if (it != acts_time_.end()) return it->second;
    engine::Log::Warning("GetProductionTime: the action table has no row " + ToString(name) +
                         " for " + ToString(type) + "; production takes no time");
    return 0;
}

}  // namespace game
