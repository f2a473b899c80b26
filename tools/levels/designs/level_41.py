"""Level 41: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 340), "Obj_House01")
# North: the castle in ruins, with a lantern still burning beside it.
north = m.step(hub, (0, -320))
m.spur(north, (-300, 0), "Obj_Castle")
m.spur(north, (300, 0), "kObject_Obj_Lantern01")
# East: two pits before the mine site, the broken lantern and the gems.
east = m.row(hub, (320, 0), ["Obst_Pit01", "Obst_Pit01", None])
m.spur(east, (0, -300), "Obj_BuildingPlace", site="Obj_Mine01")
m.spur(east, (0, 300), "kObject_Obj_Lantern01", a1=1)
m.spur(east, (320, 0), "Res_Gem")
# West: stone and wood for the castle, and the artefact's hiding place.
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Res_Stone")
m.spur(west, (0, 300), "Res_Wood")
far_west = m.step(west, (-320, 0))
m.spur(far_west, (0, -300), "Res_Stone")
m.spur(far_west, (0, 300), "Obj_artefact", a1=20)
m.spur(far_west, (-300, 0), "Res_Wood")
for kind, x, y in [("Env_tower_01", -700, -650), ("Env_rock_1aa", 1400, 450),
                   ("Env_tree_orange_04", -1300, 400), ("Env_light_2", 500, -600),
                   ("Env_dry_tree_3", 1300, -500), ("Env_thorns_1", -400, 650),
                   ("Env_arch_1", 250, 650), ("Env_yellow_tree_3", -1250, -450)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 80, "stone": 80, "gem": 12, "house01": 2, "mine01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 25, "showArtefact_Time": 20},
    tasks=[("restore_castle", 1), ("build_lantern", 1), ("remove_pit", 2),
           ("build_mine01", 1), ("gather_gem", 5)],
    stars=(200, 300, 450),
)
