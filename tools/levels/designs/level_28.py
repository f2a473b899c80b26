"""Level 28: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch, market

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 330), "Obj_WizardHouse01")
# The forge beats two metal ingots into one item.
m.spur(hub, (0, -330), "Obj_MetalForge", a1=2, a2=2001)
west = m.row(hub, (-350, 0), ["Obst_Stone01", None])
m.spur(west, (-100, -300), "Res_inv_it2_metal_ingot")
m.spur(west, (-100, 300), "Res_inv_it2_metal_ingot")
far_west = m.row(west, (-350, 0), ["Obst_Stone02", None])
m.spur(far_west, (-300, 0), "Res_Wood")
m.spur(far_west, (0, -330), "Obj_Mine01")
m.spur(far_west, (0, 330), "Res_Food")
m.spur(hub, (-300, -260), "Obj_Hall", **market("food", 20, "gem", 3))
m.spur(hub, (300, -260), "Obj_Quarry01")
m.spur(hub, (300, 260), "Res_Stone")
# East: a stone wall the wizard breaks, and the other ingots behind it.
east = m.row(hub, (350, 0), ["Obst_Stonewall", None])
m.spur(east, (200, -300), "Res_inv_it2_metal_ingot")
m.spur(east, (200, 300), "Res_inv_it2_metal_ingot")
m.spur(east, (380, 0), "Obst_Wood01")

for kind, x, y in [("Env_rock_3a", -600, 480), ("Env_cypress_2", 700, 520),
                   ("Env_rock_2aa", 800, -520), ("Env_green_tree_3", -1300, -420),
                   ("Env_thorns_1", 300, -560)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm03", "Res_Wood", "Obj_Mill01"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Sawmill01", "Res_Gem", "Obj_House01"])
hamlet(m, hub, (0, 720), ["Res_Food", "Res_Wood"])
dress(m, ["Env_tree_green_01", "Env_tree_green_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_green_03", "Env_flowers_2a", "Env_small_flower"], 16, seed=28)

DESIGN = m.design(
    start={"food": 60, "wood": 20, "stone": 10, "gem": 8, "house01": 2, "quarry01": 1, "mine01": 1},
    tasks=[("gather_inv_it5", 2), ("remove_stonewall", 1), ("remove_stone", 2), ("remove_wood", 1)],
    stars=(110, 170, 280),
    ground=ground_patch(4, -900, -700, 280, m.points, m.joints)
    + ground_patch(4, 1300, -650, 260, m.points, m.joints),
)
