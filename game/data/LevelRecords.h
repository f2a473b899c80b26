// The level file's records: one JSON object per level, the root LDLevel and its small graph of
// plain LD records. Member names are the file's keys.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

// A point of a level object; it has no default constructor, so files build it from x, y, z.
struct JsonVector3 {
    JsonVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    float x;
    float y;
    float z;
};

struct LDStartCondition {
    // Numbers to 0 and a new empty boost list (the state a new record starts in).
    void Clear();

#include "game/data/generated/LDStartConditionFields.inc"
};

// Star time limits, in seconds of level time.
struct LDEndCondition {
    void Clear() { *this = LDEndCondition(); }

    int end_condition_total = 0;
    int end_condition_amount03 = 0;
    int end_condition_amount02 = 0;
    int end_condition_amount01 = 0;
};

struct LDTask {
    int task_type = 0;  // a TaskType value
    int task_amount = 0;
};

struct LDUniqResType {
    int uniqRes_name = 0;  // inventory item 1 .. 75, resource slot 27 + n
    int uniqRes_amount = 0;
};

struct LDGridCell {
    int cell_type = 0;
    int cell_index = 0;
    int index_i = 0;
    int index_j = 0;
};

struct LDPathPoint {
    int id = 0;
    float pos_x = 0;
    float pos_y = 0;
};

struct LDPathJoint {
    int id = 0;
    int point_id01 = 0;
    int point_id02 = 0;
};

struct LDObject {
    int id = 0;
    int type = 0;  // an ObjectType value
    float pos_x = 0;
    float pos_y = 0;
    int object_pointId = 0;
    int additionalInfo_1 = 0;
    int additionalInfo_2 = 0;
    int additionalInfo_3 = 0;
    std::optional<JsonVector3> spawnPoint;
    std::optional<JsonVector3> spawnPoint2;
};

struct LDEnvObject {
    int id = 0;
    int type = 0;  // an EnvironmentType value
    float pos_x = 0;
    float pos_y = 0;
};

struct LDEnemyPathPoint {
    int globalPathPoint_id = 0;
    int delay = 0;
    bool isOneShot = false;
};

struct LDEnemyPath {
    std::vector<LDEnemyPathPoint> points;
};

struct LDEnemyObjectToRemove {
    int obj_id = 0;
};

struct LDEnemyStartConditions {
    std::vector<LDEnemyObjectToRemove> objectsToRemove;
};

struct LDEnemyInfo {
    int id = 0;
    int objectType = 0;  // an ObjectType value
    LDEnemyPath path;
    LDEnemyStartConditions conditions;
    int delay = 0;
};

struct LDLevel {
    // Clears every part in place.
    void Clear();

    LDStartCondition start_condition;
    LDEndCondition end_condition;
    std::vector<LDTask> level_tasks;
    std::vector<LDGridCell> grid_cells;
    std::vector<LDPathPoint> path_points;
    std::vector<LDPathJoint> path_joints;
    std::vector<LDObject> objects;
    std::vector<LDEnvObject> env_objects;
    std::vector<LDEnemyInfo> enemies;
    std::vector<LDUniqResType> level_uniqresources;
};

// Reads a level file's text (a byte order mark in front is dropped). Malformed text, a top level
// that is no object, and a present key whose value is null, of the wrong kind or out of its
// field's range, are an error in the log naming the place, and give no record. Unique-resource
// goals, objects and enemies whose item number or object type could not index the game's tables
// are logged and dropped; a repeated object id is reported.
std::optional<LDLevel> ParseLevelRecord(std::string_view text);

}  // namespace game
