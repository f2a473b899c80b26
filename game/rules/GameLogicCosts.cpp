// What each action costs on each kind of object and what finishing it yields.
#include <vector>

#include "game/data/ObjectsDataManager.h"
#include "game/data/Player.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/RuleFamilies.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using A = ActionType;
using O = ObjectType;
using R = ResourceType;

// Slots that are not listed keep the value a new ResourcesAmount gives them, and a slot listed
// twice keeps the last value.
ResourcesAmount Amount(std::initializer_list<std::pair<R, int>> slots) {
    ResourcesAmount amount;
    for (const auto& [slot, value] : slots) amount[slot] = value;
    return amount;
}

// Objects built by their own table row rather than by a building place's.
bool BuildsByOwnType(const BaseObject& o) {
    return o.IsNimbusTree() || o.IsDeadMTree() || o.IsMagicTree() || o.IsKOMTree() ||
           o.IsGardenTree() || o.IsQuest_tables() || o.IsMetalforge() || o.IsAlchemylab() ||
           o.IsObst_gapr() || o.IsObst_crystalr() || o.IsStoneheadge() || o.IsWaterColumn() ||
           o.IsBeeHives() || o.IsMagicLamp() || o.IsBarn() || o.IsFishNet() || o.IsWharf() ||
           o.IsPortal() || o.IsAltar() || o.IsStatue() || o.IsLantern() || o.IsCableway() ||
           o.IsCastle() || o.IsJackLantern() || o.IsChristmasTree() || o.IsChristmasBall();
}

// The ranges compare the enum's numeric values, both ends included: 95 matches and 96 does not.
// Renumbering ObjectType would silently move types in or out of this group.
bool IsQuestUpgradeType(ObjectType type) {
    const int t = static_cast<int>(type);
    return (t >= 87 && t <= 95) || t == 106 || t == 169 || (t >= 392 && t <= 401) ||
           (t >= 430 && t <= 447);
}

// The three variants of some objects, chosen by a thousands band of a level parameter.
int Band(int value) {
    // For example, -5 gives 0, 1500 gives 1 and 2500 gives 2, while -1000 and 3000 lie outside and
    // give -1, for which the callers here have no variant.
    if (value >= -999 && value <= 999) return 0;
    if (value >= 1000 && value <= 1999) return 1;
    if (value >= 2000 && value <= 2999) return 2;
    return -1;
}

// The first matching test decides, so the kinds with a price of their own are asked before the
// general table row by type and level.
ResourcesAmount UpgradeCost(BaseObject& obj, ObjectsDataManager& table) {
    if (obj.IsGardenTree()) return table.GetTreeGrowCost();
    if (obj.IsDeadMTree()) return table.GetDeadMTreeCost();
    if (obj.IsQuest_tables()) return table.GetTreeGrowCost2();
    if (obj.IsBarn()) return table.GetBarnCost();
    if (obj.IsObst_gapr()) return table.GetTreeGrowCost3();
    if (obj.IsObst_crystalr()) return table.GetTreeGrowCost4();
    if (obj.IsMagicTree()) return table.GetMagicTreeCost();
    if (obj.IsNimbusTree()) return table.GetTreeNimbusCost();
    if (obj.IsKOMTree()) return table.GetKOMTreeCost();
    if (obj.IsJackLantern()) return table.GetJackLanternGrowCost();
    if (obj.IsChristmasTree()) return table.GetChristmasTreeGrowCost();
    if (obj.IsChristmasBall()) return table.GetChristmasBallGrowCost();
    if (IsQuestUpgradeType(obj.GetObjectType())) {
        auto* quest = dynamic_cast<QuestObject*>(&obj);
        // A type in the quest ranges whose object is not a QuestObject costs nothing; it does not
        // fall through to the table.
        return quest ? table.GetQuestObjUpgradeCost(*quest) : ResourcesAmount();
    }
    auto* building = dynamic_cast<BaseBuilding*>(&obj);
    // An object that is not a BaseBuilding has no level and is priced as level 1.
    return table.GetUpgradeCost(obj.GetObjectType(), building ? building->level : 1);
}

ResourcesAmount RemoveCost(BaseObject& obj, ObjectsDataManager& table) {
    if (obj.IsWaterlily() && obj.additionalInfo_1 == 1) return table.GetRemoveKrakenCost();
    if (obj.GetObjectType() == O::Obst_Bear) {
        ResourcesAmount cost;
        // A bear with parameter 0 or 2500 asks for a worker and it55, one with 1200 for a worker
        // and it47. Outside the bands the cost stays empty.
        switch (Band(obj.additionalInfo_1)) {
            case 0:
            case 2:
                cost = Amount({{R::Res_Worker, 1}, {R::Res_inv_it55, 1}});
                break;
            case 1:
                cost = Amount({{R::Res_Worker, 1}, {R::Res_inv_it47, 1}});
                break;
            default:
                break;
        }
        // On this level every bear also wants the second item.
        if (Player::I().CurrentLevel() == 19) {
            // These are assignments, not additions: a band 1 bear still wants one it47, a band 0
            // bear now wants both items, and a bear outside the bands wants a worker and it47
            // instead of nothing.
            cost[R::Res_Worker] = 1;
            cost[R::Res_inv_it47] = 1;
        }
        return cost;
    }
    return table.GetObstRemoveCost(obj.GetObjectType());
}

ResourcesAmount EnableCost(BaseObject& obj, ObjectsDataManager& table) {
    const ObjectType type = obj.GetObjectType();
    if (obj.IsHealerHouse() || obj.IsDeadMTree() || obj.IsJackLantern() || obj.IsChristmasTree() ||
        obj.IsMagicTree() || obj.IsNimbusTree() || obj.IsKOMTree()) {
        return table.GetEnableCost(type);
    }
    if (obj.IsChestProduct()) return table.GetChestProductOpenCost();
    if (obj.IsPipe() || obj.IsWoodAutomat() || obj.IsNest() || obj.IsPileFoliage() || obj.IsBox() ||
        obj.IsChestPadlock() || obj.IsChestinChains() || obj.IsChestClosed() || obj.IsChestPond() ||
        obj.IsSimpleChest()) {
        return table.GetSpecialChestCost(type);
    }
    // Enabling reads the second parameter, whereas removing a bear reads the first, so one object
    // can carry a separate variant for each.
    const int band = Band(obj.additionalInfo_2);
    if (obj.IsChestPond13()) {
        if (band == 0 || band == 2) return Amount({{R::Res_Worker, 1}, {R::Res_inv_it21, 1}});
        if (band == 1) return Amount({{R::Res_Worker, 1}, {R::Res_inv_it70, 1}});
        return ResourcesAmount();
    }
    if (obj.IsHidingPlace()) {
        if (band == 0 || band == 2) return Amount({{R::Res_Worker, 1}, {R::Res_inv_it18, 1}});
        // Band 1 has no price here and ends up free, like values outside the bands.
        return ResourcesAmount();
    }
    // Band 0 wants both kinds of item, band 1 only the four it34 and band 2 only the it32. A value
    // of 1000 therefore asks for a worker and four it34.
    if (obj.IsMechanism()) {
        if (band == 0) {
            return Amount({{R::Res_Worker, 1}, {R::Res_inv_it34, 4}, {R::Res_inv_it32, 1}});
        }
        if (band == 1) return Amount({{R::Res_Worker, 1}, {R::Res_inv_it34, 4}});
        if (band == 2) return Amount({{R::Res_Worker, 1}, {R::Res_inv_it32, 1}});
        return ResourcesAmount();
    }
    // Objects that match no test cost nothing, not even a worker.
    return ResourcesAmount();
}

}  // namespace

// A null object means the selected one, and with nothing selected the cost is empty. The checks
// before the switch take precedence over it: taking from a trade hall would otherwise be priced by
// RemoveCost.
ResourcesAmount GameLogicManager::GetResourcesAmountForAction(ActionType action, BaseObject* obj) {
    if (!obj) obj = SelectedObject();
    if (!obj) return ResourcesAmount();
    ObjectsDataManager& table = *ObjectsDataManager::I();
    const ObjectType type = obj->GetObjectType();
    if (action == A::Act_Res_Take && rules::IsTradeHall(*obj)) {
        auto* hall = dynamic_cast<Hall*>(obj);
        // The price is built in a separate amount, so setting the worker leaves the hall's
        // res_from as it was. If the cast fails, the cost is the one worker alone.
        ResourcesAmount cost = hall ? ResourcesAmount(hall->res_from) : ResourcesAmount();
        cost.Setworker(1);
        return cost;
    }
    if (action == A::Act_Obj_SpeedUpProduction && obj->IsProductionBuilding()) {
        return table.GetSpeedUpProductionCost();
    }
    if (action == A::Act_Obj_HealWorker && (obj->IsHouse() || obj->IsWizardHouse() ||
                                            obj->IsFiremanHouse() || obj->IsHumoristHouse())) {
        auto* house = dynamic_cast<House*>(obj);
        // A house with nobody ill falls through to the switch, which has no case for healing and
        // returns an empty cost.
        if (house && house->workerDiseased()) return table.GetHealWorkerCost();
    }
    if (action == A::Act_Obj_RepairBuilding && obj->IsProductionBuilding()) {
        return table.GetRepairBuildingCost();
    }
    switch (action) {
        case A::Act_Obj_Build:
            if (obj->IsDeadTree()) return table.GetTreeRestoreCost();
            if (obj->IsTower()) return table.GetSignalTowerBurnCost();
            // This is asked before the cast, so an object of these kinds is priced by its own type
            // even if it is also a BuildingArea.
            if (BuildsByOwnType(*obj)) return table.GetBuildingCost(type);
            if (auto* place = dynamic_cast<BuildingArea*>(obj)) {
                // A building place costs what the building planned on it costs, not what its own
                // type would.
                return table.GetBuildingCost(place->objToBuild);
            }
            return table.GetBuildingCost(type);
        case A::Act_Obj_Upgrade:
            return UpgradeCost(*obj, table);
        case A::Act_Res_Take:
        case A::Act_Obst_Remove:
            return RemoveCost(*obj, table);
        case A::Acr_Obj_Enable:
            return EnableCost(*obj, table);
        case A::Act_Obj_Demolish:
            if (obj->IsGremlin()) return table.GetGremlinKillCost();
            return ResourcesAmount();
        case A::Act_Obj_Work:
            return Amount({{R::Res_Worker, 1}});
        default:
            return ResourcesAmount();
    }
}

ResourcesAmount GameLogicManager::GetWorkersAmountForAction(BaseObject* objToWork,
                                                            ActionType action) {
    // Null is passed on, so it means the selected object here too. A band 0 mechanism, with one
    // worker and five items in its enabling cost, comes out as one worker.
    ResourcesAmount workers = GetResourcesAmountForAction(action, objToWork);
    workers.ResetAllButWorkers();
    return workers;
}

ResourcesAmount GameLogicManager::GetReward(ActionType action, BaseObject* obj) {
    // Null gives an empty reward here; unlike the cost, the reward does not fall back to the
    // selected object.
    if (!obj) return ResourcesAmount();
    ObjectsDataManager& table = *ObjectsDataManager::I();
    const ObjectType type = obj->GetObjectType();
    if (action == A::Act_Res_Take && rules::IsTradeHall(*obj)) {
        auto* hall = dynamic_cast<Hall*>(obj);
        return hall ? ResourcesAmount(hall->res_to) : ResourcesAmount();
    }
    // This return and the next make the same lookup as the general one further down. What sets
    // them apart is that they come before the test that leaves gremlins without a reward.
    if (action == A::Act_Obst_Remove && obj->IsObstacle())
        return table.GetReward(type, action, obj);
    if (action == A::Act_Obj_Work && (obj->IsProductionBuilding() || obj->IsFarm())) {
        return table.GetReward(type, action, obj);
    }
    if (action == A::Act_Obj_Build) {
        if (obj->IsGremlin()) return ResourcesAmount();
        if (obj->IsBuildingPlace()) {
            // A place is rewarded for the building planned on it. If the cast fails, the lookup
            // below uses the object's own type.
            if (auto* place = dynamic_cast<BuildingArea*>(obj)) {
                return table.GetReward(place->objToBuild, action, obj);
            }
        }
        return table.GetReward(type, action, obj);
    }
    if (obj->IsGremlin()) return ResourcesAmount();
    // Only upgrades get past this line, and their rewards are fixed below by object and state
    // instead of being read from the table.
    if (action != A::Act_Obj_Upgrade) return table.GetReward(type, action, obj);

    auto* quest = dynamic_cast<QuestObject*>(obj);
    // An object that is not a QuestObject counts as state 0. A wall then still gives its item,
    // since only states 1 and 3 withhold it, while q10 gives nothing, as it needs 3 or 5.
    const int state = quest ? static_cast<int>(quest->state) : 0;
    if (obj->IsObelisk() && quest && quest->IsNeedWoodResource()) {
        return Amount({{R::Res_Wood, 15}});
    }
    if (obj->IsWall() && state != 1 && state != 3) return Amount({{R::Res_inv_it13, 1}});
    if (type == O::Obj_uniqobjquest_q5) return Amount({{R::Res_inv_it47, 1}});
    if (type == O::Obj_uniqobjquest_q8) {
        // The item depends on the level being played: it36 on level 24 and it68 on the others.
        return Amount({{Player::I().CurrentLevel() == 24 ? R::Res_inv_it36 : R::Res_inv_it68, 1}});
    }
    if (type == O::Obj_uniqobjquest_q10 && (state == 3 || state == 5)) {
        return Amount({{R::Res_inv_it42, 1}});
    }
    if (type == O::Obj_uniqobjquest_q13) return Amount({{R::Res_inv_it49, 1}});
    if (type == O::Obj_uniqobjquest_q15) return Amount({{R::Res_inv_it53, 1}});
    return ResourcesAmount();
}

ResourcesAmount GameLogicManager::GetRecipeCost(ObjectType objectType) {
    return ObjectsDataManager::I()->GetInventoryRecipeCost(objectType);
}

ResourcesAmount GameLogicManager::GetRecipeReward(ObjectType objectType) {
    return ObjectsDataManager::I()->GetInventoryRecipeReward(objectType);
}

ResourcesAmount GameLogicManager::GetRewardUniqResources(
    const std::vector<ResourcesAmount>& UniqResourcesReward) {
    // An empty list returns the amount as it was created.
    ResourcesAmount sum;
    for (const ResourcesAmount& amount : UniqResourcesReward) sum.AddResources(amount);
    return sum;
}

void GameLogicManager::GetRewardUniqResources2(
    const std::vector<ResourcesAmount>& UniqResourcesReward) {
    // The typed null selects the overload that takes a component rather than the one that takes a
    // position; a bare nullptr would not name the type.
    Player::I().AddResources(GetRewardUniqResources(UniqResourcesReward),
                             static_cast<const engine::Component*>(nullptr));
}

void GameLogicManager::GeTTRewardUniqResources(
    const std::vector<ResourcesAmount>& UniqResourcesReward, bool isNotSingleInvRes) {
    if (UniqResourcesReward.empty()) return;
    const engine::Vector3 here = transform()->position();
    // With the flag set, only the first amount is added and the rest of the list is ignored: of
    // three amounts, one reaches the player. With it clear, each amount is added in a call of its
    // own, at this object's position.
    if (isNotSingleInvRes) {
        Player::I().AddResources(UniqResourcesReward.front(), here);
        return;
    }
    for (const ResourcesAmount& amount : UniqResourcesReward)
        Player::I().AddResources(amount, here);
}

}  // namespace game
