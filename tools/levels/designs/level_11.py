"""Level 11: see tools/levels/README.md."""

from kit import Map, market

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
fire = m.step(hub, (-300, 260))
m.put("Obj_FiremanHouse01", fire)
# The well the fireman draws from, and the garden beds he waters.
m.spur(fire, (-320, 120), "Obj_WaterColumn", a2=1)
garden = m.step(fire, (-120, 360))
m.put("Obj_GardenTree", garden, a2=1)
m.spur(garden, (-330, 60), "Obj_GardenTree", a2=2)
m.spur(hub, (180, 340), "Obj_Hall", **market("stone", 20, "gem", 3))
# The old laboratory stands in ruins by the village.
m.spur(hub, (380, 180), "Obj_AlchemyLab")
# East: the big stone and a fallen trunk before the crystal ball and a gem pile.
east = m.row(hub, (320, -120), ["Obst_Stone02", None, "Obst_Wood02", None])
m.spur(east, (280, 120), "Res_coll_crystal_ball")
m.spur(east, (0, -320), "Res_Gem")
west = m.step(hub, (-380, -150))
m.spur(west, (-300, -20), "Res_Food")
m.spur(hub, (200, -350), "Res_Wood")
# South-west: a pit on the old road to the quarry's leftovers, and room for a humorist.
pit = m.row(west, (-150, -330), ["Obst_Pit01", None])
m.spur(pit, (-250, -120), "Res_Gem")
m.spur(pit, (200, -200), "Res_Stone")
m.spur(west, (-250, 250), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(east, (300, -200), "Obj_artefact", a1=5)

for x, y, kind in [(-1400, 650, "Env_green_tree_1"), (-700, 800, "Env_flowers_1"),
                   (700, 650, "Env_green_bush_3"), (1500, -550, "Env_green_tree_2"),
                   (-900, -600, "Env_rock_1a"), (100, -700, "Env_green_bush_2"),
                   (900, 350, "Env_flowers_2"), (-1500, -100, "Env_tree_green_01")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 40, "stone": 70, "gem": 10, "house01": 3, "barracks01": 1,
           "humoristhouse01": 1, "artefactEnabled": 1, "startArtefact_Time": 25,
           "showArtefact_Time": 30, "availableBoosts": []},
    tasks=[("plant_tree", 2), ("remove_stone", 1), ("remove_wood", 1), ("remove_pit", 1),
           ("gather_coll_crystal_ball", 1), ("gather_gem", 14)],
    stars=(130, 190, 280),
)
