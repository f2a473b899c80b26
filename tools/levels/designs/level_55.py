"""Level 55: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, enemy, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The smiths' hill. The forge beats a metal ingot into a clasp (73); the salve (69, from the
# herbs 24 and the honey 14) and a clasp make the amulet (21). Three old shrines (q5, q13, q14)
# each want one job; a running chest spills gems on the square.
branch(m, hub, 0, [
    ("Obj_House02", ["Res_Wood", ("Obj_MetalForge", {"additionalInfo_1": 1,
                                                     "additionalInfo_2": 6001})]),
    ("Obst_Stone01", [("Res_inv_it2_metal_ingot", {}), "Res_Food"]),
    (None, [("Res_inv_it24", {}), "Res_Stone"]),
    ("Obst_Stone02", ["Res_Gem", ("Obj_uniqobjquest_q5", {})]),
    (None, [("Res_inv_it14", {}), "Res_Wood"]),
    ("Obst_Stone01", [("Res_inv_it73", {}), "Res_Food"]),
    (None, ["Res_Wood", "Res_Stone"]),
], bend=10)
branch(m, hub, 90, [
    (None, ["Res_Food", ("Obj_Mill01", {})]),
    ("Obst_Stone01", ["Res_Wood", "Res_Stone"]),
    (None, [("Obj_uniqobjquest_q13", {}), "Res_Gem"]),
    ("Obst_Stone01", ["Res_Food", ("Obj_artefact", {"additionalInfo_1": 29})]),
    (None, ["Res_Stone", ("Res_coll_wizards_hat", {})]),
    ("Obst_Stone01", ["Res_Wood", "Res_Gem"]),
], bend=-12)
west = branch(m, hub, 180, [
    (None, ["Res_Stone", ("Obj_Sawmill01", {})]),
    ("Obst_Stone01", ["Res_Food", "Res_Wood"]),
    (None, [("Obj_uniqobjquest_q14", {}), ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    (None, ["Res_Gem", "Res_Stone"]),
    ("Obst_Stone03", ["Res_Wood", "Res_Food"]),
    (None, [("Obj_AlchemyLab", {}),
            ("fork", 70, [
                ("Obst_Stone01", ["Res_Gem"]),
                (None, ["Res_Food", "Res_Wood"]),
            ])]),
], bend=8)
branch(m, hub, 270, [
    (None, ["Res_Wood", ("Obj_Quarry01", {})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Food"]),
    (None, [("Obj_Farm03", {}), "Res_Gem"]),
    ("Obst_Stone01", ["Res_Wood", ("Obj_Castle", {})]),
    (None, ["Res_Food", "Res_Stone"]),
], bend=-8)

strew(m, ["Env_rock_1a", "Env_tower_01", "Env_dry_tree_3", "Env_tree_orange_05",
          "Env_spine_1", "Env_yellow_bush_1", "Env_statue_1a", "Env_tree_blue_05"], 65, 55)

relax(m)
DESIGN = m.design(
    start={"food": 150, "wood": 300, "stone": 200, "gem": 40, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("gather_inv_it21", 1),
           ("build_uniqobjquest_q5", 1),
           ("build_uniqobjquest_q13", 1),
           ("build_uniqobjquest_q14", 1),
           ("remove_stone", count(m, "Obst_Stone")),
           ("gather_coll_wizards_hat", 1)],
    stars=(100, 150, 200),
    ground=patches(m, [(CELL["limestone"], 1500, 1300, 350), (CELL["water"], -1500, -1300, 320),
                       (CELL["grbase"], 1500, -1400, 280)]),
    extra={"enemies": [enemy(1, "kObject_Enemy_Chest", [west[3], west[2], west[1], west[2],
                                                       west[3]], 30)]},
)
