"""Level 25: see tools/levels/README.md."""

from kit import Map, enemy, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (330, 280), "Obj_House02")
m.spur(hub, (-320, 260), "Obj_WizardHouse02")
m.spur(hub, (40, 380), "Obj_FiremanHouse01")
# East: the sorceress's cage (q7) past a troll and a swamp; once open, she walks home.
e1 = m.step(hub, (380, -20))
m.put("Obst_Troll", e1, a2=0)
e2 = m.step(e1, (320, 30))
m.put("Obst_Swamp01", e2)
e3 = m.step(e2, (300, -30))
cage = m.spur(e3, (220, 200), "Obj_uniqobjquest_q7")
m.spur(e3, (240, -160), "Res_Gem")
m.spur(e1, (30, 300), "Res_Food")
# West: the honey spring (q5), whose honey the bear before the stone pile wants.
w1 = m.step(hub, (-380, -60))
m.spur(w1, (-40, 300), "Obj_uniqobjquest_q5")
w2 = m.step(w1, (-320, 40))
m.put("Obst_Bear", w2, a1=1000)
w3 = m.step(w2, (-300, 20))
m.put("Obst_Swamp01", w3)
w4 = m.step(w3, (-260, 40))
m.spur(w4, (-200, 200), "Res_Stone")
m.spur(w4, (-220, -180), "Res_Wood")
m.spur(w2, (-20, -300), "Res_Wood")
# South: a mine, a sawmill and a site for the humorist.
s1 = m.step(hub, (-20, -360))
m.spur(s1, (-280, -120), "Obj_Quarry01")
m.spur(s1, (280, -120), "Obj_Sawmill01")
m.spur(s1, (0, -300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a farm; north-west: a third swamp before the gems.
ne1 = m.step(hub, (450, 500))
ne2 = m.step(ne1, (320, 40))
m.spur(ne2, (200, 200), "Obj_Farm02")
m.spur(ne2, (260, -120), "Res_Food")
nw1 = m.step(hub, (-420, 520))
m.put("Obst_Swamp01", nw1)
nw2 = m.step(nw1, (-300, 60))
m.spur(nw2, (-200, 200), "Res_Gem")
m.spur(nw2, (-260, -120), "Res_Wood")

for kind, x, y in [("Env_tree_green_02", 1800, 720), ("Env_flowers_1a", 950, 720),
                   ("Env_lake_1a", -1300, 720), ("Env_green_bush_1", -1800, 50)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_01", -1600, 600), ("Env_rock_3a", -200, 720),
                   ("Env_green_tree_3", 950, 680), ("Env_totem_1a", 1700, -250),
                   ("Env_dry_tree_2", -1650, -420), ("Env_green_bush_1", 650, -720),
                   ("Env_flowers_2", -650, -720), ("Env_tree_green_03", 1650, 420)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 60, "wood": 40, "stone": 50, "gem": 8, "house01": 3, "magichouse01": 2,
           "barracks01": 1, "quarry01": 1, "sawmill01": 1, "humoristhouse01": 1,
           "availableBoosts": [1, 3]},
    tasks=[("build_uniqobjquest_q7", 1), ("build_uniqobjquest_q5", 1), ("remove_bear", 1),
           ("remove_troll", 1), ("remove_swamp", 3), ("gather_wood", 90)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(265, 360, 530),
    extra={"enemies": [enemy(1, "kObject_Enemy_Bearsmall", [cage, e3, e2, e1, hub, s1], 600)]},
)
