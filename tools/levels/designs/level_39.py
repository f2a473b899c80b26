"""Level 39: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 340), "Obj_House01")
# East: the lamp beside the road and its ifrit standing in it, the quarry site and the gems
# behind him.
lamp_at = m.step(hub, (320, 0))
m.spur(lamp_at, (0, -300), "Obj_MagicLamp", a2=1)
ifrit = m.step(lamp_at, (320, 0))
m.put("Obst_Ifrit", ifrit, a2=1)
beyond = m.step(ifrit, (320, 0))
m.spur(beyond, (0, 300), "Obj_BuildingPlace", site="Obj_Quarry01")
m.spur(beyond, (0, -300), "Res_Gem")
m.spur(beyond, (320, 0), "Res_Gem")
# West: the mill and the sawmill that break down, two stones on the way to them.
west = m.row(hub, (-320, 0), ["Obst_Stone01", None])
m.spur(west, (0, 300), "Obj_Mill01")
m.spur(west, (0, -300), "Obj_Sawmill01")
far_west = m.row(west, (-320, 0), ["Obst_Stone01"])
m.spur(far_west, (-300, 0), "Res_Stone")
m.spur(far_west, (0, 300), "Res_Wood")
# North: the artefact's hiding place.
m.spur(hub, (0, -340), "Obj_artefact", a1=19)
for kind, x, y in [("Env_tree_orange_03", -1200, 520), ("Env_light_1a", 600, 330),
                   ("Env_rock_2a", 1250, -420), ("Env_yellow_tree_2", -1100, -480),
                   ("Env_tent_1", 350, 600), ("Env_cypress_2", -400, -620),
                   ("Env_statue_2a", 1300, 400), ("Env_dry_bush_3", -700, 650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 80, "stone": 40, "house01": 2, "mill01": 1, "sawmill01": 1,
           "quarry01": 1, "crashbuildenabled": 1, "crash_minTime": 15, "crash_maxTime": 25,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("restore_magiclamp", 1), ("restore_buildings", 1), ("build_quarry01", 1),
           ("remove_stone", 2), ("gather_gem", 6)],
    stars=(200, 300, 450),
)
