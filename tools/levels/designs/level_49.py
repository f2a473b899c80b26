"""Level 49: see tools/levels/README.md."""

from kit import Map

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
m.spur(hub, (0, 340), "Obj_House02")
# South-west: firemen, wizard and the well.
sw = m.step(hub, (-300, 300))
m.spur(sw, (-300, 0), "Obj_FiremanHouse01")
m.spur(sw, (0, 300), "Obj_WizardHouse01")
m.spur(sw, (-250, 250), "Obj_WaterColumn", a2=2)
# East: the lamp and its ifrit, then the tornado before the castle.
lamp_at = m.step(hub, (320, 0))
m.spur(lamp_at, (0, 300), "Obj_MagicLamp", a2=1)
ifrit = m.step(lamp_at, (320, 0))
m.put("Obst_Ifrit", ifrit, a2=1)
court = m.step(ifrit, (320, 0))
m.spur(court, (0, -300), "Res_Gem")
m.spur(court, (0, 300), "Res_Stone")
storm = m.step(court, (320, 0))
m.put("Obst_Tornado", storm)
keep = m.step(storm, (320, 0))
m.spur(keep, (0, -300), "Obj_Castle")
m.spur(keep, (0, 300), "kObject_Obj_Lantern01")
m.spur(keep, (320, 0), "Res_Gem")
# North: the barn, its geese, and two swamps before the humorist site.
barn_at = m.step(hub, (0, -320))
m.spur(barn_at, (300, 0), "Obj_Barn", a2=2)
geese = m.step(barn_at, (0, -300))
m.put("Obst_Geese", geese, a2=2)
field = m.step(geese, (0, -300))
m.spur(field, (300, 0), "Res_Food")
m.spur(field, (0, -280), "Res_Wood")
marsh = m.row(field, (-320, 0), ["Obst_Swamp01", "Obst_Swamp01", None])
m.spur(marsh, (0, 300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
m.spur(marsh, (-300, 0), "Res_Wood")
# West: the wood and stone the castle wants, and a pit before the last food.
west = m.step(hub, (-340, 0))
m.spur(west, (0, -300), "Res_Wood")
far_west = m.row(west, (-320, 0), ["Obst_Pit01", None])
m.spur(far_west, (0, -300), "Res_Stone")
m.spur(far_west, (-320, 0), "Res_Food")
for kind, x, y in [("Env_tower_01", 1900, -500), ("Env_tree_orange_03", -1600, 500),
                   ("Env_lake_2a", 900, 600), ("Env_rock_2aa", 1700, 500),
                   ("Env_yellow_tree_3", -1500, -600), ("Env_statue_2", 300, -900),
                   ("Env_dry_tree_3", -1000, -1000), ("Env_thorns_1", 700, -700),
                   ("Env_light_1a", -300, 900), ("Env_green_bush_1", -1700, 100)]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 80, "wood": 120, "stone": 70, "gem": 20, "house01": 3, "barracks01": 1,
           "magichouse01": 1, "humoristhouse01": 1},
    tasks=[("restore_magiclamp", 1), ("restore_barn", 1), ("restore_castle", 1),
           ("remove_tornado", 1), ("remove_swamp", 2), ("build_humorist_house01", 1)],
    stars=(250, 350, 500),
)
