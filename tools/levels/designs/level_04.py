"""Level 4: see tools/levels/README.md."""

from kit import SITE, market

DESIGN = {
    "start": {"food": 40, "wood": 60, "stone": 50, "house01": 2, "mine01": 1},
    "tasks": [("gather_gem", 15), ("build_worker_house02", 1), ("remove_pit", 2),
              ("build_mine01", 1)],
    "stars": (180, 270, 420),
    "points": {1: (-250, 0), 2: (250, 0), 3: (0, 0), 4: (0, 300), 5: (0, -300),
               6: (-550, 220), 7: (-550, -220), 8: (-650, 0), 9: (550, 260),
               10: (550, -260), 11: (0, 560), 12: (600, 0), 13: (900, 0), 14: (1150, 0)},
    "joints": [(1, 3), (2, 3), (3, 4), (3, 5), (1, 6), (1, 7), (1, 8), (2, 9), (2, 10),
               (4, 11), (2, 12), (12, 13), (13, 14)],
    "objects": [
        ("Obj_House01", 1, {}),
        ("Obj_House02", 2, {}),
        ("Obj_Hall", 4, market("food", 20, "gem", 4)),
        ("Obj_Farm01", 5, {}),
        ("Res_Stone", 6, {}),
        ("Res_Stone", 7, {}),
        ("Res_Wood", 8, {}),
        ("Res_Wood", 9, {}),
        ("Res_Stone", 10, {}),
        ("Res_Food", 11, {}),
        ("Obst_Pit01", 12, {}),
        ("Obst_Pit01", 13, {}),
        ("Obj_BuildingPlace", 14, {"additionalInfo_1": SITE["Obj_Mine01"]}),
    ],
    "scenery": [("Env_cypress_1", -950, 420), ("Env_fountain_1", 300, 420),
                ("Env_cypress_2", 1250, 300), ("Env_flowers_1a", -300, -480),
                ("Env_statue_1", 800, -420), ("Env_green_tree_3", -1000, -380)],
}
