"""Level 58: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, patches, stations, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The orchards before the last march: the smith (q1) wants water before his work, the seedling
# of the old oak (q10) and three garden trees are planted and watered from the wells; pits and
# swamps close the orchard roads. Chests of every make lie in the hedges.
S, P, W, G = "Res_Stone", "Res_Wood", "Res_Food", "Res_Gem"
tree = ("Obj_GardenTree", {"additionalInfo_2": 1})
branch(m, hub, 0, stations(
    ["Obj_FiremanHouse01", "Obst_Pit01", None, "Obst_Swamp01", None, "Obst_Pit01", None],
    [("Obj_WaterColumn", {}), P, ("Obj_uniqobjquest_q1", {}), S, W, G,
     ("Obj_chest01_simplechest", {"additionalInfo_2": 2030}), P, S, tree, W, G, P, S, W]),
    bend=2, approach=1, waypoints=1)
branch(m, hub, 60, stations(
    ["Obj_House02", "Obst_Swamp01", None, "Obst_Pit02", None, "Obst_Swamp01"],
    [W, S, ("Obj_uniqobjquest_q10", {"additionalInfo_2": 2}), P, G,
     ("Obj_Mill01", {}), W, ("Obj_chest07_nest", {"additionalInfo_3": 9000}), S, P, G, W]),
    bend=-2, approach=1, waypoints=1)
branch(m, hub, 120, stations(
    [None, "Obst_Pit01", None, "Obst_Swamp02", None, None],
    [P, W, tree, S, G, ("Obj_WaterColumn", {}), ("Obj_BuildingPlace", {"additionalInfo_1": 7}),
     P, W, S, ("fork", 65, stations([None, "Obst_Pit01", None], [G, P, W, S, ("Obj_Farm02", {})])),
     G]), bend=2, approach=1, waypoints=1)
branch(m, hub, 180, stations(
    [None, "Obst_Pit01", None, "Obst_Swamp01", None, "Obst_Pit01"],
    [S, G, ("Obj_chest02_chestinchains", {"additionalInfo_2": 1050}), W, tree, P,
     ("Obj_Sawmill01", {}), S, G, W, P, S]), bend=-2, approach=1, waypoints=1)
branch(m, hub, 240, stations(
    [None, "Obst_Swamp01", None, "Obst_Pit01", None],
    [W, P, ("Obj_chest010_woodautomat", {"additionalInfo_2": 1010, "additionalInfo_3": 9000}),
     S, G, ("Obj_Quarry01", {}), P, W, ("Obj_Altar", {"additionalInfo_1": 1}), S]),
    bend=3, approach=1, waypoints=1)
branch(m, hub, 300, stations(
    [None, "Obst_Pit01", None, "Obst_Swamp01", None],
    [G, S, ("Obj_Farm01", {"additionalInfo_1": 1}), W, P,
     ("Obj_chest04_box", {"additionalInfo_2": 3006}), S, W, G, P]),
    bend=-2, approach=1, waypoints=1)

strew(m, ["Env_tree_green_01", "Env_tree_green_03", "Env_green_bush_1", "Env_flowers_2",
          "Env_tree_orange_02", "Env_yellow_tree_2", "Env_small_flower", "Env_hazebo_2",
          "Env_fountain_2"], 90, 58)

relax(m)
DESIGN = m.design(
    start={"food": 250, "wood": 400, "stone": 300, "gem": 60, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "barracks01": 1, "humoristhouse01": 1,
           "availableBoosts": [1, 2, 3]},
    tasks=[("build_uniqobjquest_q1", 1),
           ("build_uniqobjquest_q9", 1),
           ("plant_tree", 3),
           ("remove_pit", count(m, "Obst_Pit")),
           ("remove_swamp", count(m, "Obst_Swamp")),
           ("build_humorist_house01", 1)],
    stars=(150, 220, 300),
    ground=patches(m, [(CELL["water"], 1500, 1300, 330), (CELL["water"], -1500, 1300, 300),
                       (CELL["grbase"], 1500, -1300, 300), (CELL["limestone"], -1500, -1400, 280)]),
)
