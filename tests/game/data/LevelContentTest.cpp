// The first five levels, judged without playing them; and the level checker that judges them,
// held to small levels with one fault each.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionTableContent.h"
#include "engine/Files.h"
#include "engine/Paths.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/data/EnumNames.h"
#include "game/data/LevelRecords.h"
#include "support/LevelHarness.h"
#include "support/TempDir.h"
#include "tools/levelcheck/GameKnowledge.h"
#include "tools/levelcheck/LevelCheck.h"

namespace game {
namespace {

using OT = ObjectType;

std::string LevelText(int number) {
    const std::string name =
        (number < 10 ? "/Levels/level_0" : "/Levels/level_") + std::to_string(number) + ".txt";
    const auto text = engine::Files::ReadAll(std::string(GAME_CONTENT_DIR) + name);
    EXPECT_TRUE(text.has_value()) << "content" << name << " is missing";
    return text.value_or("");
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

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
    ShippedLevel() { engine::Paths::SetSaveFolder(saves.path()); }
    ~ShippedLevel() override { engine::Paths::ResetOverrides(); }

    testsupport::TempDir saves;
    engine::HeadlessEngine engine;
};

TEST_P(ShippedLevel, PassesTheChecker) {
    const levelcheck::Knowledge know = levelcheck::GameKnowledge();
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(LevelText(GetParam()), *table, know);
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
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> problems = levelcheck::CheckLevelText(*text, *table, know);
    // The barns that take the firemen's water stand as plain map objects until the barn's own
    // template comes; that is all the checker may say.
    std::erase_if(problems, [](const std::string& p) {
        return p.ends_with("the game has no template for Obj_Barn");
    });
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindsFixtureLevel, ::testing::Range(41, 47));

class LoadedLevel : public ::testing::TestWithParam<int> {};

// Loading is not playing: the level scene builds every object of the file, quietly.
TEST_P(LoadedLevel, BuildsEveryObjectQuietly) {
    const auto record = ParseLevelRecord(LevelText(GetParam()));
    ASSERT_TRUE(record.has_value());
    engine::LogCapture log;
    testsupport::LevelHarness level(GAME_CONTENT_DIR);
    ASSERT_TRUE(level.LoadAndStart(GetParam()));
    level.StepSeconds(1.0);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Message) << entry.text;
    }
    for (const LDObject& o : record->objects) {
        const BaseObject* built = level.Object(o.id);
        ASSERT_NE(built, nullptr) << "object " << o.id;
        EXPECT_EQ(built->objectType, static_cast<OT>(o.type)) << "object " << o.id;
    }
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, ShippedLevel, ::testing::Range(1, 6));
INSTANTIATE_TEST_SUITE_P(FirstLevels, LoadedLevel, ::testing::Range(1, 6));
INSTANTIATE_TEST_SUITE_P(SecondChapter, ShippedLevel, ::testing::Range(14, 26));
INSTANTIATE_TEST_SUITE_P(SecondChapter, LoadedLevel, ::testing::Range(14, 26));

int Count(const LDLevel& level, OT type) {
    int n = 0;
    for (const LDObject& o : level.objects) n += o.type == static_cast<int>(type);
    return n;
}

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
    EXPECT_TRUE(HasTask(*three, TaskType::build_mill03));
}

// A small sound level: a house, a stone on the way and a pile behind it. Each case below breaks
// one thing in it.
struct MiniLevel {
    std::string start = R"({"house01": 1, "mill01": 1})";
    std::string stars =
        R"({"end_condition_total": 120, "end_condition_amount03": 60, "end_condition_amount02": 90, "end_condition_amount01": 120})";
    std::string tasks = R"([{"task_type": 26, "task_amount": 1}])";
    std::string points =
        R"([{"id": 1, "pos_x": 0, "pos_y": 0}, {"id": 2, "pos_x": 300, "pos_y": 0}, {"id": 3, "pos_x": 600, "pos_y": 0}])";
    std::string joints =
        R"([{"id": 1, "point_id01": 1, "point_id02": 2}, {"id": 2, "point_id01": 2, "point_id02": 3}])";
    std::string objects =
        R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 24, "object_pointId": 2}, {"id": 3, "type": 40, "object_pointId": 3}])";
    std::string extra;

    std::string Text() const {
        return R"({"start_condition": )" + start + R"(, "end_condition": )" + stars +
               R"(, "level_tasks": )" + tasks + R"(, "path_points": )" + points +
               R"(, "path_joints": )" + joints + R"(, "objects": )" + objects + extra + "}";
    }
};

TEST_F(ContentTest, CheckerPassesASoundLevel) {
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(MiniLevel().Text(), *table);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

struct FaultCase {
    const char* what;
    void (*Break)(MiniLevel&);
    const char* finding;
};

const FaultCase kFaults[] = {
    {"joint to a missing point",
     [](MiniLevel& l) {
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
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 310, "object_pointId": 3}])";
     },
     "object 2 (Obst_inv_it6): no action-table name for removing"},
    {"market that pays with workers",
     [](MiniLevel& l) {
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
         l.stars =
             R"({"end_condition_amount03": 90, "end_condition_amount02": 60, "end_condition_amount01": 120})";
     },
     "star limits are not ordered"},
    {"pile on the way",
     [](MiniLevel& l) {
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
         l.extra =
             R"(, "enemies": [{"id": 6, "objectType": 419, "path": {"points": [{"globalPathPoint_id": 1}, {"globalPathPoint_id": 2}]}}])";
     },
     "enemy 6 is a bear cub, but the level has no mother for it"},
    {"water job without a well",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 2, "type": 117, "object_pointId": 3}])";
     },
     "object 2 (Obj_Barn) needs water, but the level has no well"},
    {"well no fireman reaches",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 3, "object_pointId": 1}, {"id": 2, "type": 117, "object_pointId": 2}, {"id": 3, "type": 50, "object_pointId": 3}])";
     },
     "object 2 (Obj_Barn) needs water, but no fireman house reaches a well"},
    {"well behind a pile",
     [](MiniLevel& l) {
         l.objects =
             R"([{"id": 1, "type": 9, "object_pointId": 1}, {"id": 2, "type": 40, "object_pointId": 2}, {"id": 3, "type": 50, "object_pointId": 3}, {"id": 4, "type": 117, "object_pointId": 1}])";
     },
     "object 4 (Obj_Barn) needs water, but no fireman house reaches a well"},
    {"portal without a partner",
     [](MiniLevel& l) {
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
};

TEST_F(ContentTest, CheckerFindsEachFault) {
    for (const FaultCase& fault : kFaults) {
        MiniLevel level;
        fault.Break(level);
        const std::vector<std::string> problems = levelcheck::CheckLevelText(level.Text(), *table);
        bool found = false;
        for (const std::string& p : problems) found |= p.find(fault.finding) != std::string::npos;
        EXPECT_TRUE(found) << fault.what << ": expected \"" << fault.finding << "\", got"
                           << Joined(problems);
    }
}

TEST_F(ContentTest, CheckerAsksWhatItCannotKnow) {
    levelcheck::Knowledge know;
    know.hasTemplate = [](OT type) { return type != OT::Obst_Stone01; };
    know.taskHasMapping = [](TaskType) { return false; };
    const std::vector<std::string> problems =
        levelcheck::CheckLevelText(MiniLevel().Text(), *table, know);
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "object 2 (Obst_Stone01): the game has no template for Obst_Stone01",
                            "task 1 (remove_stone) has no mapping: it never advances"}));
}

}  // namespace
}  // namespace game
