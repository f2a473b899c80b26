"""Level 13: see tools/levels/README.md."""

from kit import WATER, Map, ground_strip, market

# The map stands this far west of its first layout, inside the ground grid.
X0 = -350

m = Map()
hub = m.point(X0, 0)
m.put("Obj_House03", hub)
home2 = m.step(hub, (-350, 180))
m.put("Obj_House02", home2)
m.spur(hub, (100, 350), "Obj_Hall", **market("food", 20, "gem", 4))
m.spur(home2, (-300, 200), "Obj_Farm04")
m.spur(home2, (-50, 350), "Res_Food")
m.spur(home2, (-350, -60), "Res_Wood")
# South: the old pipe and the two great trees it used to water.
south = m.step(hub, (-200, -330))
m.spur(south, (-300, -80), "Obj_chest09_pipe", a2=2020)
grove = m.step(south, (150, -300))
m.put("Obj_KOMTree", grove)
m.spur(grove, (330, -60), "Obj_KOMTree")
m.spur(south, (-250, -320), "Res_inv_it2_metal_ingot", a3=1)
# East: a boulder, then the long bridge over the river to the gems and the lost key.
ford = m.row(hub, (330, -30), ["Obst_Wood03", None])
river = m.step(ford, (330, -30))
m.put("Obst_Bridge05", river)
east = m.step(river, (330, -30))
m.spur(east, (260, 220), "Res_Gem")
m.spur(east, (300, -120), "Res_Key")
m.spur(east, (0, -330), "Obj_chest01_simplechest", a2=1030)
m.spur(hub, (330, 260), "Res_Stone")
# North: the old mine still gives a few gems, and there is room for a humorist.
north = m.step(home2, (150, 420))
m.spur(north, (300, 120), "Obj_Mine01")
m.spur(north, (-280, 150), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(north, (0, 330), "Res_Stone")
# Beyond the river, a second chest and more gems.
shore = m.step(east, (300, 60))
m.spur(shore, (200, 220), "Obj_chest01_simplechest", a2=3005)
m.spur(shore, (260, -150), "Res_Gem")
# A fireman's chest of wood by the farm, for a player who runs short, and his house.
m.spur(home2, (-300, -250), "Obj_chest_product", a2=1020)
m.spur(hub, (280, -320), "Obj_FiremanHouse01")

for x, y, kind in [(-1400, 700, "Env_tree_blue_01"), (-600, 850, "Env_dry_tree_1"),
                   (800, 700, "Env_rock_3a"), (1800, 500, "Env_tree_blue_03"),
                   (1700, -600, "Env_waterfall_1"), (-1100, -700, "Env_thorns_1"),
                   (400, -900, "Env_green_bush_2"), (-1600, 0, "Env_tree_blue_01"),
                   (-300, 1100, "Env_rock_2a"), (600, 1000, "Env_green_tree_2"),
                   (1900, -200, "Env_cypress_1"), (-1500, -900, "Env_rock_1a")]:
    m.decorate(kind, X0 + x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 80, "stone": 40, "gem": 0, "house01": 3, "mine01": 1,
           "barracks01": 1, "humoristhouse01": 1, "availableBoosts": []},
    tasks=[("plant_komtree", 2), ("gather_inv_it2_metal_ingot", 1), ("remove_wood", 1),
           ("build_bridge", 1), ("gather_key", 1), ("gather_gem", 16)],
    stars=(180, 270, 380),
    ground=ground_strip(WATER, (m.at(river)[0], 1400), (m.at(river)[0], -1400), 200, m.points,
                        m.joints),
)
