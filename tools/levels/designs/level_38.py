"""Level 38: see tools/levels/README.md."""

from kit import Map, comb

SITE_HUMORIST = ("Obj_BuildingPlace", {"site": "Obj_HumoristHouse01"})

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, [
    # East: two stones on the road to the humorist site, food on either side.
    (0, 1, [("Obst_Stone01", "Res_Food", None), (None, SITE_HUMORIST, "Res_Food"),
            ("Obst_Stone01", "Res_Stone", "Res_Food")]),
    # West: the healer's house and the sawmill, a fallen tree before the wood.
    (0, -1, [(None, "Obj_HealerHouse", "Obj_Sawmill01"), ("Obst_Wood01", "Res_Wood", None),
             (None, "Res_Wood", "Res_Gem")]),
    # South: the second house and a fallen tree before more food.
    (660, 1, [(None, "Res_Wood", None), ("Obst_Wood01", "Res_Food", "Res_Food")]),
    (660, -1, [(None, "Res_Stone", None)]),
    # North: a little stock on the hill.
    (-660, -1, [(None, "Res_Food", "Res_Wood")]),
    (-660, 1, [(None, "Res_Wood", "Res_Food")]),
])
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_tree_blue_01", -1100, 500), ("Env_yellow_bush_2", -500, 820),
                   ("Env_rock_1a", 700, 820), ("Env_tree_blue_03", 1150, -450),
                   ("Env_green_bush_1", -1000, -500), ("Env_flowers_2a", 300, -860),
                   ("Env_dry_tree_2", 1100, 450), ("Env_thorns_2", -150, -860),
                   ("Env_tree_blue_02", 1000, -850), ("Env_small_flower", -800, 300)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 70, "wood": 40, "stone": 10, "house01": 2, "sawmill01": 1,
           "humoristhouse01": 1, "healerhouse": 1, "diseaseEnabled": 1,
           "disease_minTime": 12, "disease_maxTime": 20},
    tasks=[("heal_units", 1), ("build_humorist_house01", 1), ("remove_stone", 2),
           ("remove_wood", 2), ("gather_food", 80)],
    stars=(80, 120, 180),
)
