"""Level 17: see tools/levels/README.md."""

from kit import Map, off_roads, patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-320, 240), "Obj_FiremanHouse01")
m.spur(hub, (300, 280), "Obj_WaterColumn", a2=1)
# West: the fern gate before the two young garden trees.
w1 = m.step(hub, (-380, -40))
m.put("Obst_Fern01", w1, a1=1)
w2 = m.step(w1, (-300, 40))
m.spur(w2, (-220, 220), "Obj_GardenTree", a2=1)
m.spur(w2, (-260, -160), "Obj_GardenTree", a2=2)
# East: the pond where a water lily is planted, and a sleepyhead before the book.
e1 = m.step(hub, (360, -30))
m.spur(e1, (40, 300), "Obst_Waterlily")
e2 = m.step(e1, (320, 30))
m.put("Obst_Slepyhead2", e2, spawnPoint={"x": 360, "y": -30, "z": 0})
e3 = m.step(e2, (300, -40))
m.spur(e3, (200, 200), "Res_coll_fortification_book")
m.spur(e3, (240, -160), "Obj_chest04_box", a2=2020)
m.spur(e2, (20, -300), "Res_Gem")
m.spur(hub, (380, -320), "Obj_WizardHouse01")
# South: food, wood and a sawmill.
s1 = m.step(hub, (-40, -340))
m.spur(s1, (-300, -120), "Res_Food")
m.spur(s1, (280, -140), "Res_Wood")
m.spur(s1, (0, -300), "Obj_Sawmill01")
m.spur(w1, (-60, -330), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North-west: a second fern gate before a farm, a small house and a third tree bed.
nw1 = m.step(hub, (-360, 420))
m.put("Obst_Fern01", nw1, a1=2)
nw2 = m.step(nw1, (-300, 60))
m.spur(nw2, (-200, 220), "Obj_Farm01")
m.spur(nw2, (-260, -120), "Obj_House01")
m.spur(nw2, (40, 280), "Obj_GardenTree", a2=3)
m.spur(nw1, (260, 220), "Res_Food")

for kind, x, y in [("Env_tree_green_02", -1500, 720), ("Env_flowers_2", -900, 720),
                   ("Env_rock_2aa", 1550, -700), ("Env_green_bush_1", 900, -900)]:
    m.decorate(kind, x, y)
for kind, x, y in [("Env_tree_green_01", -1250, 500), ("Env_flowers_1", -200, 560),
                   ("Env_lake_2a", 650, 600), ("Env_tree_green_03", 1350, 250),
                   ("Env_rock_1aa", 1200, -450), ("Env_green_bush_3", -1150, -350),
                   ("Env_small_flower", 150, -800), ("Env_green_tree_3", -700, -650)]:
    m.decorate(kind, x, y)

m.decorate("Env_lake_2a", -1000, -650)

DESIGN = m.design(
    start={"food": 30, "wood": 10, "stone": 10, "gem": 8, "house01": 2, "barracks01": 1,
           "magichouse01": 1, "sawmill01": 1, "humoristhouse01": 1, "availableBoosts": [3]},
    tasks=[("remove_fern", 2), ("plant_waterlily", 1), ("plant_tree", 3), ("gather_wood", 60),
           ("set_table", 1), ("gather_coll_fortification_book", 1)],
    ground=off_roads(patch(2, -1000, -650, 1), m.points, m.joints),
    stars=(145, 195, 290),
)
