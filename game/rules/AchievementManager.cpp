/*
 * Turns level events into trophies and shows the news one toast at a time. Events from the scene's
 * managers reach the handlers, which read or raise counters in the player's profile and ask for a
 * trophy when a rule is met. Earning marks the profile, queues a toast and saves, and the frame
 * update hands queued toasts to the panel whenever it is idle. The earned marks in the profile are
 * the shared state that makes repeated requests harmless, so the rules may ask as often as they
 * like. A small test component at the end drives the same path.
 */
#include "game/rules/AchievementManager.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/objects/BaseObject.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/TaskManager.h"

namespace game {

namespace {

using T = AchievementType;

// Serves as the number of trophies and as the upper bound for a valid index, so a new trophy has
// to be placed before MAX.
constexpr int kTrophies = static_cast<int>(T::MAX);
constexpr int kCollectionItems = 14;
// Level bands whose three stars on every level earn the expert trophies.
struct Band {
    // Both ends belong to the band, and levels are counted from 1.
    int first;
    int last;
    T trophy;
};
constexpr Band kExpertBands[] = {
    {1, 13, T::Expert01},
    {14, 25, T::Expert02},
    {26, 37, T::Expert03},
    {38, 49, T::Expert04},
};

// An index that the profile's list does not reach reads as not earned.
bool Earned(T type) {
    const auto& marks = Player::I().achievements();
    const auto index = static_cast<std::size_t>(type);
    return index < marks.size() && marks[index] >= 1;
}

}  // namespace

// With trophies switched off in the settings nothing is subscribed, and subscribed_ stays false so
// that teardown has nothing to undo.
void AchievementManager::DoAwake() {
    if (!ProjectSettings::I()->isTrophiesEnabled) return;
    subscribed_ = true;
    Player::I().event_resourcesAmountChanged.Add(
        this, &AchievementManager::Handleevent_resourcesAmountChanged);
    GameLogicManager* logic = GameLogicManager::I();
    logic->event_afterObjectCreated.Add(this, &AchievementManager::Handleevent_afterObjectCreated);
    logic->event_beforeObjectDestroyed.Add(this,
                                           &AchievementManager::Handleevent_beforeObjectDestroyed);
    TaskManager* tasks = TaskManager::I();
    tasks->event_taskChanged.Add(this, &AchievementManager::Handleevent_taskChanged);
    tasks->event_tasksCompleted.Add(this, &AchievementManager::Handleevent_tasksCompleted);
    BoostsManager::I()->event_boostUsed.Add(this, &AchievementManager::Handleevent_boostUsed);
    EnemyManager::I()->gremlinAchievement.Add(this,
                                              &AchievementManager::Handleevent_gremlinWasDestroied);
}

// Mirrors DoAwake: each handler added there is removed here, since an event that outlives this
// object would otherwise call into it after its end. A new subscription needs its line in both
// places.
void AchievementManager::DoDestroy() {
    if (!subscribed_) return;
    // Cleared first, so a second teardown does nothing.
    subscribed_ = false;
    // The player outlives the scene; the scene's managers may already be gone.
    Player::I().event_resourcesAmountChanged.Remove(
        this, &AchievementManager::Handleevent_resourcesAmountChanged);
    if (GameLogicManager::Inited()) {
        GameLogicManager* logic = GameLogicManager::I();
        logic->event_afterObjectCreated.Remove(this,
                                               &AchievementManager::Handleevent_afterObjectCreated);
        logic->event_beforeObjectDestroyed.Remove(
            this, &AchievementManager::Handleevent_beforeObjectDestroyed);
    }
    if (TaskManager::Inited()) {
        TaskManager* tasks = TaskManager::I();
        tasks->event_taskChanged.Remove(this, &AchievementManager::Handleevent_taskChanged);
        tasks->event_tasksCompleted.Remove(this, &AchievementManager::Handleevent_tasksCompleted);
    }
    if (BoostsManager::Inited()) {
        BoostsManager::I()->event_boostUsed.Remove(this,
                                                   &AchievementManager::Handleevent_boostUsed);
    }
    if (EnemyManager::Inited()) {
        EnemyManager::I()->gremlinAchievement.Remove(
            this, &AchievementManager::Handleevent_gremlinWasDestroied);
    }
}

void AchievementManager::EarnAchievement(AchievementType type) {
    const int index = static_cast<int>(type);
    // The value may come from a cast integer, so it is checked before it is used as an index.
    if (index < 0 || index >= kTrophies) {
        engine::Log::Error("No trophy numbered " + std::to_string(index));
        return;
    }
    // Only a new trophy is worth a write: the healer rule asks every frame while its counter
    // stands at its mark, and a save per frame would wear the disk for nothing.
    if (Earned(type)) return;
    // The mark is set before CheckAllTrophieEarned, so that the new trophy is counted there. The
    // save comes last, and one write then covers this trophy and, if it completes the set,
    // AllTrophies as well.
    Player::I().achievements()[static_cast<std::size_t>(index)] = 1;
    showList.push_back(type);
    earnedList.push_back(type);
    CheckAllTrophieEarned();
    Player::I().Save();
}

// Only marks and queues; it does not save, so a caller other than EarnAchievement has to save the
// profile itself.
void AchievementManager::CheckAllTrophieEarned() {
    if (Earned(T::AllTrophies)) return;
    counter2 = 0;
    for (int k = 0; k < kTrophies; ++k) {
        if (Earned(static_cast<T>(k))) ++counter2;
    }
    // AllTrophies is known to be unearned here, so the count can reach kTrophies - 1 at most, and
    // only that value passes. If there were 15 trophies, 13 held would return here and 14 would go
    // on.
    if (counter2 <= kTrophies - 2) return;
    Player::I().achievements()[static_cast<std::size_t>(T::AllTrophies)] = 1;
    showList.push_back(T::AllTrophies);
    earnedList.push_back(T::AllTrophies);
    AnalyticsManager::AllTrophiesWon();
}

void AchievementManager::EarnCollectionItem(int idcollection, ObjectType type) {
    auto& unlocked = Player::I().collectionitemUnlock();
    // The number has to fit both the fixed range and the list the profile really holds, which may
    // be shorter.
    if (idcollection < 0 || idcollection >= kCollectionItems ||
        idcollection >= static_cast<int>(unlocked.size())) {
        engine::Log::Error("No collection item numbered " + std::to_string(idcollection));
        return;
    }
    // The two lists are read as pairs by position, so they have to be pushed together here and
    // popped together in Update.
    showListCollection.push_back(idcollection);
    showListObjtypeCollection.push_back(type);
    unlocked[static_cast<std::size_t>(idcollection)] = 1;
    Player::I().Save();
}

void AchievementManager::EarnOctopusAchivment() {
    Player::I().Save();
}

// Takes at most one entry from each queue per frame, oldest first, and leaves both untouched while
// there is no panel or the panel is still animating.
void AchievementManager::Update() {
    GameAchievementPanel* toast = panel.Get();
    if (!showList.empty() && toast && !toast->IsAnimate()) {
        // The value is copied out before the erase, which would leave a reference to the front
        // element pointing at something else.
        const AchievementType next = showList.front();
        showList.erase(showList.begin());
        toast->Show(next);
    }
    // The panel is asked again, because the block above may just have started a trophy toast;
    // trophies therefore go ahead of collection items.
    if (!showListCollection.empty() && !showListObjtypeCollection.empty() && toast &&
        !toast->IsAnimate()) {
        const int id = showListCollection.front();
        const ObjectType type = showListObjtypeCollection.front();
        showListCollection.erase(showListCollection.begin());
        showListObjtypeCollection.erase(showListObjtypeCollection.begin());
        toast->Show(id, type);
    }
    if (Player::I().HealerFullCount() == 10) EarnAchievement(T::Healer);
}

// Raises no counter itself: the tree and humorist counts are only read, so they have to include
// the new object by the time the event fires.
void AchievementManager::Handleevent_afterObjectCreated(BaseObject* obj) {
    if (!obj) return;
    Player& player = Player::I();
    const ObjectType type = obj->GetObjectType();
    // The count is compared for equality, so this rule speaks up only while it stands at exactly
    // 10.
    if (GameConsts::IsGardenTree(type) && player.gardentreeFullCount() == 10) {
        EarnAchievement(T::Gardener);
    }
    if (player.HealerFullCount() == 10) EarnAchievement(T::Healer);
    // The mills need no counter; the first one built is enough, and later ones end at the check
    // for trophies already held.
    if (type == ObjectType::Obj_Mill01) EarnAchievement(T::Miller);
    if (type == ObjectType::Obj_Sawmill01) EarnAchievement(T::Sawmiller);
    if (GameConsts::IsHumoristHouse(type) && player.HumoristFullCount() == 50) {
        EarnAchievement(T::Humourist);
    }
}

// Here the counters are raised as well as read: a pit adds to the troll count and a swamp to the
// healer count.
void AchievementManager::Handleevent_beforeObjectDestroyed(BaseObject* obj) {
    if (!obj) return;
    Player& player = Player::I();
    const ObjectType type = obj->GetObjectType();
    if (GameConsts::IsObst_Pit(type)) {
        player.SetTrollFullCount(player.TrollFullCount() + 1);
        // The tenth pit earns the trophy, since the count goes from 9 to 10 before the test. A
        // profile that is already past ten passes too.
        if (player.TrollFullCount() > 9) EarnAchievement(T::ClearRoads);
    }
    if (GameConsts::IsObst_Swamp(type)) {
        player.SetHealerFullCount(player.HealerFullCount() + 1);
        if (player.HealerFullCount() > 9) EarnAchievement(T::Healer);
    }
}

// Walks through the star marks of all levels again each time a level's tasks are done, so it
// judges by what the profile holds at that moment.
void AchievementManager::Handleevent_tasksCompleted() {
    Player& player = Player::I();
    const auto& stars = player.levelStars();
    for (const Band& band : kExpertBands) {
        int count = 0;
        for (int level = band.first; level <= band.last; ++level) {
            // Level 1 sits in slot 0. A level whose slot does not exist yet counts as lacking its
            // three stars.
            const auto slot = static_cast<std::size_t>(level - 1);
            if (slot < stars.size() && stars[slot] > 2) ++count;
        }
        // The band has to be full: 14 to 25 needs 25 - 14 + 1 = 12 levels with three stars, and 11
        // earn nothing.
        if (count == band.last - band.first + 1) EarnAchievement(band.trophy);
    }
    const auto& hard = player.maxComplexityStarslevels();
    bool all = true;
    // A single zero mark is enough to withhold the trophy.
    for (int mark : hard) all = all && mark != 0;
    if (all) EarnAchievement(T::BestoftheBest);
}

// Passes the event on to the tasks as a special one and logs the count; it neither raises the
// counter nor earns a trophy.
void AchievementManager::Handleevent_gremlinWasDestroied() {
    if (TaskManager::Inited()) TaskManager::I()->TaskSpecial(ObjectType::Obj_Gremlins);
    engine::Log::Message(" Player.I.GremlinFullCount " +
                         std::to_string(Player::I().GremlinFullCount()));
}

void AchivTest::Start() {
    achievementManager = engine::FindObjectOfType<AchievementManager>();
}

// The switch is not reset, so the loop runs every frame while it is set. Trophies already held
// return early, which leaves the saves to the first pass. AllTrophies is not in the list but can
// still follow from the check inside EarnAchievement.
void AchivTest::Update() {
    if (!openachievment) return;
    AchievementManager* manager = achievementManager.Get();
    if (!manager) return;
    for (T type : {T::AllArtefacts, T::AllCollectionItems, T::Gremlin100, T::Humourist, T::Expert01,
                   T::Expert02, T::Expert03, T::Expert04, T::ClearRoads, T::Gardener, T::Miller,
                   T::Sawmiller, T::Healer}) {
        manager->EarnAchievement(type);
    }
}

}  // namespace game
