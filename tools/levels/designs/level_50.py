"""Level 50: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# East: the healer's road, a swamp before the healer's plot and a pit after it.
branch(m, hub, 0, [
    (None, ["Res_Food", "Res_Wood"]),
    ("Obst_Stone01", ["Res_Stone"]),
    ("Obst_Swamp01", [("Obj_BuildingPlace", {"additionalInfo_1": 8})]),
    (None, ["Res_Food", ("Obj_BuildingPlace", {"additionalInfo_1": 1})]),
    ("Obst_Pit01", ["Res_Gem", "Res_Wood"]),
    (None, [("Res_coll_troll_crown", {}), "Res_Stone"]),
], bend=8)
# North: the farms under the hills, two stones and a bridge.
branch(m, hub, 90, [
    ("Obj_House02", ["Res_Wood", ("Obj_Farm01", {})]),
    ("Obst_Stone01", ["Res_Food"]),
    ("Obst_Bridge01", [("Obj_Farm02", {}), "Res_Stone"]),
    (None, ["Res_Gem", ("Obj_Quarry01", {})]),
    ("Obst_Stone02", ["Res_Wood", "Res_Food"]),
    (None, [("Obj_artefact", {"additionalInfo_1": 25}), "Res_Stone"]),
], bend=-10)
# West: the old road to the second half of the land, pits and a swamp.
branch(m, hub, 180, [
    (None, ["Res_Stone", "Res_Food"]),
    ("Obst_Pit01", [("Obj_Mill01", {})]),
    ("Obst_Swamp01", ["Res_Wood", "Res_Gem"]),
    ("Obst_Stone01", ["Res_Food"]),
    ("Obst_Pit02", ["Res_Stone", ("Obj_Sawmill01", {})]),
    (None, ["Res_Wood", "Res_Gem", ("fork", 60, [
        ("Obst_Stone01", ["Res_Food"]),
        ("Obst_Swamp01", ["Res_Wood", "Res_Stone"]),
    ])]),
], bend=6)
# South: the lake road, a bridge and the last stones.
branch(m, hub, 270, [
    (None, ["Res_Wood", ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    ("Obst_Bridge01", ["Res_Food"]),
    ("Obst_Stone01", ["Res_Stone", "Res_Gem"]),
    (None, [("Obj_Farm01", {"additionalInfo_1": 1}), "Res_Wood"]),
    ("Obst_Pit01", ["Res_Food", "Res_Stone"]),
    ("Obst_Bridge01", ["Res_Gem"]),
    ("Obst_Swamp01", ["Res_Wood", "Res_Food"]),
], bend=-6)

strew(m, ["Env_tree_green_01", "Env_green_bush_2", "Env_rock_2a", "Env_tree_orange_03",
          "Env_flowers_2", "Env_yellow_tree_2", "Env_dry_bush_1", "Env_tree_blue_04"], 40, 50)

relax(m)
DESIGN = m.design(
    start={"food": 80, "wood": 130, "stone": 60, "gem": 10, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "humoristhouse01": 1, "healerhouse": 1,
           "artefactEnabled": 1, "startArtefact_Time": 40, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("build_healerhouse", 1),
           ("remove_stone", count(m, "Obst_Stone")),
           ("remove_pit", count(m, "Obst_Pit")),
           ("remove_swamp", count(m, "Obst_Swamp")),
           ("build_bridge", count(m, "Obst_Bridge")),
           ("gather_coll_troll_crown", 1)],
    stars=(110, 160, 220),
    ground=patches(m, [(CELL["water"], -900, -1200, 330), (CELL["water"], 1300, 1200, 300),
                       (CELL["limestone"], -1400, 1100, 300)]),
)
