"""Level 46: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# South: the firemen, the wizard and the well.
south = m.step(hub, (0, 320))
m.spur(south, (-300, 0), "Obj_FiremanHouse01")
m.spur(south, (300, 0), "Obj_WizardHouse01")
m.spur(south, (0, 300), "Obj_WaterColumn", a2=2)
# East: the winter garden: a fir bed and a ball to plant, and the healer's house.
east = m.step(hub, (320, 0))
m.spur(east, (0, -300), "Obj_Christmas_Tree")
m.spur(east, (0, 300), "Obj_Christmas_Ball")
far_east = m.step(east, (320, 0))
m.spur(far_east, (0, -300), "Obj_HealerHouse")
m.spur(far_east, (0, 300), "Res_Gem")
m.spur(far_east, (320, 0), "Res_Food")
# West: the nimbus tree, the humorist site and the wood.
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Obj_NimbusTree")
m.spur(west, (0, 300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
far_west = m.step(west, (-320, 0))
m.spur(far_west, (-320, 0), "Res_Wood")
m.spur(far_west, (0, -300), "Res_Food")
m.spur(far_west, (0, 300), "Res_Wood")
for kind, x, y in [("Env_tree_blue_01", -1300, 450), ("Env_tree_blue_03", 1300, -450),
                   ("Env_fountain_2", 0, -500), ("Env_light_1", 600, -650),
                   ("Env_tree_blue_04", -1200, -500), ("Env_house_2b", 1300, 500),
                   ("Env_flowers_1a", -600, 650), ("Env_small_flower_2", 650, 700)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 80, "wood": 40, "stone": 10, "gem": 4, "house01": 2, "barracks01": 1,
           "magichouse01": 1, "humoristhouse01": 1, "healerhouse": 1, "diseaseEnabled": 1,
           "disease_minTime": 15, "disease_maxTime": 25},
    tasks=[("plant_nimbustree", 1), ("build_christmas_tree", 1), ("build_christmas_ball", 1),
           ("build_humorist_house01", 1), ("heal_units", 1)],
    stars=(200, 300, 450),
)
