"""Level 44: see tools/levels/README.md."""

from kit import Map, comb, stock_up, ground_disc

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
spine = comb(m, hub, stock_up([
    # North-east: stairs up the hill to the quarry and the stone.
    (-660, 1, [("Obst_Stairs02", None, None), (None, "Obj_Quarry01", "Res_Stone"),
               (None, "Res_Stone", "Res_Food")]),
    # North-west: a big pit keeps more stone and gems for a player who fills it.
    (-660, -1, [("Obst_BigPit01", None, None), (None, "Res_Stone", "Res_Gem"),
                (None, "Res_Stone", "Res_Food")]),
    # East: a big stone and two pits on the road to the mill; bear cubs play beside it.
    (0, 1, [("Obst_Stone02", "Res_Food", "Obst_Bearsmall"), ("Obst_Pit01", None, "Res_Food"),
            (None, "Obj_Mill01", "Res_Wood"), ("Obst_Pit01", "Res_Food", "Obst_Bearsmall")]),
    # West: stairs down to the sawmill and the wood.
    (0, -1, [("Obst_Stairs03", None, None), (None, "Obj_Sawmill01", "Res_Wood"),
             (None, "Res_Wood", "Res_Stone"), ("Obst_Stairs02", "Res_Gem", "Res_Wood")]),
    (660, 1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Stone01", "Res_Food", "Res_Stone")]),
    (660, -1, [(None, "Res_Wood", "Res_Food"), ("Obst_Stairs03", "Res_Stone", "Res_Food")]),
], 4))
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_rock_1a", -700, -950), ("Env_rock_2aa", 700, -950),
                   ("Env_tree_orange_05", -1300, 450), ("Env_dry_tree_2", 1350, 450),
                   ("Env_yellow_tree_1", -1200, -350), ("Env_spine_2", 1300, -400),
                   ("Env_tent_2", 350, 950), ("Env_dry_bush_1", -400, 950),
                   ("Env_rock_3a", 1100, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 60, "stone": 120, "house01": 3, "mill01": 1, "quarry01": 1,
           "sawmill01": 1, "crashbuildenabled": 1, "crash_minTime": 15, "crash_maxTime": 25},
    tasks=[("remove_stairs", 4), ("remove_stone", 2), ("remove_pit", 2),
           ("restore_buildings", 1), ("gather_stone", 140)],
    stars=(110, 170, 250),
    # The hill is bare limestone.
    ground=ground_disc(m, 4, -700, -1000, 220) + ground_disc(m, 4, 900, -1000, 180),
)
