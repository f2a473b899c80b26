"""Level 39: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # East: the lamp beside the road and its ifrit standing in it; the quarry site and the gems
    # lie behind him.
    (0, 1, [(None, ("Obj_MagicLamp", {"a2": 1}), "Res_Food"), (("Obst_Ifrit", {"a2": 1}), None, None),
            (None, ("Obj_BuildingPlace", {"site": "Obj_Quarry01"}), "Res_Gem"),
            (None, "Res_Gem", "Res_Gem")]),
    # West: the mill and the sawmill that break down, with stones on the way to them.
    (0, -1, [("Obst_Stone01", "Obj_Mill01", None), (None, "Obj_Sawmill01", "Res_Stone"),
             ("Obst_Stone01", "Res_Wood", "Res_Stone")]),
    (660, 1, [(None, "Res_Wood", None), ("Obst_Stone01", "Res_Food", "Res_Wood")]),
    (660, -1, [(None, ("Obj_artefact", {"a1": 19}), "Res_Food")]),
    (-660, 1, [(None, "Res_Stone", "Res_Wood")]),
    (-660, -1, [("Obst_Wood01", "Res_Wood", "Res_Food")]),
], 3))
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_tree_orange_03", -1200, 520), ("Env_light_1a", 600, 400),
                   ("Env_rock_2a", 1250, -420), ("Env_yellow_tree_2", -1100, -480),
                   ("Env_tent_1", 350, 900), ("Env_cypress_2", -400, -900),
                   ("Env_statue_2a", 1250, 450), ("Env_dry_bush_3", -700, 900),
                   ("Env_tree_orange_01", 800, -850), ("Env_flowers_1", -1150, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 80, "stone": 40, "house01": 2, "mill01": 1, "sawmill01": 1,
           "quarry01": 1, "crashbuildenabled": 1, "crash_minTime": 15, "crash_maxTime": 25,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("restore_magiclamp", 1), ("restore_buildings", 1), ("build_quarry01", 1),
           ("remove_stone", 3), ("remove_wood", 1), ("gather_gem", 6)],
    stars=(90, 140, 200),
)
