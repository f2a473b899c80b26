"""Level 16: see tools/levels/README.md."""

from kit import Map, enemy, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 260), "Obj_WizardHouse01")
# East: two swamps, then the troll on the bridge of the chest in chains.
e1 = m.step(hub, (340, 30))
m.put("Obst_Swamp01", e1)
e2 = m.step(e1, (320, -20))
m.put("Obst_Swamp01", e2)
e3 = m.step(e2, (300, 60))
m.put("Obst_Troll", e3, a2=0)
e4 = m.step(e3, (280, 20))
m.spur(e4, (160, 220), "Obj_chest02_chestinchains", a2=1030)
m.spur(e4, (200, -200), "Res_Gem")
m.spur(e2, (40, 300), "Res_Wood")
# South: the road the running chest takes, with food and a mill on it.
s1 = m.step(hub, (-40, -330))
s2 = m.step(s1, (-320, -120))
s3 = m.step(s2, (-300, 60))
m.spur(s1, (300, -160), "Obj_Mill01")
m.spur(s3, (-200, 240), "Res_Food")
m.spur(s2, (60, -280), "Res_Food")
# West: wood and stone for the wizard's second floor.
w1 = m.step(hub, (-380, -20))
m.put("Obst_Wood01", w1)
m.spur(w1, (-260, 160), "Res_Stone")
m.spur(w1, (-280, -150), "Res_Wood")
m.spur(hub, (80, 320), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-east: a small house, a third swamp before a farm and more wood.
ne1 = m.step(hub, (400, 330))
m.spur(ne1, (60, 260), "Obj_House01")
ne2 = m.step(ne1, (320, 40))
m.put("Obst_Swamp01", ne2)
ne3 = m.step(ne2, (300, 60))
m.spur(ne3, (200, 200), "Obj_Farm01")
m.spur(ne3, (260, -120), "Res_Wood")

for kind, x, y in [("Env_tree_green_01", 1650, 750), ("Env_flowers_2a", 900, 720),
                   ("Env_rock_1a", -1500, 150), ("Env_green_bush_3", -200, -850)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_03", -1100, 550), ("Env_green_bush_1", 350, 560),
                   ("Env_rock_3a", 1400, 300), ("Env_tree_green_04", 1300, -380),
                   ("Env_flowers_1a", -1150, -250), ("Env_green_tree_2", 600, -550),
                   ("Env_lake_1a", 850, 420), ("Env_dry_bush_1", -750, -600)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 30, "wood": 40, "stone": 20, "gem": 12, "house01": 2, "magichouse01": 2,
           "mill01": 1, "humoristhouse01": 1, "availableBoosts": [3]},
    tasks=[("build_wizard_house02", 1), ("remove_troll", 1), ("remove_swamp", 3),
           ("remove_wood", 1), ("gather_wood", 70), ("gather_food", 80)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(170, 230, 340),
    extra={"enemies": [enemy(1, "kObject_Enemy_Chest", [s3, s2, s1], 15)]},
)
