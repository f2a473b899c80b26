"""Level 26: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-260, 300), "Obj_House01")
m.spur(hub, (260, 300), "Obj_Farm01")
m.spur(hub, (0, 360), "Obj_FiremanHouse01")
# West: a swamp, then the road to the old wharf on the shore.
west = m.row(hub, (-350, 0), ["Obst_Swamp01", None])
m.spur(west, (0, 300), "Res_Wood")
m.spur(west, (-40, -300), "Res_Food")
shore = m.step(west, (-380, 0))
m.put("Obj_Wharf", shore)
m.spur(shore, (-120, 320), "Res_Wood")
# East: a second swamp, then the statue on the cliff and a site for a humorist.
east = m.row(hub, (350, 0), ["Obst_Swamp01", None])
cliff = m.step(east, (380, -60))
m.put("Obj_Statue", cliff)
m.spur(east, (0, -330), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(east, (60, 330), "Obj_Mill01")
m.spur(cliff, (300, 200), "Res_Stone")
# South (below the houses on screen): the garden, its well and a stone pile.
m.spur(hub, (0, -330), "Res_Stone")
garden = m.step(hub, (-330, -280))
m.spur(garden, (-300, -80), "Obj_GardenTree", a2=1)
m.spur(garden, (-60, -300), "Obj_WaterColumn", a2=1)
m.spur(garden, (-320, -330), "Res_Gem")

for kind, x, y in [("Env_tree_blue_01", -500, 560), ("Env_rock_3a", 500, 560),
                   ("Env_green_tree_3", 1300, -420), ("Env_cypress_1", -900, -560),
                   ("Env_flowers_1a", 250, -520), ("Env_waterfall_1", 1400, 350),
                   ("Env_rock_2aa", -1250, -450), ("Env_cypress_2", 900, 600)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm02", "Res_Wood", "Obj_House01"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Quarry01", "Res_Food"])
dress(m, ["Env_tree_blue_01", "Env_tree_blue_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_blue_03", "Env_flowers_2a", "Env_small_flower"], 14, seed=26)

DESIGN = m.design(
    start={"food": 50, "wood": 90, "stone": 60, "gem": 0, "house01": 2, "mill01": 1,
           "humoristhouse01": 1},
    tasks=[("remove_swamp", 2), ("restore_wharf", 1), ("build_statue", 1), ("plant_tree", 1),
           ("build_humorist_house01", 1)],
    stars=(100, 150, 250),
    ground=ground_patch(2, -1500, 0, 330, m.points, m.joints)
    + ground_patch(2, -1250, -700, 250, m.points, m.joints),
)
