"""Level 20: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (320, 280), "Obj_House02")
# North-west: the key for the padlock lies by the road; the chest stands past a swamp.
m.spur(hub, (-420, 80), "Res_inv_it59")
n1 = m.step(hub, (-300, 300))
m.put("Obst_Swamp01", n1)
n2 = m.step(n1, (-300, 80))
m.spur(n2, (-220, 200), "Obj_chest03_chestpadlock", a2=2030)
m.spur(n2, (-260, -140), "Res_Wood")
# East: the rock pass closes the way to the standing stones and the gnomes' well (q4).
e1 = m.step(hub, (380, -30))
m.put("Obj_Rock_pass", e1)
e2 = m.step(e1, (320, 20))
m.spur(e2, (180, 220), "Obj_Stoneheadge", a2=1)
m.spur(e2, (220, -180), "Obj_uniqobjquest_q4")
m.spur(e1, (20, 300), "Res_Stone")
# South-west: a swamp before the quarry and the sawmill that pay for the quests.
s1 = m.step(hub, (-60, -340))
m.put("Obst_Swamp01", s1)
s2 = m.step(s1, (-300, -80))
m.spur(s2, (-220, -180), "Obj_Quarry01")
m.spur(s2, (-260, 160), "Obj_Sawmill01")
m.spur(s1, (300, -160), "Res_Food")
m.spur(s1, (100, -320), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a third swamp before a farm, a wood pile and a small house.
ne1 = m.step(hub, (420, 440))
m.spur(ne1, (-60, 280), "Obj_House01")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Swamp01", ne2)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Obj_Farm01")
m.spur(ne3, (260, -120), "Res_Wood")
m.spur(ne2, (40, 280), "Res_Food")

for kind, x, y in [("Env_tree_green_01", 1700, 720), ("Env_flowers_2", 900, 720),
                   ("Env_lake_2a", -1200, 720), ("Env_green_bush_1", -1650, -50)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_02", -1250, 620), ("Env_green_bush_3", 100, 620),
                   ("Env_rock_1a", 1300, 400), ("Env_tree_green_04", 1450, -300),
                   ("Env_flowers_1", -1200, -350), ("Env_green_tree_3", 500, -600),
                   ("Env_small_flower_2", -600, -720), ("Env_lake_1a", 700, 650)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 50, "wood": 170, "stone": 40, "gem": 10, "house01": 3, "quarry01": 1,
           "sawmill01": 1, "humoristhouse01": 1, "availableBoosts": [1, 3]},
    tasks=[("build_rock_pass", 1), ("build_megalith", 1), ("build_uniqobjquest_q4", 1),
           ("remove_swamp", 3), ("gather_stone", 100)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(240, 325, 480),
)
