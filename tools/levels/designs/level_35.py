"""Level 35: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (-300, 260), "Obj_House02")
m.spur(hub, (0, 340), "Obj_FiremanHouse01")
# South (below the houses on screen): the half-built wall and the defence tower of the pass.
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_Wall", a1=1500)
m.spur(north, (300, -150), "Obj_Def_tower")
m.spur(north, (0, -320), "Obj_artefact", a1=17)
# West: the old bell (q9) and its keeper (q16).
west = m.row(hub, (-380, -60), ["Obst_Pit01", None])
m.spur(west, (-300, -200), "Obj_uniqobjquest_q16")
m.spur(west, (-300, 200), "Obj_uniqobjquest_q9")
# East: the orchard of quest 10 and its well.
east = m.row(hub, (380, -60), ["Obst_Pit01", None])
m.spur(east, (300, -200), "Obj_uniqobjquest_q10", a2=2)
m.spur(east, (300, 200), "Obj_WaterColumn", a2=2)
m.spur(east, (400, 0), "Res_coll_magic_wand")
m.spur(west, (-400, 0), "Obj_Quarry02")
m.spur(hub, (300, 280), "Obj_Mill02")
m.spur(hub, (-250, -300), "Res_Stone")
m.spur(hub, (250, -300), "Res_Wood")
m.spur(north, (-420, 150), "Obj_Statue")
m.spur(north, (420, 150), "Obj_Tower")
m.spur(hub, (-560, 300), "Obj_WorkshopHouse02")

for kind, x, y in [("Env_rock_3a", -1000, -560), ("Env_cypress_1", 900, 560),
                   ("Env_green_tree_3", -1100, 480), ("Env_statue_1", 1100, -500)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm01", "Res_Wood", "Obj_Sawmill01", "Obj_FishNet"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Mine01", "Res_Gem", "Obj_House01", "Obj_Farm02"])
hamlet(m, north, (-700, -350), ["Obj_Wharf", "Res_Stone", "Res_Food", "Res_Wood"])
hamlet(m, north, (700, -350), ["Res_Wood", "Obj_Quarry01", "Res_Gem", "Res_Stone"])
hamlet(m, hub, (0, 720), ["Res_Food", "Obj_Farm03", "Res_Wood"])
dress(m, ["Env_tree_green_01", "Env_tree_green_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_green_03", "Env_flowers_2a", "Env_small_flower"], 23, seed=35)

DESIGN = m.design(
    start={"food": 60, "wood": 300, "stone": 250, "gem": 50, "house01": 3, "mill01": 2, "quarry01": 2,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("build_wall", 1), ("build_def_tower", 1), ("build_uniqobjquest_q16", 1),
           ("build_uniqobjquest_q9", 1), ("remove_pit", 2), ("gather_coll_magic_wand", 1)],
    stars=(110, 170, 280),
    ground=ground_patch(4, -1000, -800, 300, m.points, m.joints)
    + ground_patch(4, 900, -850, 300, m.points, m.joints),
)
