"""Level 42: see tools/levels/README.md."""

from kit import Map, comb, stock_up

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
spine = comb(m, hub, stock_up([
    # East: a tornado on the road, then swamps before the wood and the gems.
    (0, 1, [(None, "Res_Stone", "Res_Gem"), ("Obst_Tornado", None, None),
            ("Obst_Swamp01", "Res_Wood", "Res_Gem"), ("Obst_Swamp01", "Res_Food", "Res_Wood"),
            (None, "Res_Wood", "Res_Gem")]),
    # West: bats over the road to the wood, the sawmill before them.
    (0, -1, [(None, "Obj_Sawmill01", "Res_Food"), ("Obst_Bats", None, None),
             (None, "Res_Wood", "Res_Food"), ("Obst_Swamp01", "Res_Wood", "Res_Stone")]),
    # South: the wizard's house and a fallen tree before more gems.
    (660, 1, [(None, "Res_Food", "Res_Wood"), ("Obst_Wood01", "Res_Gem", "Res_Food")]),
    (660, -1, [(None, "Res_Stone", "Res_Wood")]),
    # North: the healer's house.
    (-660, 1, [(None, "Res_Wood", "Res_Food"), (None, "Res_Gem", "Res_Stone")]),
    (-660, -1, [(None, "Res_Food", "Obj_Mill01")]),
], 3))
m.put("Obj_WizardHouse01", spine[660])
m.put("Obj_HealerHouse", spine[-660])
for kind, x, y in [("Env_dry_tree_1", -1250, 450), ("Env_spine_1", -600, -950),
                   ("Env_rock_3a", 800, 950), ("Env_tree_blue_04", 1450, -450),
                   ("Env_dry_bush_2", -1100, -450), ("Env_totem_1a", 400, -950),
                   ("Env_waterfall_2", 1450, 420), ("Env_thorns_2", -300, 950),
                   ("Env_spine_2", 1000, -200), ("Env_dry_tree_2", -1300, 150)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 50, "stone": 20, "gem": 9, "house01": 2, "magichouse01": 1,
           "sawmill01": 1, "mill01": 1, "healerhouse": 1, "diseaseEnabled": 1,
           "disease_minTime": 15, "disease_maxTime": 25},
    tasks=[("remove_tornado", 1), ("remove_bats", 1), ("remove_swamp", 3), ("remove_wood", 1),
           ("heal_units", 1), ("gather_wood", 80)],
    stars=(100, 150, 220),
)
