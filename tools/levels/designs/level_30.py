"""Level 30: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-250, 280), "Obj_WizardHouse01")
m.spur(hub, (250, 280), "Obj_Mill01")
m.spur(hub, (0, -330), "Obj_BuildingPlace", site="Obj_WorkshopHouse01")
# A long road east with a portal pair on it: the wizard's short cut to the quarry.
a = m.step(hub, (350, 0))
m.put("Obj_Portal", a, a1=1, a2=0)
road = m.row(a, (300, -120), [None, None, None])
b = m.step(road, (300, 120))
m.put("Obj_Portal", b, a1=1, a2=0)
m.spur(b, (0, -300), "Obj_Quarry01")
m.spur(b, (300, 0), "Res_Stone")
west = m.row(hub, (-350, 0), ["Obst_Wood01", None])
m.spur(west, (-300, -200), "Res_Food")
m.spur(west, (-300, 200), "Res_Wood")
# Beyond the sawmill an old green pair still works: it carries walkers to the far orchard.
mill_road = m.step(west, (-380, 0))
m.spur(mill_road, (0, -300), "Obj_Sawmill01")
c = m.step(mill_road, (-300, 0))
m.put("Obj_Portal", c, a1=2, a2=1)
d = m.row(c, (-250, 250), [None, None])
m.put("Obj_Portal", d, a1=2, a2=1)
m.spur(d, (-300, 0), "Res_Food")
m.spur(d, (0, 300), "Res_Wood")
m.spur(hub, (-320, -260), "Obj_Farm01")
m.spur(road, (0, 330), "Res_Gem")

for kind, x, y in [("Env_rock_3a", 900, 420), ("Env_cypress_1", -900, 520),
                   ("Env_green_tree_3", 1500, -520), ("Env_flowers_1a", -500, -520)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Stone", "Obj_Farm02", "Res_Food", "Obj_Mine01"])
hamlet(m, hub, (720, 640), ["Res_Wood", "Obj_House01", "Res_Gem", "Obj_Farm03"])
hamlet(m, hub, (-650, -600), ["Res_Food", "Obj_Quarry01", "Res_Stone"])
dress(m, ["Env_tree_green_01", "Env_tree_green_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_green_03", "Env_flowers_2a", "Env_small_flower"], 18, seed=30)

DESIGN = m.design(
    start={"food": 40, "wood": 80, "stone": 40, "gem": 10, "house01": 2, "mill01": 2,
           "quarry01": 1, "sawmill01": 1, "workshophouse01": 1,
           "crashbuildenabled": 1, "crash_minTime": 15, "crash_maxTime": 30},
    tasks=[("build_workshophouse01", 1), ("enable_portal", 1), ("remove_wood", 1),
           ("build_mill02", 1), ("gather_stone", 80)],
    stars=(120, 180, 300),
    ground=ground_patch(3, 1000, -750, 300, m.points, m.joints),
)
