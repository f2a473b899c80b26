"""Level 49: see tools/levels/README.md."""

from kit import Map, comb, stock_up, ground_disc

SITE_HUMORIST = ("Obj_BuildingPlace", {"site": "Obj_HumoristHouse01"})

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
spine = comb(m, hub, stock_up([
    # East: the lamp and its ifrit, then the tornado before the castle and its broken lantern.
    (0, 1, [(None, ("Obj_MagicLamp", {"a2": 1}), "Res_Food"), (("Obst_Ifrit", {"a2": 1}), None, None),
            (None, "Res_Gem", "Res_Stone"), ("Obst_Tornado", None, None),
            (None, "Obj_Castle", ("kObject_Obj_Lantern01", {"a1": 1})),
            (None, "Res_Gem", "Res_Stone")]),
    # West: the wizard's house, two pits before the far stores.
    (0, -1, [(None, "Obj_WizardHouse01", "Res_Wood"), ("Obst_Pit01", "Res_Stone", "Res_Food"),
             (None, "Res_Wood", "Res_Stone"), ("Obst_Pit01", "Res_Gem", "Res_Wood"),
             (None, "Res_Food", "Res_Stone")]),
    # North: the barn beside the well, its geese in the road, swamps before the humorist site
    # and the old lantern.
    (-660, 1, [(None, ("Obj_Barn", {"a2": 2}), ("Obj_WaterColumn", {"a2": 2})),
               (("Obst_Geese", {"a2": 2}), None, None), (None, "Res_Food", "Res_Wood"),
               ("Obst_Swamp01", "Res_Wood", "Res_Food"), (None, SITE_HUMORIST, "Res_Gem")]),
    (-660, -1, [(None, "Res_Wood", "Res_Food"), ("Obst_Swamp01", "Res_Stone", "Res_Wood"),
                (None, "kObject_Obj_Lantern01", "Res_Food"), ("Obst_Swamp01", "Res_Wood", "Res_Gem"),
                (None, "Res_Stone", "Res_Food")]),
    # South: bats over the road to the last stores, a swamp and a pit.
    (660, 1, [(None, "Res_Wood", "Res_Stone"), ("Obst_Bats", None, None),
              (None, "Res_Gem", "Res_Food"), (None, "Res_Wood", "Res_Stone")]),
    (660, -1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Swamp01", "Res_Food", "Res_Wood"),
               (None, "Res_Gem", "Res_Food"), ("Obst_Pit01", "Res_Wood", "Res_Stone"),
               (None, "Res_Food", "Res_Gem")]),
], 5))
m.put("Obj_FiremanHouse01", spine[-660])
m.put("Obj_House02", spine[660])
for kind, x, y in [("Env_tower_01", 1450, -450), ("Env_tree_orange_03", -1500, 500),
                   ("Env_rock_2aa", 1450, 450), ("Env_yellow_tree_3", -1450, -500),
                   ("Env_statue_2", 300, -1000), ("Env_dry_tree_3", -1000, -1000),
                   ("Env_thorns_1", 700, 1000), ("Env_light_1a", -300, 1000),
                   ("Env_green_bush_1", -1450, 100)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 130, "stone": 100, "gem": 20, "house01": 3, "barracks01": 1,
           "magichouse01": 1, "humoristhouse01": 1},
    tasks=[("restore_magiclamp", 1), ("restore_barn", 1), ("restore_castle", 1),
           ("remove_tornado", 1), ("remove_swamp", 4), ("remove_pit", 3)],
    stars=(90, 140, 200),
    # The castle's moat.
    ground=ground_disc(m, 2, 1200, -330, 110) + ground_disc(m, 2, 1200, 330, 110),
)
