"""Level 38: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# East: a stone on the road to the humorist site and the food behind it.
east = m.row(hub, (320, 0), ["Obst_Stone01", None])
m.spur(east, (0, 300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(east, (0, -300), "Res_Food")
far_east = m.row(east, (320, 0), ["Obst_Stone01"])
m.spur(far_east, (300, 0), "Res_Stone")
m.spur(far_east, (0, 300), "Res_Food")
# West: the healer's house in its tentacles, a fallen tree and the wood behind it.
west = m.step(hub, (-320, 0))
m.spur(west, (0, 300), "Obj_HealerHouse")
m.spur(west, (0, -300), "Obj_Sawmill01")
far_west = m.row(west, (-320, 0), ["Obst_Wood01"])
m.spur(far_west, (-300, 0), "Res_Wood")
m.spur(far_west, (0, -300), "Res_Wood")
# South: the second house, one worker who falls ill as easily as the others.
m.spur(hub, (0, 340), "Obj_House01")
for kind, x, y in [("Env_tree_blue_01", -1100, 500), ("Env_yellow_bush_2", -500, 620),
                   ("Env_rock_1a", 350, 620), ("Env_tree_blue_03", 1150, -450),
                   ("Env_green_bush_1", -1000, -500), ("Env_flowers_2a", 300, -560),
                   ("Env_dry_tree_2", 1200, 500), ("Env_thorns_2", -150, -500)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 70, "wood": 40, "stone": 10, "house01": 2, "sawmill01": 1,
           "humoristhouse01": 1, "healerhouse": 1, "diseaseEnabled": 1,
           "disease_minTime": 12, "disease_maxTime": 20},
    tasks=[("heal_units", 1), ("build_humorist_house01", 1),
           ("remove_stone", 2), ("remove_wood", 1), ("gather_food", 60)],
    stars=(200, 300, 450),
)
