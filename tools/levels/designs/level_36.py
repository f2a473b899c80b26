"""Level 36: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (-300, 260), "Obj_House02")
m.spur(hub, (0, 340), "Obj_FiremanHouse01")
# South (below the houses on screen): the old mine and the quest stones.
north = m.step(hub, (0, -330))
m.spur(north, (-300, -150), "Obj_Rudnik")
m.spur(north, (300, -150), "Obj_uniqobjquest_q11", a1=500)
m.spur(north, (0, -320), "Obj_uniqobjquest_q12")
# West: the honey pots; a worker bringing one to a near-empty store finds a spare.
west = m.step(hub, (-380, -60))
m.spur(west, (-300, -200), "Res_inv_it24")
m.spur(west, (-300, 200), "Res_inv_it24")
m.spur(west, (-400, 0), "Res_inv_it24")
# East: the orchard of quest 10, which takes one spare when it is done.
east = m.step(hub, (380, -60))
m.spur(east, (300, -200), "Obj_uniqobjquest_q10", a2=1)
m.spur(east, (300, 200), "Obj_WaterColumn", a2=1)
m.spur(east, (400, 0), "Res_inv_it24")
m.spur(hub, (300, 280), "Obj_Farm02")
m.spur(hub, (-250, -300), "Obj_Farm01")
m.spur(west, (-380, -380), "Obj_Mill01")
m.spur(east, (380, -380), "Res_Food")
m.spur(north, (-420, 150), "Obj_FishNet")
m.spur(north, (420, 150), "Obj_BuildingPlace", site="Obj_HumoristHouse01")

for kind, x, y in [("Env_tree_blue_01", -1000, -560), ("Env_fountain_1", 900, 560),
                   ("Env_rock_2aa", -1100, 480), ("Env_tree_blue_03", 1100, -500)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm03", "Res_Wood", "Obj_Sawmill01", "Obj_Wharf"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Mine01", "Res_Gem", "Obj_House01", "Obj_Farm04"])
hamlet(m, north, (-700, -350), ["Obj_Statue", "Res_Stone", "Res_Food", "Res_Wood"])
hamlet(m, north, (700, -350), ["Res_Wood", "Obj_Quarry01", "Res_Gem", "Obj_Tower"])
hamlet(m, hub, (0, 720), ["Res_Food", "Obj_Mill01", "Res_Wood"])
dress(m, ["Env_tree_blue_01", "Env_tree_blue_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_blue_03", "Env_flowers_2a", "Env_small_flower"], 24, seed=36)

DESIGN = m.design(
    start={"food": 60, "wood": 300, "stone": 250, "gem": 50, "house01": 3, "mill01": 1, "humoristhouse01": 1},
    tasks=[("gather_inv_it24", 4), ("gather_inv_it23", 2), ("build_uniqobjquest_q9", 1),
           ("build_rudnik", 1), ("build_uniqobjquest_q11", 1), ("build_uniqobjquest_q12", 1)],
    stars=(70, 110, 180),
    ground=ground_patch(2, -1300, 700, 300, m.points, m.joints)
    + ground_patch(3, 1200, -750, 260, m.points, m.joints),
)
