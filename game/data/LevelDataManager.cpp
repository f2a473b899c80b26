// The level loader: path rule, the order in which the managers get their parts, the start
// parameters and the building allowances of the start condition.
#include "game/data/LevelDataManager.h"

#include <cstdio>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/core/AppTimer.h"
#include "game/core/Schedule.h"
#include "game/data/GameConsts.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/objects/BaseMapObject.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/presentation/HexGrid.h"
#include "game/rules/BoostsManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/TaskManager.h"
#include "game/units/PathGraph.h"

namespace game {

// The two-digit pattern pads but never cuts: level 7 gives "level_07.txt", level 12 gives
// "level_12.txt" and level 100 gives "level_100.txt". The number is not checked here, so a level
// without a file shows up as a failed read in LoadCurrentLevel.
std::filesystem::path LevelDataManager::LevelPath(int levelNumber) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", levelNumber);
    return engine::Paths::DataFolder() / "Levels" / ("level_" + std::string(digits) + ".txt");
}

// The result of the load is not looked at here; afterwards IsLoaded() tells how it went.
void LevelDataManager::Start() {
    LoadCurrentLevel();
}

bool LevelDataManager::LoadCurrentLevel() {
    // The clock stops before the file is touched, so both ways of failing, an unreadable file and
    // a text that does not parse, return with the game time still at zero.
    AppTimer::I()->SetGameTimeScale(0.0f);
    const auto path = LevelPath(Player::I().CurrentLevel());
    const auto text = engine::Files::ReadAll(path);
    if (!text) {
        engine::Log::Error("Cannot read the level file " + path.string());
        // The flag speaks of the last attempt, not of what stands in the scene: after a failed
        // read the previous level's objects and levelData are still there, yet IsLoaded() is
        // false.
        loaded_ = false;
        return false;
    }
    return LoadLevel(*text);
}

// This does not pause the game itself; LoadCurrentLevel does so before calling it, and another
// caller that wants the clock stopped during the build has to do the same.
bool LevelDataManager::LoadLevel(std::string_view text) {
    // Parsed before anything is cleared, so a damaged file never leaves a half-built level: the
    // previous level, if any, stays as it was and the game stays paused.
    std::optional<LDLevel> record = ParseLevelRecord(text);
    if (!record) {
        engine::Log::Error("The level file is not a level record; the level does not start");
        loaded_ = false;
        return false;
    }
    // The old parts go while levelData still describes the old level; the new record replaces it
    // only after the managers have let go of theirs.
    ClearLevel();
    // The progress panels of the last level's objects are gone with them.
    BaseMapObject::ClearWorkPanels();
    // From here on the record lives in levelData: InitStartParameters and the managers below read
    // it from there, and IsBuildingPresent goes on using it during play, so it must be in place
    // before any of them is called.
    levelData = std::move(*record);
    // This has to follow ClearLevel, which empties the player's stock; in the other order the
    // start resources would be wiped again.
    InitStartParameters();
    TaskManager::I()->LoadData(levelData.start_condition, levelData.end_condition,
                               levelData.level_tasks, levelData.level_uniqresources);
    HexGrid::I()->LoadData(levelData.grid_cells);
    EnvironmentManager::I()->LoadData(levelData.env_objects);
    PathGraph::I()->LoadData(levelData.path_points, levelData.path_joints);
    ObjectsManager::I()->LoadData(levelData.objects);
    EnemyManager::I()->LoadData(levelData.enemies);
    BoostsManager::I()->LoadData(levelData.start_condition.availableBoosts);
    // The controller starts once the managers above hold their data. The flag is set after it
    // returns, so code run during the start still sees IsLoaded() with its value from before this
    // load.
    GameLogicManager::I()->OnLevelStart();
    loaded_ = true;
    return true;
}

// Empties the managers and the stock but leaves levelData and loaded_ as they are, so a caller
// using it alone still gets answers about the old level from IsBuildingPresent.
void LevelDataManager::ClearLevel() {
    Player::I().resourcesHave.Clear();
    TaskManager::I()->ClearAll();
    HexGrid::I()->RemoveGrid();
    EnvironmentManager::I()->ClearAll();
    PathGraph::I()->ClearAll();
    ObjectsManager::I()->ClearAll();
    EnemyManager::I()->ClearAll();
    // The houses' de-initialisation above takes their units out of the stock that was just
    // emptied; emptied again, the next level starts from zero rather than below it.
    Player::I().resourcesHave.Clear();
}

// Copies the start condition into the player: the timers and switches one by one, the resources
// gathered into a single amount that is added at the end. It reads levelData, so the record must
// be set first.
void LevelDataManager::InitStartParameters() {
    Player& player = Player::I();
    const LDStartCondition& start = levelData.start_condition;
    ResourcesAmount amount;
    amount.Setfood(start.food);
    amount.Setwood(start.wood);
    amount.Setstone(start.stone);
    amount.Setgem(start.gem);
    player.SetcrashbuildEnabled(start.crashbuildenabled);
    player.Setcrash_minTime(start.crash_minTime);
    player.Setcrash_maxTime(start.crash_maxTime);
    player.SetdiseaseEnabled(start.diseaseEnabled);
    player.Setdisease_minTime(start.disease_minTime);
    player.Setdisease_maxTime(start.disease_maxTime);
    player.SetartefactEnabled(start.artefactEnabled);
    player.SetstartArtefact_Time(start.startArtefact_Time);
    player.SetshowArtefact_Time(start.showArtefact_Time);
    // The order of this list is a contract: entry k goes to the k-th resource counted from
    // Res_coll_anchor, so coll_crystal_ball, entry 1, lands at firstCollection + 1. A new entry
    // needs the same place in ResourceType and a higher bound in the loop below.
    const int collection[] = {start.coll_anchor,        start.coll_crystal_ball,
                              start.coll_figurinegnome, start.coll_fortification_book,
                              start.coll_harpy_helmet,  start.coll_kraken_tentacle,
                              start.coll_magic_coral,   start.coll_magic_wand,
                              start.coll_shark_jaws,    start.coll_standardvictory,
                              start.coll_troll_club,    start.coll_troll_crown,
                              start.coll_troll_shield,  start.coll_wizards_hat};
    const int firstCollection = static_cast<int>(ResourceType::Res_coll_anchor);
    for (int k = 0; k < 14; ++k) amount[firstCollection + k] = collection[k];
    const auto& unlocked = player.inventoryitemUnlock();
    // The loop ends at whichever bound comes first, the inventory slots or the profile's unlock
    // array, so the index never runs past the array.
    for (int k = 0; k < kInventoryItems - 1 && k < static_cast<int>(unlocked.size()); ++k) {
        amount[kFirstInventorySlot + k] = unlocked[static_cast<std::size_t>(k)];
    }
    // The amount is added to the stock, not set, so the start values come out right only on an
    // emptied stock. The cast gives the null a type, which selects the overload taking a
    // component.
    player.AddResources(amount, static_cast<const engine::Component*>(nullptr));
}

// Each building family has one number in the start condition, the highest level allowed. The type
// is turned into its level within the family and compared with that number, so 0 allows none of
// the family.
bool LevelDataManager::IsBuildingPresent(ObjectType type) const {
    const LDStartCondition& start = levelData.start_condition;
    const int t = static_cast<int>(type);
    // Relies on the levels of a family having consecutive ObjectType values, with `first` the
    // value of level 1. For a house of value 4, levelIn(3) gives 4 - 3 + 1 = 2, allowed when
    // house01 is 2 or more. Renumbering ObjectType means changing the constants below.
    auto levelIn = [t](int first) { return t - first + 1; };
    int field = 0;
    int level = 0;
    if (GameConsts::IsHouse(type)) {
        field = start.house01, level = levelIn(3);
    } else if (GameConsts::IsWizardHouse(type)) {
        field = start.magichouse01, level = levelIn(6);
    } else if (GameConsts::IsFiremanHouse(type)) {
        field = start.barracks01, level = levelIn(9);
    } else if (GameConsts::IsMill(type)) {
        field = start.mill01, level = levelIn(12);
    } else if (GameConsts::IsSawmill(type)) {
        field = start.sawmill01, level = levelIn(15);
    } else if (GameConsts::IsQuarry(type)) {
        field = start.quarry01, level = levelIn(18);
    } else if (GameConsts::IsMine(type)) {
        field = start.mine01, level = levelIn(21);
    } else if (GameConsts::IsHumoristHouse(type)) {
        field = start.humoristhouse01, level = levelIn(70);
    } else if (GameConsts::IsWorkshopHouse(type)) {
        field = start.workshophouse01, level = levelIn(110);
    } else if (GameConsts::IsHealerHouse(type)) {
        // The healer's house is treated as having a single level, so any positive field allows it.
        field = start.healerhouse, level = 1;
    } else {
        // A type outside these families has no allowance in the start condition and is refused.
        return false;
    }
    return field >= level;
}

// An index outside the profile's array counts as locked rather than being an error; inside it, any
// value above 0 means unlocked.
bool LevelDataManager::CheckCollectionItemUnlock(int index) const {
    const auto& unlocked = Player::I().collectionitemUnlock();
    if (index < 0 || index >= static_cast<int>(unlocked.size())) return false;
    return unlocked[static_cast<std::size_t>(index)] > 0;
}

// Empties the schedule and reports the restart under the player's current level; the building of
// the level is left to LoadCurrentLevel, which is not called from here.
void LevelDataManager::RestartLevel() {
    ScheduleHelper::I()->ClearTaskList();
    AnalyticsManager::LevelRestarted(Player::I().CurrentLevel());
}

void LevelDataManager::NextLevel() {
    Player& player = Player::I();
    // The number is raised first because the reports here and the path in LoadCurrentLevel are
    // taken from it: from level 4, both reports name level 5.
    player.SetCurrentLevel(player.CurrentLevel() + 1);
    AnalyticsManager::LevelStarted(player.CurrentLevel());
    RestartLevel();
}

}  // namespace game
