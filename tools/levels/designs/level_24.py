"""Level 24: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (330, 280), "Obj_House02")
m.spur(hub, (-320, 260), "Obj_FiremanHouse01")
# East: two stones before the old fountain (q8) and the pipe chest that mends it.
e1 = m.step(hub, (380, -20))
m.put("Obst_Stone01", e1)
e2 = m.step(e1, (320, 30))
m.put("Obst_Stone02", e2)
e3 = m.step(e2, (300, -30))
m.spur(e3, (200, 220), "Obj_uniqobjquest_q8", a2=1010, a3=1000)
m.spur(e3, (240, -160), "Obj_chest09_pipe", a2=1010)
m.spur(e1, (30, 300), "Res_Food")
# West: two broken bridges before the pond chest and the stone.
w1 = m.step(hub, (-380, -60))
m.put("Obst_Bridge01", w1)
w2 = m.step(w1, (-320, 40))
m.put("Obst_Bridge02", w2)
w3 = m.step(w2, (-300, 20))
m.spur(w3, (-200, 220), "Obj_chest011_pond", a2=2030)
m.spur(w3, (-240, -160), "Res_Stone")
m.spur(w1, (-20, -300), "Res_Wood")
# South: a quarry, a mill and a site for the humorist.
s1 = m.step(hub, (-20, -360))
m.spur(s1, (-280, -120), "Obj_Quarry01")
m.spur(s1, (280, -120), "Obj_Mill01")
m.spur(s1, (0, -300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a third broken bridge over the brook before a farm and a wood pile.
ne1 = m.step(hub, (430, 470))
m.spur(ne1, (-60, 280), "Obj_House01")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Bridge01", ne2)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Obj_Farm02")
m.spur(ne3, (260, -120), "Res_Wood")
m.spur(ne2, (40, 280), "Res_Food")

for kind, x, y in [("Env_tree_green_01", 1750, 720), ("Env_flowers_2", 950, 720),
                   ("Env_lake_2a", -1250, 720), ("Env_green_bush_3", -1700, 0)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_fountain_1", -1300, 600), ("Env_flowers_1", -150, 680),
                   ("Env_tree_green_02", 950, 650), ("Env_rock_2aa", 1600, -250),
                   ("Env_dry_tree_3", -1500, -420), ("Env_green_bush_2", 650, -700),
                   ("Env_buds_1", -650, -700), ("Env_tree_green_04", 1550, 420)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 60, "wood": 120, "stone": 30, "gem": 25, "house01": 3, "barracks01": 1,
           "quarry01": 1, "mill01": 1, "humoristhouse01": 1, "availableBoosts": [1, 3]},
    tasks=[("build_uniqobjquest_q8", 1), ("gather_inv_it36", 1), ("remove_stone", 2),
           ("build_bridge", 3), ("gather_stone", 150)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(180, 245, 360),
)
