"""Level 40: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# South: the firemen's house and the well they draw from.
south = m.step(hub, (0, 320))
m.spur(south, (-300, 0), "Obj_FiremanHouse01")
m.spur(south, (300, 0), "Obj_WaterColumn", a2=1)
# East: the barn, its geese on the road, and the shark's jaws they keep from the player.
barn_at = m.step(hub, (320, 0))
m.spur(barn_at, (0, -300), "Obj_Barn", a2=1)
geese = m.step(barn_at, (320, 0))
m.put("Obst_Geese", geese, a2=1)
beyond = m.step(geese, (320, 0))
m.spur(beyond, (0, -300), "Res_coll_shark_jaws")
m.spur(beyond, (0, 300), "Res_Food")
m.spur(beyond, (320, 0), "Res_Wood")
# West: two garden trees to plant and water, a fallen tree and the food behind it.
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Obj_GardenTree", a2=2)
m.spur(west, (0, 300), "Obj_GardenTree", a2=4)
far_west = m.row(west, (-320, 0), ["Obst_Wood01"])
m.spur(far_west, (-300, 0), "Res_Food")
m.spur(far_west, (0, -300), "Res_Stone")
m.spur(hub, (0, -320), "Res_Wood")
for kind, x, y in [("Env_lake_2a", 650, 600), ("Env_tree_green_02", -1200, 450),
                   ("Env_green_bush_2", -600, 650), ("Env_tree_green_04", 1300, -450),
                   ("Env_flowers_1", -300, -600), ("Env_yellow_bush_1", 1250, 450),
                   ("Env_green_tree_1", -1150, -500), ("Env_house_1", 300, -620)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 60, "stone": 20, "house01": 2, "barracks01": 1},
    tasks=[("restore_barn", 1), ("plant_tree", 2), ("remove_wood", 1),
           ("gather_coll_shark_jaws", 1), ("gather_food", 50)],
    stars=(200, 300, 450),
)
