// The object registry: making the level's objects from their templates, the lists other managers
// search, and the reachability and healthy-unit tests.
#include "game/rules/ObjectsManager.h"
#include "game/rules/RuleFamilies.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/Cableway.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/rules/DiseaseUnitManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using O = ObjectType;

// The tolerance grows with the larger of the two values: at a magnitude of 1000 it is 0.001. The
// tiny floor keeps it above zero when both values are zero, since the strict comparison would
// otherwise fail for equal numbers.
bool IsNoWay(float length) {
    const float noWay = PathPointToFind::PNT_NO_WAY;
    const float tolerance = std::max(0.000001f * std::max(std::fabs(length), std::fabs(noWay)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(length - noWay) < tolerance;
}

// A record without a spawn point gives a default vector, so the caller cannot tell the two cases
// apart afterwards.
engine::Vector3 ToVector(const std::optional<JsonVector3>& v) {
    return v ? engine::Vector3{v->x, v->y, v->z} : engine::Vector3{};
}

}  // namespace

// The tests run from top to bottom and the first match gives the name, so narrow kinds have to
// stand before broad ones. The result is just a name; Spawn checks whether a template is
// registered under it.
std::string ObjectsManager::GetPrefab(ObjectType objType) const {
    const int t = static_cast<int>(objType);
    using G = GameConsts;
    if (G::IsHall(objType)) return prefab_hall;
    if (G::IsMetalforge(objType)) return "prefab_metalforge";
    if (G::IsAlchemylab(objType)) return "prefab_alchemylab";
    // The number subtracted is the enum value of the family's first type, so type 3 takes the
    // first house template and type 4 the second. The values of a family must stay consecutive,
    // and its list needs a name for each of them.
    if (G::IsHouse(objType)) return prefabs_houses[t - 3];
    if (G::IsWizardHouse(objType)) return prefabs_wizardHouses[t - 6];
    if (G::IsFiremanHouse(objType)) return prefabs_firemanHouses[t - 9];
    if (G::IsHumoristHouse(objType)) return prefabs_humoristHouses[t - 70];
    if (G::IsWorkshopHouse(objType)) return "prefab_workshop";
    if (G::IsHealerHouse(objType)) return "prefab_healerhouse";
    // The producers follow the same scheme from 12, 15, 18 and 21, so type 16 takes the second
    // sawmill template.
    if (G::IsMill(objType)) return prefabs_mills[t - 12];
    if (G::IsSawmill(objType)) return prefabs_sawmills[t - 15];
    if (G::IsQuarry(objType)) return prefabs_quarries[t - 18];
    if (G::IsMine(objType)) return prefabs_mines[t - 21];
    if (G::IsFarm(objType)) return "prefab_farm";
    if (G::IsLantern(objType)) return "prefab_lantern";
    if (G::IsJackLantern(objType)) return "prefab_jackLantern";
    if (G::IsChristmasTree(objType)) return "prefab_christmasTree";
    if (G::IsChristmasBall(objType)) return "prefab_christmasBall";
    if (G::IsObst_Sleepyhead(objType)) {
        return objType == O::Obst_Slepyhead ? "prefab_sleepyhead" : "prefab_sleepyhead2";
    }
    if (G::IsObst_Troll(objType))
        return objType == O::Obst_Troll ? "prefab_troll" : "prefab_troll2";
    if (G::IsObst_Fish(objType)) return objType == O::Obst_Fish ? "prefab_fish" : "prefab_fish2";
    if (objType == O::Obst_Tornado) return "prefab_tornado";
    if (objType == O::Obst_Bats) return "prefab_bats";
    if (objType == O::Obst_Stonewall) return "prefab_stonewall";
    if (objType == O::Obst_Shark) return "prefab_shark";
    if (G::IsObst_Ghost(objType)) return "prefab_ghost";
    if (G::IsObst_Wolf(objType)) return "prefab_wolf";
    if (G::IsObst_Idol(objType)) return "prefab_idol";
    if (G::IsObst_Bear(objType)) return "prefab_bear";
    if (G::IsObst_Stairs(objType)) return "prefab_stairs";
    if (G::IsObst_Raccoon(objType)) return "prefab_raccoon";
    if (G::IsObst_Bearsmall(objType)) return "prefab_bearsmall";
    // Each entry pairs a kind test with its template. The tables are searched in order, so an
    // entry's place matters if two tests can accept the same type.
    struct Named {
        bool (*test)(ObjectType);
        const char* name;
    };
    static constexpr Named kChests[] = {
        {G::IsChestProduct, "prefab_chest_product"},
        {G::IsSimpleChest, "prefab_chest01_simplechest"},
        {G::IsChestPond, "prefab_chest011_pond"},
        {G::IsChestPond13, "prefab_chest013_pond"},
        {G::IsChestClosed, "prefab_chest012_closed"},
        {G::IsChestinChains, "prefab_chest02_chestinchains"},
        {G::IsChestPadlock, "prefab_chest03_chestpadlock"},
        {G::IsBox, "prefab_chest04_box"},
        {G::IsPileFoliage, "prefab_chest05_pilefoliage"},
        {G::IsHidingPlace, "prefab_chest06_hiding_place"},
        {G::IsNest, "prefab_chest07_nest"},
        {G::IsMechanism, "prefab_chest08_mechanism"},
        {G::IsPipe, "prefab_chest09_pipe"},
        {G::IsWoodAutomat, "prefab_chest010_woodautomat"},
    };
    for (const Named& entry : kChests) {
        if (entry.test(objType)) return entry.name;
    }
    // Anything counted as an obstacle or resource stops here. A kind of either sort that has a
    // template of its own must be tested above this line.
    if (G::IsObstacle(objType) || G::IsResource(objType)) return "prefab_obstacle";
    if (objType == O::Obj_BuildingPlace) return "prefab_buildingArea";
    static constexpr Named kOthers[] = {
        {G::IsDeadTree, "prefab_deadTree"},
        {G::IsDeadMTree, "prefab_deadmTree"},
        {G::IsGardenTree, "prefab_gardenTree"},
        {G::IsNimbusTree, "prefab_nimbusTree"},
        {G::IsQuest_tables, "prefab_questTables"},
        {G::IsGapr, "prefab_gapr"},
        {G::IsObst_gapr, "prefab_gapr"},
        {G::IsObst_crystalr, "prefab_crystalr"},
        {G::IsStoneheadge, "prefab_stoneHeadge"},
        {G::IsWaterColumn, "prefab_waterColumn"},
        {G::IsMagicTree, "prefab_magicTree"},
        {G::IsKOMTree, "prefab_komTree"},
        {G::IsObst_Bees, "prefab_bees"},
        {G::IsBeeHives, "prefab_beehives"},
        {G::IsMagicLamp, "prefab_magiclamp"},
        {G::IsObst_Ifrit, "prefab_ifrit"},
        {G::IsBarn, "prefab_barn"},
        {G::IsObst_Geese, "prefab_geese"},
        {G::IsTables, "prefab_tables"},
        {G::IsRock_pass, "prefab_rock_pass"},
        {G::IsObelisk, "prefab_obelisk"},
        {G::IsFlyship, "prefab_flyship"},
    };
    for (const Named& entry : kOthers) {
        if (entry.test(objType)) return entry.name;
    }
    // The quest templates are numbered from the type's distance to the first of its range: q1 + 4
    // gives the name ending in q5. Each range counts from its own first type, so the three need
    // not adjoin in the enum, but the types within one must be consecutive.
    const int q1 = static_cast<int>(O::Obj_uniqobjquest_q1);
    if (t >= q1 && t <= q1 + 9) return "prefab_uniqobjquest_q" + std::to_string(t - q1 + 1);
    const int q11 = static_cast<int>(O::Obj_uniqobjquest_q11);
    if (t >= q11 && t <= q11 + 9) return "prefab_uniqobjquest_q" + std::to_string(t - q11 + 11);
    // This last range holds five types, q21 to q25; a further quest type would need the bound
    // raised.
    const int q21 = static_cast<int>(O::Obj_uniqobjquest_q21);
    if (t >= q21 && t <= q21 + 4) return "prefab_uniqobjquest_q" + std::to_string(t - q21 + 21);
    static constexpr Named kLast[] = {
        {G::IsObj_artefact, "prefab_artefact"},
        {G::IsObj_BridgeBurning01, "prefab_burningbuilng_01"},
        {G::IsObj_BridgeBurning02, "prefab_burningbuilng_02"},
        {G::IsGap, "prefab_gap"},
        {G::IsWall, "prefab_wall"},
        {G::IsDef_tower, "prefab_def_tower"},
        {G::IsKuvshin, "prefab_kuvshin"},
        {G::IsRudnik, "prefab_rudnik"},
        {G::IsHeaven_forge, "prefab_heaven_forge"},
        {G::IsCrystals, "prefab_crystals"},
        {G::IsFishNet, "prefab_fishnet"},
        {G::IsTower, "prefab_tower"},
        {G::IsCastle, "prefab_castle"},
        {G::IsWharf, "prefab_wharf"},
        {G::IsWaterlily, "prefab_waterlily"},
        {G::IsPortal, "prefab_portal"},
        {G::IsCableway, "prefab_cableway"},
        {G::IsAltar, "prefab_altar"},
        {G::IsStatue, "prefab_statue"},
    };
    for (const Named& entry : kLast) {
        if (entry.test(objType)) return entry.name;
    }
    if (objType == O::kObject_Enemy_Gremlin) return "prefab_gremlin";
    if (objType == O::kObject_Enemy_Chest) return "prefab_chest";
    if (objType == O::kObject_Enemy_Bearsmall) return "prefab_bearsmall";
    // A type that no test accepts still gets a name, that of the plain object.
    return prefab_baseObject;
}

// This makes the object and no more: its id, path point, Init and listing are left to the caller,
// who must also expect null.
BaseObject* ObjectsManager::Spawn(ObjectType type, const engine::Vector3& position,
                                  engine::Transform* parent) {
    std::string name = GetPrefab(type);
    // A type whose own template is not registered appears as the plain object, so a level can
    // still load with it.
    if (!engine::Templates::IsRegistered(name)) name = prefab_baseObject;
    // Without a parent the new object hangs under the registry itself.
    engine::GameObject* go = engine::Instantiate(name, position, parent ? parent : transform());
    if (!go) return nullptr;
    auto* obj = go->GetComponent<BaseObject>();
    // An instance without a map object would be of no use to the registry, so it is destroyed at
    // once and not left in the scene.
    if (!obj) {
        engine::Log::Error("The template " + name + " has no map object on it");
        engine::DestroyImmediate(go);
        return nullptr;
    }
    return obj;
}

// The records are changed as they are read, because the type is first brought up to date by
// UpdateObjType and written back. A record whose object cannot be made is skipped and the rest
// still load.
void ObjectsManager::LoadData(std::vector<LDObject>& objects) {
    PathGraph* graph = PathGraph::I();
    const float baseZ = transform()->position().z;
    for (LDObject& record : objects) {
        record.type = GameConsts::UpdateObjType(record.type);
        const auto type = static_cast<ObjectType>(record.type);
        // The depth follows the vertical position by a millionth: at pos_y 500 the object lies
        // 0.0005 beyond the registry's own depth. Objects in different rows thus get slightly
        // different depths.
        BaseObject* obj =
            Spawn(type, {record.pos_x, record.pos_y, record.pos_y * 0.000001f + baseZ});
        if (!obj) continue;
        obj->SetObjectID(record.id);
        obj->additionalInfo_1 = record.additionalInfo_1;
        obj->additionalInfo_2 = record.additionalInfo_2;
        obj->additionalInfo_3 = record.additionalInfo_3;
        obj->spawnPoint = ToVector(record.spawnPoint);
        obj->spawnPoint2 = ToVector(record.spawnPoint2);
        obj->SetObjectPathPoint(graph->GetPathPointById(record.object_pointId));
        // Init comes after the record's fields and the path point, so it can rely on them, and
        // before Register, which asks the object for its type and kind.
        obj->Init(type);
        Register(obj);
    }
    // The count of found items, which GameLogicManager raises at each unlock, starts again with
    // each level.
    findCollectItems = 0;
}

// Each object goes into the general list and then into the lists of its kinds. CreateBuilding does
// not come through here, so a list that must also hold buildings raised during play has to be
// filled there as well.
void ObjectsManager::Register(BaseObject* obj) {
    objectsList.emplace_back(obj);
    const ObjectType type = obj->GetObjectType();
    auto* mapObject = dynamic_cast<BaseMapObject*>(obj);
    if (rules::IsStockHouseType(type)) {
        if (auto* house = dynamic_cast<House*>(obj)) {
            housesList.emplace_back(house);
            house->InitWorkers(nullptr);
        }
    }
    // A producer with a worker of its own gets it here, though it does not join the house list.
    if (ProductionBuilding::HasOwnWorker(type)) {
        if (auto* producer = dynamic_cast<ProductionBuilding*>(obj)) producer->InitWorkers(nullptr);
    }
    if (mapObject && obj->IsWaterColumn()) waterColumnsList.emplace_back(mapObject);
    // The objects are keyed by additionalInfo_2, so hives and bees with the same number can be
    // found from each other. The first object under a number stays: a second hive numbered 2 is
    // not entered, though it remains in the general list.
    auto pair = [&](std::map<int, engine::Ref<BaseMapObject>>& list) {
        if (mapObject) list.try_emplace(obj->additionalInfo_2, mapObject);
    };
    if (obj->IsBeeHives()) pair(beehivesList);
    if (obj->IsObst_Bees()) pair(beesList);
    if (obj->IsMagicLamp()) pair(magiclampList);
    if (obj->IsObst_Ifrit()) pair(ifritList);
    if (obj->IsBarn()) pair(barnList);
    if (obj->IsObst_Geese()) pair(geeseList);
    if (mapObject && rules::IsTradeHall(*obj)) hallsList.emplace_back(mapObject);
    if (mapObject && obj->IsHeaven_forge()) {
        // The forge trades through a hall of its own when its template gives it one.
        Hall* hall = obj->GetComponent<Hall>();
        hallsList.emplace_back(hall ? static_cast<BaseMapObject*>(hall) : mapObject);
    }
}

// Each object is shut down through DeInit before it is destroyed, and the lists are emptied
// afterwards. References whose object is already gone are passed over.
void ObjectsManager::ClearAll() {
    for (const auto& ref : objectsList) {
        BaseObject* obj = ref.Get();
        if (!obj) continue;
        obj->DeInit(false, 0.0f);
        engine::DestroyImmediate(obj->gameObject());
    }
    objectsList.clear();
    housesList.clear();
    waterColumnsList.clear();
    beehivesList.clear();
    beesList.clear();
    magiclampList.clear();
    ifritList.clear();
    barnList.clear();
    geeseList.clear();
    firemans.clear();
    // Stations and gates left unpaired must not pair with an object of the next level.
    Cableway::ClearUnpaired();
    Portal::ClearUnpaired();
    // With the objects gone the product ids can start over; NewProductId will take the next
    // level's own ids into account.
    lastProductId_ = 0;
    // The halls of the last level go too, so nothing finds a destroyed hall through this list.
    hallsList.clear();
}

// The new building takes over the position, id and path point of the old object, which stays in
// the scene and in the list. Until the caller unlists it both carry the same id, and GetObjectById
// finds the old one because it was listed earlier.
BaseMapObject* ObjectsManager::CreateBuilding(BaseObject* insteadOf, ObjectType objType) {
    if (!insteadOf) return nullptr;
    BaseObject* obj = Spawn(objType, insteadOf->transform()->position());
    if (!obj) return nullptr;
    obj->SetObjectID(insteadOf->ObjectID());
    obj->SetObjectPathPoint(insteadOf->ObjectPathPoint());
    obj->Init(objType);
    objectsList.emplace_back(obj);
    // The house is listed so that path searches can use it, but InitWorkers is not called here as
    // it is in Register.
    if (rules::IsAnyHouseType(objType)) {
        if (auto* house = dynamic_cast<House*>(obj)) housesList.emplace_back(house);
    }
    return dynamic_cast<BaseMapObject*>(obj);
}

// The list is walked from the start, so the object listed first wins if two share an id. Entries
// whose object is gone are skipped.
BaseObject* ObjectsManager::GetObjectById(int id) const {
    for (const auto& ref : objectsList) {
        BaseObject* obj = ref.Get();
        if (obj && obj->ObjectID() == id) return obj;
    }
    return nullptr;
}

// The product hangs under its maker and shares its path point, so it is reached the same way. It
// is neither initialised nor listed here; that is left to the caller.
BaseObject* ObjectsManager::SpawnProduct(ObjectType type, const engine::Vector3& at,
                                         BaseObject& maker) {
    BaseObject* pile = Spawn(type, at, maker.transform());
    if (!pile) {
        engine::Log::Error("No product " + std::string(EnumName(type)) + " of " +
                           maker.gameObject()->name() + " could be made");
        return nullptr;
    }
    pile->SetObjectID(NewProductId());
    pile->SetObjectPathPoint(maker.ObjectPathPoint());
    return pile;
}

// The new id lies above both the highest listed id and the last one handed out. With 41 the
// highest in the list the first call gives 42, and a second call gives 43 even if the first
// product has not been listed yet.
int ObjectsManager::NewProductId() {
    int highest = lastProductId_;
    for (const auto& ref : objectsList) {
        if (const BaseObject* obj = ref.Get()) highest = std::max(highest, obj->ObjectID());
    }
    lastProductId_ = highest + 1;
    return lastProductId_;
}

// The result holds one entry for each house that can reach the target, with the path it would
// take. No target gives an empty result, and no list of houses means all registered ones.
ObjectsManager::HousePaths ObjectsManager::GetHousesWithPathesTo(
    BaseObject* target, const std::vector<engine::Ref<House>>* houses, bool ignoreObstacles) {
    HousePaths found;
    if (!target) return found;
    if (!houses) houses = &housesList;
    const PathPointPtr& to = target->ObjectPathPoint();
    for (const auto& ref : *houses) {
        House* house = ref.Get();
        if (!house) continue;
        // A house can always serve itself, as when it is upgraded. It gets a path of a single
        // point with length 1, without a search and before the test for missing path points.
        if (static_cast<BaseObject*>(house) == target) {
            found.emplace_back(PathInfo({to}, 1.0f), ref);
            continue;
        }
        const PathPointPtr& from = house->ObjectPathPoint();
        // An object without a path point is reached by no path.
        if (!from || !to) continue;
        PathInfo path = PathGraph::I()->CalculatePath(from, to, ignoreObstacles);
        // A search without a way still returns a path object, marked by its length, so it has to
        // be filtered out here.
        if (IsNoWay(path.length)) continue;
        found.emplace_back(std::move(path), ref);
    }
    return found;
}

// The houses are searched one unit kind at a time and the results joined in the order of the kinds
// asked for. A kind listed twice would bring its houses in twice, and PathExists would then count
// them double.
ObjectsManager::HousePaths ObjectsManager::GetPathesToPerformAction(
    BaseObject* objToWork, const std::vector<ResourceType>& neededHouseTypes,
    bool ignoreObstacles) {
    HousePaths all;
    for (ResourceType kind : neededHouseTypes) {
        std::vector<engine::Ref<House>> ofKind;
        for (const auto& ref : housesList) {
            if (House* house = ref.Get(); house && house->workerType == kind) ofKind.push_back(ref);
        }
        HousePaths found = GetHousesWithPathesTo(objToWork, &ofKind, ignoreObstacles);
        for (auto& entry : found) all.push_back(std::move(entry));
    }
    return all;
}

// A house contributes as many units as its level: reachable worker houses of levels 2 and 1 make
// three workers. Disease and units already at work are not considered, and obstacles do block the
// way.
bool ObjectsManager::PathExists(BaseObject* objToWork, const ResourcesAmount& workersAmount) {
    ResourcesAmount reachable;
    for (const auto& [path, ref] :
         GetPathesToPerformAction(objToWork, workersAmount.WorkersTypes(), false)) {
        if (House* house = ref.Get()) reachable[house->workerType] += house->level;
    }
    return reachable.IsEnoughWorkers(workersAmount);
}

bool ObjectsManager::EnoughHealthWorkers(BaseObject* /*objToWork*/,
                                         const ResourcesAmount& workersAmount) {
    // The crew is healthy enough exactly when the list of lacking kinds names no worker, so both
    // questions follow one rule.
    return !NeedHealthWorkersList(nullptr, workersAmount).haveWorkers();
}

ResourcesAmount ObjectsManager::NeedHealthWorkersList(BaseObject* /*objToWork*/,
                                                      const ResourcesAmount& workersAmount) {
    ResourcesAmount lacking;
    // The manager is optional: without one in the scene its static count over the houses takes its
    // place.
    const auto* diseases = engine::FindObjectOfType<DiseaseUnitManager>();
    for (ResourceType kind : {ResourceType::Res_Worker, ResourceType::Res_Fireman,
                              ResourceType::Res_Wizard, ResourceType::Res_Humorist}) {
        // Kinds the crew does not need are skipped. One needed unit asks for one healthy one, and
        // any larger need asks for two: a need of 3 passes with two healthy units, while a need of
        // 2 fails with one.
        const int needed = workersAmount[kind];
        if (needed <= 0) continue;
        const int healthy = diseases ? diseases->getCountFreeUnit(kind)
                                     : DiseaseUnitManager::CountHealthyUnits(kind);
        // The rule asks for one spare unit only when two or more are needed.
        const bool enough = needed == 1 ? healthy > 0 : healthy > 1;
        // The entry marks the kind as short and does not measure the gap: a need of 3 with none
        // healthy still gives 1.
        if (!enough) lacking[kind] = 1;
    }
    return lacking;
}

// A tap beside the objects clears the selection through the event, which also makes the tap
// handler remove any highlighted paths.
void ObjectsManager::OnBGColliderClicked() {
    GameLogicManager::I()->ResetSelectedObject();
}

// The houses are shut down but neither destroyed nor taken off the list, so ClearAll will still
// meet them in the general list.
void ObjectsManager::DeInitHouses() {
    for (const auto& ref : housesList) {
        if (House* house = ref.Get()) house->DeInit(false, 0.0f);
    }
}

// This touches the general list alone; a house also needs UnlistHouse, or path searches go on
// finding it. Passing null removes the entries whose reference is empty.
void ObjectsManager::Unlist(const BaseObject* obj) {
    std::erase_if(objectsList, [obj](const engine::Ref<BaseObject>& r) { return r.Get() == obj; });
}

// Both sides are compared as BaseObject pointers, so a caller that knows the house just as a plain
// object can pass it as it is.
void ObjectsManager::UnlistHouse(const BaseObject* house) {
    std::erase_if(housesList, [house](const engine::Ref<House>& r) {
        return static_cast<const BaseObject*>(r.Get()) == house;
    });
}

}  // namespace game
