"""Level 47: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # East: the first quest site and, past two stones, the second.
    (0, 1, [(None, "Obj_uniqobjquest_q18", "Res_Wood"), ("Obst_Stone01", "Res_Stone", None),
            ("Obst_Stone01", None, "Res_Wood"), (None, "Obj_uniqobjquest_q20", "Res_Stone"),
            (None, "Res_Wood", "Res_Food")]),
    # West: the troll's club left beside the road, the artefact and more wood.
    (0, -1, [(None, "Res_coll_troll_club", "Res_Stone"),
             (None, ("Obj_artefact", {"a1": 23}), "Res_Wood"),
             ("Obst_Wood01", "Res_Food", "Res_Stone"), (None, "Res_Wood", "Res_Gem")]),
    (660, 1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Stone01", "Res_Food", "Res_Wood"),
              (None, "Res_Gem", "Res_Stone")]),
    (660, -1, [(None, "Res_Wood", "Res_Food"), ("Obst_Wood01", "Res_Stone", "Res_Food")]),
    # North: the healer's house, quiet on this level, and the sawmill.
    (-660, 1, [(None, "Res_Food", "Res_Wood"), ("Obst_Stone01", "Res_Stone", "Res_Gem")]),
    (-660, -1, [(None, "Obj_Sawmill01", "Res_Food"), (None, "Res_Wood", "Res_Stone")]),
], 5))
m.put("Obj_House01", spine[660])
m.put("Obj_HealerHouse", spine[-660])
for kind, x, y in [("Env_yellow_tree_2", -1300, 450), ("Env_cypress_1", 1350, -450),
                   ("Env_statue_1a", 500, 950), ("Env_green_tree_3", -1200, -450),
                   ("Env_flower_1", -500, -950), ("Env_tower_02", 1400, 450),
                   ("Env_dry_bush_2", -400, 950), ("Env_rock_3a", 600, -950),
                   ("Env_cypress_2", -1250, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 60, "stone": 40, "house01": 2, "sawmill01": 1, "healerhouse": 1,
           "diseaseEnabled": 1, "disease_minTime": 15, "disease_maxTime": 25,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("build_uniqobjquest_q18", 1), ("build_uniqobjquest_q20", 1),
           ("gather_coll_troll_club", 1), ("remove_stone", 4), ("remove_wood", 2),
           ("heal_units", 1)],
    stars=(80, 120, 180),
)
