"""Level 53: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The mills of the plain break down now and then; a worker mends them. On the far roads lie the
# parts of the lock-pick (items 33 and 31 make 32, which with the key blank 35 makes 34).
branch(m, hub, 0, [
    ("Obj_House03", ["Res_Wood", ("Obj_Mill01", {})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Food"]),
    (None, [("Obj_Sawmill01", {}), "Res_Gem"]),
    ("Obst_Swamp01", [("Res_inv_it33", {}), "Res_Wood"]),
    (None, ["Res_Stone", ("Obj_Quarry01", {})]),
    ("Obst_Stone02", ["Res_Food", ("Res_inv_it75", {})]),
], bend=8)
branch(m, hub, 72, [
    (None, ["Res_Food", "Res_Stone"]),
    ("Obst_Swamp01", [("Obj_Mill02", {}), "Res_Wood"]),
    (None, [("Res_inv_it31", {}), "Res_Gem"]),
    ("Obst_Stone01", ["Res_Stone", ("Obj_artefact", {"additionalInfo_1": 28})]),
    (None, ["Res_Wood", "Res_Food"]),
], bend=-10)
branch(m, hub, 144, [
    (None, ["Res_Wood", ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    ("Obst_Stone01", ["Res_Food", "Res_Stone"]),
    (("Obj_Cableway", {"additionalInfo_1": 2}), ["Res_Gem"]),
    (("Obj_Cableway", {"additionalInfo_1": 2, "additionalInfo_2": 1}), [("Res_inv_it35", {})]),
    ("Obst_Swamp02", ["Res_Wood"]),
    ("Obst_Stone01", ["Res_Stone", "Res_Food"]),
], bend=10)
branch(m, hub, 216, [
    (None, ["Res_Stone", ("Obj_Farm03", {})]),
    ("Obst_Stone01", ["Res_Wood", "Res_Gem"]),
    (None, [("Res_inv_it75", {}), "Res_Food"]),
    ("Obst_Swamp01", ["Res_Stone", ("Obj_Sawmill02", {})]),
    (None, ["Res_Wood", "Res_Food", ("fork", -60, [
        ("Obst_Stone01", ["Res_Gem"]),
        (None, ["Res_Stone", "Res_Wood"]),
    ])]),
], bend=-6)
branch(m, hub, 288, [
    (None, ["Res_Food", "Res_Wood"]),
    ("Obst_Stone01", [("Obj_Quarry02", {}), "Res_Stone"]),
    (None, [("Obj_Stoneheadge", {"additionalInfo_2": 1}), "Res_Gem"]),
    ("Obst_Swamp01", ["Res_Wood", "Res_Food"]),
    (None, ["Res_Stone", ("Obj_Statue", {})]),
], bend=6)

strew(m, ["Env_green_tree_1", "Env_rock_2aa", "Env_yellow_bush_2", "Env_house_1",
          "Env_tree_green_05", "Env_flower_1", "Env_tent_1", "Env_tree_orange_02"], 60, 53)

relax(m)
DESIGN = m.design(
    start={"food": 150, "wood": 200, "stone": 120, "gem": 20, "house01": 3, "mill01": 3,
           "sawmill01": 3, "quarry01": 3, "humoristhouse01": 1,
           "crashbuildenabled": 1, "crash_minTime": 35, "crash_maxTime": 50,
           "artefactEnabled": 1, "startArtefact_Time": 55, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("gather_inv_it34", 1),
           ("gather_inv_it75", 2),
           ("restore_buildings", 2),
           ("remove_stone", count(m, "Obst_Stone")),
           ("remove_swamp", count(m, "Obst_Swamp")),
           ("build_cableway", 1)],
    stars=(200, 290, 400),
    ground=patches(m, [(CELL["water"], 1500, 1300, 330), (CELL["riverbase"], -1500, 1000, 300),
                       (CELL["grbase"], 0, -1500, 300)]),
)
