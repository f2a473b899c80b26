"""Level 48: see tools/levels/README.md."""

from kit import Map, comb, stock_up, ground_disc

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
spine = comb(m, hub, stock_up([
    # South: the firemen and the well, the artefact and a pit.
    (660, 1, [(None, ("Obj_WaterColumn", {"a2": 1}), "Res_Food"), (None, "Res_Wood", "Res_Stone")]),
    (660, -1, [(None, ("Obj_artefact", {"a1": 24}), "Res_Wood"),
               ("Obst_Pit01", "Res_Stone", "Res_Food")]),
    # East: a burning bridge before the stone, the gems and a garden tree.
    (0, 1, [(None, "Res_Wood", "Res_Stone"), (("Obj_BridgeBurning01", {"a1": 0}), None, None),
            (None, "Res_Stone", "Res_Gem"), (None, ("Obj_GardenTree", {"a2": 2}), "Res_Stone"),
            (None, "Res_Gem", "Res_Wood")]),
    # West: the second burning bridge before the orchard and the old quest site.
    (0, -1, [(None, "Res_Wood", "Res_Food"), (("Obj_BridgeBurning02", {"a1": 1}), None, None),
             (None, ("Obj_GardenTree", {"a2": 1}), ("Obj_GardenTree", {"a2": 3})),
             (None, "Obj_uniqobjquest_q25", "Res_Stone"), (None, "Res_Wood", "Res_Gem")]),
    # North: two swamps and the second house.
    (-660, 1, [(None, "Res_Stone", "Res_Wood"), ("Obst_Swamp01", "Res_Food", "Res_Wood"),
               (None, "Res_Gem", "Res_Stone")]),
    (-660, -1, [(None, "Res_Food", "Res_Stone"), ("Obst_Swamp01", "Res_Wood", "Res_Food")]),
], 5))
m.put("Obj_FiremanHouse01", spine[660])
m.put("Obj_House01", spine[-660])
for kind, x, y in [("Env_tree_orange_01", -1450, 500), ("Env_rock_1aa", 1450, -450),
                   ("Env_tree_orange_02", -1400, -500), ("Env_yellow_bush_2", 600, 950),
                   ("Env_dry_tree_1", 300, -950), ("Env_arch_2", -700, 950),
                   ("Env_flowers_2a", -500, -950), ("Env_tree_orange_04", 1400, 450)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 220, "stone": 150, "gem": 15, "house01": 3, "barracks01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("build_uniqobjquest_q25", 1), ("build_bridgeburning", 2), ("plant_tree", 3),
           ("remove_swamp", 2), ("remove_pit", 1)],
    stars=(140, 210, 320),
    # The river the two bridges cross.
    ground=ground_disc(m, 2, 480, 300, 130) + ground_disc(m, 2, 480, -300, 130)
    + ground_disc(m, 2, -480, 300, 130) + ground_disc(m, 2, -480, -300, 130),
)
