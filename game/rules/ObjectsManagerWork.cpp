// The results of finished work: what a job changes on the map, and the created and destroyed
// events the task counter and the trophies follow. Rewards are not credited here; each unit
// brings its own home.
#include <algorithm>

#include "engine/Log.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/BuildingPlace.h"
#include "game/objects/Cableway.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Landmarks.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/objects/WaterColumn.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/RuleFamilies.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using A = ActionType;

}  // namespace

// The tests form one chain, so a call raises at most one of the three totals. Both building and
// upgrading call this, so a type accepted by IsHouse adds 1 when built and 1 more for each upgrade
// to a type that IsHouse also accepts: a house built and then upgraded twice adds 3.
void ObjectsManager::CountBuiltHouse(ObjectType type, bool saveOthers) {
    Player& player = Player::I();
    if (GameConsts::IsHouse(type)) {
        player.SetWorkerFullCount(player.WorkerFullCount() + 1);
        player.Save();
    } else if (GameConsts::IsHumoristHouse(type)) {
        player.SetHumoristFullCount(player.HumoristFullCount() + 1);
        player.Save();
    } else if (GameConsts::IsWizardHouse(type)) {
        player.SetWizardFullCount(player.WizardFullCount() + 1);
        player.Save();
    } else if (saveOthers &&
               (GameConsts::IsWorkshopHouse(type) || GameConsts::IsHealerHouse(type))) {
        // Workshop and healer houses have no total here. They only trigger a save, and only when
        // built, because UpgradeBuilding passes saveOthers as false.
        player.Save();
    }
}

// Swaps a finished building site for the object it was meant to become. A place that is not a
// BuildingArea asks CreateBuilding for Obj_None.
void ObjectsManager::BuildInPlace(BaseMapObject* place) {
    auto* area = dynamic_cast<BuildingArea*>(place);
    const ObjectType objToBuild = area ? area->objToBuild : ObjectType::Obj_None;
    // The new building takes over the id of the place, so the place leaves objectsList before
    // CreateBuilding runs. The place must stay readable until the end of the method: its id,
    // spawnPoint and info fields are read after DeInit.
    place->DeInit(true, 0.0f);
    Unlist(place);
    BaseMapObject* building = CreateBuilding(place, objToBuild);
    if (!building) {
        engine::Log::Error("Nothing could be built in place of object " +
                           std::to_string(place->ObjectID()));
        return;
    }
    // CreateBuilding carries over the id and path point; these three fields have to be copied by
    // hand.
    building->spawnPoint = place->spawnPoint;
    building->additionalInfo_2 = place->additionalInfo_2;
    building->additionalInfo_3 = place->additionalInfo_3;
    if (rules::IsAnyHouse(*building)) {
        if (auto* house = dynamic_cast<House*>(building)) house->InitWorkers(nullptr);
        CountBuiltHouse(objToBuild, true);
    }
    // Announces the new building, not the place. HandleWorkFinished leaves its switch right after
    // this method, so the event is raised once.
    GameLogicManager::I()->AfterObjectCreated(building);
}

// An upgrade replaces the object with a new one of the next kind instead of changing it, so
// whatever must survive is handed over here while the old object can still be read.
void ObjectsManager::UpgradeBuilding(BaseMapObject* obj) {
    const ObjectType next = GameConsts::GetUpgradeType(obj->GetObjectType());
    obj->DeInit(true, 0.0f);
    Unlist(obj);
    BaseMapObject* building = CreateBuilding(obj, next);
    if (!building) {
        engine::Log::Error("No building to upgrade object " + std::to_string(obj->ObjectID()) +
                           " to");
        return;
    }
    if (rules::IsAnyHouse(*obj)) {
        auto* oldHouse = dynamic_cast<House*>(obj);
        // Unlike a fresh build, which passes null, the new house is given the old one to set up
        // its workers from.
        if (auto* house = dynamic_cast<House*>(building)) house->InitWorkers(oldHouse);
        // Houses are held in housesList as well as objectsList. Without this second removal, path
        // searches that default to housesList would go on considering the replaced house.
        UnlistHouse(obj);
        CountBuiltHouse(next, false);
    } else if (obj->IsProductionBuilding()) {
        building->spawnPoint = obj->spawnPoint;
        auto* oldBuilding = dynamic_cast<ProductionBuilding*>(obj);
        if (auto* producer = dynamic_cast<ProductionBuilding*>(building)) {
            // InitWorkers makes the own worker of a level-3 building only.
            if (ProductionBuilding::HasOwnWorker(next)) producer->InitWorkers(nullptr);
            // A pile still waiting at the old building moves to the new one. Both the pointer and
            // the parent change: the pile is a child of its maker, and the old maker is being
            // removed.
            if (oldBuilding && oldBuilding->product) {
                producer->product = oldBuilding->product;
                producer->product->transform()->SetParent(producer->transform(), true);
            }
        }
    }
    GameLogicManager::I()->AfterObjectCreated(building);
}

template <class G>
void ObjectsManager::SendOffGuardian(std::map<int, engine::Ref<BaseMapObject>>& list, int pair,
                                     void (G::*hide)()) {
    // A number with no guardian, or an entry of another class, is ignored, so a landmark can be
    // restored without a pair.
    const auto it = list.find(pair);
    if (it == list.end()) return;
    auto* guardian = dynamic_cast<G*>(it->second.Get());
    if (!guardian) return;
    (guardian->*hide)();
    // The guardian stays in objectsList when DeInit returns false.
    if (guardian->DeInit(true, 0.5f)) Unlist(guardian);
}

// True means the object was recognised, not that its state changed; the caller then skips the
// remaining build branches but still raises AfterObjectCreated. Most branches need both the class
// and the kind to match, so an object of the right class but another kind falls through to the
// later tests.
bool ObjectsManager::GrowByBuild(BaseMapObject* obj) {
    if (auto* dead = dynamic_cast<DeadTree*>(obj); dead && obj->IsDeadTree()) {
        dead->Restore();
        return true;
    }
    if (auto* garden = dynamic_cast<GardenTree*>(obj); garden && obj->IsGardenTree()) {
        garden->SetState(GardenTree::State::sprout);
        return true;
    }
    if (auto* tables = dynamic_cast<QuestTables*>(obj);
        tables && (obj->IsQuest_tables() || obj->IsObst_gapr() || obj->IsObst_crystalr())) {
        tables->SetState(QuestTables::State::sprout);
        return true;
    }
    if (auto* tree = dynamic_cast<MagicTree*>(obj)) {
        tree->SetNextState();
        return true;
    }
    if (auto* seasonal = dynamic_cast<SeasonalObject*>(obj)) {
        using S = SeasonalObject::State;
        // Build jobs cover two separate steps, with an upgrade between them: bed to sprout here,
        // sprout to tree in GrowByUpgrade, then tree to enable here. A Christmas ball stops at
        // tree, and any other state is left as it is.
        if (seasonal->state == S::bed) {
            seasonal->SetState(S::sprout);
        } else if (seasonal->state == S::tree && !obj->IsChristmasBall()) {
            seasonal->SetState(S::enable);
        }
        return true;
    }
    return false;
}

bool ObjectsManager::GrowByUpgrade(BaseMapObject* obj) {
    if (auto* garden = dynamic_cast<GardenTree*>(obj); garden && obj->IsGardenTree()) {
        garden->SetState(GardenTree::State::tree);
        Player& player = Player::I();
        // Garden trees are counted when they become full trees, not when the build job makes them
        // sprouts.
        player.SetgardentreeFullCount(player.gardentreeFullCount() + 1);
        engine::Log::Message("gardentreeFullCount " + std::to_string(player.gardentreeFullCount()));
        player.Save();
        return true;
    }
    if (auto* tables = dynamic_cast<QuestTables*>(obj);
        tables && (obj->IsQuest_tables() || obj->IsObst_gapr() || obj->IsObst_crystalr())) {
        tables->SetState(QuestTables::State::tree);
        return true;
    }
    if (auto* seasonal = dynamic_cast<SeasonalObject*>(obj)) {
        seasonal->SetState(SeasonalObject::State::tree);
        return true;
    }
    if (auto* tree = dynamic_cast<MagicTree*>(obj)) {
        tree->SetNextState();
        return true;
    }
    return false;
}

bool ObjectsManager::RestoreLandmark(BaseMapObject* obj) {
    // Building takes the barn only to mid. The upgrade job takes it to full, and only then do its
    // geese leave.
    if (auto* barn = dynamic_cast<Barn*>(obj); barn && obj->IsBarn()) {
        barn->SetState(Barn::State::mid);
        return true;
    }
    if (auto* lantern = dynamic_cast<Lantern*>(obj); lantern && obj->IsLantern()) {
        lantern->Restore();
        return true;
    }
    auto* landmark = dynamic_cast<Landmark*>(obj);
    if (!landmark) return false;
    if (obj->IsBeeHives()) {
        landmark->Restore();
        // The hive and its bees share additionalInfo_2: restoring a hive numbered 3 sends off the
        // bees stored under key 3.
        SendOffGuardian<Bees>(beesList, obj->additionalInfo_2, &Bees::HideBees);
    } else if (obj->IsMagicLamp()) {
        landmark->Restore();
        engine::Log::Message("MAGIC_LAMP " + std::to_string(obj->additionalInfo_2));
        SendOffGuardian<Ifrit>(ifritList, obj->additionalInfo_2, &Ifrit::HideIfrit);
    } else if (obj->IsStoneheadge() || obj->IsFishNet() || obj->IsTower() || obj->IsWharf() ||
               obj->IsStatue() || obj->IsCastle()) {
        landmark->Restore();
    } else {
        // A Landmark of any other kind is left unrestored and reported as not handled, so the
        // caller goes on to its other branches.
        return false;
    }
    return true;
}

void ObjectsManager::HandleWorkFinished(BaseMapObject* obj, ActionType action) {
    if (!obj) return;
    GameLogicManager* logic = GameLogicManager::I();
    Player& player = Player::I();
    if (action == A::Act_Res_Take && rules::IsTradeHall(*obj)) {
        ResourcesAmount paid = logic->GetResourcesAmountForAction(action, obj);
        // Workers are dropped from the price so that only goods take part. With a price of 20, the
        // player's amount falls by 20 and rises by 20 again, a net change of zero.
        paid.ResetWorkers();
        // Paid when the job was queued: this only shows the amount falling and puts it back, so
        // the moment below zero is no shortfall.
        player.DecreaseResources(paid, obj, false);
        player.AddResources(paid, static_cast<const engine::Component*>(nullptr));
    }
    if ((action == A::Act_Res_Take || action == A::Act_Obst_Remove) && !rules::IsTradeHall(*obj) &&
        !obj->IsObj_uniqobjquest_q2()) {
        // Raised before DeInit and Unlist, while the object is still whole and listed.
        logic->BeforeObjectDestroyed(obj);
        // A fern is announced as destroyed but stays on the map, since the test stops before
        // DeInit is called. Other objects leave the list only when DeInit returns true.
        if (!obj->IsFern() && obj->DeInit(true, 0.1f)) Unlist(obj);
        auto* tree = dynamic_cast<MagicTree*>(obj);
        if (tree && (obj->IsMagicTree() || obj->IsKOMTree() || obj->IsDeadMTree()) &&
            tree->state == MagicTree::State::stage4) {
            tree->SetNextState();
        }
    }
    switch (action) {
        case A::Act_Obj_Build: {
            auto* hall = dynamic_cast<Hall*>(obj);
            // RestoreLandmark is tried only when GrowByBuild did not recognise the object.
            if (GrowByBuild(obj) || RestoreLandmark(obj)) {
                // advanced, or restored with its guardian sent off
            } else if (auto* altar = dynamic_cast<Altar*>(obj); altar && obj->IsAltar()) {
                altar->Restore();
            } else if (auto* well = dynamic_cast<WaterColumn*>(obj)) {
                well->Restore();
            } else if (auto* station = dynamic_cast<Cableway*>(obj)) {
                station->Restore();
            } else if (auto* portal = dynamic_cast<Portal*>(obj)) {
                portal->Activate();
            } else if (obj->IsAlchemylab() && hall && !hall->isRestored) {
                hall->Restore();
            } else if (obj->IsBuildingPlace()) {
                BuildInPlace(obj);
                // Skips the event below, because BuildInPlace has already raised it for the new
                // building.
                break;
            }
            // The lab restored just now raises nothing.
            if (!(obj->IsAlchemylab() && hall && hall->isRestoredNOW))
                logic->AfterObjectCreated(obj);
            break;
        }
        case A::Act_Obj_Upgrade:
            if (auto* farm = dynamic_cast<Farm*>(obj); farm && obj->IsFarm()) {
                farm->Restore();
                logic->AfterObjectCreated(obj);
            } else if (auto* barn = dynamic_cast<Barn*>(obj); barn && obj->IsBarn()) {
                barn->SetState(Barn::State::full);
                SendOffGuardian<Geese>(geeseList, obj->additionalInfo_2, &Geese::Hide);
                logic->AfterObjectCreated(obj);
            } else if (GrowByUpgrade(obj)) {
                logic->AfterObjectCreated(obj);
            } else if (auto* quest = dynamic_cast<QuestObject*>(obj);
                       quest && rules::IsQuestObjectType(obj->GetObjectType())) {
                quest->SetNextState();
                logic->AfterObjectCreated(obj);
            } else if (rules::IsAnyHouse(*obj) || obj->IsProductionBuilding()) {
                // No event here: UpgradeBuilding raises it for the replacement, as obj itself is
                // on its way out.
                UpgradeBuilding(obj);
            } else {
                logic->AfterObjectCreated(obj);
            }
            break;
        case A::Act_Obj_Work:
            if (auto* farm = dynamic_cast<Farm*>(obj); farm && obj->IsFarm()) farm->InitFarm();
            break;
        case A::Act_Res_Take:
            if (auto* tree = dynamic_cast<MagicTree*>(obj); tree && obj->IsDeadMTree()) {
                tree->SetNextState();
            }
            break;
        case A::Acr_Obj_Enable:
            if (auto* seasonal = dynamic_cast<SeasonalObject*>(obj);
                seasonal && (obj->IsJackLantern() || obj->IsChristmasTree())) {
                seasonal->SetState(SeasonalObject::State::enable);
                logic->AfterObjectCreated(obj);
            }
            break;
        case A::Act_Obj_Demolish:
            // The event comes first, while the object is still listed. CreateBuilding comes last
            // and still reads the id and path point from obj, so the new building place keeps
            // both.
            logic->BeforeObjectDestroyed(obj);
            if (rules::IsAnyHouse(*obj)) UnlistHouse(obj);
            Unlist(obj);
            obj->DeInit(true, 0.0f);
            CreateBuilding(obj, ObjectType::Obj_BuildingPlace);
            break;
        // Act_Obst_Remove ends here, as its removal was already done before the switch.
        default:
            break;
    }
}

}  // namespace game
