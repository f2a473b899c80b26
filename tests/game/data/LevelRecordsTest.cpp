/*
 * Checks how level text in JSON becomes an LDLevel. Texts that should simply load go through the
 * Parse helper, which puts the first log entry into the failure message when one is refused. Tests
 * that expect a refusal, or a load with warnings, call ParseLevelRecord directly, because they
 * inspect the optional and the captured log themselves. Together they pin three outcomes:
 * malformed text gives no level and one error, doubtful entries give a level and warnings, and
 * fields the text leaves out stay zero or empty.
 */
#include "game/data/LevelRecords.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

namespace game {
namespace {

// On a refused text this records a non-fatal failure and hands back a default LDLevel, so the
// calling test runs on and its own checks compare against defaults. The capture has to exist
// before the parse, or the reason for the refusal would not be among its entries.
LDLevel Parse(std::string_view text) {
    engine::LogCapture log;
    auto level = ParseLevelRecord(text);
    // The check for an empty log comes first because a refusal that logged nothing would leave no
    // entry 0 to read.
    EXPECT_TRUE(level.has_value()) << (log.Entries().empty() ? "" : log.Entries()[0].text);
    return level ? std::move(*level) : LDLevel();
}

TEST(LevelRecords, EmptyObjectIsAnEmptyLevel) {
    const LDLevel level = Parse("{}");
    const LDStartCondition& s = level.start_condition;
    EXPECT_EQ(s.food + s.wood + s.stone + s.gem + s.house01 + s.healerhouse + s.coll_anchor, 0);
    EXPECT_EQ(s.crash_minTime, 0.0f);
    EXPECT_TRUE(s.availableBoosts.empty());
    EXPECT_EQ(level.end_condition.end_condition_amount01, 0);
    EXPECT_TRUE(level.level_tasks.empty() && level.grid_cells.empty() &&
                level.path_points.empty() && level.path_joints.empty() && level.objects.empty() &&
                level.env_objects.empty() && level.enemies.empty() &&
                level.level_uniqresources.empty());
}

// JSON keys carry the names of the fields they fill, and the unknown key some_editor_key must not
// stop the load. Several entries leave out fields on purpose, to show that absent values take
// defaults.
TEST(LevelRecords, EveryRecordFillsByName) {
    const LDLevel level = Parse(R"({
        "start_condition": {"food": 10, "gem": 2, "house01": 2, "healerhouse": 1,
                            "crashbuildenabled": 1, "crash_minTime": 1.5, "showArtefact_Time": 4,
                            "resource4_value": 9, "coll_wizards_hat": 3, "availableBoosts": [2],
                            "inv_it75": 6, "inv_it1_castiron_ingot": 5},
        "end_condition": {"end_condition_total": 100, "end_condition_amount03": 200},
        "level_tasks": [{"task_type": 26, "task_amount": 5}, {"task_type": -3}],
        "grid_cells": [{"cell_type": 1, "cell_index": 2, "index_i": 3, "index_j": 4}],
        "path_points": [{"id": 1, "pos_x": 1.25, "pos_y": -2}, {"id": 2}],
        "path_joints": [{"id": 7, "point_id01": 1, "point_id02": 2}],
        "objects": [{"id": 5, "type": 12, "pos_x": 3, "pos_y": 4, "object_pointId": 1,
                     "additionalInfo_1": 1, "additionalInfo_2": 2, "additionalInfo_3": 3,
                     "spawnPoint": {"x": 1, "y": 2}}],
        "env_objects": [{"id": 1, "type": 399, "pos_x": 5, "pos_y": 6}],
        "enemies": [{"id": 1, "objectType": 54, "delay": 30,
                     "path": {"points": [{"globalPathPoint_id": 2, "delay": 0, "isOneShot": true}]},
                     "conditions": {"objectsToRemove": [{"obj_id": 5}]}}],
        "level_uniqresources": [{"uniqRes_name": 75, "uniqRes_amount": 2}],
        "some_editor_key": {"ignored": true}
    })");
    const LDStartCondition& s = level.start_condition;
    EXPECT_EQ(s.food, 10);
    EXPECT_EQ(s.gem, 2);
    EXPECT_EQ(s.house01, 2);
    EXPECT_EQ(s.healerhouse, 1);
    EXPECT_EQ(s.crashbuildenabled, 1);
    // 1.5, like 1.25 and -2 further down, has an exact binary form, so the floats can be compared
    // with plain equality.
    EXPECT_EQ(s.crash_minTime, 1.5f);
    EXPECT_EQ(s.showArtefact_Time, 4.0f);
    EXPECT_EQ(s.resource4_value, 9);
    EXPECT_EQ(s.coll_wizards_hat, 3);
    EXPECT_EQ(s.availableBoosts, std::vector<int>{2});
    EXPECT_EQ(s.inv_it75, 6);
    EXPECT_EQ(s.inv_it1_castiron_ingot, 5);
    EXPECT_EQ(level.end_condition.end_condition_total, 100);
    EXPECT_EQ(level.end_condition.end_condition_amount03, 200);
    // ASSERT ends the test here when the size is wrong, because the next lines use operator[],
    // which is undefined past the end.
    ASSERT_EQ(level.level_tasks.size(), 2u);
    EXPECT_EQ(level.level_tasks[1].task_type, -3);
    // The second task names only its type, so its amount must be 0 and not the 5 of the entry
    // before it. Its negative type is kept as well: task types are not held to a range the way
    // object types are.
    EXPECT_EQ(level.level_tasks[1].task_amount, 0);
    // at() throws on an empty list, which the test framework reports as a failure instead of
    // reading out of bounds.
    EXPECT_EQ(level.grid_cells.at(0).index_j, 4);
    ASSERT_EQ(level.path_points.size(), 2u);
    EXPECT_EQ(level.path_points[0].pos_x, 1.25f);
    EXPECT_EQ(level.path_points[0].pos_y, -2.0f);
    EXPECT_EQ(level.path_joints.at(0).point_id02, 2);
    ASSERT_EQ(level.objects.size(), 1u);
    const LDObject& o = level.objects[0];
    EXPECT_EQ(o.type, 12);
    EXPECT_EQ(o.additionalInfo_3, 3);
    // The spawn points are optional records. One given with x and y only has z at 0, while an
    // absent one has no value at all, which is different from a point at the origin.
    ASSERT_TRUE(o.spawnPoint.has_value());
    EXPECT_EQ(o.spawnPoint->y, 2.0f);
    EXPECT_EQ(o.spawnPoint->z, 0.0f);
    EXPECT_FALSE(o.spawnPoint2.has_value());
    EXPECT_EQ(level.env_objects.at(0).type, 399);
    ASSERT_EQ(level.enemies.size(), 1u);
    EXPECT_EQ(level.enemies[0].delay, 30);
    EXPECT_TRUE(level.enemies[0].path.points.at(0).isOneShot);
    EXPECT_EQ(level.enemies[0].conditions.objectsToRemove.at(0).obj_id, 5);
    EXPECT_EQ(level.level_uniqresources.at(0).uniqRes_name, 75);
}

// The text fills a plain number, a vector inside a record and two lists first, so that each of
// these kinds of member has something to lose in Clear.
TEST(LevelRecords, ClearEmptiesEverythingInPlace) {
    LDLevel level = Parse(R"({"start_condition": {"food": 3, "availableBoosts": [1, 3]},
                              "end_condition": {"end_condition_amount01": 5},
                              "objects": [{"id": 1, "type": 3}], "path_points": [{}]})");
    const auto* objects = &level.objects;
    level.Clear();
    EXPECT_EQ(&level.objects, objects);
    EXPECT_TRUE(level.objects.empty());
    EXPECT_TRUE(level.path_points.empty());
    EXPECT_EQ(level.start_condition.food, 0);
    EXPECT_TRUE(level.start_condition.availableBoosts.empty());
    EXPECT_EQ(level.end_condition.end_condition_amount01, 0);
}

// One wrong value, however deep, refuses the whole text. The error is a fixed phrase followed by
// the path to the value: names joined by dots, list positions in brackets counted from 0. A text
// value for the type of the first object is therefore reported at "objects[0].type:".
TEST(LevelRecords, MalformedTextIsAnErrorAndNoRecord) {
    struct Case {
        const char* text;
        const char* where;  // the place the error names; empty for text that is no JSON
    };
    // The numeric cases lie just outside what a field holds: 2147483648 is one above the largest
    // 32-bit int and -2147483649 one below the smallest. 3.5e38 is above the largest float, about
    // 3.4028e38, yet fits a double, so reading it as a double does not reveal the overflow; the
    // float range needs a check of its own.
    const Case cases[] = {
        {"", ""},
        {"{", ""},
        {"not json", ""},
        {R"({"objects": {}})", "objects:"},
        {R"({"start_condition": []})", "start_condition:"},
        {R"({"objects": [{"type": "Obj_Mill01"}]})", "objects[0].type:"},
        {R"({"level_tasks": [{"task_type": 1.5}]})", "level_tasks[0].task_type:"},
        {R"({"enemies": [{"path": {"points": [{"isOneShot": "yes"}]}}]})",
         "enemies[0].path.points[0].isOneShot:"},
        // The top level must be the level record itself.
        {"null", "document:"},
        {"12", "document:"},
        {"[]", "document:"},
        {R"([{"objects": []}])", "document:"},
        {R"("level")", "document:"},
        // A present list or record is never read as absent.
        {R"({"objects": null})", "objects:"},
        {R"({"start_condition": null})", "start_condition:"},
        {R"({"end_condition": 0})", "end_condition:"},
        {R"({"start_condition": {"availableBoosts": null}})", "start_condition.availableBoosts:"},
        {R"({"objects": [null]})", "objects[0]:"},
        {R"({"objects": [{"spawnPoint": null}]})", "objects[0].spawnPoint:"},
        {R"({"enemies": [{"path": null}]})", "enemies[0].path:"},
        {R"({"enemies": [{"conditions": {"objectsToRemove": "none"}}]})",
         "enemies[0].conditions.objectsToRemove:"},
        // Numbers the field's type cannot hold.
        {R"({"start_condition": {"food": 2147483648}})", "start_condition.food:"},
        {R"({"level_tasks": [{"task_amount": -2147483649}]})", "level_tasks[0].task_amount:"},
        {R"({"objects": [{"pos_x": 3.5e38}]})", "objects[0].pos_x:"},
        {R"({"start_condition": {"crash_maxTime": -1e39}})", "start_condition.crash_maxTime:"},
        {R"({"objects": [{"spawnPoint2": {"z": 1e300}}]})", "objects[0].spawnPoint2.z:"},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps the error of one text from being counted for the next.
        engine::LogCapture log;
        EXPECT_FALSE(ParseLevelRecord(c.text).has_value()) << c.text;
        // Count looks for a fragment of the message, so the place may be followed by any
        // explanation. Expecting exactly 1 also rules out a second error for the same text.
        EXPECT_EQ(log.Count(engine::LogLevel::Error,
                            std::string("Level file is not a level record: ") + c.where),
                  1)
            << c.text;
    }
}

// Counterpart to the overflow cases above: the largest and smallest int, and floats just under the
// limit, must still load. The three bytes in front are the UTF-8 byte order mark, which has to be
// skipped before the JSON begins.
TEST(LevelRecords, NumbersAtTheTypesLimitsAndAByteOrderMarkRead) {
    const LDLevel level = Parse(
        "\xEF\xBB\xBF"
        R"({"start_condition": {"food": 2147483647, "wood": -2147483648, "crash_minTime": 3.4e38},
            "objects": [{"id": 1, "type": 12, "pos_y": -3.4e38}]})");
    EXPECT_EQ(level.start_condition.food, 2147483647);
    // C++ has no negative literals: -2147483648 is a minus applied to a number too large for int.
    // The subtraction reaches the smallest int without leaving the type.
    EXPECT_EQ(level.start_condition.wood, -2147483647 - 1);
    EXPECT_EQ(level.start_condition.crash_minTime, 3.4e38f);
    ASSERT_EQ(level.objects.size(), 1u);
    EXPECT_EQ(level.objects[0].pos_y, -3.4e38f);
}

// The ids run 4, 5, 4, 4, 5. Each occurrence after the first is a repeat, so positions 2, 3 and 4
// give three warnings, and all five objects stay in the list.
TEST(LevelRecords, RepeatedObjectIdsAreReportedAndKept) {
    engine::LogCapture log;
    const auto level = ParseLevelRecord(R"({"objects": [{"id": 4, "type": 12}, {"id": 5, "type": 3},
        {"id": 4, "type": 15}, {"id": 4, "type": 3}, {"id": 5, "type": 3}]})");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(level->objects.size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "repeats the id"), 3);
    EXPECT_TRUE(log.Contains("objects[2] repeats the id 4"));
    EXPECT_TRUE(log.Contains("objects[4] repeats the id 5"));
}

// Of the object types, 12 and 447 stay while 63, 448, -1 and 100000 go, so being below 448 is not
// enough. Resource names 1 and 75 stay while 0, 76 and -5 go. A bad entry costs only itself; the
// level still loads.
TEST(LevelRecords, ValuesThatWouldIndexTablesAreCheckedAndDropped) {
    engine::LogCapture log;
    const auto level = ParseLevelRecord(R"({
        "objects": [{"id": 1, "type": 12}, {"id": 2, "type": 63}, {"id": 3, "type": 448},
                    {"id": 4, "type": -1}, {"id": 5, "type": 100000}, {"id": 6, "type": 447}],
        "enemies": [{"id": 1, "objectType": 54}, {"id": 2, "objectType": 9999}],
        "level_uniqresources": [{"uniqRes_name": 0}, {"uniqRes_name": 1}, {"uniqRes_name": 76},
                                {"uniqRes_name": -5}, {"uniqRes_name": 75}]
    })");
    ASSERT_TRUE(level.has_value());
    ASSERT_EQ(level->objects.size(), 2u);
    EXPECT_EQ(level->objects[0].id, 1);
    // The last object of the text survives, so reading goes on after dropped entries and the order
    // of the rest is kept.
    EXPECT_EQ(level->objects[1].id, 6);
    ASSERT_EQ(level->enemies.size(), 1u);
    ASSERT_EQ(level->level_uniqresources.size(), 2u);
    EXPECT_EQ(level->level_uniqresources[0].uniqRes_name, 1);
    EXPECT_EQ(level->level_uniqresources[1].uniqRes_name, 75);
    // One warning for each dropped entry: four objects, one enemy and three resources.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dropped"), 4 + 1 + 3);
}

}  // namespace
}  // namespace game
