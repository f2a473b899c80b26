"""Level 9: see tools/levels/README.md."""

from kit import Map

# The map stands this far west of its first layout, inside the ground grid.
X0 = -250

m = Map()
hub = m.point(X0, 0)
m.put("Obj_House02", hub)
home2 = m.step(hub, (-300, -250))
m.put("Obj_House02", home2)
# Three wood piles near the houses for the queue lesson.
m.spur(hub, (-120, 330), "Res_Wood")
m.spur(hub, (-380, 120), "Res_Wood")
m.spur(home2, (-330, 0), "Res_Wood")
m.spur(home2, (0, -330), "Res_Food")
# East: two pits, then the stairs up to the mine's site and the anchor lying by it.
east = m.row(hub, (300, 0), ["Obst_Pit01", "Obst_Pit01", None])
m.spur(east, (250, -220), "Res_Stone")
top = m.step(east, (250, 220))
m.put("Obst_Stairs01", top)
ridge = m.step(top, (260, 120))
m.spur(ridge, (260, 0), "Obj_BuildingPlace", site="Obj_Mine01")
m.spur(ridge, (0, 300), "Res_coll_anchor")
m.spur(hub, (250, 330), "Res_Stone")
m.spur(hub, (-800, 550), "Obj_artefact", a1=3)

for x, y, kind in [(-1200, 600, "Env_cypress_1"), (450, 650, "Env_fountain_1"),
                   (1500, 650, "Env_cypress_2"), (-650, -650, "Env_flowers_1a"),
                   (800, -500, "Env_statue_1"), (-1300, -450, "Env_green_tree_3"),
                   (1500, -300, "Env_rock_3a"), (100, -600, "Env_green_bush_1")]:
    m.decorate(kind, X0 + x, y)

DESIGN = m.design(
    start={"food": 30, "wood": 60, "stone": 60, "house01": 2, "mine01": 1,
           "artefactEnabled": 1, "startArtefact_Time": 25, "showArtefact_Time": 30,
           "availableBoosts": []},
    tasks=[("remove_pit", 2), ("remove_stairs", 1), ("build_mine01", 1),
           ("gather_coll_anchor", 1), ("gather_gem", 6), ("gather_wood", 80)],
    stars=(250, 370, 530),
)
