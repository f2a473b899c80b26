"""Level 17: see tools/levels/README.md."""

from kit import Map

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

for kind, x, y in [("Env_tree_green_01", -1250, 500), ("Env_flowers_1", -200, 560),
                   ("Env_lake_2a", 650, 600), ("Env_tree_green_03", 1350, 250),
                   ("Env_rock_1aa", 1200, -450), ("Env_green_bush_3", -1150, -350),
                   ("Env_small_flower", 150, -800), ("Env_green_tree_3", -700, -650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 30, "wood": 10, "stone": 10, "gem": 8, "house01": 2, "barracks01": 1,
           "magichouse01": 1, "sawmill01": 1, "humoristhouse01": 1, "availableBoosts": [3]},
    tasks=[("remove_fern", 1), ("plant_waterlily", 1), ("plant_tree", 2), ("gather_wood", 60),
           ("set_table", 1), ("gather_coll_fortification_book", 1)],
    stars=(145, 200, 300),
)
