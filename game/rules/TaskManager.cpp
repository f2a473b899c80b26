// Level goals: the task-to-counter mapping, the counting paths and the completion check.
#include "game/rules/TaskManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/core/Schedule.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/objects/BaseMapObject.h"
#include "game/objects/Landmarks.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/RuleFamilies.h"

namespace game {

namespace {

// Every counted event, whether a stock change, an object created or destroyed, or a special goal,
// updates the slot counters at once but leaves the completion test to a scheduled call this much
// later. The test therefore runs after the event's handlers have returned, not in the middle of
// them.
constexpr float kCheckDelay = 0.1f;
// A special goal waits this long before it is even counted, and the completion check then adds its
// own kCheckDelay: about 6.1 from the report to a possible win.
constexpr float kSpecialDelay = 6.0f;

// One row of the lookup from task to counted object. Several tasks may name the same object, as
// restore_well and build_watercolumn both name Obj_WaterColumn; CountObject then advances each
// slot that holds it.
struct ObjectTask {
    TaskType task;
    ObjectType object;
};

// Object tasks that no family rule covers.
constexpr ObjectTask kObjectTasks[] = {
    {TaskType::remove_stone, ObjectType::Obst_Stone01},
    {TaskType::remove_wood, ObjectType::Obst_Wood01},
    {TaskType::remove_swamp, ObjectType::Obst_Swamp01},
    {TaskType::remove_pit, ObjectType::Obst_Pit01},
    {TaskType::build_bridge, ObjectType::Obst_Bridge01},
    {TaskType::take_seed, ObjectType::Obj_MagicTree},
    {TaskType::restore_beehive, ObjectType::Obj_Behives},
    {TaskType::enable_portal, ObjectType::Obj_Portal},
    {TaskType::restore_wharf, ObjectType::Obj_Wharf},
    {TaskType::plant_tree, ObjectType::Obj_GardenTree},
    {TaskType::restore_tree, ObjectType::Obj_DeadTree},
    {TaskType::plant_waterlily, ObjectType::Obst_Waterlily},
    {TaskType::build_megalith, ObjectType::Obj_Stoneheadge},
    {TaskType::restore_farm, ObjectType::Obj_Farm01},
    {TaskType::burn_signal_fire, ObjectType::Obj_Tower},
    {TaskType::restore_net, ObjectType::Obj_FishNet},
    {TaskType::restore_altar, ObjectType::Obj_Altar},
    {TaskType::restore_well, ObjectType::Obj_WaterColumn},
    {TaskType::set_table, ObjectType::Obst_Slepyhead},
    {TaskType::build_statue, ObjectType::Obj_Statue},
    {TaskType::build_cableway, ObjectType::Obj_Cableway},
    {TaskType::remove_troll, ObjectType::Obst_Troll},
    {TaskType::restore_castle, ObjectType::Obj_Castle},
    {TaskType::build_lantern, ObjectType::kObject_Obj_Lantern01},
    {TaskType::build_watercolumn, ObjectType::Obj_WaterColumn},
    {TaskType::build_jack_lantern, ObjectType::Obj_JackLantern},
    {TaskType::gather_key, ObjectType::Res_Key},
    {TaskType::remove_ghost, ObjectType::Obst_Ghost},
    {TaskType::remove_wolf, ObjectType::Obst_Wolf},
    {TaskType::remove_bear, ObjectType::Obst_Bear},
    {TaskType::remove_idol, ObjectType::Obst_Idol},
    {TaskType::build_christmas_tree, ObjectType::Obj_Christmas_Tree},
    {TaskType::build_christmas_ball, ObjectType::Obj_Christmas_Ball},
    {TaskType::build_rock_pass, ObjectType::Obj_Rock_pass},
    {TaskType::build_obelisk, ObjectType::Obj_Obelisk},
    {TaskType::build_flyship, ObjectType::Obj_Flyship},
    {TaskType::build_gap, ObjectType::Obj_Gap},
    {TaskType::build_wall, ObjectType::Obj_Wall},
    {TaskType::build_def_tower, ObjectType::Obj_Def_tower},
    {TaskType::build_rudnik, ObjectType::Obj_Rudnik},
    {TaskType::build_heaven_forge, ObjectType::Obj_Heaven_forge},
    {TaskType::build_crystals, ObjectType::Obj_Crystals},
    {TaskType::remove_octopus, ObjectType::Obst_octopus},
    {TaskType::remove_obelus, ObjectType::Obst_obelus},
    {TaskType::remove_gapr, ObjectType::Obst_gapr},
    {TaskType::remove_crystalr, ObjectType::Obst_crystalr},
    {TaskType::plant_gapr, ObjectType::Obst_gapr},
    {TaskType::plant_crystalr, ObjectType::Obst_crystalr},
    {TaskType::build_tables, ObjectType::Obj_Tables},
    {TaskType::remove_fish, ObjectType::Obst_Fish},
    {TaskType::plant_tables, ObjectType::Obj_Quest_tables},
    {TaskType::build_healerhouse, ObjectType::Obj_HealerHouse},
    {TaskType::restore_healhouse, ObjectType::Obj_HealerHouse},
    {TaskType::restore_magiclamp, ObjectType::Obj_MagicLamp},
    {TaskType::restore_barn, ObjectType::Obj_Barn},
    {TaskType::open_chest_product, ObjectType::Obj_chest_product},
    {TaskType::restore_buildings, ObjectType::Obj_Buildings},
    {TaskType::heal_units, ObjectType::Obj_Units},
    {TaskType::heal_fireman, ObjectType::Obj_Units},
    {TaskType::remove_gremlins, ObjectType::Obj_Gremlins},
    {TaskType::remove_stonewall, ObjectType::Obst_Stonewall},
    {TaskType::remove_tornado, ObjectType::Obst_Tornado},
    {TaskType::remove_bats, ObjectType::Obst_Bats},
    {TaskType::remove_shark, ObjectType::Obst_Shark},
    {TaskType::remove_fern, ObjectType::Obst_Fern01},
    {TaskType::build_kuvshin, ObjectType::Obj_Kuvshin},
    {TaskType::build_metalforge, ObjectType::Obj_MetalForge},
    {TaskType::build_alchemylab, ObjectType::Obj_AlchemyLab},
    {TaskType::remove_raccoon, ObjectType::Obst_Raccoon},
    {TaskType::remove_stairs, ObjectType::Obst_Stairs01},
    {TaskType::remove_bigpit, ObjectType::Obst_BigPit01},
    {TaskType::remove_bearsmall, ObjectType::Obst_Bearsmall},
    {TaskType::plant_magictree, ObjectType::Obj_MagicTree},
    {TaskType::restore_mtree, ObjectType::Obj_DeadMTree},
    {TaskType::plant_komtree, ObjectType::Obj_KOMTree},
    {TaskType::plant_nimbustree, ObjectType::Obj_NimbusTree},
    {TaskType::build_bridgeburning, ObjectType::Obj_BridgeBurning01},
    {TaskType::build_artefact, ObjectType::Obj_artefact},
};

// A text shorter than the prefix is simply unequal to it: substr from 0 cuts to what is there and
// does not throw.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The buildings with levels: "build_worker_house02" counts Obj_House02 and so on.
std::optional<ObjectType> LevelledBuilding(std::string_view name) {
    // Each prefix ends in the 0 of a two-digit level, so only the last digit is carried over:
    // "build_mill02" gives "Obj_Mill0" plus "2", which is "Obj_Mill02".
    static constexpr std::pair<std::string_view, std::string_view> kFamilies[] = {
        {"build_worker_house0", "Obj_House0"},
        {"build_wizard_house0", "Obj_WizardHouse0"},
        {"build_fireman_house0", "Obj_FiremanHouse0"},
        {"build_mill0", "Obj_Mill0"},
        {"build_sawmill0", "Obj_Sawmill0"},
        {"build_quarry0", "Obj_Quarry0"},
        {"build_mine0", "Obj_Mine0"},
        {"build_humorist_house0", "Obj_HumoristHouse0"},
        {"build_workshophouse0", "Obj_WorkshopHouse0"},
    };
    for (const auto& [task, object] : kFamilies) {
        // Exactly one character may follow the prefix. Without the length test a longer name would
        // match too, and its last character would be taken for the level.
        if (name.size() == task.size() + 1 && StartsWith(name, task)) {
            return EnumFromName<ObjectType>(std::string(object) + name.back());
        }
    }
    return std::nullopt;
}

// Tasks named after the item or object they count, with the prefix swapped.
template <class E>
std::optional<E> Renamed(std::string_view name, std::string_view from, std::string_view to) {
    // An empty result means "not this family", which lets AddToDictionaries go on to the next
    // prefix.
    if (!StartsWith(name, from)) return std::nullopt;
    return EnumFromName<E>(std::string(to) + std::string(name.substr(from.size())));
}

}  // namespace

// Takes the hard-mode reduction off a stored time when complexity is 2. With 120 stored and a
// delta of 20 the result is 100. The clamp guards only the range of int, not zero: 5 stored with a
// delta of 8 gives -3.
int TaskManager::Limit(int stored) const {
    if (Player::I().SelectedPlayerData().complexity != 2) return stored;
    // Both numbers come from files: taken wide, the difference is held within an int.
    const std::int64_t reduced =
        std::int64_t{stored} - std::int64_t{ProjectSettings::I()->complexityHardDelta};
    return static_cast<int>(std::clamp<std::int64_t>(reduced, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Decides what a slot counts and files it in one of two maps: resoursesIndexes for slots that
// follow the stock, objectsIndexes for slots that count object events. The search runs from the
// fixed cases to the table, then the levelled buildings, then the renamed families, and the first
// answer stands. A slot with no answer is logged and enters neither map, so no event ever advances
// it.
void TaskManager::AddToDictionaries(int slot, int type) {
    const auto task = static_cast<TaskType>(type);
    if (task == TaskType::NONE) return;
    const std::string_view name = EnumName(task);
    std::optional<ResourceType> resource;
    std::optional<ObjectType> object;
    // These cases come before the name rules because the rules would give another answer:
    // "build_uniqobjquest_q9" renamed by its prefix is "Obj_uniqobjquest_q9", while the goal has
    // to count q10. A new exception belongs here too.
    switch (task) {
        case TaskType::gather_food:
            resource = ResourceType::Res_Food;
            break;
        case TaskType::gather_wood:
            resource = ResourceType::Res_Wood;
            break;
        case TaskType::gather_stone:
            resource = ResourceType::Res_Stone;
            break;
        case TaskType::gather_gem:
            resource = ResourceType::Res_Gem;
            break;
        case TaskType::gather_octopus:
            resource = ResourceType::Res_octopus;
            break;
        case TaskType::gather_obelus:
            resource = ResourceType::Res_obelus;
            break;
        case TaskType::gather_gapr:
            resource = ResourceType::Res_gapr;
            break;
        case TaskType::gather_crystalr:
            resource = ResourceType::Res_crystalr;
            break;
        // Exceptions of the item families, kept as the levels were made with them.
        case TaskType::gather_inv_it64:
            resource = ResourceType::Res_inv_it20;
            break;
        case TaskType::remove_inv_it46:
            object = ObjectType::Obst_inv_it45;
            break;
        case TaskType::build_uniqobjquest_q9:
            object = ObjectType::Obj_uniqobjquest_q10;
            break;
        default:
            break;
    }
    // An empty name means the number has no entry in the enum's names, so there is nothing to
    // match and the error below prints the number instead.
    if (!resource && !object && !name.empty()) {
        for (const ObjectTask& entry : kObjectTasks) {
            // The scan does not stop at a hit, so if a task were listed twice the later row would
            // win.
            if (entry.task == task) object = entry.object;
        }
        if (!object) object = LevelledBuilding(name);
        // Each step from here runs only while both results are empty, which keeps a slot from
        // ending up as a resource and an object at once.
        if (!object) resource = Renamed<ResourceType>(name, "gather_coll_", "Res_coll_");
        if (!object && !resource) resource = Renamed<ResourceType>(name, "gather_inv_", "Res_inv_");
        if (!object && !resource) object = Renamed<ObjectType>(name, "remove_coll_", "Obst_coll_");
        if (!object && !resource) object = Renamed<ObjectType>(name, "remove_inv_", "Obst_inv_");
        // The 0 is part of the prefix, so open_chest_product does not match here; it has its own
        // row in the table.
        if (!object && !resource) object = Renamed<ObjectType>(name, "open_chest0", "Obj_chest0");
        if (!object && !resource) {
            object = Renamed<ObjectType>(name, "build_uniqobjquest_", "Obj_uniqobjquest_");
        }
    }
    if (resource) {
        resoursesIndexes[slot] = *resource;
    } else if (object) {
        objectsIndexes[slot] = *object;
    } else {
        engine::Log::Error("Case for " + (name.empty() ? std::to_string(type) : std::string(name)) +
                           " undefined");
    }
}

// Fills the slots and the star limits from the level's records, then starts listening. The start
// condition is not used.
void TaskManager::LoadData(const LDStartCondition& /*start_condition*/,
                           const LDEndCondition& end_condition,
                           const std::vector<LDTask>& level_tasks,
                           const std::vector<LDUniqResType>& level_uniqresources) {
    completed_ = false;
    SetendConditionAmountTotal(end_condition.end_condition_total);
    SetendCodtitionAmount03(end_condition.end_condition_amount03);
    // The total has to be stored before this call, because it is read back through its getter. The
    // 1-star limit is raised to the total when it is lower: outside hard mode, 200 against a total
    // of 240 is stored as 240.
    SetendCodtitionAmount02(end_condition.end_condition_amount02);
    SetendCodtitionAmount01(
        std::max(end_condition.end_condition_amount01, endConditionAmountTotal()));
    if (level_tasks.size() > maxNumTasks) {
        engine::Log::Warning("The level lists " + std::to_string(level_tasks.size()) +
                             " tasks; only the first 6 are used");
    }
    for (i = 0; i < maxNumTasks && i < static_cast<int>(level_tasks.size()); ++i) {
        taskType[i] = level_tasks[i].task_type;
        taskAmount[i] = level_tasks[i].task_amount;
        taskHaveAmount[i] = 0;
        AddToDictionaries(i, taskType[i]);
    }
    if (level_uniqresources.size() > maxNumUniqRes) {
        engine::Log::Warning("The level lists " + std::to_string(level_uniqresources.size()) +
                             " unique resources; only the first 6 are used");
    }
    // Unique resources are only recorded here; the completion check looks at the task slots alone.
    for (int k = 0; k < maxNumUniqRes && k < static_cast<int>(level_uniqresources.size()); ++k) {
        uniqResType[k] = level_uniqresources[k].uniqRes_name;
        uniqAmount[k] = level_uniqresources[k].uniqRes_amount;
    }
    // Listening starts once the slots and maps are filled, so the first event already finds its
    // slot. The announcement that follows also settles tasks that ask for 0, though the win itself
    // waits for the next scheduled check.
    Subscribe();
    RaiseTaskChanged();
}

// Returns the goals to their empty state and stops listening. Clearing completed_ is what allows
// the next level to announce its own win.
void TaskManager::ClearAll() {
    endConditionAmountTotal_ = endCodtitionAmount03_ = endCodtitionAmount02_ =
        endCodtitionAmount01_ = 0;
    taskType.fill(0);
    taskAmount.fill(0);
    taskHaveAmount.fill(0);
    resoursesIndexes.clear();
    objectsIndexes.clear();
    Unsubscribe();
    completed_ = false;
}

// The flag makes a repeated call harmless. If the handlers were added twice, a single object event
// would count as two.
void TaskManager::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    Player::I().event_resourcesAmountChanged.Add(this,
                                                 &TaskManager::Handleevent_resourcesAmountChanged);
    GameLogicManager* logic = GameLogicManager::I();
    logic->event_afterObjectCreated.Add(this, &TaskManager::Handleevent_afterObjectCreated);
    logic->event_beforeObjectDestroyed.Add(this, &TaskManager::Handleevent_beforeObjectDestroyed);
}

// Undoes Subscribe handler by handler. ClearAll and DoDestroy both come here, in either order, and
// the second call returns at the flag.
void TaskManager::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    Player::I().event_resourcesAmountChanged.Remove(
        this, &TaskManager::Handleevent_resourcesAmountChanged);
    // The controller may already be gone with the scene; then its events went with it.
    if (GameLogicManager::Inited()) {
        GameLogicManager* logic = GameLogicManager::I();
        logic->event_afterObjectCreated.Remove(this, &TaskManager::Handleevent_afterObjectCreated);
        logic->event_beforeObjectDestroyed.Remove(this,
                                                  &TaskManager::Handleevent_beforeObjectDestroyed);
    }
}

void TaskManager::DoDestroy() {
    Unsubscribe();
}

// Called after each change of a counter, before listeners hear of it, so they already see the
// asked amount at 0 for a met slot. For example, 55 held of 50 asked sets the asked amount to 0;
// when the stock later falls to 10, 10 is still at least 0 and the goal stays met.
void TaskManager::RaiseTaskChanged() {
    // A goal once met stays met: the asked amount goes to 0 the first time the slot is found
    // met, so spending the stock afterwards cannot reopen it.
    for (int slot = 0; slot < maxNumTasks; ++slot) {
        // Empty slots hold 0 of 0 and would pass the test below anyway.
        if (taskType[slot] == static_cast<int>(TaskType::NONE)) continue;
        if (taskHaveAmount[slot] >= taskAmount[slot]) taskAmount[slot] = 0;
    }
    event_taskChanged.Raise();
}

void TaskManager::ScheduleCheck() {
    Schedule::Action(
        this, [this] { CheckIfTasksCompleted(); }, kCheckDelay, false);
}

// One slot short of its amount is enough to fail. Empty slots, at 0 of 0, pass and so do not hold
// up the win.
bool TaskManager::CheckIfTasksCompleted() {
    for (int slot = 0; slot < maxNumTasks; ++slot) {
        if (taskHaveAmount[slot] < taskAmount[slot]) return false;
    }
    // Once per level: later checks (every counted event schedules one) find it met again.
    if (!completed_) {
        // The flag is set before the event is raised, so a listener that calls this method again
        // gets true without a second announcement.
        completed_ = true;
        event_tasksCompleted.Raise();
    }
    return true;
}

// Copies the present stock into the slot instead of adding the reported change, so the count can
// fall as well as rise, and repeated events do not add up. RaiseTaskChanged keeps a goal already
// met from reopening.
void TaskManager::Handleevent_resourcesAmountChanged(const ResourcesAmount& /*amount*/) {
    const ResourcesAmount& stock = Player::I().resourcesHave;
    for (i = 0; i < maxNumTasks; ++i) {
        auto it = resoursesIndexes.find(i);
        if (it == resoursesIndexes.end()) continue;
        taskHaveAmount[i] = stock[it->second];
        RaiseTaskChanged();
    }
    ScheduleCheck();
}

// Adds one to each slot that counts this exact type; a type no slot asks for changes nothing.
// Variants must be folded to the type held in the map before the call. Listeners of
// event_taskChanged run inside the loop, so they must not clear objectsIndexes.
void TaskManager::CountObject(ObjectType type) {
    for (const auto& [slot, object] : objectsIndexes) {
        if (object != type) continue;
        ++taskHaveAmount[slot];
        RaiseTaskChanged();
    }
}

namespace {

// Whether a created object of a staged kind has reached the stage its goal counts.
bool PassesCreatedTest(BaseObject* obj) {
    const ObjectType type = obj->GetObjectType();
    // Obj_uniqobjquest_q10 is kept out of the family test because its goal is reached at stage2,
    // not at IsComplited; the family branch returns before the switch could apply that rule.
    if (type != ObjectType::Obj_uniqobjquest_q10 && rules::IsQuestObjectType(type)) {
        auto* quest = dynamic_cast<QuestObject*>(obj);
        return quest && quest->IsComplited();
    }
    switch (type) {
        case ObjectType::Obj_uniqobjquest_q10: {
            auto* quest = dynamic_cast<QuestObject*>(obj);
            return quest && quest->state == QuestObject::State::stage2;
        }
        case ObjectType::Obj_Barn: {
            auto* barn = dynamic_cast<Barn*>(obj);
            return barn && barn->state == Barn::State::full;
        }
        case ObjectType::Obj_GardenTree: {
            auto* tree = dynamic_cast<GardenTree*>(obj);
            return tree && tree->state == GardenTree::State::tree;
        }
        case ObjectType::Obj_MagicTree:
        case ObjectType::Obj_KOMTree:
        case ObjectType::Obj_NimbusTree:
        case ObjectType::Obj_DeadMTree: {
            auto* tree = dynamic_cast<MagicTree*>(obj);
            // The dead tree counts at stage2, the other three kinds at stage4, though all share
            // the MagicTree class.
            const auto counted = type == ObjectType::Obj_DeadMTree ? MagicTree::State::stage2
                                                                   : MagicTree::State::stage4;
            return tree && tree->state == counted;
        }
        case ObjectType::Obj_Quest_tables:
        case ObjectType::Obst_gapr:
        case ObjectType::Obst_crystalr: {
            auto* tables = dynamic_cast<QuestTables*>(obj);
            return tables && tables->state == QuestTables::State::tree;
        }
        case ObjectType::Obj_JackLantern:
        case ObjectType::Obj_Christmas_Tree:
        case ObjectType::Obj_Christmas_Ball: {
            auto* seasonal = dynamic_cast<SeasonalObject*>(obj);
            // The ball counts in its tree state, while the lantern and the Christmas tree count in
            // enable.
            const auto counted = type == ObjectType::Obj_Christmas_Ball
                                     ? SeasonalObject::State::tree
                                     : SeasonalObject::State::enable;
            return seasonal && seasonal->state == counted;
        }
        default:
            break;
    }
    return true;
}

}  // namespace

// The stage test sees the object's real type; only afterwards is any farm folded to Obj_Farm01,
// the type restore_farm is filed under. An object that fails the test schedules no check either.
void TaskManager::Handleevent_afterObjectCreated(BaseObject* obj) {
    if (!obj) return;
    if (!PassesCreatedTest(obj)) return;
    const ObjectType type = obj->IsFarm() ? ObjectType::Obj_Farm01 : obj->GetObjectType();
    CountObject(type);
    ScheduleCheck();
}

// Counts removals without any stage test. Numbered variants are folded to the one type the table
// holds, so the loss of an Obst_Wood03 advances a slot filed under Obst_Wood01. A new variant of
// an obstacle needs a case here, or its removal will not count.
void TaskManager::Handleevent_beforeObjectDestroyed(BaseObject* obj) {
    if (!obj) return;
    // A waterlily carrying this mark goes without being counted, and without a check being
    // scheduled.
    if (obj->IsWaterlily() && obj->additionalInfo_1 == 1) return;
    ObjectType type = obj->GetObjectType();
    using O = ObjectType;
    switch (type) {
        case O::Obst_Stone02:
        case O::Obst_Stone03:
            type = O::Obst_Stone01;
            break;
        case O::Obst_Wood02:
        case O::Obst_Wood03:
            type = O::Obst_Wood01;
            break;
        case O::Obst_Swamp02:
        case O::Obst_Swamp03:
            type = O::Obst_Swamp01;
            break;
        case O::Obst_Pit02:
        case O::Obst_Pit03:
            type = O::Obst_Pit01;
            break;
        // Bridges fold in the same way: build_bridge is filed under Obst_Bridge01, so it advances
        // when an Obst_Bridge04 goes.
        case O::Obst_Bridge02:
        case O::Obst_Bridge03:
        case O::Obst_Bridge04:
        case O::Obst_Bridge05:
            type = O::Obst_Bridge01;
            break;
        case O::Obst_Troll2:
            type = O::Obst_Troll;
            break;
        case O::Obst_Slepyhead2:
            type = O::Obst_Slepyhead;
            break;
        case O::Obst_Fish2:
            type = O::Obst_Fish;
            break;
        case O::Obst_Stairs02:
        case O::Obst_Stairs03:
            type = O::Obst_Stairs01;
            break;
        default:
            break;
    }
    CountObject(type);
    ScheduleCheck();
}

// Counts the type as given, with neither the stage test nor the folding of variants. The caller
// must pass the type held in the map, such as Obst_Troll rather than Obst_Troll2.
void TaskManager::TaskSpecial(ObjectType objType) {
    CountObject(objType);
    ScheduleCheck();
}

// Only the type is taken from the object, at once, so the object need not outlive the delay.
void TaskManager::CheckTaskSpecial(BaseObject* ob) {
    if (!ob) return;
    CheckTaskSpecial(ob->GetObjectType());
}

// The type is captured by value and counted when the delay ends; until then the slot's amount does
// not change.
void TaskManager::CheckTaskSpecial(ObjectType objType) {
    Schedule::Action(
        this, [this, objType] { TaskSpecial(objType); }, kSpecialDelay, false);
}

}  // namespace game
