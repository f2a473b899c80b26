"""Level 52: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The tinkers' valley: the rope and the hook (items 29 and 30) make the grapnel (71), which
# with the matches (item 4) makes the fire grapnel (72); a second 72 lies in the ruins.
branch(m, hub, 20, [
    ("Obj_House02", ["Res_Wood", "Res_Food"]),
    ("Obst_Wood01", [("Res_inv_it29", {}), "Res_Stone"]),
    (None, ["Res_Gem", ("Obj_Behives", {"additionalInfo_2": 1})]),
    ("Obst_Wood02", [("Obst_Bees", {"additionalInfo_2": 1}), "Res_Food"]),
    (None, [("Res_inv_it30", {}), "Res_Wood"]),
    ("Obst_Wood01", ["Res_Stone", ("Res_coll_troll_shield", {})]),
    (None, [("Res_inv_it4_matches", {}), "Res_Gem"]),
], bend=-12)
branch(m, hub, 110, [
    (None, ["Res_Stone", ("Obj_Mill01", {})]),
    ("Obst_Wood02", ["Res_Food", "Res_Wood"]),
    (None, [("Obj_MagicLamp", {"additionalInfo_2": 2}), "Res_Gem"]),
    ("Obst_Wood01", [("Obst_Ifrit", {"additionalInfo_2": 2}), "Res_Stone"]),
    (None, [("Obj_artefact", {"additionalInfo_1": 27}), ("Res_inv_it74", {})]),
    ("Obst_Wood02", ["Res_Wood", "Res_Food"]),
], bend=10)
branch(m, hub, 200, [
    (None, ["Res_Food", ("Obj_Sawmill01", {})]),
    ("Obst_Wood02", ["Res_Stone", "Res_Wood"]),
    (None, [("Res_inv_it74", {}), ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    ("Obst_Wood01", ["Res_Gem", "Res_Food"]),
    (None, [("Res_inv_it72", {}), "Res_Stone", ("fork", 70, [
        ("Obst_Wood02", ["Res_Wood"]),
        (None, ["Res_Food", "Res_Gem"]),
    ])]),
    ("Obst_Wood01", ["Res_Gem", "Res_Wood"]),
], bend=-8)
branch(m, hub, 290, [
    (None, ["Res_Wood", ("Obj_Farm02", {})]),
    ("Obst_Wood02", ["Res_Stone", "Res_Food"]),
    (None, [("Obj_GardenTree", {"additionalInfo_2": 2}), ("Obj_WaterColumn", {})]),
    ("Obst_Wood01", ["Res_Gem", ("Obj_FiremanHouse01", {})]),
    (None, ["Res_Stone", "Res_Wood", "Res_Food"]),
], bend=8)

strew(m, ["Env_tree_green_03", "Env_hazebo_1", "Env_rock_3a", "Env_green_bush_1",
          "Env_tree_orange_04", "Env_flowers_3", "Env_treehouse_1", "Env_dry_tree_2"], 55, 52)

relax(m)
DESIGN = m.design(
    start={"food": 120, "wood": 160, "stone": 80, "gem": 20, "house01": 3, "mill01": 2,
           "sawmill01": 2, "barracks01": 1, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 30, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("gather_inv_it72", 2),
           ("gather_inv_it74", 2),
           ("restore_beehive", 1),
           ("restore_magiclamp", 1),
           ("remove_wood", count(m, "Obst_Wood")),
           ("gather_coll_troll_shield", 1)],
    stars=(120, 180, 240),
    ground=patches(m, [(CELL["water"], -1400, 1200, 350), (CELL["grbase"], 1400, -1300, 320),
                       (CELL["limestone"], 1500, 1300, 250)]),
)
