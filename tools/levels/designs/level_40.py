"""Level 40: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # East: the barn, its geese in the road, and the shark's jaws they keep from the player.
    (0, 1, [(None, ("Obj_Barn", {"a2": 1}), "Res_Food"), (("Obst_Geese", {"a2": 1}), None, None),
            (None, "Res_coll_shark_jaws", "Res_Food"), (None, "Res_Wood", "Res_Gem")]),
    # West: two garden trees to plant and water, a fallen tree before more food.
    (0, -1, [(None, ("Obj_GardenTree", {"a2": 2}), ("Obj_GardenTree", {"a2": 4})),
             ("Obst_Wood01", "Res_Food", "Res_Stone"), (None, "Res_Wood", "Res_Food")]),
    # South: the firemen's house and the well they draw from.
    (660, 1, [(None, ("Obj_WaterColumn", {"a2": 1}), None), ("Obst_Wood01", "Res_Food", "Res_Wood")]),
    (660, -1, [(None, "Res_Stone", "Res_Food")]),
    (-660, 1, [(None, "Res_Wood", "Res_Food"), ("Obst_Stone01", "Res_Stone", "Res_Gem")]),
    (-660, -1, [(None, "Res_Food", None)]),
], 3))
m.put("Obj_FiremanHouse01", spine[660])
for kind, x, y in [("Env_lake_2a", 650, 900), ("Env_tree_green_02", -1200, 450),
                   ("Env_green_bush_2", -600, 900), ("Env_tree_green_04", 1300, -450),
                   ("Env_flowers_1", -300, -900), ("Env_yellow_bush_1", 1200, 450),
                   ("Env_green_tree_1", -1150, -500), ("Env_house_1", 300, -900),
                   ("Env_tree_green_03", 1000, 200), ("Env_buds_2", -900, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 60, "stone": 20, "house01": 2, "barracks01": 1},
    tasks=[("restore_barn", 1), ("plant_tree", 2), ("remove_wood", 2), ("remove_stone", 1),
           ("gather_coll_shark_jaws", 1), ("gather_food", 70)],
    stars=(90, 140, 200),
)
