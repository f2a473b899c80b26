"""Level 3: see tools/levels/README.md."""

from kit import SITE

DESIGN = {
    "start": {"food": 30, "wood": 110, "stone": 40, "gem": 5, "house01": 2, "mill01": 3,
              "sawmill01": 1},
    "tasks": [("build_mill02", 1), ("build_mill03", 1), ("build_sawmill01", 1),
              ("remove_swamp", 1), ("remove_wood", 2), ("gather_food", 80)],
    "stars": (180, 270, 420),
    "points": {1: (0, 0), 2: (-350, 100), 3: (-650, 280), 4: (-650, -60), 5: (-950, -220),
               6: (0, 330), 7: (0, 600), 8: (0, -320), 9: (380, 0), 10: (680, 0),
               11: (900, 220), 12: (900, -220), 13: (-350, 400), 14: (-300, -360)},
    "joints": [(1, 2), (2, 3), (2, 4), (4, 5), (1, 6), (6, 7), (1, 8), (1, 9), (9, 10),
               (10, 11), (10, 12), (2, 13), (2, 14)],
    "objects": [
        ("Obj_House02", 1, {}),
        ("Obj_Mill01", 3, {}),
        ("Obst_Wood01", 4, {}),
        ("Res_Stone", 5, {}),
        ("Obst_Wood01", 6, {}),
        ("Res_Wood", 7, {}),
        ("Res_Wood", 8, {}),
        ("Res_Food", 13, {}),
        ("Obst_Swamp01", 9, {}),
        ("Obj_BuildingPlace", 11, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
        ("Res_Gem", 12, {}),
        ("Obj_WaterColumn", 14, {"additionalInfo_1": 1}),
    ],
    "scenery": [("Env_tree_orange_01", -1000, 450), ("Env_yellow_bush_1", -300, 520),
                ("Env_lake_1a", 500, 420), ("Env_tree_orange_02", 1150, -420),
                ("Env_yellow_tree_1", -450, -520), ("Env_rock_2aa", 350, -450)],
}
