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


def border_index(i, j, cells):
    """A tile's index: the weights of its sides on the table that border a cell not in cells."""
    index = 0
    for (di, dj), weight in NEIGHBOURS:
        n = (i + di, j + dj)
        if 0 <= n[0] < GRID_ROWS and 0 <= n[1] < GRID_COLUMNS and n not in cells:
            index += weight
    return index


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
        index = border_index(i, j, road)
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




# ---- Big maps from compact descriptions ---------------------------------------------------------
# The last chapter's maps hold a hundred and more objects: they are laid out as roads of stations
# (branch), each station an object on the road or beside it on a spur of its own, and a road may
# fork into further roads. Scenery and ground patches are strewn by a seeded generator, so a
# design stays a short list and a rebuild writes the same file.

import math as _math
import random as _random


def _item(m, kind, pid):
    if kind is None:
        return
    if isinstance(kind, tuple):
        m.put(kind[0], pid, **kind[1])
    else:
        m.put(kind, pid)


SPUR_GAP = 125  # the least distance from a spur's object to any other object or path point


def _product_room(kind):
    """How much further out a producer's spur goes: its product piles up on its own point, and
    a pile close to the road would take the taps meant for the road's obstacle."""
    name = kind[0] if isinstance(kind, tuple) else kind or ""
    producers = ("Obj_Mill", "Obj_Sawmill", "Obj_Quarry", "Obj_Mine", "Obj_Farm", "Obj_Altar")
    return 80 if name.startswith(producers) else 0


def _clear(m, spot, station, ahead, kind):
    x, y = spot
    name = kind[0] if isinstance(kind, tuple) else kind or ""
    lift = BUILDING_OFFSET if building(name) or name == "Obj_BuildingPlace" else 0
    others = [p for pid, p in m.points.items() if pid != station] + [ahead]
    # Buildings stand a little above their point, and so do those of the points around.
    return all((px - x) ** 2 + (py - y - dy) ** 2 >= SPUR_GAP ** 2
               for px, py in others for dy in {lift, lift - BUILDING_OFFSET, 0})


def branch(m, root, heading, stations, step=210, side=150, bend=0.0, waypoints=0, approach=0):
    """A road from root towards heading (degrees; 0 is east, 90 north), one station per entry,
    each step further, turning by bend degrees a station. A station is (on_road, sides) or just
    on_road: on_road stands on the road point itself (an obstacle a goal counts, a house, a
    portal, or None), and each of sides on a dead-end spur of its own, left and right by turns
    and then slanting forward. A side may also be ("fork", turn, stations[, step]): a road of its
    own from the station, turned by turn degrees. Kinds are names or (name, {fields}) pairs, as
    Map.put takes them. waypoints bare points bend the road between two stations, and approach
    bare stations lead out of root first (roads out of one square keep apart so). Returns the
    road's point ids (the stations', the approach left out)."""
    stations = [(None, [])] * approach + list(stations)
    road = []
    pid = root
    angle = float(heading)
    for station in stations:
        on_road, sides = (station if isinstance(station, tuple) and len(station) == 2
                          and isinstance(station[1], list) else (station, []))
        x, y = m.at(pid)
        rad = _math.radians(angle)
        for w in range(1, waypoints + 1):
            # A slight sway sideways, so the road between stations is no ruler line.
            t = w / (waypoints + 1)
            sway = 18 * (1 if (len(road) + w) % 2 else -1)
            wx = x + step * t * _math.cos(rad) - sway * _math.sin(rad)
            wy = y + step * t * _math.sin(rad) + sway * _math.cos(rad)
            pid = m.point(wx, wy, join=pid)
        pid = m.point(x + step * _math.cos(rad), y + step * _math.sin(rad), join=pid)
        road.append(pid)
        _item(m, on_road, pid)
        slots = [90, -90, 45, -45, 135, -135, 65, -65, 115, -115]
        k = 0
        for extra in sides:
            if isinstance(extra, tuple) and extra and extra[0] == "fork":
                fork_step = extra[3] if len(extra) > 3 else step
                branch(m, pid, angle + extra[1], extra[2], step=fork_step, side=side)
                continue
            sx, sy = m.at(pid)
            arad = _math.radians(angle + bend)
            ahead = (sx + step * _math.cos(arad), sy + step * _math.sin(arad))
            spot = None
            # The first slot (by turns) whose spot keeps clear of everything laid out so far;
            # failing that, the next slot in turn all the same.
            for tries in range(len(slots) * 2):
                turn = slots[(k + tries) % len(slots)]
                length = (side if tries < len(slots) else side * 1.4) + _product_room(extra)
                srad = _math.radians(angle + turn)
                cand = (sx + length * _math.cos(srad), sy + length * _math.sin(srad))
                if _clear(m, cand, pid, ahead, extra):
                    spot = cand
                    k += tries + 1
                    break
            if spot is None:
                srad = _math.radians(angle + slots[k % len(slots)])
                spot = (sx + side * _math.cos(srad), sy + side * _math.sin(srad))
                k += 1
            spur = m.point(spot[0], spot[1], join=pid)
            _item(m, extra, spur)
        angle += bend
    return road[approach:]


def stations(on_road, sides, per=2):
    """Stations for branch from two lists: station k has on_road[k] on the road and the next per
    entries of sides beside it (fewer at the end)."""
    out = []
    for k, kind in enumerate(on_road):
        out.append((kind, list(sides[k * per:(k + 1) * per])))
    return out


def strew(m, kinds, count, seed, box=(-1850, -1700, 1850, 1700), clearance=110):
    """count scenery pieces of the kinds, at seeded places of the box at least clearance away
    from every path point."""
    rng = _random.Random(seed)
    points = list(m.points.values())
    placed = 0
    for _ in range(count * 20):
        if placed >= count:
            break
        x, y = rng.uniform(box[0], box[2]), rng.uniform(box[1], box[3])
        if any((x - px) ** 2 + (y - py) ** 2 < clearance ** 2 for px, py in points):
            continue
        m.decorate(kinds[placed % len(kinds)], x, y)
        placed += 1


def patches(m, patches_list, clearance=90):
    """Ground cells around centres, [(cell type, x, y, radius), ...], leaving every cell that
    lies near a path point or under a road as it is."""
    road = {(c["index_i"], c["index_j"]) for c in road_cells(m.points, m.joints)}
    points = list(m.points.values())
    cells = {}
    for kind, x, y, radius in patches_list:
        for i in range(GRID_ROWS):
            for j in range(GRID_COLUMNS):
                cx, cy = cell_centre(i, j)
                if (cx - x) ** 2 + (cy - y) ** 2 > radius ** 2 or (i, j) in road:
                    continue
                if any((cx - px) ** 2 + (cy - py) ** 2 < clearance ** 2 for px, py in points):
                    continue
                cells[(i, j)] = kind
    return [(kind, i, j) for (i, j), kind in sorted(cells.items())]


# Ground cell types of the hexagonal grid, by tile name.
CELL = {"road": 1, "water": 2, "ground": 3, "limestone": 4, "grbase": 5, "grsnow": 6,
        "riverbase": 7, "riverfrozen": 8, "rdbase": 9, "rdfrozen": 10}


def enemy(eid, kind, route, delay=0):
    """An enemies record: kind walks the route of path point ids (the first is where it comes
    in) after delay seconds."""
    return {"id": eid, "objectType": OBJECTS[kind], "delay": delay,
            "path": {"points": [{"globalPathPoint_id": p, "delay": 0, "isOneShot": False}
                                for p in route]},
            "conditions": {"objectsToRemove": []}}


def count(m, *prefixes):
    """How many objects laid out so far are of a kind whose name starts with one of prefixes: a
    goal asks for every stone of the map without a hand count."""
    return sum(1 for kind, _, _ in m.objects if kind.startswith(prefixes))


def crowded(m, distance=110):
    """Pairs of objects standing closer than distance (a tap meant for one would reach the
    other), as (id, id, distance) with the ids the level file gives them."""
    spots = []
    for oid, (kind, pid, _) in enumerate(m.objects, start=1):
        if pid is None:
            continue
        x, y = m.points[pid]
        if building(kind) or kind == "Obj_BuildingPlace":
            y += BUILDING_OFFSET
        spots.append((oid, x, y))
    out = []
    for k, (a, ax, ay) in enumerate(spots):
        for b, bx, by in spots[k + 1:]:
            d = _math.hypot(ax - bx, ay - by)
            if d < distance:
                out.append((a, b, round(d)))
    return out


def relax(m, distance=110):
    """Moves the objects on spurs that stand too close to another object round their station
    (and a little further out) until they are clear: roads laid later may pass by a spur laid
    earlier."""
    adjacent = {}
    for a, b in m.joints:
        adjacent.setdefault(a, []).append(b)
        adjacent.setdefault(b, []).append(a)

    def move(oid):
        pid = m.objects[oid - 1][1]
        if len(adjacent.get(pid, [])) != 1:
            return False
        station = adjacent[pid][0]
        sx, sy = m.points[station]
        px, py = m.points[pid]
        length = _math.hypot(px - sx, py - sy)
        base = _math.degrees(_math.atan2(py - sy, px - sx))
        old = m.points[pid]
        for stretch in (1.0, 1.3):
            for turn in (30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180):
                rad = _math.radians(base + turn)
                cand = (round(sx + stretch * length * _math.cos(rad)),
                        round(sy + stretch * length * _math.sin(rad)))
                m.points[pid] = cand
                near = min(_math.hypot(cand[0] - qx, cand[1] - qy)
                           for q, (qx, qy) in m.points.items() if q not in (pid, station))
                if near >= 90 and not any(oid in (x, y) for x, y, _ in crowded(m, distance)):
                    return True
        m.points[pid] = old
        return False

    for _ in range(4):
        pairs = crowded(m, distance)
        if not pairs:
            return
        for a, b, _ in pairs:
            if not move(b):
                move(a)


WATER, LIMESTONE = 2, 4


def ground_strip(kind, start, end, width, points, joints):
    """Cells of one ground kind (WATER, LIMESTONE, ...) along a line from start to end, width
    across, leaving the road under the level's paths as it is: a river under a bridge, a scree
    along a cliff."""
    road = {(c["index_i"], c["index_j"]) for c in road_cells(points, joints)}
    (ax, ay), (bx, by) = start, end
    length2 = max(1, (bx - ax) ** 2 + (by - ay) ** 2)
    cells = []
    for i in range(GRID_ROWS):
        for j in range(GRID_COLUMNS):
            if (i, j) in road:
                continue
            cx, cy = cell_centre(i, j)
            t = max(0.0, min(1.0, ((cx - ax) * (bx - ax) + (cy - ay) * (by - ay)) / length2))
            px, py = ax + t * (bx - ax), ay + t * (by - ay)
            if (cx - px) ** 2 + (cy - py) ** 2 <= (width / 2) ** 2:
                cells.append((i, j))
    # Each tile's index names the sides where another ground begins, as on the road.
    inside = set(cells)
    out = []
    for i, j in cells:
        index = border_index(i, j, inside)
        out.append({"cell_type": kind, "cell_index": index, "index_i": i, "index_j": j})
    return out


def ground_patch(kind, x, y, radius, points=None, joints=None):
    """Ground cells of one type (kit cell types: 2 water, 3 ground, 4 limestone ...) over every
    cell whose centre lies within radius of a map point, each with the sides that border other
    ground in its tile index; cells under the road of the given paths are left to the road."""
    road = set()
    if points and joints:
        road = {(c["index_i"], c["index_j"]) for c in road_cells(points, joints)}
    patch = set()
    for i in range(GRID_ROWS):
        for j in range(GRID_COLUMNS):
            cx, cy = cell_centre(i, j)
            if (cx - x) ** 2 + (cy - y) ** 2 <= radius ** 2 and (i, j) not in road:
                patch.add((i, j))
    cells = []
    for i, j in sorted(patch):
        index = border_index(i, j, patch)
        cells.append((kind, i, j, index))
    return cells


def hamlet(m, at, delta, kinds, reach=300):
    """A side road from point at by delta to a junction, with one dead end per entry of kinds
    (a kind or a (kind, {fields}) pair) fanned out beyond it; returns the junction."""
    import math
    junction = m.step(at, delta)
    outward = math.atan2(delta[1], delta[0])
    n = len(kinds)
    for k, kind in enumerate(kinds):
        angle = outward + (k - (n - 1) / 2.0) * (math.radians(150) / max(n - 1, 1))
        fields = {}
        if isinstance(kind, tuple):
            kind, fields = kind
        m.spur(junction, (reach * math.cos(angle), reach * math.sin(angle)), kind, **fields)
    return junction


def dress(m, kinds, count, seed=1, clearance=130, half_width=1750, half_height=1000):
    """Scenery scattered over the map where no road runs: count pieces taken in turn from kinds,
    at places a fixed seed picks, each at least clearance from every path."""
    import random
    rng = random.Random(seed)

    def near_road(x, y):
        for a, b in m.joints:
            (ax, ay), (bx, by) = m.points[a], m.points[b]
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
            if (ax + t * dx - x) ** 2 + (ay + t * dy - y) ** 2 < clearance ** 2:
                return True
        return False

    placed, tries = 0, 0
    while placed < count and tries < count * 50:
        tries += 1
        x, y = rng.uniform(-half_width, half_width), rng.uniform(-half_height, half_height)
        if near_road(x, y):
            continue
        m.decorate(kinds[placed % len(kinds)], x, y)
        placed += 1


# ---- Combs of roads: one road through the middle, arms to both sides --------------------------

def comb_arm(m, pid, delta, steps, side=280):
    """A road from pid, delta per step; each step is (on the road, left spur, right spur), any
    of them None, where the spurs leave square to the road, side long. Returns the last point."""
    dx, dy = delta
    length = max(1.0, (dx * dx + dy * dy) ** 0.5)
    across = (-dy / length * side, dx / length * side)
    for road, left, right in steps:
        pid = m.step(pid, delta)
        if road is not None:
            name, fields = _kind_and_fields(road)
            m.put(name, pid, **fields)
        for kind, sign in ((left, 1), (right, -1)):
            if kind is not None:
                name, fields = _kind_and_fields(kind)
                m.spur(pid, (sign * across[0], sign * across[1]), name, **fields)
    return pid


def _kind_and_fields(entry):
    if isinstance(entry, tuple):
        return entry[0], dict(entry[1])
    return entry, {}


def ground_disc(m, cell_type, x, y, radius):
    """Cells of one ground kind within radius of a map point, off the roads of the map so far,
    each with the sides that border other ground."""
    roads = {(c["index_i"], c["index_j"]) for c in road_cells(m.points, m.joints)}
    patch = set()
    for i in range(GRID_ROWS):
        for j in range(GRID_COLUMNS):
            cx, cy = cell_centre(i, j)
            if (cx - x) ** 2 + (cy - y) ** 2 <= radius * radius and (i, j) not in roads:
                patch.add((i, j))
    cells = []
    for i, j in sorted(patch):
        index = border_index(i, j, patch)
        cells.append({"cell_type": cell_type, "cell_index": index, "index_i": i, "index_j": j})
    return cells


def comb(m, hub, arms, step=240, side=210):
    """Roads leaving a spine through hub: arms are (offset along the spine, direction -1 or 1,
    steps for comb_arm()); spine points are made at the hub's x, offset in y, and joined to the
    hub. Returns the spine points by offset."""
    hx, hy = m.at(hub)
    spine = {0: hub}
    for offset, direction, steps in arms:
        if offset not in spine:
            spine[offset] = m.point(hx, hy + offset, join=hub)
        comb_arm(m, spine[offset], (direction * step, 0), steps, side)
    return spine


def stock_up(arms, length, piles=("Res_Food", "Res_Wood", "Res_Stone", "Res_Gem")):
    """Pads every arm of a comb to length steps with stores on both sides, the piles taken in
    turn; the arms are changed in place and returned."""
    turn = 0
    for _, _, steps in arms:
        while len(steps) < length:
            steps.append((None, piles[turn % len(piles)], piles[(turn + 1) % len(piles)]))
            turn += 2
    return arms


# ---- Ground patches around a point ---------------------------------------------------------------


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
        index = border_index(i, j, cells)
        out.append((kind, i, j, index))
    return out


def off_roads(cells, points, joints):
    """The ground cells that no road runs over, so that a patch never hides a walk."""
    road = {(c["index_i"], c["index_j"]) for c in road_cells(points, joints)}
    return [c for c in cells if (c[1], c[2]) not in road]
