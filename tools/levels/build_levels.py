#!/usr/bin/env python3
"""Writes the first levels, content/Levels/level_01.txt .. level_05.txt, from the designs below.

    python3 tools/levels/build_levels.py          # rewrite the level files
    python3 tools/levels/build_levels.py --check  # exit 1 when a committed level file is stale

A design names object kinds and goals by their game names; the values come from the game's own
vocabularies (game/data/generated/Vocabularies.h), so a file never holds a stray number. Why
each level is laid out as it is: tools/levels/README.md.
"""

import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
VOCABULARIES = ROOT / "game" / "data" / "generated" / "Vocabularies.h"
LEVELS = ROOT / "content" / "Levels"


def read_enum(name):
    text = VOCABULARIES.read_text()
    body = re.search(r"enum class %s : std::int32_t \{(.*?)\n\};" % name, text, re.S)
    if not body:
        sys.exit("build_levels: no enum %s in %s" % (name, VOCABULARIES))
    return {m.group(1): int(m.group(2)) for m in re.finditer(r"(\w+) = (-?\d+)", body.group(1))}


OBJECTS = read_enum("ObjectType")
TASKS = read_enum("TaskType")
SCENERY = read_enum("EnvironmentType")

# Building sites: additionalInfo_1 says what the site becomes.
SITE = {"Obj_Quarry01": 0, "Obj_Mill01": 1, "Obj_House01": 2, "Obj_Mine01": 3,
        "Obj_Sawmill01": 6}
# Buildings stand a little behind the point their units use; piles and obstacles lie on it.
BUILDING_OFFSET = 40


def market(pays, pays_amount, gives, gives_amount):
    """The market's recipe: a resource slot times 1000 plus the amount, for either side."""
    slots = {"food": 0, "wood": 1, "stone": 2, "gem": 3}
    return {"additionalInfo_1": slots[pays] * 1000 + pays_amount,
            "additionalInfo_2": slots[gives] * 1000 + gives_amount}


# Each design: the start stock and building limits, the goals, the star limits (seconds for
# three, two and one star), the path points (id: x, y), the joints between them, the objects
# (kind, point, extra fields) and a little scenery (kind, x, y).
DESIGNS = {
    1: {
        "start": {"food": 20, "wood": 30, "house01": 1, "sawmill01": 1},
        "tasks": [("restore_farm", 1), ("build_bridge", 1), ("build_sawmill01", 1),
                  ("gather_food", 40), ("gather_wood", 30)],
        "stars": (120, 180, 300),
        "points": {1: (0, 0), 2: (-350, 0), 3: (-600, 180), 4: (-600, -180), 5: (0, 300),
                   6: (0, -300), 7: (350, 0), 8: (650, 0), 9: (850, 220), 10: (850, -220)},
        "joints": [(1, 2), (2, 3), (2, 4), (1, 5), (1, 6), (1, 7), (7, 8), (8, 9), (8, 10)],
        "objects": [
            ("Obj_House01", 1, {}),
            ("Obj_Farm01", 5, {"additionalInfo_1": 1}),
            ("Res_Food", 3, {}),
            ("Res_Food", 4, {}),
            ("Res_Wood", 6, {}),
            ("Obst_Bridge01", 7, {}),
            ("Obj_BuildingPlace", 9, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
            ("Res_Wood", 10, {}),
        ],
        "scenery": [("Env_green_tree_1", -900, 450), ("Env_green_bush_1", -250, 420),
                    ("Env_flowers_1", 300, 330), ("Env_green_tree_2", 1100, 400),
                    ("Env_rock_1a", 350, -420), ("Env_green_bush_2", -950, -350)],
    },
    2: {
        "start": {"food": 30, "wood": 100, "stone": 10, "house01": 2, "mill01": 1,
                  "quarry01": 1},
        "tasks": [("build_worker_house01", 1), ("build_worker_house02", 1), ("remove_stone", 2),
                  ("build_quarry01", 1), ("gather_stone", 40)],
        "stars": (150, 240, 360),
        "points": {1: (0, 0), 2: (-350, 0), 3: (-600, 220), 4: (-650, -100), 5: (-400, -320),
                   6: (0, 320), 7: (0, -320), 8: (350, 0), 9: (650, 0), 10: (900, 180),
                   11: (900, -200), 12: (350, 300)},
        "joints": [(1, 2), (2, 3), (2, 4), (2, 5), (1, 6), (1, 7), (1, 8), (8, 9), (9, 10),
                   (9, 11), (1, 12)],
        "objects": [
            ("Obj_House01", 1, {}),
            ("Obj_Mill01", 3, {}),
            ("Obj_BuildingPlace", 4, {"additionalInfo_1": SITE["Obj_House01"]}),
            ("Res_Wood", 5, {}),
            ("Res_Wood", 6, {}),
            ("Res_Food", 7, {}),
            ("Res_Wood", 12, {}),
            ("Obst_Stone01", 8, {}),
            ("Obst_Stone01", 9, {}),
            ("Obj_BuildingPlace", 10, {"additionalInfo_1": SITE["Obj_Quarry01"]}),
            ("Res_Stone", 11, {}),
        ],
        "scenery": [("Env_tree_green_01", -950, 420), ("Env_green_bush_3", -200, 480),
                    ("Env_rock_2a", 600, 330), ("Env_tree_green_03", 1150, -380),
                    ("Env_flowers_2", -700, -450), ("Env_rock_1a", 300, -480)],
    },
    3: {
        "start": {"food": 30, "wood": 110, "stone": 40, "gem": 5, "house01": 2, "mill01": 3,
                  "sawmill01": 1},
        "tasks": [("build_mill02", 1), ("build_mill03", 1), ("build_sawmill01", 1),
                  ("remove_swamp", 1), ("remove_wood", 2), ("gather_food", 80)],
        "stars": (180, 270, 420),
        "points": {1: (0, 0), 2: (-350, 100), 3: (-650, 280), 4: (-650, -60), 5: (-950, -220),
                   6: (0, 330), 7: (0, 600), 8: (0, -320), 9: (380, 0), 10: (680, 0),
                   11: (900, 220), 12: (900, -220), 13: (-350, 400), 14: (-300, -360)},
        "joints": [(1, 2), (2, 3), (2, 4), (4, 5), (1, 6), (6, 7), (1, 8), (1, 9), (9, 10),
                   (10, 11), (10, 12), (2, 13), (2, 14)],
        "objects": [
            ("Obj_House02", 1, {}),
            ("Obj_Mill01", 3, {}),
            ("Obst_Wood01", 4, {}),
            ("Res_Stone", 5, {}),
            ("Obst_Wood01", 6, {}),
            ("Res_Wood", 7, {}),
            ("Res_Wood", 8, {}),
            ("Res_Food", 13, {}),
            ("Obst_Swamp01", 9, {}),
            ("Obj_BuildingPlace", 11, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
            ("Res_Gem", 12, {}),
            ("Obj_WaterColumn", 14, {"additionalInfo_1": 1}),
        ],
        "scenery": [("Env_tree_orange_01", -1000, 450), ("Env_yellow_bush_1", -300, 520),
                    ("Env_lake_1a", 500, 420), ("Env_tree_orange_02", 1150, -420),
                    ("Env_yellow_tree_1", -450, -520), ("Env_rock_2aa", 350, -450)],
    },
    4: {
        "start": {"food": 40, "wood": 60, "stone": 50, "house01": 2, "mine01": 1},
        "tasks": [("gather_gem", 15), ("build_worker_house02", 1), ("remove_pit", 2),
                  ("build_mine01", 1)],
        "stars": (180, 270, 420),
        "points": {1: (-250, 0), 2: (250, 0), 3: (0, 0), 4: (0, 300), 5: (0, -300),
                   6: (-550, 220), 7: (-550, -220), 8: (-650, 0), 9: (550, 260),
                   10: (550, -260), 11: (0, 560), 12: (600, 0), 13: (900, 0), 14: (1150, 0)},
        "joints": [(1, 3), (2, 3), (3, 4), (3, 5), (1, 6), (1, 7), (1, 8), (2, 9), (2, 10),
                   (4, 11), (2, 12), (12, 13), (13, 14)],
        "objects": [
            ("Obj_House01", 1, {}),
            ("Obj_House02", 2, {}),
            ("Obj_Hall", 4, market("food", 20, "gem", 4)),
            ("Obj_Farm01", 5, {}),
            ("Res_Stone", 6, {}),
            ("Res_Stone", 7, {}),
            ("Res_Wood", 8, {}),
            ("Res_Wood", 9, {}),
            ("Res_Stone", 10, {}),
            ("Res_Food", 11, {}),
            ("Obst_Pit01", 12, {}),
            ("Obst_Pit01", 13, {}),
            ("Obj_BuildingPlace", 14, {"additionalInfo_1": SITE["Obj_Mine01"]}),
        ],
        "scenery": [("Env_cypress_1", -950, 420), ("Env_fountain_1", 300, 420),
                    ("Env_cypress_2", 1250, 300), ("Env_flowers_1a", -300, -480),
                    ("Env_statue_1", 800, -420), ("Env_green_tree_3", -1000, -380)],
    },
    5: {
        "start": {"food": 50, "wood": 70, "stone": 40, "gem": 5, "house01": 3, "quarry01": 2,
                  "sawmill01": 1},
        "tasks": [("build_worker_house03", 1), ("remove_stone", 3), ("remove_wood", 1),
                  ("build_bridge", 1), ("build_quarry02", 1), ("gather_gem", 10)],
        "stars": (210, 300, 450),
        "points": {1: (0, 0), 2: (-300, 250), 3: (-650, 420), 4: (-300, -250), 5: (-650, -250),
                   6: (-950, -250), 7: (-350, -550), 8: (-350, -800), 9: (0, 350),
                   10: (350, 0), 11: (650, 0), 12: (650, 300), 13: (650, 560), 14: (950, 0),
                   15: (1250, 0), 16: (1450, 200), 17: (1450, -200), 18: (0, -350)},
        "joints": [(1, 2), (2, 3), (1, 4), (4, 5), (5, 6), (4, 7), (7, 8), (1, 9), (1, 10),
                   (10, 11), (11, 12), (12, 13), (11, 14), (14, 15), (15, 16), (15, 17),
                   (1, 18)],
        "objects": [
            ("Obj_House02", 1, {}),
            ("Obj_House01", 2, {}),
            ("Obj_Farm01", 3, {}),
            ("Obst_Stone02", 5, {}),
            ("Obj_Quarry01", 6, {}),
            ("Obst_Stone01", 7, {}),
            ("Res_Wood", 8, {}),
            ("Obj_Hall", 9, market("stone", 20, "gem", 3)),
            ("Obst_Stone01", 10, {}),
            ("Obst_Wood02", 12, {}),
            ("Obj_BuildingPlace", 13, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
            ("Obst_Bridge02", 14, {}),
            ("Res_Gem", 16, {}),
            ("Res_Gem", 17, {}),
            ("Res_Stone", 18, {}),
        ],
        "scenery": [("Env_tree_blue_01", -1000, 600), ("Env_dry_tree_1", -1100, -550),
                    ("Env_rock_3a", 300, 450), ("Env_tree_blue_03", 1000, 450),
                    ("Env_waterfall_1", 1100, -350), ("Env_thorns_1", -650, -550)],
    },
}


# The hexagonal ground: the table's size, where a cell's centre lies (the grid node mirrors the
# tiles' rows and columns into place), and the six steps to a cell's neighbours with the weight
# of each side in a tile's index.
GRID_ROWS, GRID_COLUMNS = 34, 45
NEIGHBOURS = [((1, 0), 1), ((0, 1), 10), ((-1, 1), 100), ((-1, 0), 1000), ((0, -1), 10000),
              ((1, -1), 100000)]
ROAD = 1


def cell_centre(i, j):
    return 1969 - 18 * i - 76 * j, -1815 + 78 * i + 24 * j


def nearest_cell(x, y):
    """The cell whose centre is nearest to a map point, or None off the table."""
    far_x, far_y = 1969 - x, y + 1815
    det = 18 * 24 - 76 * 78
    fi = (far_x * 24 - 76 * far_y) / det
    fj = (18 * far_y - 78 * far_x) / det
    best = None
    for i in range(int(fi) - 1, int(fi) + 3):
        for j in range(int(fj) - 1, int(fj) + 3):
            if not (0 <= i < GRID_ROWS and 0 <= j < GRID_COLUMNS):
                continue
            cx, cy = cell_centre(i, j)
            d = (cx - x) ** 2 + (cy - y) ** 2
            if best is None or d < best[0]:
                best = (d, i, j)
    return None if best is None else (best[1], best[2])


def road_cells(points, joints):
    """Road under every walk: the cells along each joint, each with the sides that border grass."""
    road = set()
    for a, b in joints:
        (ax, ay), (bx, by) = points[a], points[b]
        steps = max(1, int(max(abs(bx - ax), abs(by - ay)) / 10))
        for k in range(steps + 1):
            cell = nearest_cell(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps)
            if cell:
                road.add(cell)
    cells = []
    for i, j in sorted(road):
        index = 0
        for (di, dj), weight in NEIGHBOURS:
            n = (i + di, j + dj)
            inside = 0 <= n[0] < GRID_ROWS and 0 <= n[1] < GRID_COLUMNS
            if inside and n not in road:
                index += weight
        cells.append({"cell_type": ROAD, "cell_index": index, "index_i": i, "index_j": j})
    return cells


def building(kind):
    return kind.startswith("Obj_") and kind not in ("Obj_BuildingPlace",)


def level_record(design):
    points = design["points"]
    three, two, one = design["stars"]
    record = {
        "start_condition": dict(design["start"]),
        "end_condition": {"end_condition_total": one, "end_condition_amount03": three,
                          "end_condition_amount02": two, "end_condition_amount01": one},
        "level_tasks": [{"task_type": TASKS[name], "task_amount": amount}
                        for name, amount in design["tasks"]],
        "grid_cells": road_cells(points, design["joints"]),
        "path_points": [{"id": pid, "pos_x": x, "pos_y": y} for pid, (x, y) in points.items()],
        "path_joints": [{"id": i, "point_id01": a, "point_id02": b}
                        for i, (a, b) in enumerate(design["joints"], start=1)],
        "objects": [],
        "env_objects": [{"id": i, "type": SCENERY[kind], "pos_x": x, "pos_y": y}
                        for i, (kind, x, y) in enumerate(design["scenery"], start=1)],
    }
    for oid, (kind, point, extra) in enumerate(design["objects"], start=1):
        x, y = points[point]
        if building(kind) or kind == "Obj_BuildingPlace":
            y += BUILDING_OFFSET
        obj = {"id": oid, "type": OBJECTS[kind], "pos_x": x, "pos_y": y, "object_pointId": point}
        obj.update(extra)
        record["objects"].append(obj)
    return record


def render(record):
    """One record per line inside the lists, so a level reads (and diffs) line by line."""
    parts = []
    for key, value in record.items():
        if isinstance(value, list):
            rows = ",\n".join("    " + json.dumps(row) for row in value)
            parts.append('  "%s": [\n%s\n  ]' % (key, rows) if value else '  "%s": []' % key)
        else:
            parts.append('  "%s": %s' % (key, json.dumps(value)))
    return "{\n" + ",\n".join(parts) + "\n}\n"


def main(argv):
    # An argument it does not know must not end in rewritten level files.
    parser = argparse.ArgumentParser(
        prog="build_levels.py", description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file in %s differs from its design"
                        % LEVELS.relative_to(ROOT))
    args = parser.parse_args(argv)
    stale = []
    for number, design in sorted(DESIGNS.items()):
        path = LEVELS / ("level_%02d.txt" % number)
        text = render(level_record(design))
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        print("wrote %s" % path.relative_to(ROOT))
    for path in stale:
        print("build_levels: %s is stale; run tools/levels/build_levels.py" % path,
              file=sys.stderr)
    if args.check and not stale:
        print("%s: the %d level files are up to date" % (LEVELS.relative_to(ROOT), len(DESIGNS)))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
