"""Level 1: see tools/levels/README.md."""

from kit import SITE

DESIGN = {
    "start": {"food": 20, "wood": 30, "house01": 1, "sawmill01": 1},
    "tasks": [("restore_farm", 1), ("build_bridge", 1), ("build_sawmill01", 1),
              ("gather_food", 40), ("gather_wood", 50)],
    "stars": (120, 180, 300),
    "points": {1: (0, 0), 2: (-350, 0), 3: (-600, 180), 4: (-600, -180), 5: (0, 300),
               6: (0, -300), 7: (350, 0), 8: (650, 0), 9: (850, 220), 10: (850, -220)},
    "joints": [(1, 2), (2, 3), (2, 4), (1, 5), (1, 6), (1, 7), (7, 8), (8, 9), (8, 10)],
    "objects": [
        ("Obj_House01", 1, {}),
        ("Obj_Farm01", 5, {"additionalInfo_1": 1}),
        ("Res_Food", 3, {}),
        ("Res_Food", 4, {}),
        ("Res_Wood", 6, {}),
        ("Obst_Bridge01", 7, {}),
        ("Obj_BuildingPlace", 9, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
        ("Res_Wood", 10, {}),
    ],
    "scenery": [("Env_green_tree_1", -900, 450), ("Env_green_bush_1", -250, 420),
                ("Env_flowers_1", 300, 330), ("Env_green_tree_2", 1100, 400),
                ("Env_rock_1a", 350, -420), ("Env_green_bush_2", -950, -350)],
}
