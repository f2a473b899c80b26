/*
 * Turns the level's enemy records into walkers and keeps track of which record has one out.
 * LoadData fills the records and subscribes to destroyed objects and opened cages; Update then
 * places the cubs, counts the delay of each ready record and calls Spawn when it is reached. A
 * gremlin or chest that goes reports to HandleEnemyDestroyed, which frees its record to count
 * again. The maps are keyed by the record's address, so their entries have to be dropped together
 * with the records.
 */
#include "game/rules/EnemyManager.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/core/Schedule.h"
#include "game/data/EnumNames.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/BearSmall.h"
#include "game/units/Chest.h"
#include "game/units/Gremlin.h"
#include "game/units/PathGraph.h"

namespace game {

namespace {

using O = ObjectType;

std::string RecordName(int id) {
    return "enemy " + std::to_string(id);
}

}  // namespace

EnemyManager::EnemyInfo::EnemyInfo() {
    // A provisional id until the level's record gives its own.
    const auto hash = std::hash<const void*>{}(this);
    // The mask keeps the low 31 bits, so the id is never negative.
    id = static_cast<int>(hash & 0x7fffffff);
}

// Records are appended to those already held; ClearAll is what empties the list.
void EnemyManager::LoadData(const std::vector<LDEnemyInfo>& ldEnemies) {
    PathGraph* graph = PathGraph::I();
    for (const LDEnemyInfo& record : ldEnemies) {
        auto info = std::make_shared<EnemyInfo>();
        info->id = record.id;
        info->objectType = static_cast<ObjectType>(record.objectType);
        info->delay = record.delay;
        for (const LDEnemyObjectToRemove& condition : record.conditions.objectsToRemove) {
            EnemyObjectToRemove entry;
            if (ObjectsManager::Inited())
                entry.obj = ObjectsManager::I()->GetObjectById(condition.obj_id);
            if (!entry.obj) {
                engine::Log::Warning(RecordName(record.id) + " waits for object " +
                                     std::to_string(condition.obj_id) +
                                     ", which the level does not have; it counts as gone");
            }
            // An entry whose object was not found is still added, with an empty reference, which
            // IsReady takes as a condition already met.
            info->conditions.objectsToRemove.push_back(std::move(entry));
        }
        for (const LDEnemyPathPoint& point : record.path.points) {
            PathPointPtr found =
                graph ? graph->GetPathPointById(point.globalPathPoint_id) : nullptr;
            if (!found) {
                engine::Log::Warning(RecordName(record.id) + ": its path point " +
                                     std::to_string(point.globalPathPoint_id) +
                                     " is not on the level's paths and is left out");
                continue;
            }
            info->path.points.push_back({std::move(found), point.delay, point.isOneShot});
        }
        enemies.push_back(std::move(info));
        IsPremierFois = true;
    }
    // The flag keeps a second load from subscribing twice. Without a GameLogicManager neither
    // handler is added, and the next LoadData tries again.
    if (!subscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_beforeObjectDestroyed.Add(
            this, &EnemyManager::HandleObjectDestroyed);
        QuestObject::event_cageOpened.Add(this, &EnemyManager::HandleCageOpened);
        subscribed_ = true;
    }
}

void EnemyManager::ClearAll() {
    enemies.clear();
    // Taken out of the lists first: a walker that goes reports to a manager that no longer
    // counts it.
    const auto walkers = std::move(enemyInstances);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    enemyInstances.clear();
    for (const auto& [info, walker] : walkers) {
        if (BaseMoveableObject* w = walker.Get()) engine::Destroy(w->gameObject());
    }
    const auto cubs = std::move(bearInstances);
    bearInstances.clear();
    for (const auto& [info, cub] : cubs) {
        if (BearSmall* b = cub.Get()) engine::Destroy(b->gameObject());
    }
    // Keys are bare addresses: a new record allocated where an old one stood would otherwise
    // inherit its counted time.
    delays.clear();
    if (subscribed_) QuestObject::event_cageOpened.Remove(this, &EnemyManager::HandleCageOpened);
    if (subscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_beforeObjectDestroyed.Remove(
            this, &EnemyManager::HandleObjectDestroyed);
    }
    subscribed_ = false;
}

// Only the matching entries are dropped, so a record that waits for three objects still waits for
// the other two.
void EnemyManager::HandleObjectDestroyed(BaseObject* obj) {
    for (const EnemyInfoPtr& info : enemies) {
        std::erase_if(info->conditions.objectsToRemove,
                      [obj](const EnemyObjectToRemove& entry) { return entry.obj.Get() == obj; });
    }
}

void EnemyManager::HandleCageOpened(QuestObject*) {
    // Zeroing the delay removes only the wait. The first record still needs its conditions met and
    // no live walker, and it goes out in an Update, not here. The zero stays in the record for its
    // later returns too.
    if (!enemies.empty()) enemies.front()->delay = 0;
    for (const auto& [info, cub] : bearInstances) {
        if (BearSmall* b = cub.Get()) b->OpenCage();
    }
}

bool EnemyManager::IsReady(const EnemyInfo& info) const {
    for (const EnemyObjectToRemove& entry : info.conditions.objectsToRemove) {
        if (entry.obj) return false;
    }
    const auto live = enemyInstances.find(&info);
    // A listed walker whose reference has become empty does not block its record. Cubs are kept in
    // bearInstances and are not looked at here, so a cub's record stays ready after its release.
    return live == enemyInstances.end() || !live->second;
}

void EnemyManager::Update() {
    if (enemies.empty()) return;
    bearNumb = 0;
    // The cubs are placed before any record is released, so a cub without a delay has its
    // figure by the time it is let go.
    if (IsPremierFois) {
        PlaceBearCubs();
        IsPremierFois = false;
    }
    const float dt = AppTimer::I()->gameDTime();
    // Spawn raises events, and a handler may change enemies. The copy keeps the loop valid and its
    // records alive meanwhile.
    const std::vector<EnemyInfoPtr> records = enemies;
    for (const EnemyInfoPtr& info : records) {
        if (!IsReady(*info)) continue;
        // The first access creates the entry at 0, and time counts only while the record is ready.
        // With a delay of 5 and steps of 0.5, the tenth ready update spawns. Spawning does not
        // reset the figure; it is erased when the walker goes.
        float& counted = delays[info.get()];
        counted += dt;
        if (counted < static_cast<float>(info->delay)) continue;
        Spawn(info);
    }
}

void EnemyManager::PlaceBearCubs() {
    for (const EnemyInfoPtr& info : enemies) {
        if (info->objectType != O::kObject_Enemy_Bearsmall) continue;
        // Cubs stay listed after they are gone, so a further load, which sets IsPremierFois again,
        // does not place a second cub for the same record.
        if (bearInstances.contains(info.get())) continue;
        auto* cub = dynamic_cast<BearSmall*>(Create(info, O::kObject_Enemy_Bearsmall));
        if (cub) bearInstances[info.get()] = cub;
    }
}

void EnemyManager::Spawn(const EnemyInfoPtr& info) {
    switch (info->objectType) {
        case O::kObject_Enemy_Bearsmall:
            if (const auto cub = bearInstances.find(info.get()); cub != bearInstances.end()) {
                // The cub already exists, so nothing is created here. Its record stays ready with
                // its delay passed, so Release is called again on each later update while the cub
                // lives and has to bear the repetition.
                if (BearSmall* b = cub->second.Get()) b->Release();
            }
            break;
        case O::kObject_Enemy_Chest:
            if (auto* chest = dynamic_cast<Chest*>(Create(info, O::kObject_Enemy_Chest))) {
                // The walker is listed before the event is raised, so a listener finds the record
                // occupied, and a chest that goes during the event is still recognised.
                enemyInstances[info.get()] = chest;
                chestCreated_event.Raise(chest);
            }
            break;
        case O::kObject_Enemy_Gremlin:
            if (auto* gremlin = dynamic_cast<Gremlin*>(Create(info, O::kObject_Enemy_Gremlin))) {
                enemyInstances[info.get()] = gremlin;
                gremlinWasCreated_event.Raise(gremlin);
            }
            break;
        default:
            break;
    }
}

BaseObject* EnemyManager::Create(const EnemyInfoPtr& info, ObjectType templateType) {
    if (!ObjectsManager::Inited()) return nullptr;
    engine::Vector3 at;
    // The walker starts at the first route point that was kept; only its depth is replaced, by
    // that of the workers' layer.
    if (!info->path.points.empty()) at = info->path.points.front().point->PointPosition();
    at.z = BaseMoveableObject::WorkersLayer.z;
    ObjectsManager* registry = ObjectsManager::I();
    const std::string name = registry->GetPrefab(templateType);
    engine::GameObject* go = engine::Templates::IsRegistered(name)
                                 ? engine::Instantiate(name, at, registry->transform())
                                 : nullptr;
    auto* walker = go ? go->GetComponent<EnemyWalker>() : nullptr;
    if (!walker) {
        engine::Log::Error("The template " + name + " of " + std::string(EnumName(templateType)) +
                           " gives no enemy walker");
        // An object made from a template without an EnemyWalker must not stay in the scene under
        // the registry.
        if (go) engine::DestroyImmediate(go);
        return nullptr;
    }
    // The record and the id are set before Init, so they are in place when it runs.
    walker->info = info;
    walker->SetObjectID(info->id);
    walker->Init(templateType);
    return walker;
}

// An empty reference would equal a null enemy, so the caller has to rule out null first.
const EnemyManager::EnemyInfo* EnemyManager::RecordOf(const BaseObject* enemy) const {
    for (const auto& [info, walker] : enemyInstances) {
        if (walker.Get() == enemy) return info;
    }
    return nullptr;
}

void EnemyManager::HandleEnemyDestroyed(BaseObject* enemy, bool giveAchievement) {
    if (!enemy) return;
    const EnemyInfo* info = RecordOf(enemy);
    // Walkers taken out of the map by ClearAll end here, as do cubs, which are never in it: no
    // event is raised and no gremlin is counted for them.
    if (!info) return;
    // Both entries go before any event is raised, so listeners see the record as free. Dropping
    // the delay makes the record wait its full time again.
    enemyInstances.erase(info);
    delays.erase(info);
    if (GameConsts::IsChest(enemy->objectType)) {
        chestDestoyed.Raise();
        return;
    }
    if (!enemy->IsGremlin()) return;
    gremlinWasDestroied_event.Raise();
    Player& player = Player::I();
    // Every listed gremlin that goes is counted and saved, whether or not giveAchievement is set.
    player.SetGremlinFullCount(player.GremlinFullCount() + 1);
    engine::Log::Message("Player.I.GremlinFullCount " + std::to_string(player.GremlinFullCount()));
    player.Save();
    if (giveAchievement) {
        gremlinAchievement.Raise();
        // The trophy manager counts the gremlin goals while it listens; without trophies the
        // goals still advance.
        if (!ProjectSettings::I()->isTrophiesEnabled && TaskManager::Inited()) {
            TaskManager::I()->TaskSpecial(O::Obj_Gremlins);
        }
    }
    CheckTasksSoon();
}

void EnemyManager::CheckTasksSoon() {
    Schedule::Action(
        this,
        [] {
            // The lambda captures nothing and asks for the TaskManager when it runs, since the
            // manager may have gone during the delay.
            if (TaskManager::Inited()) TaskManager::I()->CheckIfTasksCompleted();
        },
        0.1f, false);
}

void EnemyManager::DoDestroy() {
    gremlinWasCreated_event.Clear();
    gremlinWasDestroied_event.Clear();
    gremlinAchievement.Clear();
    chestCreated_event.Clear();
    chestDestoyed.Clear();
    // The GameLogicManager may be torn down before this object, so it is touched only if it still
    // exists.
    if (subscribed_ && GameLogicManager::Inited()) {
        GameLogicManager::I()->event_beforeObjectDestroyed.Remove(
            this, &EnemyManager::HandleObjectDestroyed);
    }
    subscribed_ = false;
}

}  // namespace game
