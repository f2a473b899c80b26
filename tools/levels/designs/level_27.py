"""Level 27: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (-320, 160), "Obj_House01")
# South (below the houses on screen): the rusty pump mechanism and the oil can that frees it.
north = m.step(hub, (0, -330))
m.spur(north, (-320, -120), "Obj_chest08_mechanism", a2=2010)
m.spur(north, (320, -120), "Res_inv_it32")
m.spur(north, (0, -300), "Obj_artefact", a1=13)
# West: the orchard with both wells and the firemen.
west = m.step(hub, (-380, -120))
orchard = m.step(west, (-350, 0))
m.spur(orchard, (-250, -250), "Obj_GardenTree", a2=2)
m.spur(orchard, (-250, 250), "Obj_GardenTree", a2=3)
m.spur(west, (0, -300), "Obj_WaterColumn", a2=1)
m.spur(orchard, (-380, 0), "Obj_WaterColumn", a2=2)
m.spur(west, (-60, 330), "Obj_FiremanHouse01")
# East: two pits on the way to the shore and its fish net.
east = m.row(hub, (350, 0), ["Obst_Pit01", "Obst_Pit01", None])
m.spur(east, (330, -150), "Obj_FishNet")
m.spur(east, (150, 300), "Res_Stone")
m.spur(east, (100, -330), "Obj_Quarry01")
m.spur(hub, (120, 340), "Res_Food")
m.spur(hub, (420, 300), "Obj_Farm02")
m.spur(orchard, (-100, -420), "Res_Wood")
m.spur(orchard, (-100, 420), "Obj_Mill01")

for kind, x, y in [("Env_tree_orange_01", -1300, 450), ("Env_yellow_bush_1", -300, 560),
                   ("Env_lake_1a", 1350, 250), ("Env_tree_orange_02", 1100, -520),
                   ("Env_rock_2aa", 500, -450), ("Env_dry_tree_1", -1250, -520)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Wood", "Obj_Farm01", "Res_Food", "Obj_Sawmill01"])
hamlet(m, hub, (720, 640), ["Obj_Wharf", "Res_Stone", "Res_Gem", "Res_Food"])
dress(m, ["Env_tree_orange_01", "Env_tree_orange_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_orange_03", "Env_flowers_2a", "Env_small_flower"], 15, seed=27)

DESIGN = m.design(
    start={"food": 40, "wood": 40, "stone": 60, "gem": 0, "house01": 2, "mill01": 1, "quarry01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("plant_tree", 2), ("restore_net", 1), ("remove_pit", 2), ("gather_stone", 80)],
    stars=(90, 140, 230),
    ground=ground_patch(2, 1700, -100, 350, m.points, m.joints)
    + ground_patch(2, 1500, 600, 250, m.points, m.joints),
)
