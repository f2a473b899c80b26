"""Level 43: see tools/levels/README.md."""

from kit import Map, comb, stock_up, ground_disc

SITE_HUMORIST = ("Obj_BuildingPlace", {"site": "Obj_HumoristHouse01"})

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # North: the lake shore, where a shark keeps the standard of victory.
    (-660, 1, [(None, "Res_Wood", "Res_Food"), ("Obst_Shark", None, None),
               (None, "Res_coll_standardvictory", "Res_Gem"), (None, "Res_Gem", "Res_Food")]),
    (-660, -1, [(None, "Res_Wood", "Res_Food")]),
    # East: raccoons in the food stores, and the mill behind them.
    (0, 1, [("Obst_Raccoon", "Res_Food", None), (None, "Obj_Mill01", "Res_Food"),
            ("Obst_Raccoon", "Res_Wood", "Res_Food"), (None, "Res_Food", "Res_Wood")]),
    # West: a third raccoon, a stone, and the artefact's hiding place.
    (0, -1, [(None, "Res_Wood", ("Obj_artefact", {"a1": 21})), ("Obst_Raccoon", "Res_Gem", "Res_Food"),
             (None, "Res_Stone", "Res_Wood"), ("Obst_Stone01", "Res_Gem", "Res_Food")]),
    # South: the humorist site and a fallen tree.
    (660, 1, [(None, SITE_HUMORIST, "Res_Food"), ("Obst_Wood01", "Res_Wood", "Res_Food")]),
    (660, -1, [(None, "Res_Food", "Res_Wood"), (None, "Res_Stone", None)]),
], 4))
m.put("Obj_WizardHouse01", spine[-660])
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_tree_green_05", -1100, 500), ("Env_yellow_bush_3", 1200, 500),
                   ("Env_green_tree_2", -900, -500), ("Env_flowers_2", 600, 950),
                   ("Env_tree_green_01", 1350, -400), ("Env_hazebo_1", -500, 950),
                   ("Env_small_flower", -300, -950), ("Env_green_bush_3", 1000, 200),
                   ("Env_tree_green_03", -1250, 100)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 100, "wood": 40, "stone": 10, "gem": 5, "house01": 2, "magichouse01": 1,
           "mill01": 1, "humoristhouse01": 1, "artefactEnabled": 1, "startArtefact_Time": 20,
           "showArtefact_Time": 20},
    tasks=[("remove_shark", 1), ("remove_raccoon", 3), ("build_humorist_house01", 1),
           ("gather_coll_standardvictory", 1), ("remove_stone", 1), ("remove_wood", 1)],
    stars=(70, 110, 160),
    # The lake the shark swims in, north of the shore road.
    ground=ground_disc(m, 2, 480, -1060, 200) + ground_disc(m, 2, 1000, -1000, 160),
)
