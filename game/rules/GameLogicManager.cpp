// The level controller: the action a tapped object offers and the tap road that checks and queues
// it; the level-wide events; collection items turned into unlocked entries.
#include "game/rules/GameLogicManager.h"
#include "game/rules/RuleFamilies.h"

#include "engine/Log.h"
#include "game/data/LevelDataManager.h"
#include "game/data/Player.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/PathesUtility.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/Cableway.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Hall.h"
#include "game/objects/House.h"
#include "game/objects/Landmarks.h"
#include "game/objects/Portal.h"
#include "game/objects/ProductionBuilding.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/objects/WaterColumn.h"
#include "game/presentation/AudioManager.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ActionsQueueManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/Unit.h"

namespace game {

namespace {

using A = ActionType;
using O = ObjectType;

// The number behind the enum lets the quest rules below test ranges of states, such as 2 to 5, in
// one comparison.
int StateOf(const QuestObject& quest) {
    return static_cast<int>(quest.state);
}

// GetAvailableAction uses this test as the gate to LevelledBuildingAction. A kind added here must
// derive from BaseBuilding, or it will be offered no action.
bool IsLevelledBuilding(const BaseObject& obj) {
    return obj.IsProductionBuilding() || obj.IsHouse() || obj.IsFiremanHouse() ||
           obj.IsWizardHouse() || obj.IsHumoristHouse() || obj.IsHealerHouse();
}

// The next level of a building is a separate object type whose enum value is one higher, so the
// levels of a kind must stay consecutive. A building of type 3 at level 1 looks for type 4 in the
// level data and can be upgraded if the level has it.
ActionType LevelledBuildingAction(BaseObject& obj) {
    auto* building = dynamic_cast<BaseBuilding*>(&obj);
    if (!building) return A::Act_None;
    auto* house = dynamic_cast<House*>(&obj);
    const auto next = static_cast<ObjectType>(static_cast<int>(obj.GetObjectType()) + 1);
    // At the top level, or when the level lacks the next type, this block is skipped whole. Repair
    // and healing are then supplied by the overrides in OnSelectedObjectChanged.
    if (building->level < building->maxLevel && LevelDataManager::I()->IsBuildingPresent(next)) {
        // Repair is tested ahead of the upgrade, so a broken production building has to be mended
        // before it can gain a level.
        if (obj.IsProductionBuilding() && building->isBroken) return A::Act_Obj_RepairBuilding;
        const bool canHeal =
            obj.IsHouse() || obj.IsFiremanHouse() || obj.IsWizardHouse() || obj.IsHealerHouse();
        if (canHeal && house && house->countDiseased > 0) return A::Act_Obj_HealWorker;
        return A::Act_Obj_Upgrade;
    }
    if (obj.IsHealerHouse() && house && house->isNeedRestore) return A::Acr_Obj_Enable;
    return A::Act_None;
}

// The trees of the magic-tree family by their stage.
ActionType MagicTreeAction(BaseObject& obj) {
    // The families share one class but give the same stage different meanings. Stage2 is a harvest
    // for a dead tree, an enabling step for a magic tree and a stage without an action for the KOM
    // tree. A new family therefore needs its own branch.
    auto* tree = dynamic_cast<MagicTree*>(&obj);
    if (!tree) return A::Act_None;
    using S = MagicTree::State;
    const S s = tree->state;
    if (obj.IsDeadMTree()) {
        if (s == S::stage1) return A::Act_Obj_Upgrade;
        return s == S::stage2 ? A::Act_Res_Take : A::Act_None;
    }
    if (obj.IsMagicTree()) {
        if (s == S::stage1) return A::Act_Obj_Upgrade;
        if (s == S::stage2) return A::Acr_Obj_Enable;
        if (s == S::stage3) return A::Act_Obj_Build;
        return s == S::stage4 ? A::Act_Res_Take : A::Act_None;
    }
    if (obj.IsKOMTree()) {
        if (s == S::stage1) return A::Act_Obj_Upgrade;
        if (s == S::stage3) return A::Act_Obj_Build;
        return s == S::stage4 ? A::Act_Res_Take : A::Act_None;
    }
    // The nimbus tree ends up here, as the one family GetAvailableAction sends that matches none
    // of the tests above. It has one step fewer than the magic tree and is harvested at stage3.
    if (s == S::stage1) return A::Act_Obj_Build;
    if (s == S::stage2) return A::Acr_Obj_Enable;
    return s == S::stage3 ? A::Act_Res_Take : A::Act_None;
}

// Quest objects with stages of their own.
std::optional<ActionType> SpecialQuestAction(BaseObject& obj) {
    // An empty optional means that no special rule applies and the caller goes on looking, while
    // Act_None is a final answer that ends the search. For q21 the caller stops with no action;
    // for q6 it gets nothing and later reaches QuestAction.
    auto* quest = dynamic_cast<QuestObject*>(&obj);
    if (!quest) return std::nullopt;
    const int s = StateOf(*quest);
    switch (obj.GetObjectType()) {
        case O::Obj_uniqobjquest_q9:
            // States 2 to 5 offer no job, while states 0 and 1 and those from 6 up offer the
            // upgrade.
            return (s >= 2 && s <= 5) ? A::Act_None : A::Act_Obj_Upgrade;
        case O::Obj_uniqobjquest_q21:
            return A::Act_None;
        case O::Obj_uniqobjquest_q22:
            return (s >= 3 && s <= 5) ? A::Act_None : A::Act_Obj_Upgrade;
        case O::Obj_uniqobjquest_q23:
            return (s == 1 || s == 5) ? A::Act_None : A::Act_Obj_Upgrade;
        case O::Obj_uniqobjquest_q24:
            return A::Act_None;
        case O::Obj_uniqobjquest_q17:
            return s == 1 ? A::Act_Obj_Upgrade : A::Act_None;
        default:
            return std::nullopt;
    }
}

// The staged quest objects take jobs until they are complete; some wait for another object first.
ActionType QuestAction(BaseObject& obj) {
    // Completion is tested first, so a finished quest object offers nothing whatever its type.
    // After that the upgrade is the default, and a type listed below is held back in a single
    // state: q6 offers a job in state 0, none in state 1 and one again in state 2.
    auto* quest = dynamic_cast<QuestObject*>(&obj);
    if (!quest || quest->IsComplited()) return A::Act_None;
    const int s = StateOf(*quest);
    switch (obj.GetObjectType()) {
        case O::Obj_uniqobjquest_q6:
        case O::Obj_uniqobjquest_q8:
        case O::Obj_uniqobjquest_q19:
            if (s == 1) return A::Act_None;
            break;
        case O::Obj_uniqobjquest_q16:
            if (s == 2) return A::Act_None;
            break;
        default:
            break;
    }
    return A::Act_Obj_Upgrade;
}

}  // namespace

// The field is set before the event is raised, so a handler that asks SelectedObject() already
// gets the new object. The code of a tap runs inside this call, as a handler of the event.
void GameLogicManager::SetSelectedObject(BaseObject* obj) {
    selectedObject = obj;
    event_selectedObjectChanged.Raise(obj);
}

BaseObject* GameLogicManager::SelectedObject() const {
    return selectedObject.Get();
}

// The tap handler is attached just between OnEnable and OnDisable. Outside that span a selection
// is still stored and announced, but this controller neither checks nor queues a job for it.
void GameLogicManager::OnEnable() {
    event_selectedObjectChanged.Add(this, &GameLogicManager::OnSelectedObjectChanged);
}

void GameLogicManager::OnDisable() {
    event_selectedObjectChanged.Remove(this, &GameLogicManager::OnSelectedObjectChanged);
}

// Each flag records that its subscription was made, so DoDestroy undoes what Start did and leaves
// the player and the task manager alone if Start did not run.
void GameLogicManager::Start() {
    Player::I().event_resourcesAmountChanged.Add(this,
                                                 &GameLogicManager::OnPlayerResourcesAmountChanged);
    resourcesSubscribed_ = true;
    TaskManager::I()->event_tasksCompleted.Add(this, &GameLogicManager::OnTasksCompleted);
    tasksSubscribed_ = true;
    AudioManager::I()->PlayGameMusic();
}

void GameLogicManager::DoDestroy() {
    if (resourcesSubscribed_) {
        Player::I().event_resourcesAmountChanged.Remove(
            this, &GameLogicManager::OnPlayerResourcesAmountChanged);
        resourcesSubscribed_ = false;
    }
    // Removed too, so a task manager that outlives this controller never calls into it.
    if (tasksSubscribed_ && TaskManager::Inited()) {
        TaskManager::I()->event_tasksCompleted.Remove(this, &GameLogicManager::OnTasksCompleted);
    }
    tasksSubscribed_ = false;
}

// The field is cleared directly and not through SetSelectedObject, so no event is raised and no
// tap handling runs for the lost selection. OnLevelStart does the same.
void GameLogicManager::OnTasksCompleted() {
    selectedObject = nullptr;
}

void GameLogicManager::OnLevelStart() {
    selectedObject = nullptr;
    event_levelStarted.Raise(Player::I().CurrentLevel());
}

// Handlers receive the pointer itself, so this has to be called while the object still exists.
void GameLogicManager::BeforeObjectDestroyed(BaseMapObject* obj) {
    event_beforeObjectDestroyed.Raise(obj);
}

void GameLogicManager::AfterObjectCreated(BaseMapObject* obj) {
    event_afterObjectCreated.Raise(obj);
}

// Kinds are tested from top to bottom and the first match decides, so the order of the branches is
// part of the rules. An object that is busy with an action offers nothing unless
// ignoreCurrentAction is set. Where a kind's test holds but the cast to its class fails, the
// branches that need the class's state give Act_None.
ActionType GameLogicManager::GetAvailableAction(BaseObject* obj, bool ignoreCurrentAction) {
    if (!obj) return A::Act_None;
    if (obj->currentAction_passive != A::Act_None && !ignoreCurrentAction) return A::Act_None;
    if (obj->IsObstacle()) return A::Act_Obst_Remove;
    if (obj->IsResource()) return A::Act_Res_Take;
    if (obj->IsBuildingPlace()) return A::Act_Obj_Build;
    if (IsLevelledBuilding(*obj)) return LevelledBuildingAction(*obj);
    if (obj->IsFarm()) {
        auto* farm = dynamic_cast<Farm*>(obj);
        if (!farm) return A::Act_None;
        // A ruined farm is rebuilt through the upgrade action. An intact one offers work once its
        // production is complete and nothing while it is still growing.
        if (farm->isDestroyed) return A::Act_Obj_Upgrade;
        return farm->productionCompleted ? A::Act_Obj_Work : A::Act_None;
    }
    if (obj->IsLantern()) {
        auto* lantern = dynamic_cast<Lantern*>(obj);
        return lantern && lantern->isDestroyed ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsDeadTree()) {
        auto* tree = dynamic_cast<DeadTree*>(obj);
        return tree && !tree->isRestored ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsDeadMTree() || obj->IsMagicTree() || obj->IsKOMTree()) {
        return MagicTreeAction(*obj);
    }
    if (obj->IsGardenTree()) {
        auto* tree = dynamic_cast<GardenTree*>(obj);
        if (!tree) return A::Act_None;
        if (tree->state == GardenTree::State::bed) return A::Act_Obj_Build;
        return tree->state == GardenTree::State::sprout ? A::Act_Obj_Upgrade : A::Act_None;
    }
    if (rules::IsTradeHall(*obj)) {
        auto* hall = dynamic_cast<Hall*>(obj);
        // Among the trade halls just the alchemy lab has to be built first; the others offer
        // Act_Res_Take at once.
        if (obj->IsAlchemylab() && hall && !hall->isRestored) return A::Act_Obj_Build;
        return A::Act_Res_Take;
    }
    if (obj->IsNimbusTree()) return MagicTreeAction(*obj);
    if (obj->IsAltar()) {
        auto* altar = dynamic_cast<Altar*>(obj);
        return altar && !altar->isRestored ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsBarn()) {
        auto* barn = dynamic_cast<Barn*>(obj);
        if (!barn) return A::Act_None;
        if (barn->state == Barn::State::destroyed) return A::Act_Obj_Build;
        return barn->state == Barn::State::mid ? A::Act_Obj_Upgrade : A::Act_None;
    }
    if (obj->IsQuest_tables() || obj->IsObst_gapr() || obj->IsObst_crystalr()) {
        auto* tables = dynamic_cast<QuestTables*>(obj);
        return tables && tables->state == QuestTables::State::bed ? A::Act_Obj_Build : A::Act_None;
    }
    // These eight kinds share the Landmark class and a single step: they can be built until
    // isRestore is set, and after that a tap offers nothing.
    if (obj->IsStoneheadge() || obj->IsBeeHives() || obj->IsMagicLamp() || obj->IsFishNet() ||
        obj->IsTower() || obj->IsWharf() || obj->IsStatue() || obj->IsCastle()) {
        auto* landmark = dynamic_cast<Landmark*>(obj);
        return landmark && !landmark->isRestore ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsPortal()) {
        auto* portal = dynamic_cast<Portal*>(obj);
        return portal && !portal->isActivated ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsCableway()) {
        auto* cableway = dynamic_cast<Cableway*>(obj);
        return cableway && !cableway->isRestore ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsWaterColumn()) {
        auto* well = dynamic_cast<WaterColumn*>(obj);
        return well && well->isDestroyed ? A::Act_Obj_Build : A::Act_None;
    }
    if (obj->IsGremlin()) return A::Act_Obj_Demolish;
    // This has to stay ahead of the general quest test further down. QuestAction would offer an
    // upgrade for q21 or q24 while they are incomplete, whereas the special rule gives them no
    // action.
    if (auto special = SpecialQuestAction(*obj)) return *special;
    if (obj->IsJackLantern() || obj->IsChristmasTree() || obj->IsChristmasBall()) {
        auto* seasonal = dynamic_cast<SeasonalObject*>(obj);
        if (!seasonal) return A::Act_None;
        using S = SeasonalObject::State;
        if (seasonal->state == S::bed) return A::Act_Obj_Build;
        if (seasonal->state == S::sprout) return A::Act_Obj_Upgrade;
        // The last step exists for the lantern and the tree but not for the ball, which is
        // finished once it reaches the tree state.
        if (seasonal->state == S::tree && !obj->IsChristmasBall()) return A::Acr_Obj_Enable;
        return A::Act_None;
    }
    if (ChestProduct::IsChestKind(obj->GetObjectType())) {
        auto* chest = dynamic_cast<ChestProduct*>(obj);
        return chest && chest->state == ChestProduct::State::close ? A::Acr_Obj_Enable
                                                                   : A::Act_None;
    }
    if (rules::IsQuestObjectType(obj->GetObjectType())) return QuestAction(*obj);
    return A::Act_None;
}

// A tap first settles which action the object stands for, then cancels that action if it is
// already queued. Otherwise it must pass the cost, the path, the healthy units and the well in
// that order. The first check that fails shows its own panel and ends the tap, so an object that
// is both too dear and out of reach reports the missing resources.
void GameLogicManager::OnSelectedObjectChanged(BaseObject* obj) {
    auto* uiItem = obj ? obj->uiItem.Get() : nullptr;
    if (!obj || (obj->uiItem && !uiItem->enabled())) {
        PathesUtility::HighlightPathesForObject(nullptr);
        return;
    }
    // The busy mark is ignored here so that an object with a job under way still yields the action
    // to look up in the queue. With false it would give Act_None and the tap could not cancel the
    // job.
    ActionType action = GetAvailableAction(obj, true);
    auto* building = dynamic_cast<BaseBuilding*>(obj);
    auto* house = dynamic_cast<House*>(obj);
    // An intact production building without an upgrade on offer is sped up instead. This covers
    // one at its top level, for which GetAvailableAction returned Act_None.
    if (obj->IsProductionBuilding() && building && !building->isBroken &&
        action != A::Act_Obj_Upgrade) {
        action = A::Act_Obj_SpeedUpProduction;
    }
    if (obj->IsHealerHouse() && house && house->isNeedRestore) action = A::Acr_Obj_Enable;
    // An artefact is earned on the spot: the tap ends here without cost, path or queue.
    if (obj->IsObj_artefact()) {
        if (auto* artefacts = engine::FindObjectOfType<ArtefactsManager>())
            artefacts->EarnArtefact();
        return;
    }
    // Disease in a unit house takes precedence over the upgrade, and it also gives a top-level
    // house an action where there was none.
    if (rules::IsUnitHouse(*obj) && house && house->workerDiseased() &&
        action != A::Act_Obj_SpeedUpProduction) {
        action = A::Act_Obj_HealWorker;
    }
    engine::Log::Message("defaultAction" + std::string(EnumName(action)));
    // This serves the broken building at its top level, whose action is still Act_None here. One
    // that can still gain a level already came back from GetAvailableAction with the repair.
    if (obj->IsProductionBuilding() && building && building->isBroken &&
        action != A::Act_Obj_Upgrade && action != A::Act_Obj_SpeedUpProduction &&
        action != A::Act_Obj_HealWorker) {
        action = A::Act_Obj_RepairBuilding;
    }
    ActionsQueueManager* queue = ActionsQueueManager::I();
    // A second tap on an object with the same action queued takes the job back. This comes before
    // the checks, so a job can be cancelled even when the player could no longer afford it.
    if (queue->FindAction(action, obj, false)) {
        queue->RemoveAction(action, obj);
        return;
    }
    // Now the busy mark counts, and an object with another job under way drops out with Act_None.
    // The three actions left out come from the overrides above; asking again would lose them, as
    // for a broken top-level building, which would get Act_None.
    if (action != A::Act_Obj_SpeedUpProduction && action != A::Act_Obj_HealWorker &&
        action != A::Act_Obj_RepairBuilding) {
        action = GetAvailableAction(obj, false);
    }
    // A hiding place with this condition set ends the tap without a panel or a sound. A job
    // already queued for it could still be cancelled above.
    if (auto* hidingPlace = dynamic_cast<ChestProduct*>(obj);
        hidingPlace && obj->IsHidingPlace() && hidingPlace->isConditionVar2) {
        return;
    }
    if (action == A::Act_None) return;

    const ResourcesAmount cost = GetResourcesAmountForAction(action, obj);
    if (!Player::I().resourcesHave.IsEnoughResources(cost, false)) {
        AudioManager::I()->PlaySound(AudioClipId::sound_no_enough_resources, 0.0f);
        ActionPanelsManager::I()->ShowPanel_NotEnoughResources(obj, cost);
        return;
    }
    if (!PathExists(action, obj)) {
        ActionPanelsManager::I()->ShowPanel_NoWay(obj);
        PathesUtility::HighlightPathesForObject(obj);
        return;
    }
    // The path test adds up house levels without regard to disease, so the healthy units need this
    // test of their own. The panel receives the list of the kinds that are short.
    if (!EnoughHealthWorkers(action, obj)) {
        ActionPanelsManager::I()->ShowPanel_NotEnoughResources(
            obj, NeedHealthWorkersList(action, obj), false);
        PathesUtility::HighlightPathesForObject(obj);
        return;
    }
    // The tree's number is taken from additionalInfo_2, which ObjectsManager::LoadData copied from
    // the level record.
    if (auto* garden = dynamic_cast<GardenTree*>(obj); garden && obj->IsGardenTree()) {
        garden->treeNum = obj->additionalInfo_2;
    }
    if (NeedsWell(obj) && !UsableWell()) {
        ActionPanelsManager::I()->ShowPanel_NoWell(obj);
        return;
    }
    CallAudioClipAccordingToObject(obj);
    queue->AddAction(action, obj);
}

// The first group needs water whatever its state. The others need it in a single stage, which for
// the trees is the stage of one particular job: the garden tree's upgrade at sprout, or the
// enabling of a magic or nimbus tree at stage2.
bool GameLogicManager::NeedsWell(BaseObject* obj) const {
    if (obj->IsBarn() || obj->IsObj_uniqobjquest_q1() || obj->IsObj_BridgeBurning01() ||
        obj->IsObj_BridgeBurning02()) {
        return true;
    }
    if (auto* garden = dynamic_cast<GardenTree*>(obj); garden && obj->IsGardenTree()) {
        return garden->state == GardenTree::State::sprout;
    }
    if (auto* tree = dynamic_cast<MagicTree*>(obj);
        tree && (obj->IsMagicTree() || obj->IsNimbusTree())) {
        return tree->state == MagicTree::State::stage2;
    }
    if (auto* tables = dynamic_cast<QuestTables*>(obj);
        tables && (obj->IsQuest_tables() || obj->IsObst_gapr())) {
        return tables->state == QuestTables::State::sprout;
    }
    if (auto* seasonal = dynamic_cast<SeasonalObject*>(obj)) {
        using S = SeasonalObject::State;
        // The lantern and the ball are watered for their upgrade, the Christmas tree already for
        // its first building step.
        if (obj->IsJackLantern() || obj->IsChristmasBall()) return seasonal->state == S::sprout;
        if (obj->IsChristmasTree()) return seasonal->state == S::bed;
    }
    return false;
}

// The columns are tried in the order they were registered, and the demand of one fireman makes the
// path test look at fireman houses alone. A column behind an obstacle does not count, even when it
// is full.
BaseMapObject* GameLogicManager::UsableWell() {
    ObjectsManager* registry = ObjectsManager::I();
    ResourcesAmount oneFireman;
    oneFireman[ResourceType::Res_Fireman] = 1;
    for (const auto& ref : registry->waterColumnsList) {
        auto* column = dynamic_cast<WaterColumn*>(ref.Get());
        if (column && column->IsUsable() && registry->PathExists(column, oneFireman)) {
            return column;
        }
    }
    return nullptr;
}

// The action is turned into the crew it takes, and the registry checks whether houses with a path
// to the object can supply that crew.
bool GameLogicManager::PathExists(ActionType action, BaseObject* objToWork) {
    if (!objToWork) objToWork = SelectedObject();
    if (!objToWork) return false;
    return ObjectsManager::I()->PathExists(objToWork, GetWorkersAmountForAction(objToWork, action));
}

// The registry leaves the object out of this count, so here it serves to work out the size of the
// crew.
bool GameLogicManager::EnoughHealthWorkers(ActionType action, BaseObject* objToWork) {
    if (!objToWork) objToWork = SelectedObject();
    if (!objToWork) return false;
    return ObjectsManager::I()->EnoughHealthWorkers(objToWork,
                                                    GetWorkersAmountForAction(objToWork, action));
}

ResourcesAmount GameLogicManager::NeedHealthWorkersList(ActionType action, BaseObject* objToWork) {
    if (!objToWork) objToWork = SelectedObject();
    if (!objToWork) return ResourcesAmount();
    return ObjectsManager::I()->NeedHealthWorkersList(objToWork,
                                                      GetWorkersAmountForAction(objToWork, action));
}

// The well is tested here first so that its panel can be shown; CanActionBeDone then repeats the
// test silently and adds the cost. Neither looks at the path or the healthy units, which a caller
// has to ask for separately.
bool GameLogicManager::CheckIfActionCanBeDone(ActionType action, BaseObject* obj) {
    if (!obj) obj = SelectedObject();
    if (!obj) return false;
    if (AnyStateNeedsWell(obj) && !UsableWell()) {
        ActionPanelsManager::I()->ShowPanel_NoWell(obj);
        return false;
    }
    return CanActionBeDone(action, obj);
}

bool GameLogicManager::CanActionBeDone(ActionType action, BaseObject* obj) {
    if (!obj) obj = SelectedObject();
    if (!obj) return false;
    if (AnyStateNeedsWell(obj) && !UsableWell()) return false;
    return Player::I().resourcesHave.IsEnoughResources(GetResourcesAmountForAction(action, obj),
                                                       false);
}

// This is wider than the NeedsWell test of the tap road. A garden tree in its bed state can be
// tapped and built without a usable well, but is refused here.
bool GameLogicManager::AnyStateNeedsWell(BaseObject* obj) const {
    return obj->IsGardenTree() || obj->IsQuest_tables() || obj->IsObst_gapr() || NeedsWell(obj);
}

void GameLogicManager::CallAudioClipAccordingToObject(BaseObject* obj) {
    // The first unit kind found in the cost picks the sound, so a job for one worker and one
    // fireman plays the worker's. A cost without a worker, fireman or wizard stays silent.
    const ResourcesAmount cost = GetResourcesAmountForAction(GetAvailableAction(obj, true), obj);
    AudioManager* audio = AudioManager::I();
    if (cost.worker() > 0) {
        audio->PlaySound(AudioClipId::sound_worker_start_walk, 0.0f);
    } else if (cost.fireman() > 0) {
        audio->PlaySound(AudioClipId::sound_fireman_start_walk, 0.0f);
    } else if (cost.wizard() > 0) {
        audio->PlaySound(AudioClipId::sound_druid_start_walk, 0.0f);
    }
}

void GameLogicManager::Update() {
    CheckCollectionItemUnlock();
}

// The stock is polled from Update, so an item counts as found however it came into the stock.
// Setting the entry to 1 makes the unlock happen once: with k = 3 in stock and entry 0, this pass
// unlocks it and the next one skips it.
void GameLogicManager::CheckCollectionItemUnlock() {
    Player& player = Player::I();
    auto& unlocked = player.collectionitemUnlock();
    // One index k serves the resource, the unlock entry and the object type, so the collection
    // items must stand in the same unbroken order in both enums.
    const int first = static_cast<int>(ResourceType::Res_coll_anchor);
    // The second bound keeps the loop inside the unlock list when it holds fewer than 14 entries.
    for (int k = 0; k < 14 && k < static_cast<int>(unlocked.size()); ++k) {
        auto& entry = unlocked[static_cast<std::size_t>(k)];
        if (player.resourcesHave[first + k] <= 0 || entry >= 1) continue;
        entry = 1;
        ObjectsManager* registry = ObjectsManager::I();
        ++registry->findCollectItems;
        registry->idcollectionitem = k;
        if (std::find(registry->collectionItemList.begin(), registry->collectionItemList.end(),
                      k) == registry->collectionItemList.end()) {
            registry->collectionItemList.push_back(k);
        }
        registry->showCollectItems = true;
        // Without an achievement manager in the scene the unlock is still recorded, and just the
        // trophy is left out.
        if (auto* trophies = engine::FindObjectOfType<AchievementManager>()) {
            trophies->EarnCollectionItem(
                k, static_cast<ObjectType>(static_cast<int>(ObjectType::Res_coll_anchor) + k));
        }
    }
}

}  // namespace game
