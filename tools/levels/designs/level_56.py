"""Level 56: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, enemy, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The old clockworks: the rusty mechanism chest wants a gear (item 32) before it turns and
# mends the clock tower (q6); the alchemy laboratory sets the potion quest (q19) going. The
# lantern and the statue of the market road are to be restored; gremlins raid the piles of the
# eastern road.
east = branch(m, hub, 10, [
    ("Obj_FiremanHouse01", ["Res_Food", "Res_Wood"]),
    ("Obst_Stone01", [("Obj_uniqobjquest_q6", {}), "Res_Stone"]),
    (None, [("Obj_chest08_mechanism", {"additionalInfo_2": 2010}), "Res_Gem"]),
    ("Obst_Swamp01", ["Res_Food", ("Res_inv_it32", {})]),
    (None, ["Res_Wood", "Res_Stone"]),
    ("Obst_Stone01", ["Res_Food", ("Obj_Mill01", {})]),
    (None, ["Res_Gem", "Res_Wood"]),
], bend=-2, approach=1)
branch(m, hub, 80, [
    ("Obj_House02", ["Res_Stone"]),
    ("Obst_Swamp01", [("Obj_uniqobjquest_q19", {}), "Res_Wood"]),
    (None, [("Obj_AlchemyLab", {}), "Res_Food"]),
    ("Obst_Stone02", ["Res_Gem", ("Obj_Sawmill01", {})]),
    (None, [("Obj_uniqobjquest_q21", {}), "Res_Stone"]),
    ("Obst_Swamp01", ["Res_Wood", "Res_Food"]),
    (None, ["Res_Stone", "Res_Gem"]),
], bend=3, approach=1)
branch(m, hub, 160, [
    (None, ["Res_Wood", ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    ("Obst_Stone01", [("kObject_Obj_Lantern01", {"additionalInfo_1": 1}), "Res_Food"]),
    (None, ["Res_Stone", "Res_Gem"]),
    ("Obst_Swamp02", [("Obj_Statue", {}), "Res_Wood"]),
    (None, ["Res_Food", ("fork", -65, [
        ("Obst_Stone01", ["Res_Stone", "Res_Wood"]),
        (None, ["Res_Gem", ("Obj_Quarry01", {})]),
        ("Obst_Stone01", ["Res_Food"]),
    ])]),
    ("Obst_Stone01", ["Res_Wood", "Res_Stone"]),
], bend=-3, approach=1)
branch(m, hub, 250, [
    (None, ["Res_Stone", ("Obj_Farm02", {})]),
    ("Obst_Swamp01", ["Res_Wood", "Res_Food"]),
    (None, [("Obj_Tower", {}), "Res_Gem"]),
    ("Obst_Stone01", ["Res_Stone", ("Obj_Farm01", {"additionalInfo_1": 1})]),
    (None, ["Res_Wood", "Res_Food", ("fork", 60, [
        (None, ["Res_Stone", "Res_Wood"]),
        ("Obst_Swamp01", ["Res_Gem"]),
    ])]),
], bend=2, approach=1)
branch(m, hub, 320, [
    (None, ["Res_Food", "Res_Wood"]),
    ("Obst_Stone01", [("Obj_Behives", {"additionalInfo_2": 3}), "Res_Stone"]),
    (None, [("Obst_Bees", {"additionalInfo_2": 3}), "Res_Gem"]),
    ("Obst_Stone03", ["Res_Wood", "Res_Food"]),
], bend=-2, approach=1)

strew(m, ["Env_tower_02", "Env_green_tree_3", "Env_rock_2a", "Env_light_1",
          "Env_tree_blue_01", "Env_flowers_1a", "Env_arch_1", "Env_yellow_tree_3"], 70, 56)

relax(m)
DESIGN = m.design(
    start={"food": 150, "wood": 350, "stone": 250, "gem": 50, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "barracks01": 1, "humoristhouse01": 1,
           "availableBoosts": [1, 2, 3]},
    tasks=[("build_uniqobjquest_q6", 1),
           ("build_uniqobjquest_q19", 1),
           ("build_lantern", 1),
           ("build_statue", 1),
           ("remove_swamp", count(m, "Obst_Swamp")),
           ("remove_stone", count(m, "Obst_Stone"))],
    stars=(150, 220, 300),
    ground=patches(m, [(CELL["water"], 1400, 1300, 330), (CELL["riverbase"], -1500, -1200, 320),
                       (CELL["limestone"], 200, -1550, 280)]),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [east[6], east[4]], 45),
                       enemy(2, "kObject_Enemy_Gremlin", [east[6], east[4]], 120)]},
)
