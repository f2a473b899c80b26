"""Level 31: see tools/levels/README.md."""

from kit import dress, hamlet, Map, ground_patch

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 330), "Obj_WizardHouse01")
m.spur(hub, (-300, 250), "Obj_House01")
# South (below the houses on screen): the cableway to the cliff top, with the gems up there.
near = m.step(hub, (0, -330))
m.put("Obj_Cableway", near, a1=3)
far = m.step(near, (0, -330))
m.put("Obj_Cableway", far, a1=3, a2=1)
top = m.step(far, (0, -200))
m.spur(top, (-300, 0), "Res_Gem")
m.spur(top, (300, 0), "Res_coll_kraken_tentacle")
m.spur(far, (350, 0), "Obj_artefact", a1=15)
# The river: two fish in the ford, one from each side.
west = m.row(hub, (-380, 0), ["Obst_Fish", None])
m.spur(west, (-300, 0), "Res_Wood")
east = m.row(hub, (380, 0), ["Obst_Fish2", None])
m.spur(east, (300, -150), "Res_Stone")
m.spur(east, (300, 150), "Res_Food")
m.spur(west, (0, 330), "Obj_Mill01")
m.spur(east, (0, 330), "Obj_Farm04")
m.spur(top, (0, -280), "Res_Gem")

for kind, x, y in [("Env_waterfall_1", -500, -500), ("Env_rock_3a", 500, -600),
                   ("Env_tree_blue_01", -1100, 500), ("Env_lake_1a", 1100, 450)]:
    m.decorate(kind, x, y)

# Side roads to the hamlets around, with what they offer the player who goes there.
hamlet(m, hub, (-720, 640), ["Res_Food", "Obj_Farm01", "Res_Wood", "Obj_Sawmill01"])
hamlet(m, hub, (720, 640), ["Res_Stone", "Obj_Quarry01", "Res_Gem", "Obj_Wharf"])
hamlet(m, top, (-650, -250), ["Obj_Statue", "Res_Wood", "Res_Stone"])
hamlet(m, top, (650, -250), ["Obj_Tower", "Res_Food", "Res_Gem"])
dress(m, ["Env_tree_blue_01", "Env_tree_blue_02", "Env_green_bush_1", "Env_rock_1a",
          "Env_tree_blue_03", "Env_flowers_2a", "Env_small_flower"], 19, seed=31)

DESIGN = m.design(
    start={"food": 40, "wood": 60, "stone": 40, "gem": 10, "house01": 2, "mill01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 30},
    tasks=[("build_cableway", 1), ("remove_fish", 2), ("gather_coll_kraken_tentacle", 1),
           ("gather_gem", 14)],
    stars=(60, 90, 150),
    ground=ground_patch(2, -380, -420, 230, m.points, m.joints)
    + ground_patch(2, -380, 420, 230, m.points, m.joints)
    + ground_patch(2, 380, -420, 230, m.points, m.joints)
    + ground_patch(4, 0, -1150, 350, m.points, m.joints),
)
