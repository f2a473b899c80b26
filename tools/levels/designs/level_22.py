"""Level 22: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (330, 280), "Obj_House02")
m.spur(hub, (-320, 260), "Obj_FiremanHouse01")
m.spur(hub, (40, 360), "Obj_WaterColumn", a2=3)
# East: the smithy (q1) past a swamp; the flying ship at the end of the road.
e1 = m.step(hub, (380, -20))
m.put("Obst_Swamp01", e1)
e2 = m.step(e1, (320, 30))
m.spur(e2, (140, 240), "Obj_uniqobjquest_q1")
e3 = m.step(e2, (300, -40))
m.spur(e3, (240, 60), "Obj_Flyship")
m.spur(e3, (120, -240), "Res_Stone")
m.spur(e1, (30, -300), "Res_Wood")
# West: the gnomes' machine (q6) waits for the rusty mechanism, opened with the oil can.
w1 = m.step(hub, (-380, -60))
m.put("Obst_Swamp01", w1)
w2 = m.step(w1, (-320, 40))
m.spur(w2, (-200, 220), "Obj_uniqobjquest_q6")
m.spur(w2, (-260, -140), "Obj_chest08_mechanism", a2=2010)
m.spur(w1, (-20, -320), "Res_inv_it32")
# South: a farm, a sawmill, the artefact.
s1 = m.step(hub, (-20, -360))
m.spur(s1, (-280, -120), "Obj_Farm01")
m.spur(s1, (280, -120), "Obj_Sawmill01")
m.spur(s1, (0, -300), "Obj_artefact", a1=11)
m.spur(s1, (560, -40), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a wizard's house, then a troll before a second farm and the food by it.
ne1 = m.step(hub, (430, 470))
m.spur(ne1, (-60, 280), "Obj_WizardHouse01")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Troll", ne2, a2=1)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Res_Wood")
m.spur(ne3, (260, -120), "Res_Food")
m.spur(ne2, (40, 280), "Obj_GardenTree", a2=4)

for kind, x, y in [("Env_tree_green_03", 1750, 720), ("Env_flowers_2a", 950, 720),
                   ("Env_lake_1a", -1250, 720), ("Env_green_bush_2", -1700, 0)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_01", -1300, 600), ("Env_rock_1aa", -200, 650),
                   ("Env_green_tree_2", 900, 650), ("Env_tree_green_04", 1550, -280),
                   ("Env_dry_tree_1", -1450, -420), ("Env_green_bush_1", 600, -680),
                   ("Env_flowers_1a", -650, -700), ("Env_lake_2a", 1500, 420)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 20, "wood": 280, "stone": 190, "gem": 25, "house01": 3, "barracks01": 1, "magichouse01": 1,
           "sawmill01": 1, "humoristhouse01": 1, "availableBoosts": [1],
           "artefactEnabled": 1, "startArtefact_Time": 50, "showArtefact_Time": 12},
    tasks=[("build_uniqobjquest_q1", 1), ("build_uniqobjquest_q6", 1), ("build_flyship", 1),
           ("remove_swamp", 2), ("remove_troll", 1), ("gather_food", 190)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(260, 350, 520),
)
