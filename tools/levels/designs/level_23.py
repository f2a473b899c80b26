"""Level 23: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (330, 280), "Obj_House02")
m.spur(hub, (-320, 260), "Obj_FiremanHouse01")
m.spur(hub, (40, 360), "Obj_WaterColumn", a2=1)
# East: two pits, then the gap the gnomes bridge, with the pond and its chest on the far side.
e1 = m.step(hub, (380, -20))
m.put("Obst_Pit01", e1)
e2 = m.step(e1, (320, 30))
m.put("Obst_Pit01", e2)
e3 = m.step(e2, (300, -30))
m.spur(e3, (200, 220), "Obj_Gap")
m.spur(e3, (240, -160), "Obj_chest011_pond", a2=1030)
m.spur(e1, (30, -300), "Res_Stone")
# West: the stone-flower seed bed, the feast tables and the table saplings behind two swamps.
w1 = m.step(hub, (-380, -60))
m.put("Obst_Swamp01", w1)
w2 = m.step(w1, (-320, 40))
m.put("Obst_Swamp01", w2)
w3 = m.step(w2, (-300, 20))
m.spur(w3, (-200, 220), "Obst_gapr")
m.spur(w3, (-240, -160), "Obj_Tables", a2=1)
m.spur(w2, (-20, -300), "Obj_Quest_tables")
m.spur(w1, (-40, 300), "Res_Wood")
# South: a sawmill, a quarry and the artefact.
s1 = m.step(hub, (-20, -360))
m.spur(s1, (-280, -120), "Obj_Sawmill01")
m.spur(s1, (280, -120), "Obj_Quarry01")
m.spur(s1, (0, -300), "Obj_artefact", a1=12)
# North-east: a third pit before a farm, a small house and a garden tree.
ne1 = m.step(hub, (430, 470))
m.spur(ne1, (-60, 280), "Obj_House01")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Pit02", ne2)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Obj_Farm01")
m.spur(ne3, (260, -120), "Obj_GardenTree", a2=2)
m.spur(ne2, (40, 280), "Res_Stone")

for kind, x, y in [("Env_tree_green_02", 1750, 720), ("Env_flowers_1", 950, 720),
                   ("Env_rock_3a", 1350, 150), ("Env_green_bush_1", -1700, 0)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_03", -1350, 600), ("Env_flowers_2a", -150, 680),
                   ("Env_green_tree_1", 950, 650), ("Env_rock_3a", 1600, -250),
                   ("Env_dry_bush_1", -1500, -420), ("Env_green_bush_3", 650, -700),
                   ("Env_small_flower", -650, -700), ("Env_tree_green_01", 1550, 420)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 60, "wood": 70, "stone": 40, "gem": 10, "house01": 3, "barracks01": 1,
           "sawmill01": 2, "quarry01": 2, "availableBoosts": [1, 3],
           "artefactEnabled": 1, "startArtefact_Time": 50, "showArtefact_Time": 12},
    tasks=[("build_sawmill02", 1), ("build_quarry02", 1), ("remove_pit", 3),
           ("remove_swamp", 2), ("gather_wood", 90), ("gather_stone", 80)],
    ground=off_roads(patch(4, 1350, 150, 1) + patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(160, 215, 320),
)
