"""Level 41: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # North: the castle in ruins, with a lantern still burning beside it.
    (-660, 1, [(None, "Obj_Castle", "kObject_Obj_Lantern01"), (None, "Res_Stone", "Res_Wood")]),
    (-660, -1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Pit01", "Res_Gem", "Res_Stone")]),
    # East: pits before the mine site, the broken lantern and the gems.
    (0, 1, [("Obst_Pit01", "Res_Food", None), ("Obst_Pit01", None, "Res_Wood"),
            (None, ("Obj_BuildingPlace", {"site": "Obj_Mine01"}),
             ("kObject_Obj_Lantern01", {"a1": 1})),
            (None, "Res_Gem", "Res_Gem")]),
    # West: stone and wood for the castle, and the artefact's hiding place.
    (0, -1, [(None, "Res_Stone", "Res_Wood"), (None, ("Obj_artefact", {"a1": 20}), "Res_Stone"),
             ("Obst_Stone01", "Res_Wood", "Res_Food")]),
    (660, 1, [(None, "Res_Wood", "Res_Stone"), ("Obst_Wood01", "Res_Food", "Res_Stone")]),
    (660, -1, [(None, "Res_Food", "Obj_Quarry01")]),
], 3))
m.put("Obj_House01", spine[660])
for kind, x, y in [("Env_tower_01", -700, -950), ("Env_rock_1aa", 1300, 450),
                   ("Env_tree_orange_04", -1250, 400), ("Env_light_2", 500, -950),
                   ("Env_dry_tree_3", 1300, -500), ("Env_thorns_1", -400, 950),
                   ("Env_arch_1", 250, 950), ("Env_yellow_tree_3", -1250, -450),
                   ("Env_statue_1", 1000, 150), ("Env_dry_bush_1", -1000, 200)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 90, "stone": 100, "gem": 12, "house01": 2, "mine01": 1,
           "quarry01": 1, "artefactEnabled": 1, "startArtefact_Time": 25,
           "showArtefact_Time": 20},
    tasks=[("restore_castle", 1), ("build_lantern", 1), ("remove_pit", 3), ("build_mine01", 1),
           ("remove_stone", 1), ("remove_wood", 1)],
    stars=(110, 170, 250),
)
