"""Level 18: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 260), "Obj_WizardHouse02")
m.spur(hub, (320, 280), "Obj_House01")
# East: the old beehive, its bees in the meadow beside it, and the altar behind a swamp.
e1 = m.step(hub, (380, -20))
m.spur(e1, (60, 300), "Obj_Behives", a2=1)
m.spur(e1, (300, 220), "Obst_Bees", a2=1)
e2 = m.step(e1, (320, -40))
m.put("Obst_Swamp01", e2)
e3 = m.step(e2, (300, 40))
m.spur(e3, (220, 200), "Obj_Altar", a2=910153322)
m.spur(e3, (240, -180), "Obj_chest05_pilefoliage", a2=20)
# West: a ghost haunts the road to the wood, a second troll guards the stone.
w1 = m.step(hub, (-380, -40))
m.put("Obst_Ghost", w1)
w2 = m.step(w1, (-300, 40))
m.spur(w2, (-220, 220), "Res_Wood")
w3 = m.step(w2, (-300, -100))
m.put("Obst_Swamp01", w3)
w3 = m.step(w3, (-260, -60))
m.put("Obst_Troll2", w3, a2=1)
m.spur(w3, (-200, -220), "Res_Stone")
m.spur(w3, (-220, 180), "Res_Gem")
# South: a mill and the artefact.
s1 = m.step(hub, (-20, -340))
m.spur(s1, (-280, -120), "Obj_Mill01")
m.spur(s1, (260, -140), "Obj_Sawmill01")
m.spur(s1, (0, -300), "Obj_artefact", a1=9)
m.spur(s1, (520, -60), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a second ghost on the old road to a farm and a food pile.
ne1 = m.step(hub, (420, 480))
m.put("Obst_Ghost", ne1)
ne2 = m.step(ne1, (320, 40))
m.spur(ne2, (200, 200), "Obj_Farm02")
m.spur(ne2, (260, -120), "Res_Food")
m.spur(ne1, (-60, 280), "Res_Wood")
m.spur(hub, (-560, 460), "Res_Wood")

for kind, x, y in [("Env_tree_green_03", 1700, 720), ("Env_flowers_1a", 800, 720),
                   ("Env_lake_2a", -1100, 720), ("Env_green_bush_3", -1600, 0)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_02", -1300, 500), ("Env_flowers_2a", -100, 560),
                   ("Env_green_tree_1", 900, 650), ("Env_rock_2aa", 1400, -300),
                   ("Env_dry_tree_2", -1450, -450), ("Env_green_bush_2", 600, -600),
                   ("Env_buds_1", -500, -650), ("Env_tree_green_04", 1500, 350)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 40, "wood": 30, "stone": 30, "gem": 16, "house01": 3, "magichouse01": 2,
           "mill01": 1, "humoristhouse01": 1, "availableBoosts": [3],
           "artefactEnabled": 1, "startArtefact_Time": 45, "showArtefact_Time": 12},
    tasks=[("restore_beehive", 1), ("restore_altar", 1), ("remove_ghost", 2),
           ("remove_troll", 1), ("remove_swamp", 2), ("gather_wood", 60)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(135, 180, 270),
)
