"""Level 10: see tools/levels/README.md."""

from kit import WATER, Map, ground_strip, market

# The village stands west of the river, inside the ground grid.
X0 = -500

m = Map()
hub = m.point(X0, 0)
m.put("Obj_House03", hub)
home2 = m.step(hub, (-330, 220))
m.put("Obj_House01", home2)
m.spur(hub, (-50, 340), "Obj_Hall", **market("wood", 20, "gem", 3))
m.spur(home2, (-300, 120), "Res_Wood")
m.spur(home2, (-220, -250), "Res_Food")
m.spur(hub, (-150, -350), "Res_Stone")
m.spur(hub, (120, -330), "Res_Wood")
# North-west: two withered trees along the orchard path, and a site for a humorist.
orchard = m.step(home2, (-280, 330))
m.put("Obj_DeadTree", orchard, a1=1, a2=1)
m.spur(orchard, (-320, 80), "Obj_DeadTree", a1=2, a2=2)
m.spur(orchard, (60, 300), "Obj_BuildingPlace", site="Obj_HumoristHouse01")
# East: the broken bridge over the river, then the merchants' cart and their goods.
ford = m.step(hub, (330, -20))
# The stream turns a mill wheel, once someone builds the mill.
m.spur(ford, (60, -330), "Obj_BuildingPlace", site="Obj_Mill01")
bridge = m.step(ford, (300, 0))
m.put("Obst_Bridge03", bridge)
bank = m.step(bridge, (300, 0))
m.spur(bank, (200, 250), "Obj_Heaven_forge")
m.spur(bank, (260, -200), "Res_Gem")
# Two stones on the bank path to the stone the merchants left.
far = m.row(bank, (280, 60), ["Obst_Stone01", "Obst_Stone01", None])
m.spur(far, (200, 200), "Res_Stone")
m.spur(far, (220, -160), "Res_Gem")
m.spur(home2, (-450, -60), "Obj_artefact", a1=4)

for x, y, kind in [(-1800, 750, "Env_tree_blue_01"), (-850, 800, "Env_dry_tree_1"),
                   (-150, 650, "Env_rock_3a"), (950, 650, "Env_tree_blue_03"),
                   (1450, -500, "Env_waterfall_1"), (-1200, -650, "Env_thorns_1"),
                   (-100, -700, "Env_green_bush_2"), (-1950, 100, "Env_tree_blue_01"),
                   (1400, 300, "Env_rock_1a"), (600, -650, "Env_green_tree_3")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 30, "wood": 120, "stone": 30, "gem": 0, "house01": 3, "mill01": 1,
           "humoristhouse01": 1, "artefactEnabled": 1, "startArtefact_Time": 30,
           "showArtefact_Time": 30, "availableBoosts": []},
    tasks=[("restore_tree", 2), ("build_mill01", 1), ("build_bridge", 1),
           ("build_heaven_forge", 1), ("remove_stone", 2), ("gather_gem", 12)],
    stars=(110, 160, 240),
    ground=ground_strip(WATER, (m.at(bridge)[0], 1200), (m.at(bridge)[0], -1200), 180, m.points,
                        m.joints),
)
