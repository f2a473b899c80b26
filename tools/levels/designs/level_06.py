"""Level 6: see tools/levels/README.md."""

from kit import Map, enemy

# The map stands this far west of its first layout, inside the ground grid.
X0 = -350

m = Map()
hub = m.point(X0, 0)
m.put("Obj_House02", hub)
# The fireman's house stands up the hill; his horn drives the gremlins off.
fire = m.step(hub, (-150, 320))
m.put("Obj_FiremanHouse01", fire)
m.spur(fire, (-300, 80), "Res_Wood")
# The farm and the stores the gremlins come for, on the west road.
west = m.step(hub, (-380, 0))
m.spur(west, (0, -300), "Obj_Farm02")
m.spur(west, (-320, 160), "Res_Food")
den = m.step(west, (-360, -140))
m.spur(den, (-200, -220), "Res_Food")
cave = m.step(den, (-300, 40))
# East: two stones and a fallen tree on the road to a quarry site and the stone behind it.
east = m.row(hub, (320, 0), ["Obst_Stone01", "Obst_Stone01", None, "Obst_Wood01", None])
m.spur(east, (200, 230), "Obj_BuildingPlace", site="Obj_Quarry01")
m.spur(east, (280, 0), "Res_Gem")
m.spur(east, (220, -200), "Res_Stone")
m.spur(hub, (120, -330), "Res_Wood")
m.spur(hub, (300, 420), "Obj_artefact", a1=1)

for x, y, kind in [(-1250, 520, "Env_green_tree_1"), (-800, 600, "Env_green_bush_1"),
                   (350, 450, "Env_flowers_1"), (1250, 450, "Env_green_tree_2"),
                   (600, -480, "Env_rock_1a"), (-1350, -500, "Env_green_tree_3"),
                   (-300, -560, "Env_green_bush_2"), (1400, -350, "Env_cypress_1")]:
    m.decorate(kind, X0 + x, y)

DESIGN = m.design(
    start={"food": 40, "wood": 40, "stone": 10, "house01": 2, "barracks01": 1, "quarry01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 25, "showArtefact_Time": 30,
           "availableBoosts": []},
    tasks=[("remove_gremlins", 2), ("remove_stone", 2), ("remove_wood", 1),
           ("build_quarry01", 1), ("gather_food", 60)],
    stars=(120, 180, 260),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [cave, den, west], 8)]},
)
