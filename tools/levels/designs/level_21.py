"""Level 21: see tools/levels/README.md."""

from kit import Map, enemy, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (320, 280), "Obj_House01")
m.spur(hub, (-320, 260), "Obj_FiremanHouse01")
m.spur(hub, (60, 360), "Obj_WaterColumn", a2=2)
# East: the obelisk, and the two garden trees behind two pits.
e1 = m.step(hub, (380, -30))
m.spur(e1, (40, -320), "Obj_Obelisk")
e2 = m.step(e1, (320, 20))
m.put("Obst_Pit01", e2)
e3 = m.step(e2, (300, -20))
m.put("Obst_Pit01", e3)
e4 = m.step(e3, (260, 40))
m.spur(e4, (160, 220), "Obj_GardenTree", a2=3)
m.spur(e4, (220, -160), "Obj_GardenTree", a2=4)
m.spur(e2, (20, 300), "Res_Stone")
# West: the mother bear waits at the end of the road her cub comes down; the raccoons dance
# by the harpy's helmet.
w1 = m.step(hub, (-380, -60))
mother = m.spur(w1, (-220, -220), "Obj_uniqobjquest_q3")
w2 = m.step(w1, (-320, 40))
w3 = m.step(w2, (-320, 60))
m.spur(w2, (-40, 300), "Obj_uniqobjquest_q2")
m.spur(w3, (-200, 220), "Res_coll_harpy_helmet")
m.spur(w3, (-260, -140), "Res_Wood")
# South: food, a quarry and a site for the humorist.
s1 = m.step(hub, (-20, -360))
m.spur(s1, (-280, -100), "Res_Food")
m.spur(s1, (280, -120), "Obj_Quarry01")
m.spur(s1, (0, -300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a third pit before a farm and a third garden tree.
ne1 = m.step(hub, (430, 470))
m.put("Obst_Pit01", ne1)
ne2 = m.step(ne1, (320, 40))
m.spur(ne2, (200, 200), "Obj_Farm01")
m.spur(ne2, (260, -120), "Obj_GardenTree", a2=1)
m.spur(ne1, (-60, 280), "Res_Stone")

for kind, x, y in [("Env_tree_green_04", 1750, 720), ("Env_flowers_1", 950, 720),
                   ("Env_lake_1a", -1250, 720), ("Env_green_bush_3", -1700, 0)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_03", -1350, 560), ("Env_flowers_2", -250, 650),
                   ("Env_green_tree_1", 850, 620), ("Env_rock_2a", 1500, -250),
                   ("Env_dry_bush_3", -1450, -400), ("Env_green_bush_2", 650, -650),
                   ("Env_buds_2", -700, -700), ("Env_tree_green_02", 1550, 400)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 60, "wood": 160, "stone": 60, "gem": 20, "house01": 3, "barracks01": 1,
           "quarry01": 1, "humoristhouse01": 1, "availableBoosts": [1, 3]},
    tasks=[("build_uniqobjquest_q3", 1), ("build_obelisk", 1), ("plant_tree", 3),
           ("remove_pit", 3), ("gather_coll_harpy_helmet", 1), ("gather_stone", 70)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(265, 340, 460),
    extra={"enemies": [enemy(1, "kObject_Enemy_Bearsmall", [w3, w2, w1, mother], 40)]},
)
