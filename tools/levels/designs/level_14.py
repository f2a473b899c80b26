"""Level 14: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# West: the healer's house, bound by tentacles, and the fireman's house with its sick fireman.
w1 = m.step(hub, (-320, 60))
m.put("Obst_Stone01", w1)
w2 = m.step(w1, (-300, 120))
m.put("Obj_HealerHouse", w2)
w3 = m.step(w1, (-300, -160))
m.put("Obj_FiremanHouse01", w3)
m.spur(w2, (-260, 160), "Res_Food")
# East: two pits before the stone pile and a site for the humorist.
e1 = m.step(hub, (340, 0))
m.put("Obst_Pit01", e1)
e2 = m.step(e1, (300, 40))
m.put("Obst_Pit01", e2)
e3 = m.step(e2, (260, 120))
m.put("Obj_BuildingPlace", e3, site="Obj_HumoristHouse01")
m.spur(e2, (240, -200), "Res_Stone")
m.spur(e1, (60, 300), "Res_Wood")
# North and south: a farm, a fallen tree and the wood behind it, the artefact's hiding place.
m.spur(hub, (-40, 320), "Obj_Farm01")
s1 = m.step(hub, (20, -320))
m.put("Obst_Wood01", s1)
m.spur(s1, (-240, -160), "Res_Wood")
m.spur(s1, (260, -180), "Obj_artefact", a1=7)
m.spur(hub, (-300, -330), "Res_Food")
# North-east: a second stone on the old road to the quarry.
n1 = m.step(hub, (330, 330))
m.put("Obst_Stone01", n1)
n2 = m.step(n1, (300, 80))
m.put("Obst_Wood01", n2)
m.spur(n2, (260, 160), "Obj_Quarry01")
m.spur(n2, (300, -120), "Res_Stone")
# North-west: a small house, a mill and a fallen tree before the old orchard's food.
nw1 = m.step(hub, (-330, 330))
m.put("Obj_House01", m.step(nw1, (-60, 260)))
nw2 = m.step(nw1, (-320, 60))
m.put("Obst_Stone01", nw2)
m.spur(nw2, (-240, 200), "Obj_Mill01")
m.spur(nw2, (-260, -140), "Res_Food")
m.spur(nw1, (200, 200), "Res_Wood")

for kind, x, y in [("Env_lake_1a", 600, 700), ("Env_tree_green_02", -1300, 100),
                   ("Env_flowers_2", -700, 720), ("Env_rock_2a", 1400, -700),
                   ("Env_green_bush_3", 150, 720), ("Env_dry_bush_1", -300, -800)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_green_tree_1", -1050, 500), ("Env_green_bush_1", -400, 480),
                   ("Env_flowers_1", 350, 380), ("Env_green_tree_2", 1150, 420),
                   ("Env_rock_1a", 700, -450), ("Env_green_bush_2", -950, -420),
                   ("Env_tree_green_01", 1100, -300), ("Env_small_flower", -150, -620)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 30, "wood": 30, "stone": 10, "gem": 0, "house01": 2, "quarry01": 1, "mill01": 1, "humoristhouse01": 1,
           "healerhouse": 1, "barracks01": 1, "availableBoosts": [3],
           "artefactEnabled": 1, "startArtefact_Time": 40, "showArtefact_Time": 12},
    tasks=[("restore_healhouse", 1), ("heal_fireman", 1), ("remove_pit", 2), ("remove_stone", 3),
           ("remove_wood", 2), ("gather_stone", 80)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(145, 195, 290),
)
