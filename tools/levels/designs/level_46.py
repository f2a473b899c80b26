"""Level 46: see tools/levels/README.md."""

from kit import Map, comb, stock_up, ground_disc

SITE_HUMORIST = ("Obj_BuildingPlace", {"site": "Obj_HumoristHouse01"})

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # South: the firemen and the well.
    (660, 1, [(None, ("Obj_WaterColumn", {"a2": 2}), "Res_Food"),
              ("Obst_Stone01", "Res_Wood", "Res_Food")]),
    (660, -1, [(None, "Res_Stone", "Res_Wood"), (None, "Res_Food", None)]),
    # East: the winter garden: a fir bed and two balls to plant, and the healer's house.
    (0, 1, [(None, "Obj_Christmas_Tree", "Obj_Christmas_Ball"), (None, "Obj_HealerHouse", "Res_Gem"),
            ("Obst_Stone01", "Obj_Christmas_Ball", "Res_Food"), (None, "Res_Wood", "Res_Gem")]),
    # West: the nimbus tree and the humorist site.
    (0, -1, [(None, "Obj_NimbusTree", SITE_HUMORIST), (None, "Res_Food", "Res_Wood"),
             ("Obst_Stone01", "Res_Wood", "Res_Food"), (None, "Res_Gem", "Res_Stone")]),
    # North: the wizard's house.
    (-660, 1, [(None, "Res_Food", "Res_Wood"), (None, "Res_Gem", "Res_Food")]),
    (-660, -1, [(None, "Res_Wood", "Res_Stone"), ("Obst_Stone01", "Res_Food", "Res_Wood")]),
], 5))
m.put("Obj_FiremanHouse01", spine[660])
m.put("Obj_WizardHouse01", spine[-660])
for kind, x, y in [("Env_tree_blue_01", -1300, 450), ("Env_tree_blue_03", 1300, -450),
                   ("Env_fountain_2", 1000, 200), ("Env_light_1", 600, -950),
                   ("Env_tree_blue_04", -1200, -500), ("Env_house_2b", 1300, 500),
                   ("Env_flowers_1a", -600, 950), ("Env_small_flower_2", 650, 950),
                   ("Env_tree_blue_05", -1250, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 80, "wood": 40, "stone": 10, "gem": 4, "house01": 2, "barracks01": 1,
           "magichouse01": 1, "humoristhouse01": 1, "healerhouse": 1, "diseaseEnabled": 1,
           "disease_minTime": 15, "disease_maxTime": 25},
    tasks=[("plant_nimbustree", 1), ("build_christmas_tree", 1), ("build_christmas_ball", 2),
           ("build_humorist_house01", 1), ("heal_units", 1), ("remove_stone", 4)],
    stars=(110, 160, 240),
    # Snow lies on the hills north of the village.
    ground=ground_disc(m, 6, -600, -1000, 220) + ground_disc(m, 6, 700, -1000, 200),
)
