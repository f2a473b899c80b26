"""Level 57: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, enemy, patches, stations, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The frontier: the pass through the rocks, the obelisk, the watch tower, the half-built wall
# and the jug spring are rebuilt stage by stage; stones lie on every road. Gremlins come for
# the piles of the north road, a running chest crosses the south square.
S, P, W, G = "Res_Stone", "Res_Wood", "Res_Food", "Res_Gem"
north = branch(m, hub, 95, stations(
    ["Obj_FiremanHouse01", "Obst_Stone01", None, "Obst_Stone02", None, "Obst_Stone01", None],
    [S, P, ("Obj_Rock_pass", {}), W, G, S, ("Obj_Mill01", {}), P, W, G, S, P, G]),
    bend=-2, approach=1, waypoints=1)
branch(m, hub, 20, stations(
    ["Obj_House02", "Obst_Stone01", None, "Obst_Stone01", None, "Obst_Stone03"],
    [W, P, ("Obj_Obelisk", {}), S, G, ("Obj_Quarry01", {}), P, W,
     ("Obj_artefact", {"additionalInfo_1": 30}), S, G]), bend=2, approach=1, waypoints=1)
south = branch(m, hub, 270, stations(
    [None, "Obst_Stone01", None, None, "Obst_Stone02", None],
    [S, P, ("Obj_Def_tower", {}), W, G, S, ("Obj_Sawmill01", {}), P, W, G, S, P]),
    bend=2, approach=1, waypoints=1)
branch(m, hub, 200, stations(
    [None, "Obst_Stone01", None, "Obst_Stone01", None, None],
    [P, W, ("Obj_Wall", {"additionalInfo_1": 1500}), S, G, P,
     ("Obj_BuildingPlace", {"additionalInfo_1": 7}), W, S,
     ("fork", -60, stations(["Obst_Stone01", None, None], [G, P, W, S, ("Obj_Farm03", {})])), G]),
    bend=-2, approach=1, waypoints=1)
branch(m, hub, 330, stations(
    [None, "Obst_Stone01", None, "Obst_Stone01"],
    [W, S, ("Obj_Kuvshin", {}), P, G, ("Obj_Farm02", {}), S, W]), bend=-2, approach=1, waypoints=1)

strew(m, ["Env_rock_1a", "Env_rock_2a", "Env_thorns_1", "Env_tree_green_02", "Env_dry_bush_2",
          "Env_tower", "Env_spine_2", "Env_tree_orange_03", "Env_totem_2a"], 80, 57)

relax(m)
DESIGN = m.design(
    start={"food": 200, "wood": 800, "stone": 600, "gem": 95, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "barracks01": 1, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 60, "showArtefact_Time": 25,
           "availableBoosts": [1, 2, 3]},
    tasks=[("build_rock_pass", 1),
           ("build_obelisk", 1),
           ("build_def_tower", 1),
           ("build_wall", 1),
           ("build_kuvshin", 1),
           ("remove_stone", count(m, "Obst_Stone"))],
    stars=(160, 240, 320),
    ground=patches(m, [(CELL["limestone"], 1500, 1300, 330), (CELL["limestone"], -1500, 1300, 300),
                       (CELL["water"], 1500, -1300, 300), (CELL["grbase"], -1500, -1400, 280)]),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [north[6], north[4]], 90),
                       enemy(2, "kObject_Enemy_Gremlin", [north[6], north[4]], 140),
                       enemy(3, "kObject_Enemy_Chest", [south[3], south[2], south[0], south[2],
                                                        south[3]], 35)]},
)
