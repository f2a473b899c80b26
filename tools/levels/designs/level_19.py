"""Level 19: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 260), "Obj_WizardHouse02")
m.spur(hub, (300, 280), "Obj_House01")
# Honey for the bears: each bear leaves the road for one pot.
m.spur(hub, (-420, 60), "Res_inv_it47")
# East: two bears on the road to the gems, the pits behind them.
e1 = m.step(hub, (380, -40))
m.put("Obst_Bear", e1, a1=1000)
m.spur(e1, (40, 300), "Res_inv_it47")
e2 = m.step(e1, (320, 20))
m.put("Obst_Bear", e2, a1=1000)
e3 = m.step(e2, (300, -30))
m.put("Obst_Pit01", e3)
e4 = m.step(e3, (280, 40))
m.put("Obst_Pit01", e4)
e5 = m.step(e4, (240, 20))
m.spur(e5, (-60, 240), "Res_Gem")
m.spur(e5, (40, -240), "Res_Gem")
m.spur(e3, (40, -300), "Res_Stone")
# West: a wolf before the wood and the stone the wizard's third floor needs.
w1 = m.step(hub, (-360, -240))
m.put("Obst_Wolf", w1)
w2 = m.step(w1, (-300, -40))
m.spur(w2, (-220, 200), "Res_Wood")
m.spur(w2, (-240, -180), "Res_Stone")
m.spur(w2, (-320, 20), "Obj_Mine01")
# South: food and the artefact.
s1 = m.step(hub, (60, -360))
m.spur(s1, (260, -140), "Res_Food")
m.spur(s1, (-60, -300), "Obj_artefact", a1=10)
m.spur(s1, (380, 40), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a third bear before the farm, with its honey pot on the way; a second wolf
# before the fir wood.
ne1 = m.step(hub, (420, 460))
m.spur(ne1, (-40, 280), "Res_inv_it47")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Bear", ne2, a1=1000)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Obj_Farm01")
m.spur(ne3, (260, -120), "Res_Food")
nw1 = m.step(hub, (-420, 380))
m.put("Obst_Wolf", nw1)
nw2 = m.step(nw1, (-300, 80))
m.spur(nw2, (-200, 200), "Res_Wood")
m.spur(nw2, (-260, -120), "Res_Gem")

for kind, x, y in [("Env_tree_green_04", 1700, 720), ("Env_flowers_2a", 900, 720),
                   ("Env_lake_1a", -1300, 720), ("Env_green_bush_2", -1700, 50)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_01", -1300, 520), ("Env_rock_3a", -150, 600),
                   ("Env_green_tree_2", 800, 620), ("Env_thorns_1", 1550, -350),
                   ("Env_dry_bush_2", -1400, -500), ("Env_tree_green_03", 700, -650),
                   ("Env_flower_1", -600, -720), ("Env_green_bush_1", 1500, 350)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 50, "wood": 80, "stone": 50, "gem": 15, "house01": 3, "magichouse01": 3,
           "mine01": 1, "humoristhouse01": 1, "availableBoosts": [1],
           "artefactEnabled": 1, "startArtefact_Time": 45, "showArtefact_Time": 12},
    tasks=[("remove_bear", 3), ("remove_wolf", 2), ("build_wizard_house03", 1),
           ("remove_pit", 2), ("gather_gem", 28)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(275, 370, 550),
)
