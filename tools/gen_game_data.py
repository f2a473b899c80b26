#!/usr/bin/env python3
"""Writes the game's vocabularies and key tables as C++ sources.

The member names of these enumerations are text in the level files, the action table and the
sprite names, so they are kept here once as data and turned into code; run this script again after
changing a list and commit what it writes:

    tools/gen_game_data.py && clang-format -i game/data/generated/*

Every list is checked for holes and double values before anything is written.
"""

import os
import sys

# It takes no arguments; one given by mistake ("--check", say) must not end in rewritten sources.
if sys.argv[1:] in (["--help"], ["-h"]):
    print(__doc__.strip())
    sys.exit(0)
if len(sys.argv) > 1:
    print("gen_game_data: takes no arguments, not %s (--help says what it does)"
          % " ".join(sys.argv[1:]), file=sys.stderr)
    sys.exit(2)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "game", "data", "generated")

COLLECTION = [
    "anchor", "crystal_ball", "figurinegnome", "fortification_book", "harpy_helmet",
    "kraken_tentacle", "magic_coral", "magic_wand", "shark_jaws", "standardvictory",
    "troll_club", "troll_crown", "troll_shield", "wizards_hat",
]


def inv(k):
    """The name of inventory item k (1 .. 75) without a form prefix."""
    return {1: "inv_it1_castiron_ingot", 2: "inv_it2_metal_ingot", 3: "inv_it3_steel_ingot",
            4: "inv_it4_matches"}.get(k, "inv_it%d" % k)


class Enum:
    def __init__(self, name):
        self.name = name
        self.members = []  # (name, value) in declaration order
        self.next = 0

    def add(self, name, value=None):
        if value is None:
            value = self.next
        self.members.append((name, value))
        self.next = value + 1
        return value

    def run(self, names, first):
        for i, n in enumerate(names):
            self.add(n, first + i)

    def check(self, count, gaps=()):
        names = [n for n, _ in self.members]
        values = [v for _, v in self.members]
        assert len(set(names)) == len(names), (self.name, "double name")
        assert len(set(values)) == len(values), (self.name, "double value")
        assert len(names) == count, (self.name, len(names), count)
        lo, hi = min(values), max(values)
        missing = sorted(set(range(lo, hi + 1)) - set(values))
        assert missing == sorted(gaps), (self.name, missing)

    def value(self, name):
        for n, v in self.members:
            if n == name:
                return v
        raise KeyError((self.name, name))

    def name_of(self, value):
        for n, v in self.members:
            if v == value:
                return n
        return None


def pad_run(prefix, a, b, width=2, suffix=""):
    return ["%s%0*d%s" % (prefix, width, i, suffix) for i in range(a, b + 1)]


# ---------------------------------------------------------------------------------------------
# ObjectType
obj = Enum("ObjectType")
for n in ["Obj_None", "Obj_BuildingPlace", "Obj_Hall"]:
    obj.add(n)
obj.run(pad_run("Obj_House", 1, 3), 3)
obj.run(pad_run("Obj_WizardHouse", 1, 3), 6)
obj.run(pad_run("Obj_FiremanHouse", 1, 3), 9)
obj.run(pad_run("Obj_Mill", 1, 3), 12)
obj.run(pad_run("Obj_Sawmill", 1, 3), 15)
obj.run(pad_run("Obj_Quarry", 1, 3), 18)
obj.run(pad_run("Obj_Mine", 1, 3), 21)
obj.run(pad_run("Obst_Stone", 1, 3) + pad_run("Obst_Wood", 1, 3) + pad_run("Obst_Swamp", 1, 3) +
        pad_run("Obst_Pit", 1, 3) + pad_run("Obst_Bridge", 1, 3), 24)
obj.run(["Res_Food", "Res_Wood", "Res_Stone", "Res_Gem"], 39)
obj.run(pad_run("Obj_Farm", 1, 4), 43)
obj.run(["Obj_DeadTree", "Obj_GardenTree", "Obj_Stoneheadge", "Obj_WaterColumn", "Obj_MagicTree",
         "Obj_Behives", "Obst_Bees", "kObject_Enemy_Gremlin", "Obst_Bridge04", "Obj_FishNet",
         "Obst_Slepyhead", "Obj_Tower", "Obj_Wharf", "Obst_Waterlily", "Obj_Portal", "Obj_Altar"],
        47)
obj.run(["Obj_Statue", "Obst_Troll", "Obj_Cableway"], 67)
obj.run(pad_run("Obj_HumoristHouse", 1, 3), 70)
obj.run(["kObject_Enemy_Chest", "Obj_Castle", "Obst_Fern01", "kObject_Obj_Lantern01", "Obst_Troll2",
         "Obst_Slepyhead2", "Obj_JackLantern", "Res_Key", "Obst_Ghost", "Obst_Wolf", "Obst_Bear",
         "Obst_Idol", "Obj_Christmas_Tree", "Obj_Christmas_Ball", "Obj_Rock_pass", "Obj_Obelisk",
         "Obj_Flyship", "Obj_Gap", "Obj_Wall", "Obj_Def_tower", "Obj_Rudnik", "Obj_Heaven_forge",
         "Obj_Crystals", "Res_table", "Res_octopus", "Res_obelus", "Res_gapr", "Res_crystalr"], 73)
obj.run(["Obst_octopus", "Obst_obelus", "Obst_gapr", "Obst_crystalr", "Obj_Tables", "Obst_Fish",
         "Obst_Fish2", "Obj_Quest_tables"], 102)
obj.run(pad_run("Obj_WorkshopHouse", 1, 3), 110)
obj.run(["Obj_HealerHouse", "Obst_Bridge05", "Obj_MagicLamp", "Obst_Ifrit", "Obj_Barn",
         "Obst_Geese"], 113)
obj.run(["Res_coll_" + c for c in COLLECTION], 119)
obj.run(["Obst_coll_" + c for c in COLLECTION], 133)
obj.run(["Coll_" + c for c in COLLECTION], 147)
obj.run(["Obj_chest_product", "Obj_Buildings", "Obj_Units", "Obj_Gremlins", "Obst_Stonewall",
         "Obst_Tornado", "Obst_Bats", "Obst_Shark", "Obj_Kuvshin"], 161)
obj.run(["Obj_chest01_simplechest", "Obj_chest02_chestinchains", "Obj_chest03_chestpadlock",
         "Obj_chest04_box", "Obj_chest05_pilefoliage", "Obj_chest06_hiding_place",
         "Obj_chest07_nest", "Obj_chest08_mechanism", "Obj_chest09_pipe",
         "Obj_chest010_woodautomat"], 170)
obj.run(["Obst_" + inv(k) for k in range(1, 5)], 180)
obj.run(["Inv_" + inv(k)[4:] for k in range(1, 5)], 184)
obj.run(["Res_" + inv(k) for k in range(1, 64)], 188)
obj.run(["Inv_" + inv(k)[4:] for k in list(range(5, 21)) + list(range(22, 64))], 251)
obj.run(["Obst_" + inv(k) for k in range(5, 64)], 309)
obj.run(["Inv_it21", "Obj_MetalForge", "Obj_AlchemyLab"], 368)
obj.run(["Res_" + inv(k) for k in range(64, 71)], 371)
obj.run(["Inv_" + inv(k)[4:] for k in range(64, 71)], 378)
obj.run(["Obst_" + inv(k) for k in range(64, 71)], 385)
obj.run(["Obj_uniqobjquest_q%d" % q for q in range(1, 11)], 392)
obj.run(["Obst_Stairs01", "Obst_Raccoon", "Obst_BigPit01", "Obj_chest011_pond", "Obst_Stairs02",
         "Obst_Stairs03"], 402)
obj.run(["Obst_" + inv(k) for k in range(71, 76)], 408)
obj.run(["Res_" + inv(k) for k in range(71, 76)], 413)
obj.run(["Obst_Bearsmall", "kObject_Enemy_Bearsmall", "Obj_DeadMTree", "Obj_KOMTree",
         "Obj_NimbusTree"], 418)
obj.run(["Inv_" + inv(k)[4:] for k in range(71, 76)], 423)
obj.run(["Obj_chest012_closed", "Obj_chest013_pond"], 428)
obj.run(["Obj_uniqobjquest_q%d" % q for q in range(11, 21)], 430)
obj.run(["Obj_BridgeBurning01", "Obj_BridgeBurning02", "Obj_artefact"], 440)
obj.run(["Obj_uniqobjquest_q%d" % q for q in range(21, 26)], 443)
obj.add("Obj_MaxIndex", 448)
obj.members.sort(key=lambda m: m[1])
obj.check(444, gaps=[63, 64, 65, 66, 101])

# ---------------------------------------------------------------------------------------------
# ResourceType
res = Enum("ResourceType")
for n in ["Res_Food", "Res_Wood", "Res_Stone", "Res_Gem", "Res_Worker", "Res_Fireman",
          "Res_Wizard", "Res_Humorist", "Res_table", "Res_octopus", "Res_obelus", "Res_gapr",
          "Res_crystalr", "Res_Healer"]:
    res.add(n)
for c in COLLECTION:
    res.add("Res_coll_" + c)
for k in range(1, 76):
    res.add("Res_" + inv(k))
res.add("Res_MaxIndex")
res.check(104)
assert res.value("Res_inv_it75") == 102 and res.value("Res_inv_it5") == 32

# ---------------------------------------------------------------------------------------------
# ActionType
act = Enum("ActionType")
for n in ["Act_None", "Act_Obj_Build", "Act_Obj_Upgrade", "Act_Obj_Work", "Act_Obj_Demolish",
          "Act_Res_Take", "Act_Obst_Remove", "Act_Res_Product", "Act_Obj_SpeedUpProduction",
          "Acr_Obj_Enable", "Act_Obj_HealWorker", "Act_Obj_RepairBuilding",
          "Act_Obj_InventoryRecipe", "Act_MaxIndex"]:
    act.add(n)
act.check(14)

# ---------------------------------------------------------------------------------------------
# EnvironmentType
env = Enum("EnvironmentType")
env.add("Env_None", 0)
env.run(["Env_arch_1", "Env_arch_2", "Env_assetground1", "Env_assetground3", "Env_background",
         "Env_cypress_1", "Env_cypress_2", "Env_flowers_1", "Env_flowers_2", "Env_hazebo_1",
         "Env_hazebo_2", "Env_light_1", "Env_light_2", "Env_statue_1", "Env_statue_2"], 321)
env.run(["Env_akveduk", "Env_aqueduct", "Env_assetground2", "Env_backgrond", "Env_backgrounda",
         "Env_buds_1", "Env_buds_2", "Env_dry_bush_1", "Env_dry_bush_2", "Env_dry_bush_3",
         "Env_dry_tree_1", "Env_dry_tree_2", "Env_dry_tree_3", "Env_flower_1", "Env_flower_2",
         "Env_flowers_1a", "Env_flowers_2a", "Env_fountain_1", "Env_fountain_2",
         "Env_green_bush_1", "Env_green_bush_2", "Env_green_bush_3", "Env_green_tree_1",
         "Env_green_tree_2", "Env_green_tree_3", "Env_grounda", "Env_ground_tile", "Env_house_1",
         "Env_house_2", "Env_lake_1a", "Env_lake_2a", "Env_light_1a", "Env_light_2a",
         "Env_rock_1a", "Env_rock_2a", "Env_rock_3a", "Env_rock_1aa", "Env_rock_2aa",
         "Env_salt_lake", "Env_small_flower", "Env_small_flower_2", "Env_spine_1", "Env_spine_2",
         "Env_statue_1a", "Env_statue_2a", "Env_tent_1", "Env_tent_2", "Env_thorns_1",
         "Env_thorns_2", "Env_timpani", "Env_totem_1a", "Env_totem_2a", "Env_tower",
         "Env_tower_01", "Env_tower_02"] +
        pad_run("Env_tree_blue_", 1, 5) + pad_run("Env_tree_green_", 1, 5) +
        pad_run("Env_tree_orange_", 1, 5) +
        ["Env_yellow_bush_1", "Env_yellow_bush_2", "Env_yellow_bush_3", "Env_yellow_tree_1",
         "Env_yellow_tree_2", "Env_yellow_tree_3", "Env_treehouse_1", "Env_treehouse_2",
         "Env_waterfall_1", "Env_waterfall_2", "Env_house_2b", "Env_assetground4",
         "Env_assetground5", "Env_flowers_3", "Env_house_3b"], 339)
assert env.value("Env_house_3b") == 423 and env.value("Env_tree_orange_05") == 408
env.add("kEnvObject_Max", 430)
env.check(102, gaps=list(range(1, 321)) + [336, 337, 338] + list(range(424, 430)))

# ---------------------------------------------------------------------------------------------
# Small vocabularies
farm = Enum("FarmType")
for n in ["strawberry", "corn", "grapes", "pumpkin"]:
    farm.add(n)
farm.check(4)

coll = Enum("CollectionType")
for c in COLLECTION:
    coll.add("coll_" + c)
coll.add("MAX")
coll.check(15)

art = Enum("ArtefactType")
for m in range(1, 6):
    for a in range(1, 7):
        art.add("Map%dArt%d" % (m, a))
art.add("MAX")
art.check(31)

invtype = Enum("InventoryItemsType")
for k in range(1, 76):
    invtype.add(inv(k))
invtype.add("MAX", 76)
invtype.check(76, gaps=[75])

ach = Enum("AchievementType")
for n in ["AllArtefacts", "AllCollectionItems", "Gremlin100", "Humourist", "Expert01", "Expert02",
          "Expert03", "AllTrophies", "Expert04", "BestoftheBest", "ClearRoads", "Gardener",
          "Miller", "Sawmiller", "Healer", "MAX"]:
    ach.add(n)
ach.check(16)

# ---------------------------------------------------------------------------------------------
# TaskType
task = Enum("TaskType")
for n in ["NONE", "gather_food", "gather_wood", "gather_stone", "gather_gem"]:
    task.add(n)
for fam in ["worker_house", "wizard_house", "fireman_house", "mill", "sawmill", "quarry", "mine"]:
    for n in pad_run("build_" + fam, 1, 3):
        task.add(n)
for n in ["remove_stone", "remove_wood", "remove_swamp", "remove_pit", "build_bridge",
          "move_big_stone", "take_seed", "restore_beehive", "enable_portal", "restore_wharf",
          "feed_fire", "plant_tree"]:
    task.add(n)
assert task.value("plant_tree") == 37
for t in range(1, 8):
    task.add("plant_tree%02d" % t, -t)
task.run(["restore_tree", "plant_waterlily", "build_megalith", "restore_farm", "burn_signal_fire",
          "restore_net", "restore_lotus", "restore_altar", "plant_big_tree", "restore_well",
          "set_table", "turn_on_scene", "build_statue", "build_cableway", "remove_troll",
          "restore_castle"] + pad_run("build_humorist_house", 1, 3) +
         ["build_lantern", "build_watercolumn", "build_jack_lantern", "gather_key", "remove_ghost",
          "remove_wolf", "remove_bear", "remove_idol", "build_christmas_tree",
          "build_christmas_ball", "build_rock_pass", "build_obelisk", "build_flyship", "build_gap",
          "build_wall", "build_def_tower", "build_rudnik", "build_heaven_forge", "build_crystals",
          "gather_table", "remove_table", "gather_octopus", "remove_octopus", "gather_obelus",
          "remove_obelus", "gather_gapr", "remove_gapr", "gather_crystalr", "remove_crystalr",
          "build_tables", "remove_fish", "plant_tables"] +
         pad_run("build_workshophouse", 1, 3) +
         ["build_healerhouse", "restore_magiclamp", "restore_barn"] +
         ["remove_coll_" + c for c in COLLECTION] + ["gather_coll_" + c for c in COLLECTION] +
         ["open_chest_product", "plant_gapr", "plant_crystalr", "restore_buildings", "heal_units",
          "remove_gremlins", "remove_stonewall", "remove_tornado", "remove_bats", "remove_shark",
          "remove_fern", "build_kuvshin"] +
         ["open_" + obj.name_of(v)[4:] for v in range(170, 180)] +
         ["remove_" + inv(k) for k in range(1, 5)] + ["gather_" + inv(k) for k in range(1, 5)] +
         ["remove_" + inv(k) for k in range(5, 64)] + ["gather_" + inv(k) for k in range(5, 64)] +
         ["build_metalforge", "build_alchemylab"] + ["gather_" + inv(k) for k in range(64, 71)],
         45)
assert task.value("gather_inv_it70") == 286
task.run(["remove_" + inv(k) for k in range(64, 71)] +
         ["build_uniqobjquest_q%d" % q for q in range(1, 11)] +
         ["remove_raccoon", "remove_stairs", "remove_bigpit", "open_chest011_pond"] +
         ["gather_" + inv(k) for k in range(71, 76)] + ["remove_" + inv(k) for k in range(71, 76)] +
         ["remove_bearsmall", "plant_magictree", "restore_mtree", "plant_komtree", "heal_fireman",
          "restore_healhouse", "plant_nimbustree", "open_chest012_closed", "open_chest013_pond"] +
         ["build_uniqobjquest_q%d" % q for q in range(11, 21)] +
         ["build_bridgeburning", "build_artefact"] +
         ["build_uniqobjquest_q%d" % q for q in range(21, 26)] + ["MAX"], 289)
for n, v in [("build_humorist_house01", 61), ("build_christmas_ball", 73), ("gather_table", 83),
             ("build_workshophouse01", 96), ("remove_coll_anchor", 102),
             ("gather_coll_anchor", 116), ("open_chest_product", 130),
             ("open_chest01_simplechest", 142), ("remove_inv_it1_castiron_ingot", 152),
             ("gather_inv_it1_castiron_ingot", 156), ("remove_inv_it5", 160),
             ("gather_inv_it5", 219), ("build_metalforge", 278), ("remove_inv_it64", 289),
             ("build_uniqobjquest_q1", 296), ("remove_raccoon", 306), ("gather_inv_it71", 310),
             ("remove_bearsmall", 320), ("build_uniqobjquest_q11", 329),
             ("build_bridgeburning", 339), ("build_uniqobjquest_q25", 345), ("MAX", 346)]:
    assert task.value(n) == v, (n, task.value(n), v)
task.members.sort(key=lambda m: m[1])
task.check(345, gaps=list(range(38, 45)) + [287, 288])

# ---------------------------------------------------------------------------------------------
# Act_Type_Raw
raw = Enum("Act_Type_Raw")


def r(*names):
    for n in names:
        raw.add(n)


def stages(prefix, a, b):
    r(*["%s%d" % (prefix, s) for s in range(a, b + 1)])


def quests(q1, q2):
    for q in range(q1, q2 + 1):
        stages("act_upgrade_uniqobjquest_q%d_" % q, 1, 5)


r("ACT_NONE", "act_gather_food", "act_gather_wood", "act_gather_stone", "act_gather_gem")
for w in ["stone", "wood", "swamp", "pit", "bridge"]:
    r(*pad_run("act_remove_" + w, 1, 3))
for w in ["worker_house", "wizard_house", "fireman_house", "mill", "sawmill", "quarry", "mine"]:
    r(*pad_run("act_build_" + w, 1, 3))
r("act_plant_tree", "act_restore_beehive", "act_enable_portal", "act_restore_wharf",
  "act_feed_fire", "act_restore_tree", "act_plant_waterlily", "act_build_megalith",
  "act_build_farm", "act_restore_signal_tower", "act_burn_signal_fire", "act_restore_lotus",
  "act_restore_altar", "act_plant_big_tree", "act_restore_well", "act_water_seedbed",
  "act_extinguish_building")
r(*pad_run("act_kill_monster", 1, 3))
r("act_open_big_lotus", "act_restore_big_tree")
for w in ["food", "wood", "stone", "gem"]:
    r(*pad_run("act_production_" + w, 1, 3))
r("act_production_altar")
r(*pad_run("act_production_farm", 1, 4))
r("act_stun_delay", "act_remove_bridge04", "act_restore_fishnet", "act_set_table",
  "act_turn_on_scene", "act_kill_kraken", "act_restore_statue", "act_kill_monster04",
  "act_restore_cableway", "act_speedup_production")
r(*pad_run("act_build_humorist_house", 1, 3))
r("act_restore_castle", "act_remove_fern01", "act_build_lantern", "act_plant_jack_lantern",
  "act_water_jack_lantern", "act_enable_jack_lantern", "act_gather_key")
r(*pad_run("act_kill_monster", 5, 8))
r("act_plant_christmas_tree", "act_wizard_christmas_tree", "act_enable_christmas_tree",
  "act_plant_christmas_ball", "act_water_christmas_ball")
for w, n in [("rock_pass", 3), ("obelisk", 3), ("flyship", 3), ("gap", 3), ("wall", 3),
             ("def_tower", 3), ("rudnik", 3), ("heaven_forge", 5), ("crystals", 3)]:
    stages("act_upgrade_%s_" % w, 1, n)
r("act_gather_octopus", "act_remove_octopus", "act_gather_obelus", "act_remove_obelus",
  "act_gather_gapr", "act_remove_gapr", "act_gather_crystalr", "act_remove_crystalr")
stages("act_upgrade_tables_", 1, 4)
r("act_plant_tables", "act_remove_bridge05", "act_restore_magiclamp", "act_restore_barn")
for w in ["gather", "production", "remove"]:
    r(*["act_%s_coll_%s" % (w, c) for c in COLLECTION])
r("act_upgrade_obelisk_4")
stages("act_upgrade_gapr_", 1, 3)
r("act_plant_gapr")
stages("act_upgrade_crystalr_", 1, 3)
r("act_plant_crystalr", "act_heal_worker", "act_repair_building", "act_upgrade_barn",
  "act_build_workshop_house01", "act_build_healer_housese")
r(*pad_run("act_kill_monster", 9, 11))
r("act_upgrade_rudnik_4")
stages("act_upgrade_kuvshin_", 1, 3)
r("act_upgrade_obelisk_5", "act_gather_woodchest", "act_gather_foodchest", "act_gather_stonechest",
  "act_gather_gemchest")
for w in ["act_gather_", "act_production_", "act_remove_res_", "act_recipe_res_"]:
    r(*[w + inv(k) for k in range(1, 5)])
r(*["act_open_" + obj.name_of(v)[4:] for v in list(range(170, 180)) + [405]])
for w in ["act_recipe_res_", "act_gather_", "act_remove_res_", "act_production_"]:
    r(*[w + inv(k) for k in range(5, 76)])
r("act_build_metalforge", "act_build_alchemylab")
quests(1, 10)
r("act_remove_stairs", "act_remove_raccoon", "act_remove_bear", "act_remove_bigpit01",
  "act_remove_bearsmall")
stages("act_plant_magictree", 1, 3)
r("act_restore_mtree", "act_build_alchemy")
stages("act_plant_komtree", 1, 3)
r("act_restore_big_komtree", "act_restore_healerhouse", "act_plantnimbus_tree",
  "act_plantnimbus_tree2", "act_plantnimbus_tree3", "act_open_chest012_closed",
  "act_open_chest013_pond")
quests(11, 20)
r("act_upgrade_wall_4")
stages("act_upgrade_bridgeburning_01_", 1, 5)
stages("act_upgrade_bridgeburning_02_", 1, 5)
r("act_upgrade_artefact_5")
quests(21, 25)
raw.check(692)
for n, v in [("act_build_mine03", 40), ("act_restore_big_tree", 62), ("act_production_farm04", 79),
             ("act_speedup_production", 89), ("act_gather_key", 99),
             ("act_water_christmas_ball", 108), ("act_upgrade_crystals_3", 137),
             ("act_remove_crystalr", 145), ("act_restore_barn", 153),
             ("act_remove_coll_wizards_hat", 195), ("act_plant_crystalr", 204),
             ("act_build_healer_housese", 209), ("act_upgrade_obelisk_5", 217),
             ("act_gather_gemchest", 221), ("act_recipe_res_inv_it4_matches", 237),
             ("act_open_chest011_pond", 248), ("act_recipe_res_inv_it75", 319),
             ("act_gather_inv_it75", 390), ("act_remove_res_inv_it75", 461),
             ("act_production_inv_it75", 532), ("act_build_alchemylab", 534),
             ("act_upgrade_uniqobjquest_q3_1", 545), ("act_upgrade_uniqobjquest_q10_5", 584),
             ("act_remove_bearsmall", 589), ("act_open_chest013_pond", 604),
             ("act_upgrade_uniqobjquest_q12_1", 610), ("act_upgrade_uniqobjquest_q20_5", 654),
             ("act_upgrade_artefact_5", 666), ("act_upgrade_uniqobjquest_q22_1", 672),
             ("act_upgrade_uniqobjquest_q25_5", 691)]:
    assert raw.value(n) == v, (n, raw.value(n), v)

# ---------------------------------------------------------------------------------------------
# Hint keys by ObjectType, for the values 2 .. 447
hint = {}


def h(value_or_name, key):
    v = value_or_name if isinstance(value_or_name, int) else obj.value(value_or_name)
    assert v not in hint, ("hint twice", v)
    hint[v] = key


h("Obj_Hall", "game_hnt_market")
for v in range(3, 24):
    h(v, "game_hnt_build%02d_upgrade%02d" % ((v - 3) // 3 + 1, (v - 3) % 3 + 1))
for first, stem in [(24, "resourceobstacle01"), (27, "resourceobstacle02"), (30, "obstacle01"),
                    (33, "obstacle02")]:
    for i in range(3):
        h(first + i, "game_hnt_%s_upgrade%02d" % (stem, i + 1))
h("Obst_Bridge01", "game_hnt_obstacle01")
h("Obst_Bridge02", "game_hnt_obstacle02")
h("Obst_Bridge03", "game_hnt_obstacle03")
h("Obst_Bridge04", "game_hnt_obstacle04")
h("Obst_Bridge05", "game_hnt_obstacle15")
for i, n in enumerate(["Res_Food", "Res_Wood", "Res_Stone", "Res_Gem"]):
    h(n, "game_hnt_resources%02d" % (i + 1))
for i, n in enumerate(["Res_octopus", "Res_obelus", "Res_gapr", "Res_crystalr"]):
    h(n, "game_hnt_resources%d" % (62 + i))
h("Obj_Farm01", "game_hnt_build_area08")
for i in range(3):
    h("Obj_Farm%02d" % (i + 2), "game_hnt_build08_version%02d" % (i + 1))
for i, n in enumerate(["Obj_DeadTree", "Obj_GardenTree", "Obj_Stoneheadge", "Obj_WaterColumn",
                       "Obj_MagicTree", "Obj_Behives"]):
    h(n, "game_hnt_goal_object%02d" % (i + 1))
for n, k in [("Obj_FishNet", "07"), ("Obj_Tower", "08"), ("Obj_Castle", "10"), ("Obj_Wharf", "11"),
             ("Obj_Statue", "12"), ("kObject_Obj_Lantern01", "13"), ("Obj_JackLantern", "13"),
             ("Obj_Christmas_Tree", "13"), ("Res_Key", "14"), ("Obj_Christmas_Ball", "14")]:
    h(n, "game_hnt_goal_object" + k)
for n, k in [("Obst_Bees", "game_hnt_obstacle05"), ("Obst_Waterlily", "game_hnt_obstacle07"),
             ("Obst_Troll", "game_hnt_obstacle08"), ("Obst_Troll2", "game_hnt_obstacle08"),
             ("Obst_Slepyhead", "game_hnt_obstacle09"), ("Obst_Ghost", "game_hnt_obstacle11"),
             ("Obst_Idol", "game_hnt_obstacle11"), ("Obst_Slepyhead2", "game_hnt_obstacle12"),
             ("Obst_Wolf", "game_hnt_obstacle12"), ("Obst_Bear", "game_hnt_obstacle12"),
             ("Obst_octopus", "game_hnt_resourceobstacle62"),
             ("Obst_obelus", "game_hnt_resourceobstacle63"), ("Obst_gapr", "game_hnt_goal_gap"),
             ("Obst_crystalr", "game_hnt_resourceobstacle65"), ("Obst_Fish", "game_hnt_fish02"),
             ("Obst_Fish2", "game_hnt_fish01"), ("Obst_Ifrit", "game_hnt_ifrit"),
             ("Obj_MagicLamp", "game_hnt_ifrit"), ("Obst_Geese", "game_hnt_geese"),
             ("Obj_Barn", "game_hnt_geese"), ("Obst_Stonewall", "game_hnt_stonewall"),
             ("Obst_Tornado", "game_hnt_tornado"), ("Obst_Bats", "game_hnt_bats"),
             ("Obst_Shark", "game_hnt_shark"), ("Obst_Stairs01", "game_hnt_obstacle_stairs"),
             ("Obst_Stairs02", "game_hnt_obstacle_stairs"),
             ("Obst_Stairs03", "game_hnt_obstacle_stairs"),
             ("Obst_Raccoon", "game_hnt_obstacle_raccoon"), ("Obst_BigPit01", "game_hnt_bigpit01"),
             ("Obst_Bearsmall", "game_hnt_bearsmall"), ("Obj_Portal", "game_hnt_portal"),
             ("Obj_Altar", "game_hnt_altar"), ("Obj_Cableway", "game_hnt_monorail"),
             ("Obj_MetalForge", "game_hnt_metalforge"), ("Obj_AlchemyLab", "game_hnt_alchlab"),
             ("Obj_Tables", "game_hnt_goal_tables"), ("Obj_Quest_tables", "game_hnt_qtables"),
             ("Obj_DeadMTree", "game_hnt_goalm_object01"),
             ("Obj_KOMTree", "game_hnt_goal_komobject05"),
             ("Obj_NimbusTree", "game_hnt_nimbus_object02")]:
    h(n, k)
for i in range(3):
    h("Obj_HumoristHouse%02d" % (i + 1), "game_gnt_build09_upgrade%02d" % (i + 1))
h("Obj_WorkshopHouse01", "game_gnt_workshop_upgrade01")
h("Obj_WorkshopHouse02", "game_gnt_build49_upgrade02")
h("Obj_WorkshopHouse03", "game_gnt_build049_upgrade03")
h("Obj_HealerHouse", "game_gnt_healer")
for n, k in [("Obj_Rock_pass", "rock_pass"), ("Obj_Obelisk", "obelisk"),
             ("Obj_Flyship", "flyship"), ("Obj_Gap", "gap"), ("Obj_Wall", "wall"),
             ("Obj_Def_tower", "def_tower"), ("Obj_Rudnik", "rudnik"),
             ("Obj_Heaven_forge", "heaven_forge"), ("Obj_Crystals", "ctystals"),
             ("Obj_Kuvshin", "kuvshin"), ("Obj_BridgeBurning01", "bridgeburning"),
             ("Obj_BridgeBurning02", "bridgeburning")]:
    h(n, "game_hnt_goal_" + k)
h("Obj_artefact", "artefact_infopanel_title_01")
for q in list(range(1, 20)) + [21, 25]:
    h("Obj_uniqobjquest_q%d" % q, "game_hnt_goal_uniqobjquest_q%d" % q)
h("Obj_uniqobjquest_q20", "inv_it46_infopanel_title_01")
h("Obj_uniqobjquest_q22", "game_hnt_goal_uniqobjquest_q18")
h("Obj_uniqobjquest_q23", "game_hnt_goal_uniqobjquest_q22")
h("Obj_uniqobjquest_q24", "game_hnt_goal_uniqobjquest_q9")
h("Obj_chest_product", "game_hnt_goal_chest")
for v in range(170, 180):
    name = obj.name_of(v)  # Obj_chestNN_..., the number sits between "chest" and the next "_"
    h(v, "game_hnt_goal_chest" + name[len("Obj_chest"):].split("_")[0])
h("Obj_chest011_pond", "game_hnt_goal_chest011")
h("Obj_chest013_pond", "game_hnt_goal_chest011")
h("Obj_chest012_closed", "game_hnt_goal_chest03")
# The collection tooltip's numbering (GameConsts.cpp), so a pickup's popup names its own item;
# the texts of the string tables are numbered that way too.
COLL_TITLE = {"anchor": "11", "crystal_ball": "06", "figurinegnome": "13",
              "fortification_book": "04", "harpy_helmet": "14", "kraken_tentacle": "10",
              "magic_coral": "07", "magic_wand": "08", "shark_jaws": "02", "standardvictory": "01",
              "troll_club": "03", "troll_crown": "12", "troll_shield": "05", "wizards_hat": "09"}
for c in COLLECTION:
    for form in ["Res_coll_", "Obst_coll_", "Coll_"]:
        h(form + c, "collinfopanel_title_" + COLL_TITLE[c])
for k in range(1, 76):
    key = "%s_infopanel_title_%02d" % (inv(k), k) if k <= 4 else "inv_it%d_infopanel_title_01" % k
    for form in ["Obst_", "Res_"]:
        h(form + inv(k), key)
    h("Inv_" + inv(k)[4:], key)
for n in ["kObject_Enemy_Gremlin", "kObject_Enemy_Chest", "kObject_Enemy_Bearsmall", "Obst_Fern01",
          "Res_table", "Obj_Buildings", "Obj_Units", "Obj_Gremlins"]:
    h(n, "")
for v in [63, 64, 65, 66, 101]:
    h(v, "")
assert sorted(hint) == list(range(2, 448)), sorted(set(range(2, 448)) - set(hint))
assert hint[obj.value("Obj_Mine02")] == "game_hnt_build07_upgrade02"

# ---------------------------------------------------------------------------------------------
# Goal keys by TaskType, for the values -7 .. 345
goal = {}


def g(value_or_name, key):
    v = value_or_name if isinstance(value_or_name, int) else task.value(value_or_name)
    assert v not in goal, ("goal twice", v, key)
    goal[v] = key


for v in list(range(1, 38)) + list(range(45, 50)) + [59, 67, 68, 69]:
    g(v, "goal_txt_goal%02d" % v)
for t in range(-7, 0):
    g(t, "goal_txt_goal%d" % (37 - t))
for n, k in [("restore_net", 51), ("restore_lotus", 52), ("restore_altar", 53),
             ("plant_big_tree", 54), ("restore_well", 55), ("set_table", 56),
             ("turn_on_scene", 57), ("restore_castle", 57), ("build_statue", 60),
             ("build_cableway", 61), ("build_humorist_house01", 62),
             ("build_humorist_house02", 63), ("build_humorist_house03", 64),
             ("build_lantern", 65), ("build_jack_lantern", 65), ("build_christmas_tree", 65),
             ("build_watercolumn", 66), ("build_christmas_ball", 67), ("remove_bear", 68),
             ("remove_idol", 69), ("gather_octopus", 127), ("remove_octopus", 126),
             ("gather_obelus", 129), ("remove_obelus", 128), ("remove_gapr", 130),
             ("gather_crystalr", 133), ("remove_crystalr", 132), ("remove_raccoon", 73),
             ("remove_stairs", 72), ("plant_magictree", 32)]:
    g(n, "goal_txt_goal%d" % k)
for n, k in [("build_rock_pass", "goal_txt_rock_pass"), ("build_obelisk", "goal_txt_obelisk"),
             ("build_flyship", "goal_txt_flyship"), ("build_gap", "goal_txt_gap"),
             ("gather_gapr", "goal_txt_gap"), ("build_wall", "goal_txt_wall"),
             ("build_def_tower", "goal_def_tower"), ("build_rudnik", "goal_txt_rudnik"),
             ("build_heaven_forge", "goal_txt_heaven_forg"),
             ("build_crystals", "goal_txt_crystals"), ("build_tables", "goal_txt_goaltables"),
             ("build_kuvshin", "goal_build_kuvshin"), ("plant_gapr", "goal_txt_gapr"),
             ("plant_crystalr", "goal_txt_crystalr"), ("remove_fish", "goal_txt_goalfish"),
             ("remove_stonewall", "goal_txt_goalstonewall"),
             ("remove_tornado", "goal_txt_goaltornado"), ("remove_bats", "goal_txt_goalbats"),
             ("remove_shark", "goal_txt_goalshark"), ("remove_fern", "goal_txt_goalfern"),
             ("remove_bearsmall", "goal_txt_goalbearsmall"),
             ("remove_gremlins", "goal_txt_removegremlins"),
             ("build_workshophouse01", "game_build_workshop_upgrade01"),
             ("build_healerhouse", "game_build_healer_upgrade01"),
             ("restore_magiclamp", "goal_txt_magiclamp"), ("restore_barn", "goal_txt_barn"),
             ("restore_buildings", "goal_txt_restorebuildings"),
             ("heal_units", "goal_txt_healunits"), ("heal_fireman", "game_heal_fireman"),
             ("restore_healhouse", "game_restore_healhouse"),
             ("restore_mtree", "goal_txt_goalm45"), ("plant_komtree", "goal_txt_komgoal32"),
             ("plant_nimbustree", "goal_txt_nimbustree"),
             ("open_chest_product", "goal_txt_goalchest90"),
             ("open_chest011_pond", "game_txt_goal_chest011_pond"),
             ("open_chest013_pond", "game_txt_goal_chest011_pond"),
             ("open_chest012_closed", "game_txt_goal_chest012_closed"),
             ("build_bridgeburning", "goal_txt_build_bridgeburning"),
             ("build_artefact", "goal_txt_build_artefact")]:
    g(n, k)
for v in range(142, 152):
    name = task.name_of(v)  # open_chestNN_...
    g(v, "game_txt_goal_chest" + name[len("open_chest"):].split("_")[0])
for c in COLLECTION:
    g("gather_coll_" + c, "goal_txt_goal134")
    g("remove_coll_" + c, "")
for k in range(1, 76):
    if k <= 4:
        g("gather_" + inv(k), "goal_txt_" + inv(k))
    elif k == 10:
        g("gather_inv_it10", "goal_txt_inv_it62")
    else:
        g("gather_" + inv(k), "goal_txt_inv_it%d" % k)
    g("remove_" + inv(k), "goal_txt_removeinv_it13" if k == 13 else "")
for q in range(1, 26):
    g("build_uniqobjquest_q%d" % q, "goal_txt_uniqobjquest_q%d" % (10 if q == 9 else q))
for n in ["NONE", "gather_table", "remove_table", "plant_tables", "build_workshophouse02",
          "build_workshophouse03", "build_metalforge", "build_alchemylab", "remove_bigpit"]:
    g(n, "")
for v in list(range(38, 45)) + [287, 288]:
    g(v, "")
assert sorted(goal) == list(range(-7, 346)), sorted(set(range(-7, 346)) - set(goal))


# ---------------------------------------------------------------------------------------------
# Output
HEADER = "// Generated by tools/gen_game_data.py; edit the script, not this file.\n"


def enum_decl(e, doc):
    lines = ["// " + doc, "enum class %s : std::int32_t {" % e.name]
    for n, v in e.members:
        lines.append("    %s = %d," % (n, v))
    lines.append("};")
    lines.append("template <>\nstruct EnumTraits<%s> {\n    static std::span<const EnumEntry<%s>> "
                 "Entries();\n};" % (e.name, e.name))
    return "\n".join(lines) + "\n\n"


def enum_table(e):
    lines = ["namespace {", "constexpr EnumEntry<%s> k%sEntries[] = {" % (e.name, e.name)]
    for n, _ in e.members:
        lines.append("    {%s::%s, \"%s\"}," % (e.name, n, n))
    lines.append("};")
    lines.append("}  // namespace")
    lines.append("std::span<const EnumEntry<%s>> EnumTraits<%s>::Entries() { return k%sEntries; }"
                 % (e.name, e.name, e.name))
    return "\n".join(lines) + "\n\n"


def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


VOCABS = [
    (obj, "Every kind of map object, pickup, enemy and quest structure; level files store it."),
    (res, "The slots of a resource vector; Res_MaxIndex is the length, never a slot."),
    (act, "What a tap asks of an object (Acr_Obj_Enable really is spelt with Acr_)."),
    (env, "Scenery kinds of a level file; the sprite is the name without Env_."),
    (farm, "The crop of a farm; Obj_Farm01 + k grows crop k."),
    (coll, "Collection-unlock slots of a profile."),
    (art, "Artefact slots of a profile, six per map part."),
    (invtype, "Inventory-unlock slots of a profile; only MAX is used as a number."),
    (task, "Goal kinds of level tasks; level files store the values."),
    (ach, "The trophies, as indexes into a profile's achievements."),
]

write("Vocabularies.h", HEADER + """// The game's vocabularies: their values and names are part of the file formats.
#pragma once

#include <cstdint>
#include <span>

#include "game/data/EnumNames.h"

namespace game {

""" + "".join(enum_decl(e, doc) for e, doc in VOCABS) + "}  // namespace game\n")

write("Vocabularies.cpp", HEADER + '#include "game/data/generated/Vocabularies.h"\n\n'
      "namespace game {\n\n" + "".join(enum_table(e) for e, _ in VOCABS) +
      "}  // namespace game\n")

write("ActTypeRaw.h", HEADER + """// The names of the action table's rows, 0 .. 691 in file-format order.
#pragma once

#include <cstdint>
#include <span>

#include "game/data/EnumNames.h"

namespace game {

""" + enum_decl(raw, "Action-table row names; built from object names and action words.") +
      "}  // namespace game\n")

write("ActTypeRaw.cpp", HEADER + '#include "game/data/generated/ActTypeRaw.h"\n\n'
      "namespace game {\n\n" + enum_table(raw) + "}  // namespace game\n")

# Key tables
lines = [HEADER, '#include "game/data/generated/KeyTables.h"\n', "namespace game::keytables {\n"]
lines.append("// Entry i is the hint key of ObjectType i + 2.")
lines.append("const std::array<std::string_view, 446> kObjectHints = {")
for v in range(2, 448):
    lines.append('    "%s",  // %s' % (hint[v], obj.name_of(v) or v))
lines.append("};\n")
lines.append("// Entry i is the goal key of TaskType i - 7.")
lines.append("const std::array<std::string_view, 353> kTaskGoals = {")
for v in range(-7, 346):
    lines.append('    "%s",  // %s' % (goal[v], task.name_of(v) or v))
lines.append("};\n")
lines.append("}  // namespace game::keytables\n")
write("KeyTables.cpp", "\n".join(lines))
write("KeyTables.h", HEADER + """// The constant key tables behind the text-key lookups of GameConsts.
#pragma once

#include <array>
#include <string_view>

namespace game::keytables {

extern const std::array<std::string_view, 446> kObjectHints;
extern const std::array<std::string_view, 353> kTaskGoals;

}  // namespace game::keytables
""")

# Single-type family tests, included inside class GameConsts.
single = []


def one(test, name):
    single.append("static constexpr bool %s(ObjectType t) { return t == ObjectType::%s; }"
                  % (test, name))


for c in COLLECTION:
    one("IsObst_coll_" + c, "Obst_coll_" + c)
for k in range(1, 76):
    one("IsObst_" + inv(k), "Obst_" + inv(k))
for c in COLLECTION:
    one("Iscoll_" + c, "Res_coll_" + c)
for k in range(1, 76):
    one("Is" + inv(k), "Res_" + inv(k))
for k in range(5, 76):
    one("Isres_inv_it%d" % k, "Res_inv_it%d" % k)
for q in range(1, 26):
    one("IsObj_uniqobjquest_q%d" % q, "Obj_uniqobjquest_q%d" % q)
write("GameConstsItemTests.inc", HEADER +
      "// One test per collection item, inventory item and unique quest; inside class GameConsts.\n"
      + "\n".join(single) + "\n")

# Named slot accessors of ResourcesAmount, included inside the class.
acc = []
for n, v in res.members:
    if n == "Res_MaxIndex":
        continue
    a = n[4:]
    if v <= 7 or v == 13:
        a = a[0].lower() + a[1:]
    acc.append("GAME_RESOURCE_ACCESSOR(%s, %s)" % (a, n))
assert len(acc) == 103
write("ResourceAccessors.inc", HEADER +
      "// The named slot accessors of ResourcesAmount, one getter and one setter per slot.\n" +
      "\n".join(acc) + "\n")

# The start condition of a level record, in file order.
start = [("int", n) for n in ["food", "wood", "stone", "gem", "house01", "mill01", "sawmill01",
                               "quarry01", "mine01", "barracks01", "magichouse01",
                               "humoristhouse01", "workshophouse01", "healerhouse",
                               "crashbuildenabled"]]
start += [("float", "crash_minTime"), ("float", "crash_maxTime"), ("int", "diseaseEnabled"),
          ("float", "disease_minTime"), ("float", "disease_maxTime"), ("int", "artefactEnabled"),
          ("float", "startArtefact_Time"), ("float", "showArtefact_Time")]
start += [("int", "resource%d_%s" % (i, w)) for w in ["level", "value"] for i in range(1, 5)]
start += [("int", "coll_" + c) for c in COLLECTION]
start += [("std::vector<int>", "availableBoosts")]
start += [("int", inv(k)) for k in range(1, 76)]
assert len(start) == 121
write("LDStartConditionFields.inc", HEADER +
      "// The members of LDStartCondition in file order; inside the struct.\n" +
      "\n".join("%s %s{};" % (t, n) for t, n in start) + "\n")
write("LDStartConditionJson.inc", HEADER +
      "// The JSON keys of LDStartCondition; the body of its Fields().\n" +
      "return std::make_tuple(\n" +
      ",\n".join('    Field("%s", &LDStartCondition::%s)' % (n, n) for _, n in start) + ");\n")

print("wrote", OUT)
