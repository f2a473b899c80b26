/*
 * Turns the text of a level file into an LDLevel and weeds out the entries the game cannot use.
 * The specialisations in the formats namespace tie JSON names to record members, and FillFromJson
 * walks them starting from the table of LDLevel. ParseLevelRecord drives the rest: it strips a
 * byte order mark, fills the record, reports repeated object ids and then drops bad entries. A
 * text that does not fit the record fails as a whole, while a single entry with an unknown kind
 * costs just that entry and a warning.
 */
#include "game/data/LevelRecords.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/Log.h"
#include "formats/Json.h"
#include "game/data/TextParsing.h"
#include "game/data/Types.h"

namespace formats {

using namespace game;

// This type is built through its constructor from named values instead of being filled member by
// member. Names and types are matched by position: Params[0], "x", belongs to the first float of
// Args and the first constructor argument, so the three lists must change together.
template <>
struct JsonConstructed<JsonVector3> {
    static constexpr std::array<std::string_view, 3> Params = {"x", "y", "z"};
    using Args = std::tuple<float, float, float>;
    static JsonVector3 Construct(const Args& a) {
        return JsonVector3(std::get<0>(a), std::get<1>(a), std::get<2>(a));
    }
};

template <>
struct JsonRecord<LDStartCondition> {
    // The included text is the whole body of this function, its return statement included. A
    // member of LDStartCondition that is absent from that list is not tied to a JSON name.
    static constexpr auto Fields() {
#include "game/data/generated/LDStartConditionJson.inc"
    }
};

template <>
struct JsonRecord<LDEndCondition> {
    // Each Field pairs the name used in the file with the member that receives it. The string is
    // the file format: a member may be renamed freely if its string stays, but a changed string no
    // longer matches existing level files.
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("end_condition_total", &LDEndCondition::end_condition_total),
            Field("end_condition_amount03", &LDEndCondition::end_condition_amount03),
            Field("end_condition_amount02", &LDEndCondition::end_condition_amount02),
            Field("end_condition_amount01", &LDEndCondition::end_condition_amount01));
    }
};

template <>
struct JsonRecord<LDTask> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("task_type", &LDTask::task_type),
                               Field("task_amount", &LDTask::task_amount));
    }
};

// Despite its name, uniqRes_name holds a number, which DropUnusableEntries checks against the
// inventory range after the parse.
template <>
struct JsonRecord<LDUniqResType> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("uniqRes_name", &LDUniqResType::uniqRes_name),
                               Field("uniqRes_amount", &LDUniqResType::uniqRes_amount));
    }
};

template <>
struct JsonRecord<LDGridCell> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("cell_type", &LDGridCell::cell_type),
                               Field("cell_index", &LDGridCell::cell_index),
                               Field("index_i", &LDGridCell::index_i),
                               Field("index_j", &LDGridCell::index_j));
    }
};

template <>
struct JsonRecord<LDPathPoint> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &LDPathPoint::id), Field("pos_x", &LDPathPoint::pos_x),
                               Field("pos_y", &LDPathPoint::pos_y));
    }
};

template <>
struct JsonRecord<LDPathJoint> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &LDPathJoint::id),
                               Field("point_id01", &LDPathJoint::point_id01),
                               Field("point_id02", &LDPathJoint::point_id02));
    }
};

// The type is read as a plain number, so an unknown kind does not fail the parse; it is sorted out
// later by DropUnusableEntries.
template <>
struct JsonRecord<LDObject> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &LDObject::id), Field("type", &LDObject::type),
                               Field("pos_x", &LDObject::pos_x), Field("pos_y", &LDObject::pos_y),
                               Field("object_pointId", &LDObject::object_pointId),
                               Field("additionalInfo_1", &LDObject::additionalInfo_1),
                               Field("additionalInfo_2", &LDObject::additionalInfo_2),
                               Field("additionalInfo_3", &LDObject::additionalInfo_3),
                               Field("spawnPoint", &LDObject::spawnPoint),
                               Field("spawnPoint2", &LDObject::spawnPoint2));
    }
};

template <>
struct JsonRecord<LDEnvObject> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &LDEnvObject::id), Field("type", &LDEnvObject::type),
                               Field("pos_x", &LDEnvObject::pos_x),
                               Field("pos_y", &LDEnvObject::pos_y));
    }
};

template <>
struct JsonRecord<LDEnemyPathPoint> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("globalPathPoint_id", &LDEnemyPathPoint::globalPathPoint_id),
                               Field("delay", &LDEnemyPathPoint::delay),
                               Field("isOneShot", &LDEnemyPathPoint::isOneShot));
    }
};

// A table with one entry is still needed: in the file the path is an object with a "points" key,
// not the bare value.
template <>
struct JsonRecord<LDEnemyPath> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("points", &LDEnemyPath::points));
    }
};

template <>
struct JsonRecord<LDEnemyObjectToRemove> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("obj_id", &LDEnemyObjectToRemove::obj_id));
    }
};

template <>
struct JsonRecord<LDEnemyStartConditions> {
    static constexpr auto Fields() {
        return std::make_tuple(Field("objectsToRemove", &LDEnemyStartConditions::objectsToRemove));
    }
};

template <>
struct JsonRecord<LDEnemyInfo> {
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("id", &LDEnemyInfo::id), Field("objectType", &LDEnemyInfo::objectType),
            Field("path", &LDEnemyInfo::path), Field("conditions", &LDEnemyInfo::conditions),
            Field("delay", &LDEnemyInfo::delay));
    }
};

// The root table, whose strings are the top-level keys of a level file. It and the tables above
// must be declared before ParseLevelRecord, because the FillFromJson call there instantiates them
// and C++ requires a specialisation to be declared before its first use.
template <>
struct JsonRecord<LDLevel> {
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("start_condition", &LDLevel::start_condition),
            Field("end_condition", &LDLevel::end_condition),
            Field("level_tasks", &LDLevel::level_tasks), Field("grid_cells", &LDLevel::grid_cells),
            Field("path_points", &LDLevel::path_points),
            Field("path_joints", &LDLevel::path_joints), Field("objects", &LDLevel::objects),
            Field("env_objects", &LDLevel::env_objects), Field("enemies", &LDLevel::enemies),
            Field("level_uniqresources", &LDLevel::level_uniqresources));
    }
};

}  // namespace formats

namespace game {

namespace {

// A type that names a placeable kind; Obj_MaxIndex is the tables' bound, never a kind.
bool IsPlaceableType(int type) {
    // The cast does not check the number; IsDefined does that on the result.
    const auto t = static_cast<ObjectType>(type);
    return IsDefined(t) && t != ObjectType::Obj_MaxIndex;
}

// Removes the entries for which `bad` returns true and keeps the others in their order. remove_if
// applies the predicate exactly once to each element, which lets the callers log from inside it
// and get one warning per dropped entry.
template <class T, class Bad>
void DropBad(std::vector<T>& list, Bad bad) {
    list.erase(std::remove_if(list.begin(), list.end(), bad), list.end());
}

// Ids name objects for enemies and look-ups, which find the first object of an id.
void ReportRepeatedObjectIds(const LDLevel& level) {
    // Insertion into the set fails for an id already met. With the ids 5, 8, 5 the third insertion
    // fails and objects[2] is reported; the entry itself stays in the list.
    std::set<int> seen;
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const int id = level.objects[i].id;
        if (seen.insert(id).second) continue;
        engine::Log::Warning("Level file: objects[" + std::to_string(i) + "] repeats the id " +
                             std::to_string(id) + "; look-ups by this id find the first object");
    }
}

// Checks three lists, unique resources, objects and enemies; the other lists stay as they were
// read. In each predicate true means drop, so the early return false is the path of a good entry.
void DropUnusableEntries(LDLevel& level) {
    DropBad(level.level_uniqresources, [](const LDUniqResType& r) {
        // Both ends belong to the range: 1 and kInventoryItems are kept, while 0 and negative
        // numbers are dropped.
        if (r.uniqRes_name >= 1 && r.uniqRes_name <= kInventoryItems) return false;
        engine::Log::Warning("Level file: unique resource " + std::to_string(r.uniqRes_name) +
                             " is no inventory item (1 .. 75); dropped");
        return true;
    });
    DropBad(level.objects, [](const LDObject& o) {
        if (IsPlaceableType(o.type)) return false;
        engine::Log::Warning("Level file: object " + std::to_string(o.id) + " has unknown type " +
                             std::to_string(o.type) + "; dropped");
        return true;
    });
    DropBad(level.enemies, [](const LDEnemyInfo& e) {
        // An enemy's kind is in objectType, and it must pass the same test as the type of a map
        // object.
        if (IsPlaceableType(e.objectType)) return false;
        engine::Log::Warning("Level file: enemy " + std::to_string(e.id) + " has unknown type " +
                             std::to_string(e.objectType) + "; dropped");
        return true;
    });
}

}  // namespace

// Assigning a fresh object brings back the initial values of all members, so a new member needs no
// change here.
void LDStartCondition::Clear() {
    *this = LDStartCondition();
}

// Here the parts are cleared by name, unlike in LDStartCondition: a member added to LDLevel needs
// its own line, or it keeps its old content.
void LDLevel::Clear() {
    start_condition.Clear();
    end_condition.Clear();
    level_tasks.clear();
    grid_cells.clear();
    path_points.clear();
    path_joints.clear();
    objects.clear();
    env_objects.clear();
    enemies.clear();
    level_uniqresources.clear();
}

// The record is filled in a local object, so whatever a failed parse had already written is
// discarded and the caller sees just nullopt.
std::optional<LDLevel> ParseLevelRecord(std::string_view text) {
    LDLevel level;
    std::string error;
    // The mark is taken off first because it is not part of the JSON grammar, and text editors may
    // put one at the start of a file.
    if (!formats::FillFromJson(text::WithoutByteOrderMark(text), level, error)) {
        engine::Log::Error("Level file is not a level record: " + error);
        return std::nullopt;
    }
    // Reported before anything is dropped, so the positions in the warnings are those in the file.
    // An object dropped afterwards still counts here: if objects[0] and objects[1] share an id and
    // the first has an unknown type, the repeat is reported although just the second remains.
    ReportRepeatedObjectIds(level);
    DropUnusableEntries(level);
    return level;
}

}  // namespace game
