"""Level 51: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, enemy, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
pipe = ("Obj_chest09_pipe", {"additionalInfo_2": 1010})

# East: the waterworks. The three pipe chests are the valves the pumping station (q22) waits
# for; the pump house (q23), the water tower (q24) and the fountain square (q17) follow it.
east = branch(m, hub, 0, [
    ("Obj_House02", ["Res_Wood", "Res_Stone"]),
    ("Obst_Stone01", [pipe, "Res_Food"]),
    (None, [("Obj_uniqobjquest_q22", {}), "Res_Gem"]),
    ("Obst_Pit01", [pipe, ("Obj_uniqobjquest_q23", {})]),
    (None, ["Res_Wood", "Res_Stone", "Res_Food"]),
    ("Obst_Stone02", [pipe, ("Obj_uniqobjquest_q24", {})]),
    (None, [("Obj_uniqobjquest_q17", {}), "Res_Gem"]),
], bend=-5)
# North: the fireman's quarter; gremlins come down the hill road for its piles.
north = branch(m, hub, 90, [
    ("Obj_FiremanHouse01", ["Res_Stone"]),
    ("Obst_Pit01", ["Res_Wood", "Res_Food"]),
    (None, ["Res_Gem", ("Obj_Mill01", {})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Wood"]),
    (None, [("Obj_artefact", {"additionalInfo_1": 26}), "Res_Food"]),
    ("Obst_Pit01", ["Res_Stone"]),
], bend=12)
# West and south: quarries, a sawmill and the humorist's plot.
branch(m, hub, 195, [
    (None, ["Res_Wood", ("Obj_Quarry01", {})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Food"]),
    ("Obst_Pit02", [("Obj_Sawmill01", {}), "Res_Gem"]),
    (None, ["Res_Wood", ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Wood"]),
    (None, [("Obj_uniqobjquest_q21", {}), ("fork", -70, [
        ("Obst_Pit01", ["Res_Food", "Res_Stone"]),
        (None, ["Res_Wood", "Res_Gem"]),
    ])]),
], bend=-8)
branch(m, hub, 285, [
    (None, ["Res_Food", ("Obj_Farm02", {})]),
    ("Obst_Stone01", ["Res_Stone", "Res_Wood"]),
    (None, [("Obj_Farm01", {"additionalInfo_1": 1}), "Res_Gem"]),
    ("Obst_Pit01", ["Res_Stone", "Res_Food"]),
    ("Obst_Stone03", ["Res_Wood", "Res_Wood"]),
], bend=10)

strew(m, ["Env_tree_blue_02", "Env_rock_1a", "Env_green_tree_2", "Env_aqueduct",
          "Env_fountain_1", "Env_tree_orange_01", "Env_flowers_1", "Env_thorns_2"], 50, 51)

relax(m)
DESIGN = m.design(
    start={"food": 100, "wood": 400, "stone": 300, "gem": 60, "house01": 3, "mill01": 2,
           "quarry01": 2, "sawmill01": 2, "barracks01": 1, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 45, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("build_uniqobjquest_q22", 1),
           ("build_uniqobjquest_q23", 1),
           ("build_uniqobjquest_q24", 1),
           ("build_uniqobjquest_q17", 1),
           ("remove_stone", count(m, "Obst_Stone")),
           ("remove_pit", count(m, "Obst_Pit"))],
    stars=(120, 180, 240),
    ground=patches(m, [(CELL["water"], 1500, -1100, 350), (CELL["riverbase"], -1300, -1300, 300),
                       (CELL["limestone"], 1300, 1200, 280)]),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [north[4], north[2]], 40),
                       enemy(2, "kObject_Enemy_Gremlin", [north[4], north[2]], 110)]},
)
