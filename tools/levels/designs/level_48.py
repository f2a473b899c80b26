"""Level 48: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
# South: the firemen and the well.
south = m.step(hub, (0, 320))
m.spur(south, (-300, 0), "Obj_FiremanHouse01")
m.spur(south, (300, 0), "Obj_WaterColumn", a2=1)
m.spur(south, (0, 300), "Obj_artefact", a1=24)
# East: a burning bridge before the stone and the gems.
east = m.step(hub, (320, 0))
m.spur(east, (0, -300), "Res_Wood")
bridge = m.step(east, (320, 0))
m.put("Obj_BridgeBurning01", bridge, a1=0)
beyond = m.step(bridge, (320, 0))
m.spur(beyond, (0, -300), "Res_Stone")
m.spur(beyond, (0, 300), "Res_Gem")
m.spur(beyond, (320, 0), "Res_Stone")
# West: the second burning bridge before the orchard (two garden trees) and the watchtower
# of the old king (q25).
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Res_Wood")
bridge2 = m.step(west, (-320, 0))
m.put("Obj_BridgeBurning02", bridge2, a1=1)
orchard = m.step(bridge2, (-320, 0))
m.spur(orchard, (0, -300), "Obj_GardenTree", a2=1)
m.spur(orchard, (0, 300), "Obj_GardenTree", a2=3)
m.spur(orchard, (-320, 0), "Obj_uniqobjquest_q25")
m.spur(hub, (0, -320), "Res_Food")
for kind, x, y in [("Env_tree_orange_01", -1500, 500), ("Env_lake_1a", 700, 0),
                   ("Env_rock_1aa", 1500, -450), ("Env_tree_orange_02", -1400, -500),
                   ("Env_yellow_bush_2", 600, 650), ("Env_dry_tree_1", 300, -650),
                   ("Env_arch_2", -700, 650), ("Env_flowers_2a", -500, -650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 60, "wood": 200, "stone": 140, "gem": 15, "house01": 3, "barracks01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("build_uniqobjquest_q25", 1), ("build_bridgeburning", 2), ("plant_tree", 2)],
    stars=(250, 350, 500),
)
