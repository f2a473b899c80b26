"""Level 32: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-300, 250), "Obj_House01")
m.spur(hub, (300, 280), "Obj_WizardHouse01")
# South (below the houses on screen): the idol on the hill road, the signal tower behind it.
hill = m.row(hub, (0, -330), ["Obst_Idol", None])
m.spur(hill, (0, -300), "Obj_Tower")
m.spur(hill, (-300, -100), "Res_Wood")
# The bay: octopuses on the rocks of both beaches.
west = m.row(hub, (-380, -80), ["Obst_octopus", None])
m.spur(west, (-300, -200), "Res_Wood")
m.spur(west, (-300, 200), "Res_Food")
east = m.row(hub, (380, -60), ["Obst_octopus", None])
m.spur(east, (300, -200), "Res_Wood")
m.spur(east, (300, 200), "Res_Stone")
m.spur(hub, (0, 360), "Obj_Farm02")
m.spur(east, (380, 0), "Obj_Quarry01")
m.spur(west, (-380, 0), "Obj_Wharf")

for kind, x, y in [("Env_rock_2aa", -900, -600), ("Env_lake_1a", -1200, 300),
                   ("Env_cypress_2", 900, 550), ("Env_rock_3a", 400, -650)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm01", "Res_Wood", "Obj_Mill01", "Obj_FishNet"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Sawmill01", "Res_Gem", "Obj_House01"])
hamlet(m, hill, (-650, -200), ["Obj_Statue", "Res_Stone", "Res_Food"])
hamlet(m, hill, (650, -200), ["Res_Wood", "Obj_Mine01", "Res_Gem"])
dress(m, ["Env_tree_green_01", "Env_tree_green_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_green_03", "Env_flowers_2a", "Env_small_flower"], 20, seed=32)

DESIGN = m.design(
    start={"food": 40, "wood": 40, "stone": 20, "gem": 8, "house01": 2, "quarry01": 1},
    tasks=[("burn_signal_fire", 1), ("remove_idol", 1), ("remove_octopus", 2),
           ("gather_wood", 50)],
    stars=(60, 90, 150),
    ground=ground_patch(2, -1400, -200, 330, m.points, m.joints)
    + ground_patch(2, 1350, -350, 300, m.points, m.joints),
)
