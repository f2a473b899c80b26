"""Level 2: see tools/levels/README.md."""

from kit import SITE

DESIGN = {
    "start": {"food": 30, "wood": 100, "stone": 10, "house01": 2, "mill01": 1,
              "quarry01": 1},
    "tasks": [("build_worker_house01", 1), ("build_worker_house02", 1), ("remove_stone", 2),
              ("build_quarry01", 1), ("gather_stone", 40)],
    "stars": (150, 240, 360),
    "points": {1: (0, 0), 2: (-350, 0), 3: (-600, 220), 4: (-650, -100), 5: (-400, -320),
               6: (0, 320), 7: (0, -320), 8: (350, 0), 9: (650, 0), 10: (900, 180),
               11: (900, -200), 12: (350, 300)},
    "joints": [(1, 2), (2, 3), (2, 4), (2, 5), (1, 6), (1, 7), (1, 8), (8, 9), (9, 10),
               (9, 11), (1, 12)],
    "objects": [
        ("Obj_House01", 1, {}),
        ("Obj_Mill01", 3, {}),
        ("Obj_BuildingPlace", 4, {"additionalInfo_1": SITE["Obj_House01"]}),
        ("Res_Wood", 5, {}),
        ("Res_Wood", 6, {}),
        ("Res_Food", 7, {}),
        ("Res_Wood", 12, {}),
        ("Obst_Stone01", 8, {}),
        ("Obst_Stone01", 9, {}),
        ("Obj_BuildingPlace", 10, {"additionalInfo_1": SITE["Obj_Quarry01"]}),
        ("Res_Stone", 11, {}),
    ],
    "scenery": [("Env_tree_green_01", -950, 420), ("Env_green_bush_3", -200, 480),
                ("Env_rock_2a", 600, 330), ("Env_tree_green_03", 1150, -380),
                ("Env_flowers_2", -700, -450), ("Env_rock_1a", 300, -480)],
}
