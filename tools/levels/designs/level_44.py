"""Level 44: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (0, 340), "Obj_House01")
# North: stairs up the hill to the quarry and the stone; a big pit on a side path keeps two
# more stone piles for a player who fills it.
north = m.row(hub, (0, -300), ["Obst_Stairs02", None])
m.spur(north, (-300, 0), "Obj_Quarry01")
m.spur(north, (300, 0), "Res_Stone")
pit = m.step(north, (0, -300))
m.put("Obst_BigPit01", pit)
behind = m.step(pit, (0, -260))
m.spur(behind, (-300, 0), "Res_Stone")
m.spur(behind, (300, 0), "Res_Stone")
# East: a big stone and a pit on the road to the mill; two bear cubs play beside it.
east = m.row(hub, (320, 0), ["Obst_Stone02", None])
m.spur(east, (0, 300), "Res_Food")
m.spur(east, (0, -300), "Obst_Bearsmall")
far_east = m.row(east, (320, 0), ["Obst_Pit01", None])
m.spur(far_east, (0, 300), "Obst_Bearsmall")
m.spur(far_east, (0, -300), "Obj_Mill01")
m.spur(far_east, (320, 0), "Res_Food")
# West: the second stairs down to the sawmill and the wood.
west = m.row(hub, (-320, 0), ["Obst_Stairs03", None])
m.spur(west, (0, -300), "Obj_Sawmill01")
m.spur(west, (0, 300), "Res_Wood")
m.spur(west, (-320, 0), "Res_Wood")
for kind, x, y in [("Env_rock_1a", -700, -700), ("Env_rock_2aa", 700, -650),
                   ("Env_tree_orange_05", -1300, 450), ("Env_dry_tree_2", 1500, 450),
                   ("Env_yellow_tree_1", -1200, -350), ("Env_spine_2", 1400, -400),
                   ("Env_tent_2", 350, 650), ("Env_dry_bush_1", -400, 650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 40, "stone": 60, "house01": 3, "mill01": 1, "quarry01": 1,
           "sawmill01": 1, "crashbuildenabled": 1, "crash_minTime": 15, "crash_maxTime": 25},
    tasks=[("remove_stairs", 2), ("remove_stone", 1), ("remove_pit", 1),
           ("restore_buildings", 1), ("gather_stone", 50)],
    stars=(200, 300, 450),
)
