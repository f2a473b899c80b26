// Trophies earned by the play their rules name, on a real level scene: each saved into the
// profile and read back from the save file; the all-trophies trophy after the others; what is
// written and reported only once; and item numbers that name nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "game/data/GameData.h"
#include "game/data/ProjectSettings.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/EnemyManager.h"
#include "game/rules/GameLogicManager.h"
#include "support/LevelHarness.h"

namespace {

using game::AchievementType;
using game::ObjectType;
using T = AchievementType;
using testsupport::LevelHarness;

// Runs the trophy rules against a started level and looks at the outcome in two places: Held reads
// the live profile, HeldInFile decodes player.dat from disk again, so a trophy earned but not
// written shows as a difference between the two. Created and Removed hand a fresh map object
// straight to the logic manager, skipping the work that would normally lead there. The helpers are
// public because the lambdas of the rule table, which stand outside the class, call them through a
// TrophiesTest reference.
class TrophiesTest : public ::testing::Test {
public:
    game::Player& player() { return game::Player::I(); }
    game::AchievementManager& Trophies() { return *game::AchievementManager::I(); }
    game::GameLogicManager& Logic() { return *game::GameLogicManager::I(); }

    // A map object of the kind on the level, as finished work leaves one.
    game::BaseMapObject* Make(ObjectType type) {
        engine::GameObject* go = engine::Instantiate("prefab_baseObject", {0.0f, 0.0f, 0.0f},
                                                     game::ObjectsManager::I()->transform());
        auto* obj = go->GetComponent<game::BaseMapObject>();
        obj->Init(type);
        return obj;
    }
    void Created(ObjectType type) { Logic().AfterObjectCreated(Make(type)); }
    void Removed(ObjectType type) { Logic().BeforeObjectDestroyed(Make(type)); }

    static std::filesystem::path SaveFile() { return engine::Paths::SaveFolder() / "player.dat"; }
    // The trophies as the save file holds them.
    static std::optional<game::PlayerData> Saved() {
        // A missing file, bytes that do not parse and a file without the profile "Tester" all come
        // back as nullopt, so HeldInFile answers false for any of them.
        const auto bytes = engine::Files::ReadAll(SaveFile());
        if (!bytes) return std::nullopt;
        std::string error;
        const auto data = game::ReadGameData(*bytes, error);
        if (!data) return std::nullopt;
        const game::PlayerData* profile = data->ids.Find("Tester");
        if (!profile) return std::nullopt;
        return *profile;
    }
    bool Held(T type) { return player().achievements()[static_cast<std::size_t>(type)] == 1; }
    static bool HeldInFile(T type) {
        const auto saved = Saved();
        return saved && saved->achievements[static_cast<std::size_t>(type)] == 1;
    }
    // Gone from the folder, so that a later write shows.
    static void DropSaveFiles() {
        // Clears whatever the folder holds, not just player.dat, so SaveFile() can exist
        // afterwards only if something wrote it anew.
        for (const auto& entry : std::filesystem::directory_iterator(engine::Paths::SaveFolder())) {
            std::filesystem::remove(entry.path());
        }
    }
    int AllTrophiesReports() {
        const auto& sent = game::AnalyticsManager::Sent();
        return static_cast<int>(std::count_if(
            sent.begin(), sent.end(), [](const auto& r) { return r.first == "AllTrophiesWon"; }));
    }
    // AllTrophies is skipped even when the caller does not list it, because it has to come from
    // the check that follows the other trophies and not from a direct call.
    void EarnAllBut(std::initializer_list<T> left) {
        for (int k = 0; k < static_cast<int>(T::MAX); ++k) {
            const auto type = static_cast<T>(k);
            if (type == T::AllTrophies || std::find(left.begin(), left.end(), type) != left.end())
                continue;
            Trophies().EarnAchievement(type);
        }
    }

    LevelHarness level;
    engine::LogCapture log;
};

// One row of the rule table: before prepares the profile on the started level, act performs the
// play, and earned names the one trophy that may result. An empty earned means the play must earn
// nothing.
struct RuleCase {
    const char* play;
    std::function<void(game::Player&)> before;
    std::function<void(TrophiesTest&)> act;
    std::optional<T> earned;
};

// Both ends are included, and level numbers start at 1 while the array starts at 0: (1, 13, 3)
// fills indexes 0 to 12, and (13, 13, 2) touches index 12 alone.
void StarsForLevels(game::Player& p, int first, int last, int stars) {
    for (int l = first; l <= last; ++l) p.levelStars()[static_cast<std::size_t>(l - 1)] = stars;
}

class TrophyRuleTest : public TrophiesTest, public ::testing::WithParamInterface<RuleCase> {};

// The order matters: the profile is prepared after the level has started, the play follows, and
// the frame stepped at the end gives the per-frame rule its turn. The row with ten drained swamps
// has an empty act and earns Healer through that step alone.
TEST_P(TrophyRuleTest, ThePlayEarnsTheTrophyAndTheSaveFileKeepsIt) {
    const RuleCase& c = GetParam();
    ASSERT_TRUE(level.LoadAndStart(2));
    c.before(player());
    c.act(*this);
    level.Step();
    // Goes through the whole enum, not just the expected trophy, so a rule that also hands out a
    // neighbouring trophy fails the row.
    for (int k = 0; k < static_cast<int>(T::MAX); ++k) {
        const auto type = static_cast<T>(k);
        const bool expected = c.earned == type;
        EXPECT_EQ(Held(type), expected) << c.play << ": " << game::EnumName(type);
        EXPECT_EQ(HeldInFile(type), expected) << c.play << ": " << game::EnumName(type);
    }
    EXPECT_EQ(Trophies().earnedList.size(), c.earned ? 1u : 0u) << c.play;
}

const auto kNothing = [](game::Player&) {};
const auto kAllStarsOnHard = [](game::Player& p) {
    for (int& mark : p.maxComplexityStarslevels()) mark = 1;
};

// The planting, jester and pit thresholds are tested from both sides. Planting and jester counters
// are set to the final number (10 against 9, 50 against 49), while pits and swamps are set one
// lower, since the removal itself adds the missing one: 9 plus this pit makes ten, 8 plus this pit
// only nine. The level bands hold 13, 12, 12 and 12 levels, and their check runs when a forced win
// finishes the level.
INSTANTIATE_TEST_SUITE_P(
    Rules, TrophyRuleTest,
    ::testing::Values(
        RuleCase{"a mill is built", kNothing,
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_Mill01); }, T::Miller},
        RuleCase{"a mill of the second level is no first mill", kNothing,
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_Mill02); }, std::nullopt},
        RuleCase{"a sawmill is built", kNothing,
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_Sawmill01); }, T::Sawmiller},
        RuleCase{"a garden tree grows after ten plantings",
                 [](game::Player& p) { p.SetgardentreeFullCount(10); },
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_GardenTree); }, T::Gardener},
        RuleCase{"a garden tree grows after nine plantings",
                 [](game::Player& p) { p.SetgardentreeFullCount(9); },
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_GardenTree); }, std::nullopt},
        RuleCase{"a jester house is built by the fiftieth jester",
                 [](game::Player& p) { p.SetHumoristFullCount(50); },
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_HumoristHouse01); }, T::Humourist},
        RuleCase{"a jester house is built by the forty-ninth jester",
                 [](game::Player& p) { p.SetHumoristFullCount(49); },
                 [](TrophiesTest& t) { t.Created(ObjectType::Obj_HumoristHouse01); }, std::nullopt},
        RuleCase{"the tenth pit is filled", [](game::Player& p) { p.SetTrollFullCount(9); },
                 [](TrophiesTest& t) { t.Removed(ObjectType::Obst_Pit02); }, T::ClearRoads},
        RuleCase{"the ninth pit is filled", [](game::Player& p) { p.SetTrollFullCount(8); },
                 [](TrophiesTest& t) { t.Removed(ObjectType::Obst_Pit01); }, std::nullopt},
        RuleCase{"the tenth swamp is drained", [](game::Player& p) { p.SetHealerFullCount(9); },
                 [](TrophiesTest& t) { t.Removed(ObjectType::Obst_Swamp03); }, T::Healer},
        RuleCase{"a frame with ten swamps drained",
                 [](game::Player& p) { p.SetHealerFullCount(10); }, [](TrophiesTest&) {},
                 T::Healer},
        RuleCase{"levels 1 to 13 won with three stars",
                 [](game::Player& p) { StarsForLevels(p, 1, 13, 3); },
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, T::Expert01},
        RuleCase{"level 13 of the first band has two stars",
                 [](game::Player& p) {
                     // Fills the band first and then lowers its last level; in the reverse order
                     // the second call would put the three stars back and complete the band.
                     StarsForLevels(p, 1, 13, 3);
                     StarsForLevels(p, 13, 13, 2);
                 },
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, std::nullopt},
        RuleCase{"levels 14 to 25 won with three stars",
                 [](game::Player& p) { StarsForLevels(p, 14, 25, 3); },
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, T::Expert02},
        RuleCase{"levels 26 to 37 won with three stars",
                 [](game::Player& p) { StarsForLevels(p, 26, 37, 3); },
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, T::Expert03},
        RuleCase{"levels 38 to 49 won with three stars",
                 [](game::Player& p) { StarsForLevels(p, 38, 49, 3); },
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, T::Expert04},
        RuleCase{"every level won with three stars on hard", kAllStarsOnHard,
                 [](TrophiesTest&) { game::TaskManager::I()->Edt_ForceWin(); }, T::BestoftheBest},
        RuleCase{"the smith's work of the first unique quest is done", kNothing,
                 [](TrophiesTest& t) { t.Trophies().EarnAchievement(T::Gremlin100); },
                 T::Gremlin100}));

TEST_F(TrophiesTest, TheAllTrophiesTrophyFollowsTheLastOtherOneWithItsToastAndOneReport) {
    ASSERT_TRUE(level.LoadAndStart(2));
    game::AnalyticsManager::ResetRecord();
    EarnAllBut({T::BestoftheBest});
    EXPECT_FALSE(Held(T::AllTrophies)) << "thirteen of fourteen is not all";
    EXPECT_EQ(AllTrophiesReports(), 0);
    // The marks alone earn nothing; the win below is what has them checked.
    kAllStarsOnHard(player());
    // Emptied so that the two entries checked next come from the win and from nothing before it.
    Trophies().earnedList.clear();
    game::TaskManager::I()->Edt_ForceWin();
    ASSERT_EQ(Trophies().earnedList.size(), 2u);
    EXPECT_EQ(Trophies().earnedList[0], T::BestoftheBest);
    EXPECT_EQ(Trophies().earnedList[1], T::AllTrophies);
    EXPECT_TRUE(HeldInFile(T::AllTrophies));
    EXPECT_EQ(AllTrophiesReports(), 1);
    // The finish raises the completion again; the same trophies change nothing.
    game::TaskManager::I()->Edt_ForceWin();
    Trophies().EarnAchievement(T::Miller);
    // Called directly with the whole set held, the check must notice that AllTrophies is already
    // there and neither list nor report it again.
    Trophies().CheckAllTrophieEarned();
    EXPECT_EQ(Trophies().earnedList.size(), 2u);
    EXPECT_EQ(AllTrophiesReports(), 1);
}

TEST_F(TrophiesTest, OnlyANewTrophyWritesTheSaveFile) {
    ASSERT_TRUE(level.LoadAndStart(2));
    player().SetHealerFullCount(10);
    level.Step();
    // Has to hold before the files are dropped: it proves that this trophy does write the file, so
    // the file's absence later means something.
    ASSERT_TRUE(HeldInFile(T::Healer));
    DropSaveFiles();
    // The counter stays at its mark frame after frame, and the trophy is asked for again.
    level.StepSeconds(1.0);
    Trophies().EarnAchievement(T::Healer);
    Created(ObjectType::Obj_Mill02);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(Trophies().earnedList.size(), 1u);
    Trophies().EarnAchievement(T::Miller);
    EXPECT_TRUE(HeldInFile(T::Miller));
}

TEST_F(TrophiesTest, NumbersThatNameNoTrophyOrItemAreLoggedAndChangeNothing) {
    ASSERT_TRUE(level.LoadAndStart(2));
    const auto before = player().SelectedPlayerData();
    DropSaveFiles();
    // The two number ranges end at different places: 14 is already refused as an item, 15 as a
    // trophy. The -1 tries the lower end.
    for (int bad : {-1, 15, 99}) Trophies().EarnAchievement(static_cast<T>(bad));
    for (int bad : {-1, 14, 40}) Trophies().EarnCollectionItem(bad, ObjectType::Res_coll_anchor);
    EXPECT_EQ(player().SelectedPlayerData(), before);
    EXPECT_TRUE(Trophies().showList.empty());
    EXPECT_TRUE(Trophies().showListCollection.empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(log.Contains("No trophy numbered 15"));
    EXPECT_TRUE(log.Contains("No collection item numbered 14"));
}

TEST_F(TrophiesTest, AFoundCollectionItemIsMarkedSavedAndQueuedForItsToast) {
    ASSERT_TRUE(level.LoadAndStart(2));
    // No toast panel takes it off the queue here.
    Trophies().panel = nullptr;
    Trophies().EarnCollectionItem(5, ObjectType::Res_coll_kraken_tentacle);
    EXPECT_EQ(player().collectionitemUnlock()[5], 1);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->collectionitemUnlock[5], 1);
    ASSERT_EQ(Trophies().showListCollection.size(), 1u);
    EXPECT_EQ(Trophies().showListObjtypeCollection.front(), ObjectType::Res_coll_kraken_tentacle);
}

TEST_F(TrophiesTest, WithTrophiesSwitchedOffNoRuleListensAndGremlinGoalsStand) {
    // Set before the level starts, so the start-up already sees trophies switched off.
    game::ProjectSettings::I()->isTrophiesEnabled = false;
    ASSERT_TRUE(level.LoadAndStart(2));
    // Nine is one short: with trophies on, the pit removed below would earn ClearRoads, and the
    // thirteen levels with three stars would earn Expert01.
    player().SetTrollFullCount(9);
    Created(ObjectType::Obj_Mill01);
    Removed(ObjectType::Obst_Pit01);
    StarsForLevels(player(), 1, 13, 3);
    game::TaskManager::I()->Edt_ForceWin();
    EXPECT_TRUE(Trophies().earnedList.empty());
    // Not only the trophy but the counting stops, so the tenth pit leaves the counter at nine.
    EXPECT_EQ(player().TrollFullCount(), 9);
    // The per-frame rule and the direct callers still earn.
    player().SetHealerFullCount(10);
    level.Step();
    EXPECT_TRUE(Held(T::Healer));
    // The setting lives in a shared singleton and not in the fixture, so it is put back for the
    // tests that run later.
    game::ProjectSettings::I()->isTrophiesEnabled = true;
}

TEST_F(TrophiesTest, AGremlinDrivenOffCountsForTheGremlinGoals) {
    ASSERT_TRUE(level.LoadAndStart(2));
    game::TaskManager& tasks = *game::TaskManager::I();
    // Goal slot 0 is written by hand as a goal of three gremlins with none counted yet, so the
    // test does not depend on the goals level 2 brings. One raise must move it to 1.
    tasks.taskType[0] = static_cast<int>(game::TaskType::remove_gremlins);
    tasks.taskAmount[0] = 3;
    tasks.taskHaveAmount[0] = 0;
    tasks.objectsIndexes[0] = ObjectType::Obj_Gremlins;
    game::EnemyManager::I()->gremlinAchievement.Raise();
    EXPECT_EQ(tasks.taskHaveAmount[0], 1);
    EXPECT_TRUE(log.Contains(" Player.I.GremlinFullCount 0"));
}

TEST_F(TrophiesTest, TheDebugSwitchEarnsEveryTrophyButTheLastTwo) {
    ASSERT_TRUE(level.LoadAndStart(2));
    auto* debug = engine::GameObject::Create("AchivTest")->AddComponent<game::AchivTest>();
    debug->openachievment = true;
    level.Step(2);
    for (int k = 0; k < static_cast<int>(T::MAX); ++k) {
        const auto type = static_cast<T>(k);
        // BestoftheBest is left out, and without it the set is incomplete, so AllTrophies must not
        // follow either.
        EXPECT_EQ(Held(type), type != T::AllTrophies && type != T::BestoftheBest)
            << game::EnumName(type);
    }
}

}  // namespace
