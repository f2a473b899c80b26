"""Level 26: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
# West: a swamp, then the old wharf on the shore.
west = m.row(hub, (-350, 0), ["Obst_Swamp01", None])
m.spur(west, (0, 300), "Res_Wood")
shore = m.step(west, (-350, 0))
m.put("Obj_Wharf", shore)
# East: a second swamp, then the statue and a site for a humorist.
east = m.row(hub, (350, 0), ["Obst_Swamp01", None])
m.spur(east, (350, 0), "Obj_Statue")
m.spur(east, (0, -330), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# North and south: the garden, its well and the firemen.
m.spur(hub, (0, -330), "Res_Stone")
garden = m.step(hub, (-330, -280))
m.spur(garden, (-300, -80), "Obj_GardenTree", a2=1)
m.spur(garden, (0, -300), "Obj_WaterColumn", a2=1)
m.spur(hub, (0, 330), "Obj_FiremanHouse01")
m.spur(hub, (330, 300), "Res_Food")

for kind, x, y in [("Env_tree_blue_01", -500, 500), ("Env_rock_3a", 500, 420),
                   ("Env_green_tree_3", 1150, -420), ("Env_cypress_1", -1100, -500),
                   ("Env_flowers_1a", 250, -500), ("Env_waterfall_1", -1350, 350)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 90, "stone": 60, "gem": 0, "house01": 2, "humoristhouse01": 1},
    tasks=[("remove_swamp", 2), ("restore_wharf", 1), ("build_statue", 1), ("plant_tree", 1),
           ("build_humorist_house01", 1)],
    stars=(200, 280, 420),
)
