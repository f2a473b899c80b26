"""Level 12: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(-500, 0)
m.put("Obj_House03", hub)
home2 = m.step(hub, (350, 200))
m.put("Obj_House02", home2)
fire = m.step(hub, (-300, 250))
m.put("Obj_FiremanHouse01", fire)
m.spur(fire, (-300, 150), "Obj_WaterColumn", a2=2)
m.spur(fire, (0, 330), "Obj_MagicTree")
# The workshops that break down now and then.
west = m.step(hub, (-380, -120))
m.spur(west, (-300, 120), "Obj_Mill02")
m.spur(west, (-250, -220), "Obj_Quarry01")
m.spur(hub, (0, -360), "Obj_Sawmill01")
m.spur(home2, (300, -100), "Obj_Farm03")
m.spur(home2, (220, 220), "Res_Food")
# East: a swamp, a deep pit and a long broken bridge before the stone and gems.
east = m.row(hub, (280, -120), ["Obst_Swamp02", None, "Obst_Pit02", None, "Obst_Bridge04",
                                 None])
m.spur(east, (250, 200), "Res_Stone")
m.spur(east, (280, -150), "Res_Gem")
# North: a boulder, a bog and a deep hole on the hill road to a humorist's site.
hill = m.row(home2, (0, 130), [None, "Obst_Stone03", None, "Obst_Swamp03", None, "Obst_Pit03"])
top = m.step(hill, (200, 40))
m.spur(top, (150, 60), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(top, (250, -100), "Res_Wood")
m.spur(hill, (-280, 120), "Res_Food")
m.spur(west, (-450, -60), "Obj_artefact", a1=6)

for x, y, kind in [(-1500, 800, "Env_tree_orange_01"), (-900, 950, "Env_yellow_bush_1"),
                   (500, 800, "Env_tree_orange_02"), (1100, 200, "Env_yellow_tree_1"),
                   (300, -850, "Env_rock_2aa"), (-1000, -750, "Env_thorns_1"),
                   (1300, -350, "Env_lake_1a"), (-1600, 100, "Env_rock_2a"),
                   (700, 450, "Env_green_bush_1"), (-450, 1150, "Env_rock_1a")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 130, "stone": 90, "gem": 0, "house01": 3, "barracks01": 1,
           "mill01": 2, "sawmill01": 1, "quarry01": 1, "humoristhouse01": 1,
           "crashbuildenabled": 1,
           "crash_minTime": 15, "crash_maxTime": 35, "artefactEnabled": 1,
           "startArtefact_Time": 30, "showArtefact_Time": 30, "availableBoosts": []},
    tasks=[("plant_magictree", 1), ("remove_stone", 1), ("remove_swamp", 2), ("remove_pit", 2),
           ("build_bridge", 1), ("gather_food", 80)],
    stars=(190, 280, 400),
)
