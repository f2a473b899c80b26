"""Level 59: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, enemy, patches, stations, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)

# The capital, the last and largest map: seven roads out of the old square. The waterworks
# (the three valves, q22, q23, q24 and the fountain q17) stand on the east road; the twin
# towers (q9 and q16) on the north-west; mills break down, gremlins raid the north, the blue
# portals join the south-west fields, a cableway the south.
S, P, W, G = "Res_Stone", "Res_Wood", "Res_Food", "Res_Gem"
pipe = ("Obj_chest09_pipe", {"additionalInfo_2": 1010})
portal = ("Obj_Portal", {"additionalInfo_1": 1, "additionalInfo_2": 0})


def hamlet(turn, obstacle, *sides):
    """A lane off a road: a bare stop, the obstacle, then a yard, with piles (and the given
    sides) along it."""
    return ("fork", turn, [(obstacle, list(sides) + [W, P, G, S])], 170)


branch(m, hub, 0, stations(
    ["Obj_House02", "Obst_Stone01", None, "Obst_Pit01", None, "Obst_Stone02", None, None],
    [P, S, pipe, ("Obj_uniqobjquest_q22", {}), hamlet(-90, "Obst_Pit01"), W, G, pipe,
     ("Obj_uniqobjquest_q23", {}), S, P, pipe, ("Obj_uniqobjquest_q24", {}),
     ("Obj_uniqobjquest_q17", {}), G, W, S]),
    bend=-2, approach=1, waypoints=2, step=210)
north = branch(m, hub, 60, stations(
    ["Obj_FiremanHouse01", "Obst_Stone01", None, "Obst_Pit01", None, "Obst_Stone01", None],
    [S, P, ("Obj_Mill01", {}), W, hamlet(90, "Obst_Stone01"), G, S, ("Obj_Sawmill01", {}),
     P, W, G,
     ("Obj_Behives", {"additionalInfo_2": 5}), ("Obst_Bees", {"additionalInfo_2": 5}), S, P]),
    bend=2, approach=1, waypoints=2, step=210)
branch(m, hub, 112, stations(
    ["Obj_House02", "Obst_Stone01", None, "Obst_Pit02", None, "Obst_Stone01", None],
    [W, S, ("Obj_uniqobjquest_q9", {}), P, hamlet(-90, "Obst_Stone02"), G,
     ("Obj_uniqobjquest_q16", {}),
     ("Obj_Quarry01", {}), W, S, P, ("Obj_uniqobjquest_q21", {}), G, W, S]),
    bend=-2, approach=1, waypoints=2, step=210)
branch(m, hub, 165, stations(
    [None, "Obst_Stone01", None, "Obst_Pit01", None, "Obst_Stone01", None],
    [P, W, ("Obj_BuildingPlace", {"additionalInfo_1": 7}), S, hamlet(-90, "Obst_Pit01"), G,
     ("Obj_Mill02", {}),
     P, W, ("fork", 70, stations([None, "Obst_Stone01", None],
                                 [G, S, ("Obj_Statue", {}), P, ("Obj_Farm02", {})])),
     S, G, W, P, S]),
    bend=2, approach=1, waypoints=2, step=210)
branch(m, hub, 215, stations(
    ["Obj_WizardHouse01", None, portal, portal, "Obst_Stone01", None, "Obst_Pit01"],
    [G, S, P, W, hamlet(90, "Obst_Stone01"), S, G, ("Obj_Sawmill02", {}), W,
     ("Obj_Farm03", {}), P]),
    bend=-2, approach=1, waypoints=2, step=210)
branch(m, hub, 265, stations(
    [None, "Obst_Stone01", None, None, None, "Obst_Pit01", None],
    [W, P, ("Obj_Cableway", {"additionalInfo_1": 6}),
     ("Obj_Cableway", {"additionalInfo_1": 6, "additionalInfo_2": 1}), hamlet(-90, "Obst_Pit01"),
     ("Obj_MagicLamp", {"additionalInfo_2": 3}), ("Obst_Ifrit", {"additionalInfo_2": 3}),
     ("Obj_Quarry02", {}), S, P, W, G, S]),
    bend=2, approach=1, waypoints=2, step=210)
branch(m, hub, 315, stations(
    [None, "Obst_Stone01", None, "Obst_Stone03", None, "Obst_Pit01"],
    [S, W, ("Obj_Wharf", {}), ("Obj_FishNet", {}), hamlet(90, "Obst_Stone01"), P, G,
     ("Obj_Castle", {}), S,
     ("fork", -70, stations([None, "Obst_Stone01", None], [W, P, G, S, ("Obj_Farm01", {})])),
     W, P]),
    bend=-2, approach=1, waypoints=2, step=210)

strew(m, ["Env_house_2", "Env_tree_green_02", "Env_fountain_1", "Env_rock_3a", "Env_arch_2",
          "Env_tree_orange_01", "Env_flowers_3", "Env_light_2", "Env_statue_2",
          "Env_tree_blue_03", "Env_house_3b", "Env_green_bush_2"], 110, 59)

relax(m)
DESIGN = m.design(
    start={"food": 300, "wood": 800, "stone": 600, "gem": 95, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "barracks01": 1, "magichouse01": 1,
           "humoristhouse01": 1, "crashbuildenabled": 1, "crash_minTime": 40,
           "crash_maxTime": 60, "availableBoosts": [1, 2, 3]},
    tasks=[("build_uniqobjquest_q22", 1),
           ("build_uniqobjquest_q17", 1),
           ("build_uniqobjquest_q16", 1),
           ("enable_portal", 1),
           ("remove_stone", count(m, "Obst_Stone")),
           ("remove_pit", count(m, "Obst_Pit"))],
    stars=(160, 240, 320),
    ground=patches(m, [(CELL["water"], 1600, 1400, 300), (CELL["riverbase"], -1600, 1400, 300),
                       (CELL["limestone"], 1600, -1400, 300), (CELL["grbase"], -1600, -1400, 300)]),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [north[6], north[4]], 60),
                       enemy(2, "kObject_Enemy_Gremlin", [north[6], north[4]], 150)]},
)
