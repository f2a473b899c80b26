// The autoplayer on whole levels: the shipped first chapter is won within its slowest star
// limit with a log free of errors, and a level it cannot win is reported with what blocked it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/data/GameData.h"
#include "game/data/Player.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/TutorialScripts.h"
#include "game/gui/Tutorials.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/Hall.h"
#include "game/objects/QuestObject.h"
#include "game/objects/StagedObjects.h"
#include "game/objects/WaterColumn.h"
#include "game/rules/ObjectsManager.h"
#include "game/units/BearSmall.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"
#include "tools/autoplay/AutoPlayer.h"
#include "tools/autoplay/LevelSession.h"

namespace {

namespace fs = std::filesystem;
using autoplay::AutoPlayer;
using autoplay::LevelResult;
using autoplay::LevelSession;

class ShippedLevelAutoplay : public ::testing::TestWithParam<int> {};

// Whether the shipped tutorial table gives the level a script.
bool HasTutorial(int level) {
    for (const auto& row : game::ShippedTutorialTable()) {
        if (row.targetLevel == level) return true;
    }
    return false;
}

// The stages of the map's objects of one kind at the end of the play.
template <class T>
std::vector<int> StagesOf(game::ObjectType type) {
    std::vector<int> stages;
    for (T* obj : engine::FindObjectsOfType<T>()) {
        if (obj->GetObjectType() == type) stages.push_back(static_cast<int>(obj->state));
    }
    return stages;
}

// What the rules of some levels show by the end of their play.
void ExpectTheLevelsOwnRules(int level) {
    using OT = game::ObjectType;
    const game::ResourcesAmount& stock = game::Player::I().resourcesHave;
    switch (level) {
        case 5:  // the withered magic tree the tutorial points at has come back to life
            EXPECT_EQ(StagesOf<game::MagicTree>(OT::Obj_DeadMTree), std::vector<int>{2});
            break;
        case 10:  // the merchants' cart is a quest to its last stage here, never a market
            EXPECT_EQ(StagesOf<game::QuestObject>(OT::Obj_Heaven_forge), std::vector<int>{5});
            for (auto* quest : engine::FindObjectsOfType<game::QuestObject>()) {
                const auto* hall = quest->GetComponent<game::Hall>();
                EXPECT_TRUE(hall == nullptr || !hall->enabled());
            }
            break;
        case 11: {  // the laboratory found in ruins has been set up again
            int labs = 0;
            for (game::Hall* hall : engine::FindObjectsOfType<game::Hall>()) {
                if (hall->GetObjectType() != OT::Obj_AlchemyLab) continue;
                ++labs;
                EXPECT_TRUE(hall->isRestored);
            }
            EXPECT_EQ(labs, 1);
            break;
        }
        case 13:  // the pipe has watered both great trees, which grew to their last stage
            EXPECT_EQ(StagesOf<game::MagicTree>(OT::Obj_KOMTree), (std::vector<int>{5, 5}));
            for (auto* tree : engine::FindObjectsOfType<game::MagicTree>()) {
                if (tree->GetObjectType() == OT::Obj_KOMTree) EXPECT_TRUE(tree->IsPipeRestore);
            }
            break;
        case 27: {
            // The wells start empty here; the mechanism chest the orchard needed filled them.
            int wells = 0;
            for (const auto& ref : game::ObjectsManager::I()->waterColumnsList) {
                const auto* well = dynamic_cast<const game::WaterColumn*>(ref.Get());
                ASSERT_NE(well, nullptr);
                EXPECT_TRUE(well->IsUsable());
                ++wells;
            }
            EXPECT_EQ(wells, 2);
            // The rusty form keeps its sprite here and shows its mended part instead.
            int mechanisms = 0;
            for (const auto* chest : engine::FindObjectsOfType<game::ChestProduct>()) {
                if (!chest->IsMechanism()) continue;
                EXPECT_EQ(chest->spriteName, "chest08_mechanism_rust_closed");
                ASSERT_GT(chest->transform()->childCount(), 2);
                EXPECT_TRUE(chest->transform()->GetChild(2)->gameObject()->activeSelf());
                ++mechanisms;
            }
            EXPECT_EQ(mechanisms, 1);
            break;
        }
        case 29:
            // One bunch of herbs, one brew: the laboratory gives six potions on this level.
            EXPECT_EQ(stock.inv_it41(), 6);
            break;
        case 36:
            // Nothing on the map holds the spare item: the workers found it with the honey.
            EXPECT_GE(stock.inv_it23(), 2);
            break;
        case 37:
            // The end of the chapter: its comic comes first, once.
            EXPECT_EQ(game::GameGUIManager::NextSceneAfterLevel(37), "Comics04");
            EXPECT_EQ(game::GameGUIManager::NextSceneAfterLevel(37), "MetaMap");
            break;
        default:
            break;
    }
}

game::QuestObject* FirstQuest(game::ObjectType type) {
    for (game::QuestObject* quest : engine::FindObjectsOfType<game::QuestObject>()) {
        if (quest->GetObjectType() == type) return quest;
    }
    return nullptr;
}

// What a level's own kinds leave behind once it is won, where the level is the one that shows
// them.
void ExpectLevelOwnOutcome(int level) {
    using OT = game::ObjectType;
    if (level == 22) {
        // The smithy's routine, once the quest is done, earns its trophy.
        const auto trophy = static_cast<std::size_t>(game::AchievementType::Gremlin100);
        EXPECT_GT(game::Player::I().achievements()[trophy], 0);
    }
    if (level == 24) {
        // The fountain mended by the pipe chest paid its item at its second stage.
        const game::QuestObject* fountain = FirstQuest(OT::Obj_uniqobjquest_q8);
        ASSERT_NE(fountain, nullptr);
        EXPECT_TRUE(fountain->IsComplited());
        EXPECT_GE(game::Player::I().resourcesHave[game::ResourceType::Res_inv_it36], 1);
    }
    if (level == 25) {
        // The cage opened, the figure walked out and has left the map.
        const game::QuestObject* cage = FirstQuest(OT::Obj_uniqobjquest_q7);
        ASSERT_NE(cage, nullptr);
        EXPECT_TRUE(cage->IsComplited());
        EXPECT_TRUE(engine::FindObjectsOfType<game::BearSmall>().empty());
    }
}

TEST_P(ShippedLevelAutoplay, IsWonWithinTheSlowestStarLimitWithoutErrors) {
    const int level = GetParam();
    const bool tutored = HasTutorial(level);
    engine::LogCapture log;
    testsupport::TempDir saves;
    // The first levels are played at the normal difficulty; the later chapters at the hard one,
    // where every star limit is shorter, and they must still give three stars.
    const bool firstLevels = level <= 5;
    LevelSession session(GAME_CONTENT_DIR, saves.path(), 1234, "Tester", firstLevels ? 1 : 2);
    // Level 37 closes chapter 3: played again with three stars kept on every level of the
    // chapter (the trophy reads the stars stored when the win comes), it earns the chapter's
    // expert trophy.
    const bool closesChapter3 = level == 37;
    if (closesChapter3) {
        for (int played = 26; played <= 37; ++played) {
            game::Player::I().levelStars()[static_cast<std::size_t>(played - 1)] = 3;
        }
    }
    AutoPlayer autoplayer(session);
    // Every arrow and button of a step read stands on the map object it names.
    int pointersOnObjects = 0;
    autoplayer.onTutorialStep = [&](engine::GameObject& step) {
        for (auto* pointer : step.GetComponentsInChildren<game::TutorialPointer>()) {
            if (pointer->targetType == game::ObjectType::Obj_None) continue;
            engine::Transform* target = pointer->Target();
            if (target == nullptr) continue;
            const engine::Vector3 at = game::MapToInterface(target->position());
            EXPECT_NEAR(pointer->transform()->position().x, at.x + pointer->offset.x, 1.0f)
                << step.name();
            EXPECT_NEAR(pointer->transform()->position().y, at.y + pointer->offset.y, 1.0f)
                << step.name();
            ++pointersOnObjects;
        }
    };
    const LevelResult result = autoplayer.Play(level);
    ASSERT_TRUE(result.won) << result.Line();
    if (!firstLevels) {
        EXPECT_EQ(result.stars, 3) << result.Line();
    }
    ExpectTheLevelsOwnRules(level);
    // A level with a tutorial plays it along to its end: it started with the clock and shows
    // nothing more once the level is won. The story dialog, read, is closed.
    if (tutored) {
        ASSERT_TRUE(game::TutorialsManager::Inited());
        const game::TutorialImplementation* tutorial =
            game::TutorialsManager::I()->implementation.Get();
        ASSERT_NE(tutorial, nullptr);
        // The work-speed and freeze scripts (14, 19, 22) are closed with their OK button before
        // their boost is used, so they end on their first step.
        if (level != 14 && level != 19 && level != 22) EXPECT_GT(tutorial->curTutorialIndex, 0);
        EXPECT_EQ(tutorial->CurrentStep(), nullptr);
        // A script whose steps carry arrows points them at the map; the gremlin, boost and
        // breakdown scripts point at walkers and bars instead.
        const bool atWalkersOrBars = level == 6 || level == 7 || level == 8 || level == 12;
        if (!atWalkersOrBars &&
            !tutorial->GetComponentsInChildren<game::TutorialPointer>(true).empty()) {
            EXPECT_GT(pointersOnObjects, 0) << "the tutorial points at the map";
        }
    }
    EXPECT_FALSE(game::DialogsManager::DialogActive);
    ExpectLevelOwnOutcome(level);
    ASSERT_GT(result.slowestStarLimit, 0) << "the level sets no star limits";
    EXPECT_LE(result.seconds, result.slowestStarLimit) << result.Line();
    EXPECT_GE(result.stars, 1) << result.Line();
    // Played through the level's windows: the start pressed like a player, the finish window
    // showing the stars that were earned.
    EXPECT_FALSE(log.Contains("no start windows to press"));
    // Trades show their paid amount falling and put it back: no shortfall for the log.
    EXPECT_FALSE(log.Contains("went below zero"));
    EXPECT_EQ(result.finishWindowStars, result.stars);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }
    // The win is the player's progress: stars kept and the next level open.
    game::Player& player = game::Player::I();
    EXPECT_EQ(player.levelStars()[static_cast<std::size_t>(level - 1)], result.stars);
    EXPECT_GE(player.MaxAvailableLevel(), level + 1);
    // The trophies the level earned are in the save it leaves.
    const auto bytes = engine::Files::ReadAll(saves.path() / "player.dat");
    ASSERT_TRUE(bytes.has_value());
    std::string error;
    const auto saved = game::ReadGameData(*bytes, error);
    ASSERT_TRUE(saved.has_value()) << error;
    const game::PlayerData* profile = saved->ids.Find(player.SelectedId());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->achievements, player.achievements());
    // Levels 1, 3, 7 and 8 have the player build a sawmill and level 10 a mill, each the first
    // of the profile, which earns its trophy.
    const bool sawmill = level == 1 || level == 3 || level == 7 || level == 8;
    for (int k = 0; k < static_cast<int>(game::AchievementType::MAX); ++k) {
        const auto type = static_cast<game::AchievementType>(k);
        const bool earned = (sawmill && type == game::AchievementType::Sawmiller) ||
                            (level == 10 && type == game::AchievementType::Miller) ||
                            (closesChapter3 && type == game::AchievementType::Expert03) ||
                            (level == 22 && type == game::AchievementType::Gremlin100);
        EXPECT_EQ(profile->achievements[static_cast<std::size_t>(k)] > 0, earned)
            << game::EnumName(type);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, ShippedLevelAutoplay, ::testing::Range(1, 14),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
// Chapter 3: the coast.
INSTANTIATE_TEST_SUITE_P(Chapter3, ShippedLevelAutoplay, ::testing::Range(26, 38),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Chapter4, ShippedLevelAutoplay, ::testing::Range(38, 50),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(SecondChapter, ShippedLevelAutoplay, ::testing::Range(14, 26),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

class AutoplayTest : public ::testing::Test {
protected:
    // The fixture levels lack the casts of the shipped levels' tutorials.
    AutoplayTest() { game::Player::I().SelectedPlayerData().tutorialEnabled = false; }

    LevelResult Play(int level, double limit = 0.0) {
        return AutoPlayer(session).Play(level, limit);
    }

    testsupport::TempDir saves;
    LevelSession session{testsupport::FixtureLevels(), saves.path()};
};

TEST_F(AutoplayTest, ReportsTheTaskAndWhyNothingAdvancesIt) {
    const LevelResult result = Play(2, 30.0);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.Line(),
              "level 2: not won after 30 s: gather_wood 0/5 (object 2 Res_Wood has no way from a "
              "house)");
}

TEST_F(AutoplayTest, NamesWhatAnUnaffordableActionLacks) {
    const LevelResult result = Play(4, 30.0);
    EXPECT_FALSE(result.won);
    EXPECT_NE(result.blocked.find("object 1 Obj_House01 needs 10 Res_Wood 4 Res_Stone"),
              std::string::npos)
        << result.Line();
}

TEST(AutoplayLimits, SumsOnAStockAtTheLimitsOfACountStayCounts) {
    // The fixtures with level 4 starting at the lowest wood count a level file can hold: what
    // the house still lacks is more than a count holds, and is named as the limit.
    testsupport::TempDir data;
    fs::copy(testsupport::FixtureLevels(), data.path(), fs::copy_options::recursive);
    const fs::path file = data.path() / "Levels" / "level_04.txt";
    std::string text = engine::Files::ReadAll(file).value_or("");
    const std::string stock = R"("wood": 0)";
    ASSERT_NE(text.find(stock), std::string::npos);
    text.replace(text.find(stock), stock.size(), R"("wood": -2147483648)");
    ASSERT_TRUE(engine::Files::WriteAtomic(file, text, false));

    testsupport::TempDir saves;
    LevelSession session(data.path(), saves.path());
    const LevelResult result = AutoPlayer(session).Play(4, 5.0);
    EXPECT_FALSE(result.won);
    EXPECT_NE(result.blocked.find("object 1 Obj_House01 needs 2147483647 Res_Wood 4 Res_Stone"),
              std::string::npos)
        << result.Line();
}

TEST_F(AutoplayTest, StopsAtTheTimeLimitWithTheJobsUnderWay) {
    const LevelResult result = Play(1, 1.0);
    EXPECT_FALSE(result.won);
    EXPECT_NEAR(result.seconds, 1.0, 0.3);
    EXPECT_NE(result.blocked.find("under way"), std::string::npos) << result.Line();
}

TEST_F(AutoplayTest, ALevelThatDoesNotLoadIsNotWon) {
    engine::LogCapture log;
    const LevelResult result = Play(8);
    EXPECT_EQ(result.Line(), "level 8: not won after 0 s: the level did not load");
}

TEST(AutoplayRepeat, TheSameSeedPlaysTheSameGame) {
    std::string lines[2];
    for (std::string& line : lines) {
        testsupport::TempDir saves;
        LevelSession session(GAME_CONTENT_DIR, saves.path(), 99);
        AutoPlayer player(session);
        player.onTap = [&line](const std::string& tap) { line += tap + "\n"; };
        line += player.Play(4).Line();
    }
    EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace
