"""Level 15: see tools/levels/README.md."""

from kit import Map, market, off_roads, patch

# The market tutorial watches the fallen tree that stands at this x.
TUTORIAL_WOOD_X = -820.7994

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# West: the fallen tree the market tutorial watches, then the market and the stone behind it.
w1 = m.step(hub, (-420, 40))
w2 = m.step(w1, (-401, 60))
m.put("Obst_Wood01", w2, pos_x=TUTORIAL_WOOD_X)
m.spur(w1, (-40, 300), "Obj_Hall", **market("stone", 20, "gem", 4))
m.spur(w2, (-260, 200), "Res_Stone")
m.spur(w2, (-300, -160), "Res_Stone")
# North: the site of the wizard's house.
n1 = m.step(hub, (60, 330))
m.put("Obst_Stone01", n1)
m.spur(n1, (300, 120), "Obj_BuildingPlace", site="Obj_WizardHouse01")
m.spur(n1, (-280, 160), "Res_Food")
# East: a sleepyhead lies across the road to the gems and the gnome figurine.
e1 = m.step(hub, (360, -40))
m.put("Obst_Wood01", e1)
e2 = m.step(e1, (330, 0))
m.put("Obst_Slepyhead", e2, spawnPoint={"x": 340, "y": -40, "z": 0})
e3 = m.step(e2, (300, 80))
m.spur(e3, (220, 200), "Res_Gem")
m.spur(e3, (260, -140), "Res_coll_figurinegnome")
m.spur(e1, (40, -320), "Res_Wood")
# South: a farm, a quarry and the artefact.
s1 = m.step(hub, (-40, -340))
m.spur(s1, (-300, -60), "Obj_Farm01")
m.spur(s1, (280, -120), "Obj_Quarry01")
m.spur(s1, (-20, -280), "Obj_artefact", a1=8)
# North-east: a small house, then two stones before the meadow's food and wood.
ne1 = m.step(hub, (380, 300))
m.spur(ne1, (80, 280), "Obj_House01")
ne2 = m.step(ne1, (320, 60))
m.put("Obst_Stone01", ne2)
ne3 = m.step(ne2, (300, 40))
m.put("Obst_Stone02", ne3)
m.spur(ne3, (220, 200), "Res_Food")
m.spur(ne3, (260, -120), "Res_Wood")
m.spur(ne2, (60, 280), "Obj_BuildingPlace", site="Obj_HumoristHouse01")

for kind, x, y in [("Env_tree_green_04", 1600, 720), ("Env_flowers_1", 1000, 720),
                   ("Env_rock_1aa", -1450, 100), ("Env_green_bush_2", 100, -900)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_green_tree_3", -1150, 520), ("Env_green_bush_3", 420, 520),
                   ("Env_rock_2a", -1200, -420), ("Env_tree_green_02", 1350, 360),
                   ("Env_flowers_2", 700, -500), ("Env_green_tree_1", -600, -650),
                   ("Env_lake_2a", 900, 650), ("Env_small_flower_2", -300, 620)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 40, "wood": 40, "stone": 10, "gem": 3, "house01": 2, "magichouse01": 1,
           "quarry01": 1, "humoristhouse01": 1, "availableBoosts": [3],
           "artefactEnabled": 1, "startArtefact_Time": 50, "showArtefact_Time": 12},
    tasks=[("build_wizard_house01", 1), ("set_table", 1), ("remove_wood", 2),
           ("remove_stone", 3), ("gather_coll_figurinegnome", 1), ("gather_gem", 16)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(115, 155, 230),
)
