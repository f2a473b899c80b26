"""Level 8: see tools/levels/README.md."""

from kit import Map, enemy

# The tutorial bridges the swamp standing at exactly this x first.
SWAMP_X = 589.899

m = Map()
hub = m.point(0, 0)
m.put("Obj_House02", hub)
fire = m.step(hub, (-250, 300))
m.put("Obj_FiremanHouse01", fire)
m.spur(fire, (-330, 60), "Res_Food")
# East: a stone, then the swamp, then the humorist's site and a sawmill site.
stone = m.step(hub, (300, 0))
m.put("Obst_Stone01", stone)
swamp = m.step(stone, (290, 0))
m.put("Obst_Swamp01", swamp, pos_x=SWAMP_X)
far = m.step(swamp, (300, 0))
m.spur(far, (250, 250), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(far, (280, -180), "Obj_BuildingPlace", site="Obj_Sawmill01")
m.spur(far, (60, 320), "Res_Wood")
# West: the piles the gremlins come for, and their hole in the hill.
west = m.step(hub, (-380, -80))
m.spur(west, (-100, -320), "Res_Wood")
m.spur(west, (-320, 200), "Res_Stone")
den = m.step(west, (-350, -150))
hole = m.step(den, (-300, -100))
m.spur(hub, (150, -350), "Res_Food")
m.spur(hub, (-80, 350), "Obj_Farm01")

for x, y, kind in [(-1300, 500, "Env_tree_orange_01"), (-700, 650, "Env_yellow_bush_1"),
                   (450, 420, "Env_lake_1a"), (1500, -450, "Env_tree_orange_02"),
                   (-600, -650, "Env_yellow_tree_1"), (350, -550, "Env_rock_2aa"),
                   (1500, 500, "Env_green_tree_1"), (-1400, -500, "Env_thorns_1")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 50, "wood": 50, "stone": 10, "house01": 2, "barracks01": 1,
           "sawmill01": 1, "humoristhouse01": 1, "availableBoosts": []},
    tasks=[("remove_gremlins", 2), ("remove_stone", 1), ("remove_swamp", 1),
           ("build_humorist_house01", 1), ("build_sawmill01", 1), ("gather_food", 80)],
    stars=(170, 250, 360),
    extra={"enemies": [enemy(1, "kObject_Enemy_Gremlin", [hole, den, west], 10)]},
)
