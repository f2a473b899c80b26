"""Level 54: see tools/levels/README.md."""

from kit import relax, count, CELL, Map, branch, patches, strew

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
portal = ("Obj_Portal", {"additionalInfo_1": 1, "additionalInfo_2": 2})

# A fever goes round the village: the healer, once his house is built, cures the sick. The
# herbs (24) and the honey (14) make the salve (69), and the salve with the bandage (27) the
# healer's kit (70). The violet portals lead to the far fields.
branch(m, hub, 30, [
    ("Obj_House02", ["Res_Food", ("Obj_BuildingPlace", {"additionalInfo_1": 8})]),
    ("Obst_Pit01", ["Res_Wood", "Res_Stone"]),
    (None, [("Res_inv_it24", {}), ("Obj_Mill01", {})]),
    ("Obst_Pit01", ["Res_Gem", "Res_Food"]),
    (None, [("Res_inv_it14", {}), "Res_Wood"]),
    ("Obst_Pit02", ["Res_Stone", ("Res_inv_it71", {})]),
], bend=-10)
branch(m, hub, 120, [
    ("Obj_WizardHouse01", ["Res_Gem"]),
    (None, ["Res_Stone", "Res_Wood"]),
    (portal, []),
    (portal, []),
    (None, [("Res_inv_it27", {}), "Res_Food"]),
    ("Obst_Pit01", ["Res_Gem", ("Res_inv_it71", {})]),
    (None, ["Res_Wood", "Res_Stone"]),
], bend=8)
branch(m, hub, 210, [
    (None, ["Res_Wood", ("Obj_Farm02", {})]),
    ("Obst_Pit01", ["Res_Food", ("Obj_BuildingPlace", {"additionalInfo_1": 7})]),
    (None, [("Obj_Quarry01", {}), "Res_Gem"]),
    ("Obst_Pit01", ["Res_Stone", "Res_Wood"]),
    (None, ["Res_Food", ("fork", 65, [
        (None, ["Res_Stone", "Res_Gem"]),
        ("Obst_Pit01", ["Res_Wood"]),
    ])]),
], bend=-6)
branch(m, hub, 300, [
    (None, ["Res_Stone", ("Obj_Sawmill01", {})]),
    ("Obst_Pit01", ["Res_Food", "Res_Wood"]),
    (None, [("Obj_Wharf", {}), "Res_Gem"]),
    ("Obst_Pit01", ["Res_Stone", ("Obj_FishNet", {})]),
    (None, ["Res_Wood", "Res_Food"]),
], bend=10)

strew(m, ["Env_cypress_1", "Env_flowers_2a", "Env_rock_1aa", "Env_tree_green_04",
          "Env_lake_1a", "Env_yellow_tree_1", "Env_green_bush_3", "Env_totem_1a"], 60, 54)

relax(m)
DESIGN = m.design(
    start={"food": 150, "wood": 160, "stone": 120, "gem": 30, "house01": 3, "mill01": 2,
           "sawmill01": 2, "quarry01": 2, "magichouse01": 1, "healerhouse": 1,
           "humoristhouse01": 1, "diseaseEnabled": 1, "disease_minTime": 20,
           "disease_maxTime": 30, "availableBoosts": [1, 2, 3]},
    tasks=[("gather_inv_it70", 1),
           ("gather_inv_it71", 2),
           ("heal_units", 2),
           ("build_healerhouse", 1),
           ("remove_pit", count(m, "Obst_Pit")),
           ("enable_portal", 1)],
    stars=(110, 160, 220),
    ground=patches(m, [(CELL["water"], 1500, -1200, 350), (CELL["water"], -1500, -1300, 300),
                       (CELL["limestone"], -1500, 1300, 300)]),
)
