"""Level 37: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (-300, 260), "Obj_House02")
m.spur(hub, (300, 260), "Obj_House01")
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_uniqobjquest_q13")
m.spur(north, (300, -150), "Obj_uniqobjquest_q14")
m.spur(north, (0, -320), "Obj_artefact", a1=18)
west = m.row(hub, (-380, -60), ["Obst_Stone02", None])
m.spur(west, (-300, -200), "Obj_uniqobjquest_q15")
m.spur(west, (-300, 200), "Obj_Crystals")
east = m.step(hub, (380, -60))
m.spur(east, (300, -200), "Obj_Crystals")
m.spur(east, (300, 200), "Res_Gem")

for kind, x, y in [("Env_rock_3a", -1000, -560), ("Env_cypress_2", 900, 560),
                   ("Env_green_tree_3", -1100, 480), ("Env_waterfall_1", 1100, -500)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 300, "stone": 250, "gem": 50, "house01": 3,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("build_uniqobjquest_q13", 1), ("build_uniqobjquest_q14", 1),
           ("build_uniqobjquest_q15", 1), ("gather_inv_it53", 1), ("build_crystals", 2),
           ("remove_stone", 1)],
    stars=(300, 400, 600),
)
