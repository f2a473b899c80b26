"""What every level design shares: the game's vocabularies, the level record a design becomes,
the road under its paths, and a small builder (Map) for laying out points, joints and objects.

A design is a dict with
    start     the start stock and limits (start_condition)
    tasks     [(task name, amount), ...]
    stars     (three-star, two-star, one-star limit in seconds)
    points    {id: (x, y)}, joints [(id, id), ...]
    objects   [(kind, point id or None, {extra fields}), ...]; extra fields override the position
    scenery   [(Env kind, x, y), ...]
    extra     optional: any other top-level fields of the level file (enemies, incidents, ...)
    ground    optional: more grid cells, [(cell type, i, j), ...] or ready records
Map() builds the points, joints and objects with less counting; Map.design(**rest) returns the
dict.
"""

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
        sys.exit("kit: no enum %s in %s" % (name, VOCABULARIES))
    return {m.group(1): int(m.group(2)) for m in re.finditer(r"(\w+) = (-?\d+)", body.group(1))}


OBJECTS = read_enum("ObjectType")
TASKS = read_enum("TaskType")
SCENERY = read_enum("EnvironmentType")

# Building sites: additionalInfo_1 says what the site becomes.
SITE = {"Obj_Quarry01": 0, "Obj_Mill01": 1, "Obj_House01": 2, "Obj_Mine01": 3,
        "Obj_WizardHouse01": 4, "Obj_FiremanHouse01": 5, "Obj_Sawmill01": 6,
        "Obj_HumoristHouse01": 7, "Obj_HealerHouse": 8, "Obj_WorkshopHouse01": 9,
        "Obj_AlchemyLab": 25, "Obj_MetalForge": 26}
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
    """The level file's record of one design."""
    points = design["points"]
    three, two, one = design["stars"]
    record = {
        "start_condition": dict(design["start"]),
        "end_condition": {"end_condition_total": one, "end_condition_amount03": three,
                          "end_condition_amount02": two, "end_condition_amount01": one},
        "level_tasks": [{"task_type": TASKS[name], "task_amount": amount}
                        for name, amount in design["tasks"]],
        "grid_cells": road_cells(points, design["joints"]) + ground_cells(design.get("ground", [])),
        "path_points": [{"id": pid, "pos_x": x, "pos_y": y} for pid, (x, y) in points.items()],
        "path_joints": [{"id": i, "point_id01": a, "point_id02": b}
                        for i, (a, b) in enumerate(design["joints"], start=1)],
        "objects": [],
        "env_objects": [{"id": i, "type": SCENERY[kind], "pos_x": x, "pos_y": y}
                        for i, (kind, x, y) in enumerate(design.get("scenery", []), start=1)],
    }
    for oid, (kind, point, extra) in enumerate(design["objects"], start=1):
        if kind not in OBJECTS:
            raise KeyError("no object kind %s" % kind)
        obj = {"id": oid, "type": OBJECTS[kind]}
        if point is not None:
            x, y = points[point]
            if building(kind) or kind == "Obj_BuildingPlace":
                y += BUILDING_OFFSET
            obj.update({"pos_x": x, "pos_y": y, "object_pointId": point})
        obj.update(extra)
        record["objects"].append(obj)
    record.update(design.get("extra", {}))
    return record


def ground_cells(cells):
    """Extra ground: (cell type, i, j[, index]) tuples or ready grid-cell records."""
    out = []
    for cell in cells:
        if isinstance(cell, dict):
            out.append(cell)
            continue
        kind, i, j = cell[:3]
        out.append({"cell_type": kind, "cell_index": cell[3] if len(cell) > 3 else 0,
                    "index_i": i, "index_j": j})
    return out


class Map:
    """Lays out a level's paths and objects by point ids it hands out in order.

        m = Map()
        hub = m.point(0, 0)
        m.put("Obj_House01", hub)
        end = m.row(hub, (350, 0), ["Obst_Stone01", "Obst_Stone01", None])
        m.put("Obj_BuildingPlace", end, site="Obj_Sawmill01")
        m.spur(hub, (0, 300), "Res_Wood")
        DESIGN = m.design(start=..., tasks=..., stars=..., scenery=...)

    put() takes the extra fields as keywords; site= names the building a site becomes, and
    a1=, a2=, a3= stand for additionalInfo_1.._3.
    """

    SHORT = {"a1": "additionalInfo_1", "a2": "additionalInfo_2", "a3": "additionalInfo_3"}

    def __init__(self):
        self.points, self.joints, self.objects, self.scenery = {}, [], [], []

    def point(self, x, y, join=None):
        """A new path point, joined to the point (or each of the points) in join."""
        pid = len(self.points) + 1
        self.points[pid] = (round(x), round(y))
        for other in ([join] if isinstance(join, int) else join or []):
            self.join(other, pid)
        return pid

    def join(self, a, b):
        self.joints.append((a, b))

    def at(self, pid):
        return self.points[pid]

    def put(self, kind, pid, site=None, **extra):
        fields = {self.SHORT.get(k, k): v for k, v in extra.items()}
        if site is not None:
            fields["additionalInfo_1"] = SITE[site]
        self.objects.append((kind, pid, fields))
        return pid

    def step(self, pid, delta):
        """A new point at an offset from pid, joined to it."""
        x, y = self.points[pid]
        return self.point(x + delta[0], y + delta[1], join=pid)

    def row(self, pid, delta, kinds):
        """Points in a row from pid, each delta further, one per entry of kinds (a kind, a
        (kind, {fields}) pair or None for a bare point); returns the last point."""
        for kind in kinds:
            pid = self.step(pid, delta)
            if kind is None:
                continue
            if isinstance(kind, tuple):
                self.put(kind[0], pid, **kind[1])
            else:
                self.put(kind, pid)
        return pid

    def spur(self, pid, delta, kind, **extra):
        """A dead end off pid with one object on it (piles and production buildings want one)."""
        end = self.step(pid, delta)
        self.put(kind, end, **extra)
        return end

    def decorate(self, kind, x, y):
        self.scenery.append((kind, round(x), round(y)))

    def design(self, **rest):
        out = {"points": dict(self.points), "joints": list(self.joints),
               "objects": list(self.objects), "scenery": list(self.scenery)}
        if "scenery" in rest:
            out["scenery"] += rest.pop("scenery")
        out.update(rest)
        return out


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




def patch(kind, x, y, rings=1):
    """Ground cells of one kind (water, limestone, ...) around a map point: the nearest cell and
    every cell within the given number of steps of it, as (kind, i, j, index) tuples for
    "ground", each index naming the sides that border other ground (as the road's do)."""
    centre = nearest_cell(x, y)
    if centre is None:
        return []
    cells, frontier = {centre}, {centre}
    for _ in range(rings):
        step = set()
        for i, j in frontier:
            for (di, dj), _weight in NEIGHBOURS:
                n = (i + di, j + dj)
                if 0 <= n[0] < GRID_ROWS and 0 <= n[1] < GRID_COLUMNS and n not in cells:
                    step.add(n)
        cells |= step
        frontier = step
    out = []
    for i, j in sorted(cells):
        index = 0
        for (di, dj), weight in NEIGHBOURS:
            n = (i + di, j + dj)
            if 0 <= n[0] < GRID_ROWS and 0 <= n[1] < GRID_COLUMNS and n not in cells:
                index += weight
        out.append((kind, i, j, index))
    return out


def off_roads(cells, points, joints):
    """The ground cells that no road runs over, so that a patch never hides a walk."""
    road = {(c["index_i"], c["index_j"]) for c in road_cells(points, joints)}
    return [c for c in cells if (c[1], c[2]) not in road]


def enemy(eid, kind, route, delay):
    """An `enemies` record: the kind (54 gremlin, 73 running chest, 419 bear cub), the path
    points it walks in order (the first is where it appears) and the seconds before it comes."""
    return {"id": eid, "objectType": kind, "delay": delay,
            "path": {"points": [{"globalPathPoint_id": p, "delay": 0, "isOneShot": False}
                                for p in route]},
            "conditions": {"objectsToRemove": []}}
