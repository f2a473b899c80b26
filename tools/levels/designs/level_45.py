"""Level 45: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, 340), "Obj_House01")
# East: the locked chest of gems, two stones and the pond chest behind them.
east = m.step(hub, (320, 0))
m.spur(east, (0, -300), "Obj_chest012_closed", a2=3008)
far_east = m.row(east, (320, 0), ["Obst_Stone01", "Obst_Stone01", None])
m.spur(far_east, (0, -300), "Obj_chest013_pond", a2=2030)
m.spur(far_east, (0, 300), "Res_inv_it21")
m.spur(far_east, (320, 0), "Res_Gem")
# West: two lost rivets on the road to the quarry.
west = m.row(hub, (-320, 0), ["Obst_inv_it9", None])
m.spur(west, (0, -300), "Obj_Quarry01")
m.spur(west, (0, 300), "Res_Stone")
far_west = m.row(west, (-320, 0), ["Obst_inv_it9"])
m.spur(far_west, (-320, 0), "Res_Stone")
m.spur(far_west, (0, 300), "Res_Food")
# North: the artefact's hiding place.
m.spur(hub, (0, -340), "Obj_artefact", a1=22)
for kind, x, y in [("Env_lake_2a", 1200, -600), ("Env_tree_blue_02", -1300, 450),
                   ("Env_green_bush_3", 700, 600), ("Env_tree_blue_05", -1200, -450),
                   ("Env_flowers_3", 300, -650), ("Env_rock_2a", 1500, 400),
                   ("Env_light_2a", -500, -600), ("Env_buds_1", -350, 650)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 20, "stone": 20, "house01": 2, "quarry01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 20, "showArtefact_Time": 20},
    tasks=[("gather_gem", 10), ("gather_inv_it9", 2), ("remove_stone", 2),
           ("gather_stone", 70)],
    stars=(200, 300, 450),
)
