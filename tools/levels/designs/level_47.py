"""Level 47: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 340), "Obj_House01")
# North: the healer's house, quiet on this level.
m.spur(hub, (0, -340), "Obj_HealerHouse")
# East: the old press (q18) and, past two stones, the smithy's bellows (q20).
east = m.step(hub, (320, 0))
m.spur(east, (0, -300), "Obj_uniqobjquest_q18")
m.spur(east, (0, 300), "Res_Wood")
far_east = m.row(east, (320, 0), ["Obst_Stone01", "Obst_Stone01", None])
m.spur(far_east, (0, -300), "Obj_uniqobjquest_q20")
m.spur(far_east, (0, 300), "Res_Stone")
m.spur(far_east, (320, 0), "Res_Wood")
# West: the troll's club left beside the road, the artefact and more wood.
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Res_coll_troll_club")
far_west = m.step(west, (-320, 0))
m.spur(far_west, (0, -300), "Res_Stone")
m.spur(far_west, (0, 300), "Obj_artefact", a1=23)
m.spur(far_west, (-320, 0), "Res_Wood")
for kind, x, y in [("Env_yellow_tree_2", -1300, 450), ("Env_cypress_1", 1300, -450),
                   ("Env_statue_1a", 500, 650), ("Env_green_tree_3", -1200, -450),
                   ("Env_flower_1", -500, -600), ("Env_tower_02", 1500, 450),
                   ("Env_dry_bush_2", -400, 650), ("Env_rock_3a", 600, -650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 50, "stone": 30, "house01": 2, "healerhouse": 1,
           "diseaseEnabled": 1, "disease_minTime": 15, "disease_maxTime": 25,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("build_uniqobjquest_q18", 1), ("build_uniqobjquest_q20", 1),
           ("gather_coll_troll_club", 1), ("remove_stone", 2),
           ("heal_units", 1)],
    stars=(200, 300, 450),
)
