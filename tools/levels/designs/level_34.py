"""Level 34: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 260), "Obj_House01")
m.spur(hub, (300, 280), "Obj_WizardHouse01")
m.spur(hub, (0, 340), "Obj_FiremanHouse01")
# South (below the houses on screen): the jug on its stand, a nest in the tree beside it.
north = m.step(hub, (0, -330))
m.spur(north, (0, -300), "Obj_Kuvshin")
m.spur(north, (-300, -150), "Obj_chest07_nest", a2=1010, a3=5000)
m.spur(north, (300, -150), "Obj_chest010_woodautomat", a2=1010, a3=9000)
# West: the pumpkin patch and its well.
west = m.row(hub, (-380, -60), ["Obst_Wood01", None])
m.spur(west, (-300, -200), "Obj_JackLantern")
m.spur(west, (-300, 200), "Obj_WaterColumn", a2=1)
east = m.row(hub, (380, -60), ["Obst_Stone01", None])
m.spur(east, (300, -200), "Res_Wood")
m.spur(east, (300, 200), "Res_Stone")
m.spur(east, (400, 0), "Obj_Farm04")
m.spur(west, (-400, 0), "Obj_Mill01")
m.spur(north, (-420, 150), "Res_Food")
m.spur(north, (420, 150), "Obj_Hall", additionalInfo_1=1020, additionalInfo_2=3003)

for kind, x, y in [("Env_tree_orange_01", -1000, 560), ("Env_yellow_tree_1", 900, -560),
                   ("Env_yellow_bush_1", -600, -580), ("Env_tree_orange_02", 1100, 480)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm03", "Res_Wood", "Obj_Sawmill01", "Obj_Statue"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Quarry01", "Res_Gem", "Obj_House01", "Res_Food"])
hamlet(m, north, (-650, -350), ["Obj_Wharf", "Res_Stone", "Res_Food"])
hamlet(m, north, (650, -350), ["Res_Wood", "Obj_Mine01", "Res_Gem", "Obj_Tower"])
dress(m, ["Env_tree_orange_01", "Env_tree_orange_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_orange_03", "Env_flowers_2a", "Env_small_flower"], 22, seed=34)

DESIGN = m.design(
    start={"food": 60, "wood": 100, "stone": 70, "gem": 10, "house01": 2, "mill01": 1},
    tasks=[("build_kuvshin", 1), ("build_jack_lantern", 1), ("gather_inv_it9", 2),
           ("gather_inv_it5", 1), ("remove_wood", 1), ("remove_stone", 1)],
    stars=(90, 140, 230),
    ground=ground_patch(3, -1100, -700, 260, m.points, m.joints)
    + ground_patch(3, 1200, 650, 240, m.points, m.joints),
)
