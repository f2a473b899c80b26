"""Level 5: see tools/levels/README.md."""

from kit import SITE, market

DESIGN = {
    "start": {"food": 50, "wood": 70, "stone": 40, "gem": 5, "house01": 3, "quarry01": 2,
              "sawmill01": 1},
    "tasks": [("build_worker_house03", 1), ("remove_stone", 3), ("remove_wood", 1),
              ("build_bridge", 1), ("build_quarry02", 1), ("gather_gem", 10)],
    "stars": (210, 300, 450),
    "points": {1: (0, 0), 2: (-300, 250), 3: (-650, 420), 4: (-300, -250), 5: (-650, -250),
               6: (-950, -250), 7: (-350, -550), 8: (-350, -800), 9: (0, 350),
               10: (350, 0), 11: (650, 0), 12: (650, 300), 13: (650, 560), 14: (950, 0),
               15: (1250, 0), 16: (1450, 200), 17: (1450, -200), 18: (0, -350)},
    "joints": [(1, 2), (2, 3), (1, 4), (4, 5), (5, 6), (4, 7), (7, 8), (1, 9), (1, 10),
               (10, 11), (11, 12), (12, 13), (11, 14), (14, 15), (15, 16), (15, 17),
               (1, 18)],
    "objects": [
        ("Obj_House02", 1, {}),
        ("Obj_House01", 2, {}),
        ("Obj_Farm01", 3, {}),
        ("Obst_Stone02", 5, {}),
        ("Obj_Quarry01", 6, {}),
        ("Obst_Stone01", 7, {}),
        ("Res_Wood", 8, {}),
        ("Obj_Hall", 9, market("stone", 20, "gem", 3)),
        ("Obst_Stone01", 10, {}),
        ("Obst_Wood02", 12, {}),
        ("Obj_BuildingPlace", 13, {"additionalInfo_1": SITE["Obj_Sawmill01"]}),
        ("Obst_Bridge02", 14, {}),
        ("Res_Gem", 16, {}),
        ("Res_Gem", 17, {}),
        ("Res_Stone", 18, {}),
    ],
    "scenery": [("Env_tree_blue_01", -1000, 600), ("Env_dry_tree_1", -1100, -550),
                ("Env_rock_3a", 300, 450), ("Env_tree_blue_03", 1000, 450),
                ("Env_waterfall_1", 1100, -350), ("Env_thorns_1", -650, -550)],
}
