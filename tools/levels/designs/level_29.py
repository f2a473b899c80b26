"""Level 29: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch, market

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 250), "Obj_House01")
# The tower of quest 19 stands before the laboratory in the file: the lab wakes it.
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_uniqobjquest_q19")
m.spur(north, (300, -150), "Obj_AlchemyLab", a1=1, a2=5000)
m.spur(north, (0, -320), "Obj_artefact", a1=14)
west = m.row(hub, (-380, -50), ["Obst_Swamp01", None])
m.spur(west, (-300, -200), "Res_inv_it9")
m.spur(west, (-300, 200), "Res_Wood")
east = m.row(hub, (380, 0), ["Obst_Swamp01", None])
m.spur(east, (300, -200), "Res_Stone")
m.spur(east, (300, 200), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(east, (400, 0), "Res_Gem")
m.spur(hub, (200, 320), "Res_Food")
m.spur(west, (-380, 0), "Obj_Sawmill01")
m.spur(hub, (-60, 380), "Obj_Farm03")
m.spur(east, (120, -330), "Obj_Hall", **market("wood", 20, "gem", 3))

for kind, x, y in [("Env_tree_blue_01", -1000, 520), ("Env_fountain_1", 250, 560),
                   ("Env_tree_blue_03", 1100, -520), ("Env_flowers_1a", -700, -560),
                   ("Env_statue_1", 1300, 400)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Wood", "Obj_Farm01", "Res_Food", "Obj_Quarry01"])
hamlet(m, hub, (720, 640), ["Obj_Statue", "Res_Stone", "Res_Gem", "Obj_Mill01"])
hamlet(m, north, (-700, -450), ["Res_Wood", "Res_Food", "Obj_FishNet"])
dress(m, ["Env_tree_blue_01", "Env_tree_blue_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_blue_03", "Env_flowers_2a", "Env_small_flower"], 17, seed=29)

DESIGN = m.design(
    start={"food": 60, "wood": 140, "stone": 80, "gem": 10, "house01": 2, "sawmill01": 1, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("gather_inv_it41", 6), ("build_uniqobjquest_q19", 1), ("gather_inv_it58", 1),
           ("remove_swamp", 2), ("build_humorist_house01", 1)],
    stars=(80, 120, 200),
    ground=ground_patch(2, 400, 750, 300, m.points, m.joints),
)
