// Levels with enemies played headless: a road of points 200 apart from the worker house at
// point 1 (x 0) to point 6 (x 1000), a fireman house at point 7 above the worker house, and the
// objects and enemy records a test gives. Taps on walkers go through the touch path at the
// walker's place on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/rules/EnemyManager.h"
#include "support/LevelHarness.h"
#include "support/StagedLevels.h"

namespace testsupport {

// One enemy record: its kind (54 gremlin, 73 mimic chest, 419 bear cub), route, conditions.
struct EnemyRecord {
    int id = 1;
    int type = 54;
    std::vector<int> route;
    int delay = 0;
    std::vector<int> oneShot;     // route points visited once
    std::vector<int> conditions;  // object ids that must be gone first
    int waitAt = 0;               // a route point the walker waits at ...
    int waitSeconds = 0;          // ... this long
};

inline std::string EnemyJson(const EnemyRecord& e) {
    std::string points;
    for (int p : e.route) {
        bool once = false;
        for (int o : e.oneShot) once = once || o == p;
        if (!points.empty()) points += ", ";
        points += R"({"globalPathPoint_id": )" + std::to_string(p) + R"(, "delay": )" +
                  std::to_string(p == e.waitAt ? e.waitSeconds : 0) + R"(, "isOneShot": )" +
                  (once ? "true" : "false") + "}";
    }
    std::string conditions;
    for (int c : e.conditions) {
        if (!conditions.empty()) conditions += ", ";
        conditions += R"({"obj_id": )" + std::to_string(c) + "}";
    }
    return R"({"id": )" + std::to_string(e.id) + R"(, "objectType": )" + std::to_string(e.type) +
           R"(, "path": {"points": [)" + points + R"(]}, "conditions": {"objectsToRemove": [)" +
           conditions + R"(]}, "delay": )" + std::to_string(e.delay) + "}";
}

// An object record at a road point (x = 200 (point - 1)).
inline std::string RoadObject(int id, int type, int point, int info1 = 0, int info2 = 0,
                              int info3 = 0) {
    const int x = point == 7 ? 0 : 200 * (point - 1);
    const int y = point == 7 ? 200 : 0;
    return R"(, {"id": )" + std::to_string(id) + R"(, "type": )" + std::to_string(type) +
           R"(, "pos_x": )" + std::to_string(x) + R"(, "pos_y": )" + std::to_string(y) +
           R"(, "object_pointId": )" + std::to_string(point) + R"(, "additionalInfo_1": )" +
           std::to_string(info1) + R"(, "additionalInfo_2": )" + std::to_string(info2) +
           R"(, "additionalInfo_3": )" + std::to_string(info3) + "}";
}

// Object ids 1 and 2 are the worker house and the fireman house.
inline std::string EnemyLevel(
    const std::string& objects, const std::vector<EnemyRecord>& enemies,
    const std::string& tasks = R"([{"task_type": 4, "task_amount": 500}])",
    const std::string& stock = R"("food": 100, "wood": 100, "stone": 100, "gem": 20)") {
    std::string points, joints, list;
    for (int p = 1; p <= 6; ++p) {
        if (p > 1) points += ", ";
        points += R"({"id": )" + std::to_string(p) + R"(, "pos_x": )" +
                  std::to_string(200 * (p - 1)) + R"(, "pos_y": 0})";
    }
    points += R"(, {"id": 7, "pos_x": 0, "pos_y": 200})";
    for (int p = 2; p <= 6; ++p) {
        if (p > 2) joints += ", ";
        joints += R"({"id": )" + std::to_string(p) + R"(, "point_id01": )" + std::to_string(p - 1) +
                  R"(, "point_id02": )" + std::to_string(p) + "}";
    }
    joints += R"(, {"id": 7, "point_id01": 1, "point_id02": 7})";
    for (const EnemyRecord& e : enemies) {
        if (!list.empty()) list += ", ";
        list += EnemyJson(e);
    }
    return LevelText(stock + R"(, "house01": 3, "availableBoosts": [])", tasks, points, joints,
                     RoadObject(2, 9, 7) + objects, R"(,
 "enemies": [)" + list + "]");
}

// A tap on a walker through the touch path, where it stands. False when it is not there.
inline bool TapWalker(LevelHarness& level, const game::BaseObject* walker) {
    return walker && level.TapObject(*walker);
}

}  // namespace testsupport
