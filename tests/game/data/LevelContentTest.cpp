// The shipped levels, judged without playing them; and the level checker that judges them, held
// to small levels with one fault each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ActionTableContent.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/LevelRecords.h"
#include "game/gui/TutorialScripts.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"
#include "tools/levelcheck/GameKnowledge.h"
#include "tools/levelcheck/LevelCheck.h"

namespace game {
namespace {

using OT = ObjectType;

// Numbers below ten get a leading zero, so 7 reads level_07.txt and 12 reads level_12.txt. A
// missing file marks the running test as failed and yields an empty text. ASSERT_TRUE is no choice
// here, since it can only leave a function that returns nothing, so callers check the parsed
// record themselves.
std::string LevelText(int number) {
    const std::string name =
        (number < 10 ? "/Levels/level_0" : "/Levels/level_") + std::to_string(number) + ".txt";
    const auto text = engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + name);
    EXPECT_TRUE(text.has_value()) << "content" << name << " is missing";
    return text.value_or("");
}

// The numbers of the levels the content folder has a file for.
std::vector<int> PresentLevels() {
    // Runs when the parameterized tests are registered, before any test starts. A level without a
    // file simply gets no test, and a new file gets its tests at the next start. The file name has
    // to be put together exactly as in LevelText, or levels would be listed here that cannot be
    // read there.
    std::vector<int> levels;
    for (int n = 1; n <= levelcheck::kLastLevel; ++n) {
        const std::string name =
            (n < 10 ? "/Levels/level_0" : "/Levels/level_") + std::to_string(n) + ".txt";
        if (std::filesystem::exists(std::string(GAME_CONTENT_DIR) + name)) levels.push_back(n);
    }
    return levels;
}

// Every line starts with a line feed and an indent, so the list can follow a message directly; no
// findings give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// The shipped action table is loaded once for a suite and shared by its tests, which only read it.
// The suites derived from this one inherit the same static pointer; each loads the table at its
// start and frees it at its end, which works because suites run one after another.
class ContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { table = testing::LoadShippedActionTable(); }
    static void TearDownTestSuite() { table.reset(); }
    static inline std::unique_ptr<ObjectsDataManager> table;
};

// The checker asks the game's own managers what it cannot judge from the file, so the level
// scene's managers run on a headless engine with a throwaway save folder.
class ShippedLevel : public ContentTest, public ::testing::WithParamInterface<int> {
protected:
    // The body runs after both members are built, so the temporary folder exists by the time its
    // path is handed over.
    ShippedLevel() { engine::Paths::SetSaveFolder(saves.path()); }
    // The path override is global, so it must be taken back before the folder goes, or the next
    // test would save into a folder that is no longer there.
    ~ShippedLevel() override { engine::Paths::ResetOverrides(); }

    // The order of these two matters: members are destroyed from the last to the first, so the
    // engine is gone before its save folder is removed.
    testsupport::TempDir saves;
    engine::HeadlessEngine engine;
};

TEST_P(ShippedLevel, PassesTheChecker) {
    // The knowledge is fetched inside the test, once the fixture has the engine running. The level
    // number goes along because some rules hold, or are lifted, for certain levels only.
    const levelcheck::Knowledge know = levelcheck::GameKnowledge();
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(LevelText(GetParam()), *table, know, GetParam());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The fixture levels of the unit kinds (wells, portals, cableways, firemen and the rest) are sound
// levels too; their action table takes its rows from the shipped one.
class KindsFixtureLevel : public ShippedLevel {};

TEST_P(KindsFixtureLevel, PassesTheChecker) {
    const levelcheck::Knowledge know = levelcheck::GameKnowledge();
    const auto text = engine::Files::ReadAll((testsupport::FixtureLevels() / "kinds/Levels" /
                                              ("level_" + std::to_string(GetParam()) + ".txt"))
                                                 .string());
    // The text is dereferenced below, so a missing fixture file has to stop the test here.
    ASSERT_TRUE(text.has_value());
    // No number is passed, unlike for the shipped levels: these files merely share numbers with
    // levels of the game, and the rules tied to those levels are not meant for them.
    std::vector<std::string> problems = levelcheck::CheckLevelText(*text, *table, know);
    // The barns that take the firemen's water stand as plain map objects until the barn's own
    // template comes; that is all the checker may say.
    std::erase_if(problems, [](const std::string& p) {
        // The comparison takes the whole ending of the finding, so any other complaint about a
        // barn stays in the list and fails the test.
        return p.ends_with("the game has no template for Obj_Barn");
    });
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The end of the range is left out: the fixture levels are 41 to 46.
INSTANTIATE_TEST_SUITE_P(Kinds, KindsFixtureLevel, ::testing::Range(41, 47));

class LoadedLevel : public ::testing::TestWithParam<int> {};

// Loading is not playing: the level scene builds every object of the file, quietly.
TEST_P(LoadedLevel, BuildsEveryObjectQuietly) {
    // The file is parsed a second time, apart from the scene, so there is a list of objects to
    // hold the built level against.
    const auto record = ParseLevelRecord(LevelText(GetParam()));
    ASSERT_TRUE(record.has_value());
    // The capture is set up before the harness so that it also hears what is logged while the
    // scene loads.
    engine::LogCapture log;
    testsupport::LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.LoadAndStart(GetParam()));
    level.StepSeconds(1.0);
    for (const engine::LogEntry& entry : log.Entries()) {
        // Plain messages are allowed; a warning or an error fails the test and shows its text.
        EXPECT_EQ(entry.level, engine::LogLevel::Message) << entry.text;
    }
    for (const LDObject& o : record->objects) {
        const BaseObject* built = level.Object(o.id);
        // The pointer is used a few lines on, so an object that was not built ends the test here
        // and names its id.
        ASSERT_NE(built, nullptr) << "object " << o.id;
        // The tenth unique quest starts out as the garden tree it grows from.
        const OT expected = o.type == static_cast<int>(OT::Obj_uniqobjquest_q10)
                                ? OT::Obj_GardenTree
                                : static_cast<OT>(o.type);
        EXPECT_EQ(built->objectType, expected) << "object " << o.id;
    }
}

// Both suites take the same list, so each level with a file is checked once as text and once as a
// loaded scene.
INSTANTIATE_TEST_SUITE_P(Present, ShippedLevel, ::testing::ValuesIn(PresentLevels()));
INSTANTIATE_TEST_SUITE_P(Present, LoadedLevel, ::testing::ValuesIn(PresentLevels()));

// The healer house greets the player with its sound, except on the levels that keep it quiet.
struct HealerSound {
    int level;
    // Whether the sound is expected at all; how often it plays does not matter.
    bool played;
};
class HealerHouseSound : public ::testing::TestWithParam<HealerSound> {};

TEST_P(HealerHouseSound, IsPlayedOnlyWhereTheLevelAllows) {
    testsupport::LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.LoadAndStart(GetParam().level));
    level.StepSeconds(1.0);
    const auto& played = level.Audio().playedSounds;
    // Turning the count into a yes or no lets one comparison serve both cases: level 38 needs at
    // least one play, level 47 needs none.
    EXPECT_EQ(std::count(played.begin(), played.end(), AudioClipId::healer_house) > 0,
              GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Chapter4, HealerHouseSound,
                         ::testing::Values(HealerSound{38, true}, HealerSound{47, false}),
                         [](const auto& info) {
                             // The tests are named Level38 and Level47 after their level instead
                             // of by their position in the list. Such names must be unique and
                             // hold no blanks.
                             return "Level" + std::to_string(info.param.level);
                         });

// The record keeps types as plain numbers, so the enum value is cast for the comparison; each
// match adds 1.
int Count(const LDLevel& level, OT type) {
    int n = 0;
    for (const LDObject& o : level.objects) n += o.type == static_cast<int>(type);
    return n;
}

// Looks at the kind of task only, not at the amount it asks for.
bool HasTask(const LDLevel& level, TaskType task) {
    for (const LDTask& t : level.level_tasks) {
        if (t.task_type == static_cast<int>(task)) return true;
    }
    return false;
}

// Some rules of the game are tied to level numbers; each level carries what its number's rules
// look for.
TEST_F(ContentTest, LevelsHoldWhatTheirNumbersExpect) {
    const auto one = ParseLevelRecord(LevelText(1));
    ASSERT_TRUE(one.has_value());
    // The first level's tutorial restores a farm, mends a bridge and waits for a sawmill.
    bool ruinedFarm = false;
    // The farm's type alone does not tell a ruin from a working farm; additionalInfo_1 = 1 does.
    // One such farm among several is enough.
    for (const LDObject& o : one->objects) {
        ruinedFarm |= o.type == static_cast<int>(OT::Obj_Farm01) && o.additionalInfo_1 == 1;
    }
    EXPECT_TRUE(ruinedFarm);
    EXPECT_EQ(Count(*one, OT::Obst_Bridge01), 1);
    EXPECT_TRUE(HasTask(*one, TaskType::build_sawmill01));
    EXPECT_EQ(Count(*one, OT::Obj_House01), 1);

    // The third level is where a production building first reaches level 3 and works its piles
    // with a worker of its own.
    const auto three = ParseLevelRecord(LevelText(3));
    ASSERT_TRUE(three.has_value());
    // The task for the third mill is what makes sure that the player gets a building to that level
    // here.
    EXPECT_TRUE(HasTask(*three, TaskType::build_mill03));
}

// A building site keeps the number of the building it allows in additionalInfo_1, which is a
// numbering of its own and not the object type: 7 stands for the humorist house and 6 for the
// sawmill.
bool HasSite(const LDLevel& level, int building) {
    for (const LDObject& o : level.objects) {
        if (o.type == static_cast<int>(OT::Obj_BuildingPlace) && o.additionalInfo_1 == building)
            return true;
    }
    return false;
}

// A gremlin counts only with at least two path points. With fewer it has nothing to walk between,
// which the checker reports as a fault of its own.
bool HasGremlin(const LDLevel& level) {
    for (const LDEnemyInfo& e : level.enemies) {
        if (e.objectType == static_cast<int>(OT::kObject_Enemy_Gremlin) &&
            e.path.points.size() >= 2)
            return true;
    }
    return false;
}

// The first chapter's tutorials each need their cast on their level: what the script waits for
// or points at must be there to be found.
TEST_F(ContentTest, TheFirstChaptersTutorialLevelsHoldTheirScriptsCasts) {
    // The text in what completes the failure message "level N lacks ...". The lambdas below
    // capture nothing, which is what lets them be stored as plain function pointers.
    struct Case {
        int level;
        const char* what;
        bool (*holds)(const LDLevel&);
    };
    const Case cases[] = {
        {3, "a broken well to restore",
         [](const LDLevel& l) {
             // As with the farm on level 1, additionalInfo_1 = 1 marks the well as broken; a
             // working well does not serve this script.
             return std::any_of(l.objects.begin(), l.objects.end(), [](const LDObject& o) {
                 return o.type == static_cast<int>(OT::Obj_WaterColumn) && o.additionalInfo_1 == 1;
             });
         }},
        {5, "a withered magic tree",
         [](const LDLevel& l) { return Count(l, OT::Obj_DeadMTree) == 1; }},
        {6, "gremlins and a fireman",
         [](const LDLevel& l) { return HasGremlin(l) && Count(l, OT::Obj_FiremanHouse01) > 0; }},
        {7, "the speed boost",
         [](const LDLevel& l) {
             // Boosts are listed by number, and 2 is the speed boost.
             const auto& boosts = l.start_condition.availableBoosts;
             return std::find(boosts.begin(), boosts.end(), 2) != boosts.end();
         }},
        {8, "a stone, gremlins, a fireman, the swamp at its place, humorist and sawmill sites",
         [](const LDLevel& l) {
             const bool swamp = std::any_of(l.objects.begin(), l.objects.end(), [](const auto& o) {
                 // The script finds its swamp by position, so moving the swamp in the level file
                 // means changing kSwampX too. Positions are floats read from text, hence the
                 // small tolerance of 0.001 instead of an exact comparison.
                 return o.type == static_cast<int>(OT::Obst_Swamp01) &&
                        std::fabs(o.pos_x - TutorialImplementation06::kSwampX) < 0.001f;
             });
             return swamp && Count(l, OT::Obst_Stone01) > 0 && HasGremlin(l) &&
                    Count(l, OT::Obj_FiremanHouse01) > 0 && HasSite(l, 7) && HasSite(l, 6);
         }},
        {9, "wood piles for the queue",
         [](const LDLevel& l) { return Count(l, OT::Res_Wood) > 0; }},
        {10, "a market and the heaven forge with its goal",
         [](const LDLevel& l) {
             return Count(l, OT::Obj_Hall) > 0 && Count(l, OT::Obj_Heaven_forge) == 1 &&
                    HasTask(l, TaskType::build_heaven_forge);
         }},
        {11, "the alchemy laboratory",
         [](const LDLevel& l) { return Count(l, OT::Obj_AlchemyLab) == 1; }},
        {12, "breakdowns, production buildings and no workshop",
         [](const LDLevel& l) {
             // Breakdowns need the switch, an interval and buildings that can break. A workshop
             // standing from the start would keep them from ever coming, as the fault table below
             // shows, so there must be none.
             const auto& start = l.start_condition;
             int production = 0;
             for (const LDObject& o : l.objects) {
                 // Only finished buildings are counted; a site where one could be built has a type
                 // of its own.
                 production += GameConsts::IsProductionBuilding(static_cast<OT>(o.type));
             }
             return start.crashbuildenabled > 0 && start.crash_maxTime > 0 && production >= 2 &&
                    Count(l, OT::Obj_WorkshopHouse01) == 0;
         }},
        {13, "a metal ingot, a gem, the pipe and the great trees",
         [](const LDLevel& l) {
             return Count(l, OT::Res_inv_it2_metal_ingot) > 0 && Count(l, OT::Res_Gem) > 0 &&
                    Count(l, OT::Obj_chest09_pipe) > 0 && Count(l, OT::Obj_KOMTree) > 0;
         }},
    };
    for (const Case& c : cases) {
        const auto record = ParseLevelRecord(LevelText(c.level));
        ASSERT_TRUE(record.has_value()) << c.level;
        EXPECT_TRUE(c.holds(*record)) << "level " << c.level << " lacks " << c.what;
    }
}

// The first chapter's six artefact slots are each hidden on one of its levels, and shown there.
TEST_F(ContentTest, TheFirstChapterHidesArtefactsOneToSixOnceEach) {
    // The slot number is used as the index, so there are seven places for six slots and place 0
    // stays at 0.
    std::vector<int> levelsOf(7, 0);
    for (int level = 1; level <= 13; ++level) {
        const auto record = ParseLevelRecord(LevelText(level));
        ASSERT_TRUE(record.has_value()) << level;
        int artefacts = 0;
        for (const LDObject& o : record->objects) {
            if (o.type != static_cast<int>(OT::Obj_artefact)) continue;
            ++artefacts;
            // This check must come before the count below, because a slot outside 1 to 6 would
            // write past the end of the vector.
            ASSERT_TRUE(o.additionalInfo_1 >= 1 && o.additionalInfo_1 <= 6) << level;
            ++levelsOf[static_cast<std::size_t>(o.additionalInfo_1)];
        }
        // Six slots hidden once each and at most one to a level mean that six of the thirteen
        // levels carry an artefact and the others none.
        EXPECT_LE(artefacts, 1) << level;
        if (artefacts == 1) {
            // An artefact that stands in the file is not enough: without the switch and a time to
            // show it, it would never appear.
            EXPECT_GT(record->start_condition.artefactEnabled, 0) << level;
            EXPECT_GT(record->start_condition.showArtefact_Time, 0.0f) << level;
        }
    }
    EXPECT_EQ(levelsOf, (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
}

// Chapter 4 (levels 38 to 49): the disease tutorial's cast on its first level, the chapter's
// six artefact slots each hidden once, and a source for each of its three collection items.
TEST_F(ContentTest, TheFourthChapterHoldsItsTutorialCastArtefactsAndItems) {
    const auto first = ParseLevelRecord(LevelText(38));
    ASSERT_TRUE(first.has_value());
    const LDStartCondition& start = first->start_condition;
    // The switch alone brings no disease. The interval must start above zero, and its two bounds
    // may be equal but not reversed.
    EXPECT_GT(start.diseaseEnabled, 0);
    EXPECT_GT(start.disease_minTime, 0.0f);
    EXPECT_GE(start.disease_maxTime, start.disease_minTime);
    // A family of two can fall ill and still work; the healer cures, the humorist's house is
    // the step the tutorial waits for.
    EXPECT_GE(Count(*first, OT::Obj_House02) + Count(*first, OT::Obj_House03), 1);
    EXPECT_GE(Count(*first, OT::Obj_HealerHouse), 1);
    bool humoristSite = false;
    for (const LDObject& o : first->objects) {
        // 7 is the same building number that HasSite is asked for on level 8.
        humoristSite |=
            o.type == static_cast<int>(OT::Obj_BuildingPlace) && o.additionalInfo_1 == 7;
    }
    EXPECT_TRUE(humoristSite);
    EXPECT_TRUE(HasTask(*first, TaskType::build_humorist_house01));

    std::map<int, int> slots;  // artefact slot -> levels hiding it
    std::set<OT> items;        // collection piles
    for (int n = 38; n <= 49; ++n) {
        const auto level = ParseLevelRecord(LevelText(n));
        ASSERT_TRUE(level.has_value()) << "level " << n;
        int artefacts = 0;
        for (const LDObject& o : level->objects) {
            if (o.type == static_cast<int>(OT::Obj_artefact)) {
                ++artefacts;
                // A slot seen for the first time starts at 0 and becomes 1. The whole map is
                // compared below, so a slot of another chapter fails the test as surely as a
                // missing one.
                ++slots[o.additionalInfo_1];
            }
            // The test holds for the Res_ forms only, so an item standing as an obstacle does not
            // count as a source.
            if (GameConsts::IsCollectionItem(static_cast<OT>(o.type)))
                items.insert(static_cast<OT>(o.type));
        }
        EXPECT_LE(artefacts, 1) << "level " << n;
        if (artefacts > 0) {
            EXPECT_GT(level->start_condition.artefactEnabled, 0) << "level " << n;
            EXPECT_GT(level->start_condition.showArtefact_Time, 0.0f) << "level " << n;
        }
    }
    // Six slots a chapter put the fourth chapter's at 19 to 24, after the 18 of the first three.
    EXPECT_EQ(slots, (std::map<int, int>{{19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 1}}));
    for (OT item : {OT::Res_coll_shark_jaws, OT::Res_coll_standardvictory, OT::Res_coll_troll_club})
        EXPECT_EQ(items.count(item), 1u) << EnumName(item);
    // The healer houses of level 47 keep quiet, so the level has one to keep quiet.
    const auto quiet = ParseLevelRecord(LevelText(47));
    ASSERT_TRUE(quiet.has_value());
    EXPECT_GE(Count(*quiet, OT::Obj_HealerHouse), 1);
}

// A small sound level: a house, a stone on the way and a pile behind it. Each case below breaks
// one thing in it.
struct MiniLevel {
    // Each field holds a piece of JSON that Text() joins without looking at it, so a case can
    // replace one piece and leave the rest sound. The start condition allows first-level houses
    // and mills.
    std::string start = R"({"house01": 1, "mill01": 1})";
    // The limits run from three stars down to one, in seconds, and must grow: 60, 90, 120.
    std::string stars =
        R"({"end_condition_total": 120, "end_condition_amount03": 60, "end_condition_amount02": 90, "end_condition_amount01": 120})";
    // Task 26 is remove_stone, and the level has one stone to remove.
    std::string tasks = R"([{"task_type": 26, "task_amount": 1}])";
    // Three points in a row, joined 1 to 2 and 2 to 3. The house stands on 1, the stone on 2 and
    // the wood pile on 3, so there is a single way and whatever stands on 2 blocks the rest.
    std::string points =
        R"([{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0}, {"id": 3, "pos_x": 600, "pos_y": 0}])";
    std::string joints =
        R"([{"id": 1, "point_id01": 1, "point_id02": 2}, {"id": 2, "point_id01": 2, "point_id02": 3}])";
    std::string objects =
        R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 24, "object_pointId": 2}, {"id": 3, "type": 40, "object_pointId": 3}])";
    // Goes in right before the closing brace, so a text put here has to begin with its own comma.
    std::string extra;

    std::string Text() const {
        return R"({"start_condition": )" + start + R"(, "end_condition": )" + stars +
               R"(, "level_tasks": )" + tasks + R"(, "path_points": )" + points +
               R"(, "path_joints": )" + joints + R"(, "objects": )" + objects + extra + "}";
    }
};

// The base of the whole fault table: because the small level gives no finding by itself, a finding
// in a case below comes from what that case changed.
TEST_F(ContentTest, CheckerPassesASoundLevel) {
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(MiniLevel().Text(), *table);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

struct FaultCase {
    // Names the broken thing in the failure message.
    const char* what;
    void (*Break)(MiniLevel&);
    // A part of the expected finding. It has to occur in one of the findings; others may stand
    // beside it, since one change often upsets more than one rule.
    const char* finding;
    int number = 0;  // the level's number in the game, for the rules tied to one
};

// The objects of the small level with more after them.
std::string MiniObjectsAnd(const std::string& more) {
    // Keeps the house on point 1 and drops the stone and the pile, leaving points 2 and 3 free.
    // The new objects come without a leading comma and must not be empty, or a stray comma would
    // spoil the JSON.
    return R"([{"id": 1, "type": 3, "object_pointId": 1}, )" + more + "]";
}

const FaultCase kFaults[] = {
    {"joint to a missing point",
     [](MiniLevel& l) {
         // Point 9 stands where point 3 should, so the second joint is the broken one.
         l.joints =
             R"([{"id": 1, "point_id01": 1, "point_id02": 2}, {"id": 2, "point_id01": 2, "point_id02": 9}])";
     },
     "joint 2 names path point 9, which does not exist"},
    {"point given twice",
     [](MiniLevel& l) {
         l.points = R"([{"id": 1}, {"id": 2, "pos_x": 300}, {"id": 3, "pos_x": 600}, {"id": 3}])";
     },
     "path point 3 is given twice"},
    {"object id given twice",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 1, "type": 24, "object_pointId": 2}])";
     },
     "object id 1 is given twice"},
    {"object on a missing point",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 24, "object_pointId": 7}])";
     },
     "object 2 (Obst_Stone01) stands on path point 7, which does not exist"},
    {"object kind the game does not know",
     [](MiniLevel& l) {
         // 64 lies within the range of type values but names no type, so checking the range alone
         // would let it through.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 64, "object_pointId": 2}])";
     },
     "object 2 has unknown type 64"},
    {"site that builds nothing",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 1, "object_pointId": 3, "additionalInfo_1": 12}])";
     },
     "object 2 (Obj_BuildingPlace): additionalInfo_1 = 12 names no building"},
    {"obstacle whose removal has no row",
     [](MiniLevel& l) {
         // The type is known and is an obstacle; what it lacks is a row in the action table for
         // taking it away.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 310, "object_pointId": 3}])";
     },
     "object 2 (Obst_inv_it6): no action-table name for removing"},
    {"market that pays with workers",
     [](MiniLevel& l) {
         // The slot in the finding is the leading digit of the market's number: 4002 speaks of
         // slot 4.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 2, "object_pointId": 3, "additionalInfo_1": 4002, "additionalInfo_2": 3001}])";
     },
     "the market pays slot 4, which is no resource"},
    {"task type out of range",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 40, "task_amount": 1}])"; },
     "task 1 (40) is no task type"},
    {"task that asks for nothing",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 26, "task_amount": 0}])"; },
     "task 1 (remove_stone) asks for nothing"},
    {"no task", [](MiniLevel& l) { l.tasks = "[]"; }, "the level has no task"},
    {"build task beyond the building limit",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 15, "task_amount": 1}])"; },
     "task 1 (build_mill02) asks for a level the start condition does not allow (1)"},
    {"star limits out of order",
     [](MiniLevel& l) {
         // 90 for three stars is above 60 for two stars, so the better result would be the easier
         // one.
         l.stars =
             R"({"end_condition_amount03": 90, "end_condition_amount02": 60, "end_condition_amount01": 120})";
     },
     "star limits are not ordered"},
    {"pile on the way",
     [](MiniLevel& l) {
         // The stone and the pile change places. The stone on point 3 can then be reached only
         // through point 2, where the pile does not let anyone pass.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 40, "object_pointId": 2}, {"id": 3, "type": 24, "object_pointId": 3}])";
     },
     "object 3 (Obst_Stone01) can only be reached past a pile or a production building"},
    {"object on an island",
     [](MiniLevel& l) { l.joints = R"([{"id": 1, "point_id01": 1, "point_id02": 2}])"; },
     "object 3 (Res_Wood) is not connected to any house"},
    {"no house",
     [](MiniLevel& l) { l.objects = R"([{"id": 2, "type": 24, "object_pointId": 2}])"; },
     "the level has no house"},
    {"scenery of an unknown kind",
     [](MiniLevel& l) { l.extra = R"(, "env_objects": [{"id": 4, "type": 5}])"; },
     "scenery 4 has unknown kind 5"},
    {"enemy waiting for a missing object",
     [](MiniLevel& l) {
         l.extra =
             R"(, "enemies": [{"id": 1, "objectType": 54, "conditions": {"objectsToRemove": [{"obj_id": 8}]}}])";
     },
     "enemy 1 waits for object 8, which does not exist"},
    {"enemy path through a missing point",
     [](MiniLevel& l) {
         // The first and last points exist and only the one in the middle does not, so a check of
         // the two ends would miss it.
         l.extra =
             R"(, "enemies": [{"id": 2, "objectType": 54, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 6}, {"globalPathPoint_id": 2}]}}])";
     },
     "enemy 2 walks to path point 6, which does not exist"},
    {"enemy path of one point",
     [](MiniLevel& l) {
         l.extra =
             R"(, "enemies": [{"id": 3, "objectType": 73, "path": {"points": [{"globalPathPoint_id": 2}]}}])";
     },
     "enemy 3 has fewer than two path points to walk between"},
    {"enemy leg past a pile",
     [](MiniLevel& l) {
         // The way from 1 to 3 leads through point 2, where the pile now stands. All the points
         // exist and are joined, so the pile is the one thing in the way.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 40, "object_pointId": 2}])";
         l.extra =
             R"(, "enemies": [{"id": 4, "objectType": 54, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 3}]}}])";
     },
     "enemy 4 cannot walk from path point 1 to 3"},
    {"enemy of a kind never sent",
     [](MiniLevel& l) { l.extra = R"(, "enemies": [{"id": 5, "objectType": 24}])"; },
     "enemy 5 is of kind 24, which the game never sends"},
    {"bear cub without a mother",
     [](MiniLevel& l) {
         // The path is sound and the level has no number, so the missing mother is what remains to
         // be found.
         l.extra =
             R"(, "enemies": [{"id": 6, "objectType": 419, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 2}]}}])";
     },
     "enemy 6 is a bear cub, but the level has no mother for it"},
    {"water job without a well",
     [](MiniLevel& l) {
         // Type 9 is a fireman house, so there is someone to carry water for the barn, but no well
         // to take it from.
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 2, "type": 117, "object_pointId": 3}])";
     },
     "object 2 (Obj_Barn) needs water, but the level has no well"},
    {"well no fireman reaches",
     [](MiniLevel& l) {
         // Here the well is present, but the house is an ordinary one and not a fireman house.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 117, "object_pointId": 2}, {"id": 3, "type": 50, "object_pointId": 3}])";
     },
     "object 2 (Obj_Barn) needs water, but no fireman house reaches a well"},
    {"well behind a pile",
     [](MiniLevel& l) {
         // Fireman house and well are both there, with a pile on the only way between them. The
         // barn stands on the fireman house's own point, so the well is the part that cannot be
         // reached. The finding is the same as without a fireman house.
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 2, "type": 40, "object_pointId": 2}, {"id": 3, "type": 50, "object_pointId": 3}, {"id": 4, "type": 117, "object_pointId": 1}])";
     },
     "object 4 (Obj_Barn) needs water, but no fireman house reaches a well"},
    {"portal without a partner",
     [](MiniLevel& l) {
         // Portals pair up by their colour in additionalInfo_2. One has 1 and the other gives
         // none, so two portals stand on the level and neither has a partner.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 61, "object_pointId": 2, "additionalInfo_2": 1}, {"id": 3, "type": 61, "object_pointId": 3}])";
     },
     "object 3 (Obj_Portal) is a portal without a partner"},
    {"station without a partner",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 69, "object_pointId": 3, "additionalInfo_1": 4}])";
     },
     "object 2 (Obj_Cableway) is a cableway station without a partner"},
    {"breakdowns without an interval",
     [](MiniLevel& l) { l.start = R"({"house01": 1, "mill01": 1, "crashbuildenabled": 1})"; },
     "breakdowns come between 0 and 0 seconds, which is no interval"},
    {"diseases with reversed bounds",
     [](MiniLevel& l) {
         // The bounds may have fractions, and the finding has to print 12.5 as it was given.
         l.start =
             R"({"house01": 1, "diseaseEnabled": 1, "disease_minTime": 30, "disease_maxTime": 12.5})";
     },
     "diseases come between 30 and 12.5 seconds, which is no interval"},
    {"text that is no level", [](MiniLevel& l) { l.objects = "{"; }, "not a level record"},
    {"chest whose products decode to nothing",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 170, "object_pointId": 3, "additionalInfo_2": 0, "additionalInfo_3": 0}])";
     },
     "object 2 (Obj_chest01_simplechest): opening it gives nothing"},
    {"chest whose second product is no pile",
     [](MiniLevel& l) {
         // Only the second product is set wrongly, and the finding has to name its field and its
         // value.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 176, "object_pointId": 3, "additionalInfo_3": 90000}])";
     },
     "the second product additionalInfo_3 = 90000 names no pile"},
    {"garden tree on a level without a well",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 48, "object_pointId": 3}])";
     },
     "object 2 (Obj_GardenTree) needs water from a well, and the level has no well"},
    {"quest 9 without the quest 16 that finishes it",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 400, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q9) waits for Obj_uniqobjquest_q16, and the level has none"},
    {"quest 23 without the quest 22 that starts it",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 445, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q23) waits for Obj_uniqobjquest_q22, and the level has none"},
    {"quest 22 with too few pipes for its valves",
     [](MiniLevel& l) {
         // Quest 23 is added so that quest 22 has its partner and the missing pipe chests are what
         // is left: three valves and 0 chests.
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 444, "object_pointId": 3}, {"id": 3, "type": 445, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q22) waits for three valves, and the level has 0 pipe chests"},
    {"quest 6 without a mechanism chest",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 397, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q6) waits for a mechanism chest"},
    {"quest 19 without an alchemy laboratory",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 438, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q19) waits for an alchemy laboratory"},
    {"quest 3 without its bear cub",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 394, "object_pointId": 3}])";
     },
     "object 2 (Obj_uniqobjquest_q3) waits for a bear cub"},
    {"star limit within the hard difficulty's allowance",
     [](MiniLevel& l) {
         // The allowance of 20 comes from FaultKnowledge. A limit of 15 does not exceed it, so the
         // hard difficulty would leave no time for three stars.
         l.stars =
             R"({"end_condition_total": 120, "end_condition_amount03": 15, "end_condition_amount02": 90, "end_condition_amount01": 120})";
     },
     "the three-star limit 15 s is not above the hard difficulty's allowance of 20 s"},
    {"more than six unique items",
     [](MiniLevel& l) {
         l.extra = R"(, "level_uniqresources": [)";
         // Writes seven entries, one more than are used, with a comma before each but the first.
         for (int item = 1; item <= 7; ++item) {
             l.extra += std::string(item > 1 ? ", " : "") + R"({"uniqRes_name": )" +
                        std::to_string(item) + R"(, "uniqRes_amount": 1})";
         }
         l.extra += "]";
     },
     "the level lists 7 unique items; only 6 are used"},
    {"task of opening a chest",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 142, "task_amount": 1}])"; },
     "task 1 (open_chest01_simplechest) never advances: opening a chest raises no event"},
    {"task without a mapping",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 31, "task_amount": 1}])"; },
     "task 1 (move_big_stone) never advances"},
    {"heaven forge task off level 10",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 81, "task_amount": 1}])"; },
     "task 1 (build_heaven_forge) never advances: the heaven forge is a market", 11},
    {"gremlin task with trophies off",
     [](MiniLevel& l) { l.tasks = R"([{"task_type": 135, "task_amount": 1}])"; },
     "task 1 (remove_gremlins) never advances: gremlins are only counted while trophies are on"},
    {"enemy among the objects",
     [](MiniLevel& l) {
         l.objects = MiniObjectsAnd(R"({"id": 2, "type": 54, "object_pointId": 2})");
     },
     "object 2 (kObject_Enemy_Gremlin) is an enemy: enemies belong in the enemies list"},
    {"gremlin sent to a pile it cannot take",
     [](MiniLevel& l) {
         // The fireman house on point 1 can reach the gremlin and the path is sound, so the kind
         // of pile is the fault: a key is nothing a gremlin takes.
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 3, "type": 80, "object_pointId": 3}])";
         l.extra =
             R"(, "enemies": [{"id": 7, "objectType": 54, "path": {"points": [{"globalPathPoint_id": 2}, {"globalPathPoint_id": 3}]}}])";
     },
     "enemy 7 (a gremlin) walks to object 3 (Res_Key), which gremlins never take"},
    {"gremlin no fireman reaches",
     [](MiniLevel& l) {
         // The house of the small level is an ordinary one, so there is no fireman at all to chase
         // the gremlin away.
         l.extra =
             R"(, "enemies": [{"id": 7, "objectType": 54, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 2}]}}])";
     },
     "enemy 7 (a gremlin) is out of reach of every fireman house"},
    {"bear cub without a mother off level 25",
     [](MiniLevel& l) {
         // The same cub as before, now with the number 24 right beside the level where the rule is
         // lifted, which shows that only 25 itself is let off.
         l.extra =
             R"(, "enemies": [{"id": 6, "objectType": 419, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 2}]}}])";
     },
     "enemy 6 is a bear cub, but the level has no mother for it", 24},
    {"bees without their hive",
     [](MiniLevel& l) {
         l.objects =
             MiniObjectsAnd(R"({"id": 2, "type": 53, "object_pointId": 3, "additionalInfo_2": 2})");
     },
     "object 2 (Obst_Bees) guards no Obj_Behives with additionalInfo_2 = 2, so it is never sent "
     "off"},
    {"ifrit without its lamp",
     [](MiniLevel& l) {
         // The lamp is there but carries 1 where the ifrit carries 2, so a check that only looks
         // for any lamp would pass this level. Guard and guarded object belong together by
         // additionalInfo_2.
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 115, "object_pointId": 2, "additionalInfo_2": 1}, {"id": 3, "type": 116, "object_pointId": 3, "additionalInfo_2": 2})");
     },
     "object 3 (Obst_Ifrit) guards no Obj_MagicLamp with additionalInfo_2 = 2"},
    {"geese without their barn",
     [](MiniLevel& l) {
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 118, "object_pointId": 3, "additionalInfo_2": 4})");
     },
     "object 2 (Obst_Geese) guards no Obj_Barn with additionalInfo_2 = 4"},
    {"cableway pair without a far station",
     [](MiniLevel& l) {
         // Both stations carry 4 in additionalInfo_1 and so form a pair, but neither is marked as
         // the far one.
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 69, "object_pointId": 2, "additionalInfo_1": 4}, {"id": 3, "type": 69, "object_pointId": 3, "additionalInfo_1": 4})");
     },
     "0 of 2 are far stations (additionalInfo_2 = 1)"},
    {"portals of a colour that does not exist",
     [](MiniLevel& l) {
         // The two portals do match each other, so the partner rule is content and only the colour
         // itself is wrong.
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 61, "object_pointId": 2, "additionalInfo_2": 3}, {"id": 3, "type": 61, "object_pointId": 3, "additionalInfo_2": 3})");
     },
     "portal colour additionalInfo_2 = 3 is none of 0, 1, 2"},
    {"water job on level 27 without a mechanism chest",
     [](MiniLevel& l) {
         // Fireman house, barn and well are all present. Only the number 27 makes this a fault,
         // because the wells of that level are dry until a mechanism chest fills them.
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 2, "type": 117, "object_pointId": 2}, {"id": 3, "type": 50, "object_pointId": 3}])";
     },
     "the wells start empty here and no mechanism chest fills them", 27},
    {"breakdowns without a production building",
     [](MiniLevel& l) {
         // The interval of 20 to 40 is sound, so the finding is about the buildings: the start
         // condition no longer allows a mill and none stands on the level.
         l.start =
             R"({"house01": 1, "crashbuildenabled": 1, "crash_minTime": 20, "crash_maxTime": 40})";
     },
     "breakdowns are on, but the level has no production building to break"},
    {"breakdowns with a workshop standing",
     [](MiniLevel& l) {
         // Everything a breakdown needs is given here, and the standing workshop of type 110 is
         // what prevents it.
         l.start =
             R"({"house01": 1, "mill01": 1, "crashbuildenabled": 1, "crash_minTime": 20, "crash_maxTime": 40})";
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 110, "object_pointId": 2}, {"id": 3, "type": 1, "object_pointId": 3, "additionalInfo_1": 1})");
     },
     "object 2 (Obj_WorkshopHouse01) stands from the start, so no breakdown ever comes"},
    {"diseases with one unit a family",
     [](MiniLevel& l) {
         l.start =
             R"({"house01": 1, "diseaseEnabled": 1, "disease_minTime": 20, "disease_maxTime": 40})";
     },
     "diseases are on, but no family of houses has two units to fall ill"},
    {"diseases without a healer",
     [](MiniLevel& l) {
         // The house of type 4 is a second-level one and the start condition allows that level, so
         // a family of two exists and the check gets as far as the missing healer.
         l.start =
             R"({"house01": 2, "diseaseEnabled": 1, "disease_minTime": 20, "disease_maxTime": 40})";
         l.objects =
             R"([{"id": 1, "type": 4, "object_pointId": 1}, {"id": 3, "type": 40, "object_pointId": 3}])";
     },
     "diseases are on, but the level has no healer house"},
    {"artefact without the switch",
     [](MiniLevel& l) {
         // The time is set and the switch is not; the next case turns this round, so each is shown
         // to be checked by itself.
         l.start = R"({"house01": 1, "showArtefact_Time": 10})";
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 442, "object_pointId": 3, "additionalInfo_1": 4})");
     },
     "object 2 (Obj_artefact): artefactEnabled is not set"},
    {"artefact shown for no time",
     [](MiniLevel& l) {
         l.start = R"({"house01": 1, "artefactEnabled": 1})";
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 442, "object_pointId": 3, "additionalInfo_1": 4})");
     },
     "object 2 (Obj_artefact): showArtefact_Time is not set"},
    {"artefact of a slot beyond the window",
     [](MiniLevel& l) {
         // 31 is the first number past the last of the 30 slots.
         l.start = R"({"house01": 1, "artefactEnabled": 1, "showArtefact_Time": 10})";
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 442, "object_pointId": 3, "additionalInfo_1": 31})");
     },
     "object 2 (Obj_artefact): artefact slot additionalInfo_1 = 31 is not 1 to 30"},
    {"two artefacts",
     [](MiniLevel& l) {
         // The slots 4 and 5 differ and both are valid, so the number of artefacts is the only
         // thing wrong.
         l.start = R"({"house01": 1, "artefactEnabled": 1, "showArtefact_Time": 10})";
         l.objects = MiniObjectsAnd(
             R"({"id": 2, "type": 442, "object_pointId": 2, "additionalInfo_1": 4}, {"id": 3, "type": 442, "object_pointId": 3, "additionalInfo_1": 5})");
     },
     "the level has 2 Obj_artefact objects; only the first is ever shown"},
    {"artefact switch without an artefact",
     [](MiniLevel& l) {
         l.start = R"({"house01": 1, "artefactEnabled": 1, "showArtefact_Time": 10})";
     },
     "artefactEnabled is set, but the level has no Obj_artefact"},
    {"a gathering goal the start stock meets",
     [](MiniLevel& l) {
         // Stock equal to the goal already counts as meeting it: 30 wood at the start against 30
         // asked.
         l.start = R"({"house01": 1, "wood": 30})";
         l.tasks = R"([{"task_type": 2, "task_amount": 30}])";
     },
     "task 1 (gather_wood) is met by the start stock (30 of 30)"},
    {"fountain on level 24 without a pipe chest",
     [](MiniLevel& l) {
         l.objects = MiniObjectsAnd(R"({"id": 2, "type": 399, "object_pointId": 3})");
     },
     "object 2 (Obj_uniqobjquest_q8) waits for a pipe chest", 24},
};

// What the fault table is judged with: the shipped hard allowance, trophies off.
levelcheck::Knowledge FaultKnowledge() {
    // The callbacks of the knowledge stay unset. The case with the 15-second limit needs the
    // allowance of 20, and the one with the gremlin task needs the trophies switched off.
    levelcheck::Knowledge know;
    know.hardDelta = 20;
    know.trophies = false;
    return know;
}

TEST_F(ContentTest, CheckerFindsEachFault) {
    const levelcheck::Knowledge know = FaultKnowledge();
    for (const FaultCase& fault : kFaults) {
        // Each case starts from a fresh level, so no fault carries over into the next one. A case
        // that fails does not stop the loop, and its message lists what was found instead.
        MiniLevel level;
        fault.Break(level);
        const std::vector<std::string> problems =
            levelcheck::CheckLevelText(level.Text(), *table, know, fault.number);
        bool found = false;
        for (const std::string& p : problems) found |= p.find(fault.finding) != std::string::npos;
        EXPECT_TRUE(found) << fault.what << ": expected \"" << fault.finding << "\", got"
                           << Joined(problems);
    }
}

// Tells whether the text occurs anywhere in any of the findings, just as the loop over the fault
// table does.
bool Finds(const std::vector<std::string>& problems, const std::string& finding) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(finding) != std::string::npos; });
}

// Where a level's number lifts a rule: the cub of level 25 leads the wizard off without a
// mother, and level 10 keeps its heaven forge a quest.
TEST_F(ContentTest, CheckerLiftsTheRulesALevelNumberLifts) {
    const levelcheck::Knowledge know = FaultKnowledge();
    MiniLevel cub;
    cub.extra =
        R"(, "enemies": [{"id": 6, "objectType": 419, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 2}]}}])";
    // The very level that is at fault with the numbers 0 and 24 in the table. No finding may
    // mention a bear cub once the number is 25.
    EXPECT_FALSE(Finds(levelcheck::CheckLevelText(cub.Text(), *table, know, 25), "bear cub"));
    MiniLevel forge;
    forge.tasks = R"([{"task_type": 81, "task_amount": 1}])";
    // 0 means that the level has no number, and the rule is not applied then either; the table
    // shows it applied with 11.
    for (int number : {0, 10}) {
        EXPECT_FALSE(
            Finds(levelcheck::CheckLevelText(forge.Text(), *table, know, number), "never advances"))
            << "level " << number;
    }
}

// A key gives nothing to the stock, but a goal that counts keys makes gathering one worth it.
TEST_F(ContentTest, CheckerTakesAPileAGoalCountsForWorthGathering) {
    MiniLevel keys;
    keys.tasks = R"([{"task_type": 67, "task_amount": 1}])";
    keys.objects = MiniObjectsAnd(R"({"id": 3, "type": 80, "object_pointId": 3})");
    levelcheck::Knowledge know = FaultKnowledge();
    // Without a taskObject callback the checker cannot tell that task 67 counts keys, so the key
    // pile looks worthless.
    EXPECT_TRUE(Finds(levelcheck::CheckLevelText(keys.Text(), *table, know), "gives nothing"));
    // The callback names the object a task counts, or nothing when it has none. The level stays as
    // it was, so the finding disappears through this answer alone.
    know.taskObject = [](TaskType task) -> std::optional<OT> {
        if (task == TaskType::gather_key) return OT::Res_Key;
        return std::nullopt;
    };
    EXPECT_FALSE(Finds(levelcheck::CheckLevelText(keys.Text(), *table, know), "gives nothing"));
}

// The artefacts across the levels: one level a slot, six slots a chapter, all 30 placed.
TEST(ArtefactSlots, AreJudgedAcrossTheLevels) {
    // Maps a level to the slot it hides. Slots run on from chapter to chapter and fill the first
    // six levels of each: slot 1 is on level 1, slot 7 on level 14 and slot 25 on level 50.
    std::map<int, int> sound;
    int slot = 1;
    for (const levelcheck::Chapter& c : levelcheck::kChapters) {
        for (int k = 0; k < 6; ++k) sound[c.first + k] = slot++;
    }
    EXPECT_EQ(levelcheck::CheckArtefactSlots(sound, true), std::vector<std::string>{});
    struct Case {
        const char* what;
        void (*Break)(std::map<int, int>&);
        // Says whether all the levels are there. Only then do a slot on no level and too few
        // artefacts count as findings.
        bool everyLevel;
        const char* finding;
    };
    // Levels 12 and 20 hide nothing in the sound map, so these cases add an artefact. Erasing
    // level 50 or 55 takes one away, which leaves 29 of the 30.
    const Case cases[] = {
        {"a slot twice", [](std::map<int, int>& s) { s[12] = 3; }, false,
         "artefact slot 3 is on levels 3, 12"},
        {"a slot off its chapter", [](std::map<int, int>& s) { s[20] = 2; }, false,
         "level 20 carries artefact slot 2, which belongs to levels 1-13"},
        {"a slot left out", [](std::map<int, int>& s) { s.erase(50); }, true,
         "artefact slot 25 is on no level"},
        {"too few levels with one", [](std::map<int, int>& s) { s.erase(55); }, true,
         "29 levels carry an artefact; at least 30 must"},
    };
    for (const Case& c : cases) {
        // Every case breaks a copy, so the sound map stays whole for the next one.
        std::map<int, int> slots = sound;
        c.Break(slots);
        EXPECT_TRUE(Finds(levelcheck::CheckArtefactSlots(slots, c.everyLevel), c.finding))
            << c.what << Joined(levelcheck::CheckArtefactSlots(slots, c.everyLevel));
    }
    // Until every level is there, what is missing is no finding.
    std::map<int, int> few = {{1, 1}, {14, 7}};
    EXPECT_EQ(levelcheck::CheckArtefactSlots(few, false), std::vector<std::string>{});
}

TEST_F(ContentTest, CheckerAsksWhatItCannotKnow) {
    levelcheck::Knowledge know;
    // Denies a template to the stone alone, so the house and the pile must pass without a word.
    know.hasTemplate = [](OT type) { return type != OT::Obst_Stone01; };
    know.taskHasMapping = [](TaskType) { return false; };
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(MiniLevel().Text(), *table, know);
    // The whole list is compared, so these two must be the only findings, with the one about the
    // object before the one about the task.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "object 2 (Obst_Stone01): the game has no template for Obst_Stone01",
                            "task 1 (remove_stone) has no mapping: it never advances"}));
}

}  // namespace
}  // namespace game
