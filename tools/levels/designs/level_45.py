"""Level 45: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # East: a locked chest of gems, two stones, and the pond chest with the item that opens it.
    (0, 1, [(None, ("Obj_chest012_closed", {"a2": 3008}), "Res_Food"),
            ("Obst_Stone01", None, "Res_Wood"), ("Obst_Stone01", "Res_Stone", None),
            (None, ("Obj_chest013_pond", {"a2": 2030}), "Res_inv_it21"),
            (None, "Res_Gem", "Res_Food")]),
    # West: lost treasures on the road to the quarry.
    (0, -1, [("Obst_inv_it9", "Obj_Quarry01", "Res_Stone"), (None, "Res_Stone", "Res_Food"),
             ("Obst_inv_it9", "Res_Wood", "Res_Stone"), ("Obst_inv_it9", "Res_Gem", "Res_Food")]),
    (660, 1, [(None, "Res_Food", "Res_Wood"),
              ("Obst_Wood01", ("Obj_chest012_closed", {"a2": 1020}), "Res_Stone")]),
    (660, -1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Stone01", "Res_Food", "Res_Gem")]),
    (-660, 1, [(None, ("Obj_artefact", {"a1": 22}), "Res_Wood"), (None, "Res_Stone", "Res_Food")]),
    (-660, -1, [(None, "Res_Wood", "Res_Stone"), ("Obst_Wood01", "Res_Gem", "Res_Food")]),
], 4))
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_lake_2a", 1200, -950), ("Env_tree_blue_02", -1300, 450),
                   ("Env_green_bush_3", 700, 950), ("Env_tree_blue_05", -1200, -450),
                   ("Env_flowers_3", 300, -950), ("Env_rock_2a", 1350, 400),
                   ("Env_light_2a", -500, -950), ("Env_buds_1", -350, 950),
                   ("Env_tree_blue_01", 1000, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 30, "stone": 40, "house01": 2, "quarry01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("gather_gem", 12), ("gather_inv_it9", 3), ("remove_stone", 3), ("remove_wood", 2),
           ("gather_stone", 80)],
    stars=(80, 120, 180),
)
