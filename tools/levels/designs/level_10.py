"""Level 10: see tools/levels/README.md."""

from kit import Map, market

m = Map()
hub = m.point(0, 0)
m.put("Obj_House03", hub)
home2 = m.step(hub, (-320, 220))
m.put("Obj_House01", home2)
m.spur(hub, (0, 340), "Obj_Hall", **market("wood", 20, "gem", 3))
m.spur(home2, (-300, 120), "Res_Wood")
m.spur(home2, (-200, -250), "Res_Food")
# North-west: two withered trees along the orchard path.
orchard = m.step(home2, (-280, 330))
m.put("Obj_DeadTree", orchard, a1=1, a2=1)
m.spur(orchard, (-320, 80), "Obj_DeadTree", a1=2, a2=2)
# East: a broken bridge over the stream, then the merchants' cart and a gem pile.
east = m.row(hub, (320, -60), ["Obst_Bridge03", None])
m.spur(east, (280, 200), "Obj_Heaven_forge")
m.spur(east, (260, -200), "Res_Gem")
m.spur(east, (420, 20), "Res_Stone")
m.spur(hub, (-100, -350), "Res_Stone")
m.spur(hub, (280, -360), "Res_Wood")
m.spur(hub, (-1000, -450), "Obj_artefact", a1=4)

for x, y, kind in [(-1300, 700, "Env_tree_blue_01"), (-350, 750, "Env_dry_tree_1"),
                   (600, 650, "Env_rock_3a"), (1450, 500, "Env_tree_blue_03"),
                   (1300, -600, "Env_waterfall_1"), (-700, -650, "Env_thorns_1"),
                   (500, -700, "Env_green_bush_2"), (-1450, 100, "Env_tree_blue_01")]:
    m.decorate(kind, x, y)

DESIGN = m.design(
    start={"food": 20, "wood": 100, "stone": 30, "gem": 0, "house01": 3,
           "artefactEnabled": 1, "startArtefact_Time": 30, "showArtefact_Time": 30,
           "availableBoosts": []},
    tasks=[("restore_tree", 2), ("build_bridge", 1), ("build_heaven_forge", 1),
           ("gather_gem", 9)],
    stars=(200, 290, 440),
)
