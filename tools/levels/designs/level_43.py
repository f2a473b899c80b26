"""Level 43: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
m.spur(hub, (0, -340), "Obj_WizardHouse01")
# South: the lake shore, where a shark keeps the standard of victory.
shore = m.step(hub, (0, 320))
m.spur(shore, (-300, 0), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
shark = m.step(shore, (300, 0))
m.put("Obst_Shark", shark)
m.spur(shark, (300, 0), "Res_coll_standardvictory")
m.spur(shark, (0, 300), "Res_Gem")
# East: raccoons in the food stores.
east = m.row(hub, (320, 0), ["Obst_Raccoon", None])
m.spur(east, (0, -300), "Res_Food")
m.spur(east, (0, 300), "Obj_Mill01")
far_east = m.row(east, (320, 0), ["Obst_Raccoon"])
m.spur(far_east, (320, 0), "Res_Food")
m.spur(far_east, (0, -300), "Res_Wood")
# West: wood, gems and the artefact's hiding place.
west = m.step(hub, (-320, 0))
m.spur(west, (0, -300), "Res_Wood")
m.spur(west, (0, 300), "Obj_artefact", a1=21)
m.spur(west, (-320, 0), "Res_Gem")
for kind, x, y in [("Env_lake_1a", 350, 900), ("Env_tree_green_05", -1100, 500),
                   ("Env_yellow_bush_3", 1200, 500), ("Env_green_tree_2", -900, -500),
                   ("Env_flowers_2", 600, -600), ("Env_tree_green_01", 1350, -400),
                   ("Env_hazebo_1", -500, 650), ("Env_small_flower", -300, -600)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 80, "wood": 40, "stone": 10, "gem": 5, "house01": 2, "magichouse01": 1,
           "mill01": 1, "humoristhouse01": 1, "artefactEnabled": 1, "startArtefact_Time": 20,
           "showArtefact_Time": 20},
    tasks=[("remove_shark", 1), ("remove_raccoon", 2), ("build_humorist_house01", 1),
           ("gather_coll_standardvictory", 1), ("gather_food", 50)],
    stars=(200, 300, 450),
)
