"""Level 42: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 340), "Obj_WizardHouse01")
# North: the healer's house, bound again.
m.spur(hub, (0, -340), "Obj_HealerHouse")
# East: a tornado on the road and two swamps before the wood and the gems.
near_east = m.step(hub, (320, 0))
m.spur(near_east, (0, 300), "Res_Stone")
m.spur(near_east, (0, -300), "Res_Gem")
east = m.row(near_east, (320, 0), ["Obst_Tornado", "Obst_Swamp01"])
m.spur(east, (0, -300), "Res_Wood")
m.spur(east, (0, 300), "Res_Gem")
far_east = m.row(east, (320, 0), ["Obst_Swamp01"])
m.spur(far_east, (320, 0), "Res_Wood")
m.spur(far_east, (0, 300), "Res_Food")
# West: the bats over the road to the sawmill and the food.
west = m.row(hub, (-320, 0), [None, "Obst_Bats"])
m.spur(west, (0, -300), "Obj_Sawmill01")
m.spur(west, (0, 300), "Res_Food")
m.spur(west, (-320, 0), "Res_Wood")
for kind, x, y in [("Env_dry_tree_1", -1250, 450), ("Env_spine_1", -600, -620),
                   ("Env_rock_3a", 800, 600), ("Env_tree_blue_04", 1500, -450),
                   ("Env_dry_bush_2", -1100, -450), ("Env_totem_1a", 400, -620),
                   ("Env_waterfall_2", 1550, 420), ("Env_thorns_2", -300, 650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 50, "stone": 20, "gem": 9, "house01": 2, "magichouse01": 1,
           "sawmill01": 1, "healerhouse": 1, "diseaseEnabled": 1, "disease_minTime": 15,
           "disease_maxTime": 25},
    tasks=[("remove_tornado", 1), ("remove_bats", 1), ("remove_swamp", 2),
           ("heal_units", 1), ("gather_wood", 60)],
    stars=(200, 300, 450),
)
