"""Level 37: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (-300, 260), "Obj_House02")
m.spur(hub, (300, 260), "Obj_House01")
m.spur(hub, (0, 360), "Obj_FiremanHouse01")
# South (below the houses on screen): the three last trials of the coast, and the artefact they guard.
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_uniqobjquest_q13")
m.spur(north, (300, -150), "Obj_uniqobjquest_q14")
m.spur(north, (0, -320), "Obj_artefact", a1=18)
# West: past a boulder, the trial of the traveller and the first crystal.
west = m.row(hub, (-380, -60), ["Obst_Stone02", None])
m.spur(west, (-300, -200), "Obj_uniqobjquest_q15")
m.spur(west, (-300, 200), "Obj_Crystals")
m.spur(west, (-420, 0), "Obj_Wharf")
m.spur(west, (0, 330), "Res_Food")
# East: the second crystal, gems and the harbour the chapter mended.
east = m.step(hub, (380, -60))
m.spur(east, (300, -200), "Obj_Crystals")
m.spur(east, (300, 200), "Res_Gem")
harbour = m.step(east, (420, 0))
m.spur(harbour, (250, -200), "Obj_FishNet")
m.spur(harbour, (250, 200), "Obj_Statue")
m.spur(harbour, (0, 300), "Obj_Mill02")
m.spur(hub, (-300, -300), "Res_Wood")
m.spur(hub, (300, -300), "Res_Stone")
m.spur(hub, (-560, 300), "Obj_WorkshopHouse03")

for kind, x, y in [("Env_rock_3a", -1000, -560), ("Env_cypress_2", 900, 600),
                   ("Env_green_tree_3", -1100, 520), ("Env_waterfall_1", 1200, -650),
                   ("Env_tree_blue_01", -500, 650), ("Env_flowers_1a", 500, -700)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm01", "Res_Wood", "Obj_Sawmill01", "Obj_Tower"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Mine01", "Res_Gem", "Obj_House01", "Obj_Farm02"])
hamlet(m, north, (-700, -350), ["Obj_Statue", "Res_Stone", "Res_Food", "Res_Wood", "Obj_Quarry01"])
hamlet(m, north, (700, -350), ["Res_Wood", "Obj_Quarry01", "Res_Gem", "Obj_Farm04"])
hamlet(m, hub, (0, 720), ["Res_Food", "Obj_Mill01", "Res_Wood", "Res_Stone"])
dress(m, ["Env_tree_blue_01", "Env_tree_blue_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_blue_03", "Env_flowers_2a", "Env_small_flower"], 25, seed=37)

DESIGN = m.design(
    start={"food": 60, "wood": 300, "stone": 250, "gem": 50, "house01": 3, "mill01": 2,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("build_uniqobjquest_q13", 1), ("build_uniqobjquest_q14", 1),
           ("build_uniqobjquest_q15", 1), ("gather_inv_it53", 1), ("build_crystals", 2),
           ("remove_stone", 1)],
    stars=(70, 110, 180),
    ground=ground_patch(2, -1450, 100, 320, m.points, m.joints)
    + ground_patch(2, 1600, 0, 320, m.points, m.joints),
)
