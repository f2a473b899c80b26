"""Level 33: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 260), "Obj_House01")
# South (below the houses on screen): the hiding place, opened with the key that lies west.
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_chest06_hiding_place", a2=2015)
m.spur(north, (300, -150), "Res_coll_magic_coral")
m.spur(north, (0, -320), "Obj_artefact", a1=16)
west = m.row(hub, (-380, 0), ["Obst_obelus", None])
m.spur(west, (-300, -200), "Res_inv_it18")
m.spur(west, (-300, 200), "Res_Wood")
# East: beds of red crystal seed beyond the second boulder, for whoever wants to plant them.
east = m.row(hub, (380, 0), ["Obst_obelus", None])
m.spur(east, (300, -200), "Obst_crystalr")
m.spur(east, (300, 200), "Obst_crystalr")
m.spur(east, (400, 0), "Res_Stone")
m.spur(hub, (250, 320), "Res_Food")
m.spur(hub, (0, 360), "Obj_Quarry01")
m.spur(west, (-380, 0), "Obj_Mill02")
m.spur(east, (120, 330), "Res_Gem")
m.spur(west, (100, -330), "Obj_BuildingPlace", site="Obj_HumoristHouse01")

for kind, x, y in [("Env_rock_3a", -900, 560), ("Env_dry_tree_1", 900, -560),
                   ("Env_thorns_1", -700, -520), ("Env_rock_2aa", 1200, 480)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm04", "Res_Wood", "Obj_Sawmill01", "Obj_Wharf"])
hamlet(m, hub, (720, 640), ["Res_Wood", "Obj_Mine01", "Res_Gem", "Obj_House01"])
hamlet(m, north, (-650, -350), ["Obj_Tower", "Res_Wood", "Res_Food"])
hamlet(m, north, (650, -350), ["Res_Wood", "Obj_FishNet", "Res_Gem"])
dress(m, ["Env_tree_orange_01", "Env_tree_orange_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_orange_03", "Env_flowers_2a", "Env_small_flower"], 21, seed=33)

DESIGN = m.design(
    start={"food": 60, "wood": 40, "stone": 40, "gem": 5, "house01": 2, "quarry01": 1, "mill01": 2, "humoristhouse01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("remove_obelus", 2), ("gather_coll_magic_coral", 1), ("gather_stone", 70)],
    stars=(60, 90, 150),
    ground=ground_patch(4, -900, -650, 300, m.points, m.joints)
    + ground_patch(4, 1100, -600, 280, m.points, m.joints)
    + ground_patch(4, 800, 650, 220, m.points, m.joints),
)
