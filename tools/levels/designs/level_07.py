"""Level 7: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
home2 = m.step(hub, (-330, 200))
m.put("Obj_House01", home2)
m.spur(home2, (-300, 150), "Obj_Mill01")
m.spur(home2, (-80, 330), "Res_Food")
# North-east: the humorist's site past a swamp.
ne = m.row(hub, (300, 220), ["Obst_Swamp01", None])
m.spur(ne, (280, 120), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(ne, (60, 320), "Res_Wood")
# South: two fallen trees on the long road to a sawmill site and the wood behind it.
south = m.row(hub, (250, -260), ["Obst_Wood01", None, "Obst_Wood01", None])
m.spur(south, (320, 0), "Obj_BuildingPlace", site="Obj_Sawmill01")
m.spur(south, (0, -260), "Res_Wood")
m.spur(hub, (-380, -200), "Res_Stone")
m.spur(hub, (-150, -400), "Res_Food")
m.spur(hub, (1250, -250), "Obj_artefact", a1=2)

for x, y, kind in [(-1200, 500, "Env_tree_green_01"), (-650, 650, "Env_green_bush_3"),
                   (300, 700, "Env_rock_2a"), (1300, 600, "Env_tree_green_03"),
                   (-900, -500, "Env_flowers_2"), (-200, -750, "Env_rock_1a"),
                   (1450, -800, "Env_green_tree_2"), (800, 250, "Env_flowers_1a")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 60, "stone": 10, "house01": 2, "mill01": 1, "sawmill01": 1,
           "humoristhouse01": 1, "artefactEnabled": 1, "startArtefact_Time": 20,
           "showArtefact_Time": 30, "availableBoosts": [2]},
    tasks=[("remove_swamp", 1), ("build_humorist_house01", 1), ("remove_wood", 2),
           ("build_sawmill01", 1), ("gather_wood", 80)],
    stars=(100, 150, 210),
)
