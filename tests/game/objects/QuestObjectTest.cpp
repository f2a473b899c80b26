// The classic quest objects walked through their stages by finished jobs: the look, the sounds,
// what the next job costs and yields, and when each is complete; and the forge cart that becomes
// a market, the mine's delayed look, the flying ship that flies off, the wall that lights its
// tables, and the looks the art lacks.
#include "game/objects/QuestObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/data/ObjectsDataManager.h"
#include "game/gui/InfoPanel.h"
#include "game/objects/Hall.h"
#include "game/objects/QuestTestSupport.h"
#include "game/objects/StagedObjects.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/ObjectsManager.h"
#include "game/rules/RuleFamilies.h"
#include "game/templates/QuestTemplates.h"
#include "toolkit/Sprite.h"

namespace {

using game::ActionType;
using game::AudioClipId;
using game::QuestObject;
using OT = game::ObjectType;
using R = game::ResourceType;

// One stage as the object stands after Init (the first) or after each finished job.
struct Stage {
    // Value of the quest's State enum as an int. The numbers need not follow each other: one job
    // takes a rock pass from 1 straight to 3, and a half-built wall goes from 3 back to 1 and then
    // to 5.
    int state;
    const char* sprite;
    bool complete;
    // The whole list in the order played, repeats included. An empty list means that reaching this
    // stage must be silent.
    std::vector<AudioClipId> sounds;  // played on the way into this stage
    // Checked against GetActString and then used as the key into the cost table, so a wrong stem
    // fails on the name and may fail on the cost too.
    const char* act;                  // the stem the next job's cost row is named by
    // Rows that leave it out still assert a reward of zero wood. The obelisk's third stage sets it
    // to 15.
    int woodReward = 0;               // what the next job yields in wood
};

// One row of the parameterised test. The name becomes the end of the test's name, so it must be
// unique and made of letters and digits.
struct Walk {
    const char* name;
    OT type;
    // Handed to the object as additionalInfo_1 before Init, so it can change the starting stage or
    // look: 1500 starts a wall at stage 3, and 7 gives the artefact the picture artefact_7.
    int info1;
    // The first entry describes the object right after Init, so n entries stand for n - 1 finished
    // jobs. The artefact's single entry checks Init alone.
    std::vector<Stage> stages;
};

// Several rows pin exceptions to the plain pattern of one picture and one stem per stage. The
// obelisk and the mine keep their first picture through stage 2, and the tables keep
// tables_stage_5 at stage 6 without becoming complete. The right-hand bridge ends with the stem
// bridgeburning_01_5 while its picture stays that of bridge 02. The jug plays the same clip twice
// on its last step, so both plays must be listed.
const std::vector<Walk> kWalks = {
    {"RockPass",
     OT::Obj_Rock_pass,
     0,
     {{1, "rock_pass_stage_1", false, {}, "rock_pass_1"},
      {3, "rock_pass_stage_3", true, {}, "rock_pass_3"}}},
    {"Obelisk",
     OT::Obj_Obelisk,
     0,
     {{1, "obelisk_stage_1", false, {}, "obelisk_1"},
      {2, "obelisk_stage_1", false, {}, "obelisk_2"},
      {3, "obelisk_stage_3", false, {}, "obelisk_3", 15},
      {4, "obelisk_stage_4", false, {}, "obelisk_4"},
      {5, "obelisk_stage_5", true, {AudioClipId::ancient_obelisk}, "obelisk_5"}}},
    {"Flyship",
     OT::Obj_Flyship,
     0,
     {{1, "flyship_stage_1", false, {}, "flyship_1"},
      {3, "flyship_stage_3", true, {AudioClipId::Hull_flying_ship_2}, "flyship_3"}}},
    {"WallFromTheStart",
     OT::Obj_Wall,
     0,
     {{1, "wall_stage_1", false, {}, "wall_1"}, {5, "wall_stage_5", true, {}, "wall_5"}}},
    {"WallHalfBuilt",
     OT::Obj_Wall,
     1500,
     {{3, "uniqobjquest_q15_stage_1", false, {AudioClipId::walls_1}, "wall_3"},
      {1, "wall_stage_1", false, {}, "wall_1"},
      {5, "wall_stage_5", true, {}, "wall_5"}}},
    {"DefenceTower",
     OT::Obj_Def_tower,
     0,
     {{1, "def_tower_stage_1", false, {}, "def_tower_1"},
      {2, "def_tower_stage_2", false, {}, "def_tower_2"},
      {3, "def_tower_stage_3", true, {AudioClipId::defensive_towers}, "def_tower_3"}}},
    {"Mine",
     OT::Obj_Rudnik,
     0,
     {{1, "rudnik_stage_1", false, {}, "rudnik_1"},
      {2, "rudnik_stage_1", false, {}, "rudnik_2"},
      {3, "rudnik_stage_2", false, {}, "rudnik_3"},
      {4, "rudnik_stage_4", true, {AudioClipId::mithril_mines}, "rudnik_4"}}},
    {"Crystal",
     OT::Obj_Crystals,
     0,
     {{1, "crystal_1_1", false, {}, "crystals_1"},
      {2, "crystal_1_2", true, {AudioClipId::magic_crystals}, "crystals_2"}}},
    {"Tables",
     OT::Obj_Tables,
     0,
     {{1, "tables_stage_1", false, {}, "tables_1"},
      {2, "tables_stage_2", false, {}, "tables_2"},
      {3, "tables_stage_3", false, {}, "tables_3"},
      {4, "tables_stage_4", false, {}, "tables_4"},
      {5, "tables_stage_5", false, {}, "tables_5"},
      {6, "tables_stage_5", false, {}, "tables_6"}}},
    {"Jug",
     OT::Obj_Kuvshin,
     0,
     {{1, "kuvshin_stage_1", false, {}, "kuvshin_1"},
      {2, "kuvshin_stage_2", false, {}, "kuvshin_2"},
      {3,
       "kuvshin_stage_3",
       true,
       {AudioClipId::pitcher_trap_4, AudioClipId::pitcher_trap_4},
       "kuvshin_3"}}},
    {"BurningBridgeLeft",
     OT::Obj_BridgeBurning01,
     0,
     {{1, "obst_bridgeburning01_state1_left", false, {}, "bridgeburning_01_1"},
      {2, "obst_bridgeburning01_state2_left", false, {}, "bridgeburning_01_2"},
      {5, "obst_bridgeburning01_state3_left", true, {}, "bridgeburning_01_5"}}},
    {"BurningBridgeRightBecomesTheFirst",
     OT::Obj_BridgeBurning02,
     1,
     {{1, "obst_bridgeburning02_state1_right", false, {}, "bridgeburning_02_1"},
      {2, "obst_bridgeburning02_state2_right", false, {}, "bridgeburning_02_2"},
      {5, "obst_bridgeburning02_state3_right", true, {}, "bridgeburning_01_5"}}},
    {"ArtefactOfASlot", OT::Obj_artefact, 7, {{1, "artefact_7", false, {}, "rock_pass_1"}}},
};

using QuestObjectTest = quests_test::QuestTest;

// The quest fixture is a plain test class, so the parameter interface is mixed in beside it to
// make GetParam available.
class ClassicQuestWalkTest : public quests_test::QuestTest,
                             public ::testing::WithParamInterface<Walk> {};

// Checks each stage first and then finishes one job to reach the next, so a row is compared with
// the state left by the job before it. The expectations do not stop the loop, so one wrong stage
// can make later ones fail as well.
TEST_P(ClassicQuestWalkTest, EachFinishedJobTakesItToTheNextStage) {
    const Walk& walk = GetParam();
    game::Player::I().SetCurrentLevel(10);
    game::GameLogicManager* logic = game::GameLogicManager::I();
    game::ObjectsDataManager* table = game::ObjectsDataManager::I();
    // Cleared before the quest is made, so that sounds played during Init count for the first
    // stage. The half-built wall depends on this: it expects walls_1 there.
    Sounds().clear();
    QuestObject* quest = Quest(walk.type, 2, walk.info1);
    ASSERT_NE(quest, nullptr);
    for (std::size_t job = 0; job < walk.stages.size(); ++job) {
        const Stage& stage = walk.stages[job];
        // Job 0 is the state after Init, before any work has been finished.
        SCOPED_TRACE("after job " + std::to_string(job));
        EXPECT_EQ(static_cast<int>(quest->state), stage.state);
        EXPECT_EQ(quest->spriteName, stage.sprite);
        EXPECT_EQ(quest->IsComplited(), stage.complete);
        // Compares the full list, so an extra, missing or reordered clip fails, not just an absent
        // one.
        EXPECT_EQ(Sounds(), stage.sounds);
        EXPECT_EQ(quest->GetActString(), stage.act);
        // A complete object must offer no action, otherwise workers could be sent to upgrade it
        // again.
        EXPECT_EQ(logic->GetAvailableAction(quest, false),
                  stage.complete ? ActionType::Act_None : ActionType::Act_Obj_Upgrade);
        // Asks for the cost by two routes, through the object and straight by its stem, and
        // compares them. It does not show that the row holds any amounts; the wall test below does
        // that for wall_1.
        EXPECT_EQ(logic->GetResourcesAmountForAction(ActionType::Act_Obj_Upgrade, quest),
                  table->GetQuestObjUpgradeCostByName(stage.act));
        EXPECT_EQ(logic->GetReward(ActionType::Act_Obj_Upgrade, quest)[R::Res_Wood],
                  stage.woodReward);
        // Empties the log after the checks and before the next job, so that the next stage sees
        // just the sounds of its own step.
        Sounds().clear();
        // No job follows the last entry, since there would be no stage left to compare it with.
        if (job + 1 < walk.stages.size()) {
            game::ObjectsManager::I()->HandleWorkFinished(quest, ActionType::Act_Obj_Upgrade);
        }
    }
}

// Each row runs as its own test, named by its row, for example
// Kinds/ClassicQuestWalkTest.EachFinishedJobTakesItToTheNextStage/RockPass.
INSTANTIATE_TEST_SUITE_P(Kinds, ClassicQuestWalkTest, ::testing::ValuesIn(kWalks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestObjectTest, TheFirstStagesCostWhatTheTableAsksForThem) {
    game::ObjectsDataManager* table = game::ObjectsDataManager::I();
    QuestObject* wall = Quest(OT::Obj_Wall);
    const game::ResourcesAmount cost =
        game::GameLogicManager::I()->GetResourcesAmountForAction(ActionType::Act_Obj_Upgrade, wall);
    EXPECT_EQ(cost, table->GetQuestObjUpgradeCostByName("wall_1"));
    // Two empty costs would also compare equal, so the sum proves that the row asks for some
    // material. Workers are checked apart because they are not part of that sum.
    EXPECT_GT(cost.wood() + cost.stone() + cost.food() + cost.gem(), 0);
    EXPECT_GT(cost.worker(), 0);
}

// The stock starts empty and jumps to 5 on job 4. It must still be 5 after jobs 5 and 6, which
// shows that the payment is not repeated.
TEST_F(QuestObjectTest, TablesPayTheirTablesOnceOnTheFourthJob) {
    QuestObject* tables = Quest(OT::Obj_Tables);
    for (int job = 1; job <= 6; ++job) {
        game::ObjectsManager::I()->HandleWorkFinished(tables, ActionType::Act_Obj_Upgrade);
        EXPECT_EQ(Stock()[R::Res_table], job >= 4 ? 5 : 0) << "job " << job;
    }
}

TEST_F(QuestObjectTest, TheForgeCartBecomesAMarketOnEveryLevelButTen) {
    // Level 12 stands in for the levels where the cart turns into a market. It must be set before
    // the cart is made, because the change happens during Init.
    game::Player::I().SetCurrentLevel(12);
    QuestObject* cart = Quest(OT::Obj_Heaven_forge, 2, 1, 2, 3);
    EXPECT_EQ(cart->state, QuestObject::State::stage5);
    EXPECT_EQ(cart->spriteName, "ko04_merchant_cart_05");
    // The quest component stays on the game object but is switched off, and the hall found beside
    // it takes over the place.
    EXPECT_FALSE(cart->enabled());
    auto* hall = cart->GetComponent<game::Hall>();
    ASSERT_NE(hall, nullptr);
    EXPECT_TRUE(hall->enabled());
    EXPECT_EQ(hall->GetObjectType(), OT::Obj_Hall);
    // The third level parameter and the path point must pass from the cart to the hall, or the
    // market would lose its settings and its place on the path.
    EXPECT_EQ(hall->additionalInfo_3, 3);
    EXPECT_EQ(hall->ObjectPathPoint(), Point(2));
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(hall, false),
              ActionType::Act_Res_Take);
    // At least one rather than exactly one, as the sound log is not cleared in this test.
    EXPECT_GE(CountSound(AudioClipId::heaven_forge), 1);
}

TEST_F(QuestObjectTest, OnLevelTenTheForgeCartStaysAQuestAndOneJobFinishesIt) {
    game::Player::I().SetCurrentLevel(10);
    QuestObject* cart = Quest(OT::Obj_Heaven_forge);
    EXPECT_EQ(cart->state, QuestObject::State::stage1);
    // A single job goes from stage 1 to stage 5, unlike the walks that pass through the stages
    // between.
    game::ObjectsManager::I()->HandleWorkFinished(cart, ActionType::Act_Obj_Upgrade);
    EXPECT_EQ(cart->state, QuestObject::State::stage5);
    EXPECT_TRUE(cart->IsComplited());
    EXPECT_TRUE(cart->enabled());
    EXPECT_EQ(cart->GetObjectType(), OT::Obj_Heaven_forge);
    // The stage picture its numbering names is not in the art: the cart keeps its fourth look.
    EXPECT_EQ(cart->spriteName, "ko04_merchant_cart_04");
}

TEST_F(QuestObjectTest, AStagePictureTheArtLacksKeepsTheLookWithOneWarning) {
    game::Player::I().SetCurrentLevel(10);
    engine::LogCapture log;
    QuestObject* first = Quest(OT::Obj_Heaven_forge, 2);
    QuestObject* second = Quest(OT::Obj_Heaven_forge, 3);
    for (QuestObject* cart : {first, second}) {
        game::ObjectsManager::I()->HandleWorkFinished(cart, ActionType::Act_Obj_Upgrade);
    }
    // Warned once a run: an earlier cart may have warned already, a second one never does.
    EXPECT_LE(log.Count(engine::LogLevel::Warning, "ko04_merchant_cart_015"), 1);
    // Both carts must keep the look, so the second is handled like the first even when no warning
    // is written for it.
    EXPECT_EQ(first->spriteName, "ko04_merchant_cart_04");
    EXPECT_EQ(second->spriteName, "ko04_merchant_cart_04");
}

TEST_F(QuestObjectTest, TheMineShowsItsThirdLookOnceItsBlastIsOver) {
    QuestObject* mine = Quest(OT::Obj_Rudnik);
    // Two jobs take the mine from stage 1 through 2 to 3, the stage that starts the blast.
    for (int job = 0; job < 2; ++job) {
        game::ObjectsManager::I()->HandleWorkFinished(mine, ActionType::Act_Obj_Upgrade);
    }
    ASSERT_EQ(mine->state, QuestObject::State::stage3);
    // Child object 4 is visible while the blast lasts and must be hidden again when the picture
    // changes.
    EXPECT_TRUE(mine->objectList[4]->activeSelf());
    // The two steps enclose the delay: nothing has changed at 2.3 s, and by 2.5 s the third look
    // is there. At 0.05 s a frame the window is four frames wide.
    engine.StepSeconds(2.3);
    EXPECT_EQ(mine->spriteName, "rudnik_stage_2");
    engine.StepSeconds(0.2);
    EXPECT_EQ(mine->spriteName, "rudnik_stage_3");
    EXPECT_FALSE(mine->objectList[4]->activeSelf());
    EXPECT_EQ(CountSound(AudioClipId::mithril_mines_exp), 1);
}

TEST_F(QuestObjectTest, AFlyingShipFliesOffAndClosesNoPathAnyMore) {
    QuestObject* ship = Quest(OT::Obj_Flyship);
    // Checked before the job as well, so the later result shows a real change and not a ship that
    // never blocked.
    EXPECT_TRUE(game::PathPoint::BlocksPath(*ship));
    game::ObjectsManager::I()->HandleWorkFinished(ship, ActionType::Act_Obj_Upgrade);
    // The ship keeps its kind at 1.1 s and has lost it by 1.3 s. Becoming Obj_None is what frees
    // the path and removes its actions.
    engine.StepSeconds(1.1);
    EXPECT_EQ(ship->GetObjectType(), OT::Obj_Flyship);
    engine.StepSeconds(0.2);
    EXPECT_EQ(ship->GetObjectType(), OT::Obj_None);
    EXPECT_FALSE(game::PathPoint::BlocksPath(*ship));
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(ship, false), ActionType::Act_None);
}

TEST_F(QuestObjectTest, ABuiltWallPutsOutTheTablesBesideIt) {
    // The tables stand at point 3, next to the wall's default point 2, and are made first so that
    // they are there when the wall is finished.
    auto* tables = Make<game::QuestTables>(OT::Obj_Quest_tables, 3);
    QuestObject* wall = Quest(OT::Obj_Wall);
    game::ObjectsManager::I()->HandleWorkFinished(wall, ActionType::Act_Obj_Upgrade);
    EXPECT_EQ(tables->GetObjectType(), OT::Obj_None);
}

TEST_F(QuestObjectTest, CrystalsAreNumberedInTheirGroupAndColouredByNumber) {
    QuestObject* first = Quest(OT::Obj_Crystals, 2);
    QuestObject* second = Quest(OT::Obj_Crystals, 3);
    // Numbers follow the order of creation, starting at 1. The number is the middle part of the
    // picture's name and the stage is the last, so crystal 2 goes from crystal_2_1 to crystal_2_2.
    EXPECT_EQ(first->crystalNum, 1);
    EXPECT_EQ(second->crystalNum, 2);
    EXPECT_EQ(second->spriteName, "crystal_2_1");
    game::ObjectsManager::I()->HandleWorkFinished(second, ActionType::Act_Obj_Upgrade);
    EXPECT_EQ(second->spriteName, "crystal_2_2");
    EXPECT_TRUE(second->objectList[0]->activeSelf());
    // The child shown after the job takes its picture from spriteList; crystal 2 uses index 1.
    EXPECT_EQ(second->objectList[0]->GetComponent<toolkit::Sprite>()->spriteName(),
              second->spriteList[1]);
}

TEST_F(QuestObjectTest, AnArtefactOfNoSlotKeepsItsTemplatesLook) {
    // 0 and 31 lie just outside the slots 1 to 30 that have registered artefact pictures.
    for (int slot : {0, 31}) {
        QuestObject* artefact = Quest(OT::Obj_artefact, 2, slot);
        // rfind with position 0 matches only at the start of the name, so this reads as "does not
        // begin with artefact_".
        EXPECT_EQ(artefact->spriteName.rfind("artefact_", 0), std::string::npos) << slot;
        EXPECT_EQ(artefact->GetActString(), "rock_pass_1");
    }
}

// The tasks count a quest object when finished work leaves it complete, and not before.
TEST_F(QuestObjectTest, AQuestTaskCountsTheJobThatCompletesTheObject) {
    Tasks({{79, 1}});  // build_def_tower
    QuestObject* tower = Quest(OT::Obj_Def_tower);
    game::ObjectsManager::I()->HandleWorkFinished(tower, ActionType::Act_Obj_Upgrade);
    // The tower is at stage 2 of 3 here, so the first job must not count yet.
    EXPECT_EQ(TaskCount(), 0);
    game::ObjectsManager::I()->HandleWorkFinished(tower, ActionType::Act_Obj_Upgrade);
    EXPECT_EQ(TaskCount(), 1);
}

// The long-press popup lists what a quest still needs, and nothing once it is complete.
TEST_F(QuestObjectTest, TheInfoPopupOfAQuestShowsItsNeedsUntilItIsComplete) {
    using Kind = game::InfoPanelManager::PanelKind;
    // Pairs a quest kind with the panel expected while it is unfinished; afterwards the expected
    // panel is None for each of them.
    struct Case {
        OT type;
        Kind before;
    };
    for (const Case& c : {Case{OT::Obj_Rock_pass, Kind::Needs}, Case{OT::Obj_Wall, Kind::Gives},
                          Case{OT::Obj_uniqobjquest_q14, Kind::Needs},
                          Case{OT::Obj_uniqobjquest_q13, Kind::Gives}}) {
        QuestObject* quest = Quest(c.type);
        EXPECT_EQ(game::InfoPanelManager::PanelFor(c.type, game::InfoPanelManager::StateOf(*quest)),
                  c.before)
            << static_cast<int>(c.type);
        // The kinds in the list are ones that a single job completes. The assertion after it stops
        // the test if that changes, because the None check would then mean nothing.
        game::ObjectsManager::I()->HandleWorkFinished(quest, ActionType::Act_Obj_Upgrade);
        ASSERT_TRUE(quest->IsComplited());
        EXPECT_EQ(game::InfoPanelManager::PanelFor(c.type, game::InfoPanelManager::StateOf(*quest)),
                  Kind::None)
            << static_cast<int>(c.type);
    }
}

TEST_F(QuestObjectTest, GapPiecesAreNumberedInTurnAndOpenedTablesAdvanceTheGap) {
    QuestObject* gap = Quest(OT::Obj_Gap, 2);
    auto* first = Make<game::QuestTables>(OT::Obst_gapr, 3);
    auto* second = Make<game::QuestTables>(OT::Obst_gapr, 4);
    // The pieces have their numbers, and the gap its count of two, once this second has passed, so
    // the checks must come after it.
    engine.StepSeconds(1.1);
    EXPECT_EQ(first->NumbGapr, 1);
    EXPECT_EQ(second->NumbGapr, 2);
    EXPECT_EQ(gap->countOpenGapr, 2);
    // The link to the gap is set by hand so that ShowGap is certain to report to this one.
    first->Gap = gap;
    // The same piece reports four times, which shows that the gap counts calls and not separate
    // pieces. The fourth call brings it to stage 5.
    for (int opened = 1; opened <= 4; ++opened) first->ShowGap();
    EXPECT_EQ(gap->countOpenTables, 4);
    EXPECT_EQ(gap->state, QuestObject::State::stage5);
    EXPECT_TRUE(gap->IsComplited());
    // The state changes at once, but the picture is checked half a second later. The tearing sound
    // must have played once in spite of the four calls.
    engine.StepSeconds(0.5);
    EXPECT_EQ(gap->spriteName, "gap_stage_3");
    EXPECT_EQ(CountSound(AudioClipId::tear_tissue_large), 1);
}

// Every quest kind the registry places gets a template whose first map object is the quest, with
// the children, panel lines and parts its stage rules address.
TEST_F(QuestObjectTest, EveryQuestTemplateCarriesThePartsItsRulesAddress) {
    game::ObjectsManager* registry = game::ObjectsManager::I();
    for (int t = 0; t < static_cast<int>(OT::Obj_MaxIndex); ++t) {
        const auto type = static_cast<OT>(t);
        // The enum range has numbers with no kind behind them, so these are passed over before the
        // registry is asked for a template.
        if (!game::IsDefined(type) || !game::rules::IsQuestObjectType(type)) continue;
        // The quest 10 template also carries a garden tree that hands over to the quest later, so
        // the check below for the first map object does not fit it.
        if (type == OT::Obj_uniqobjquest_q10 || type == OT::Obj_artefact) continue;
        const std::string prefab = registry->GetPrefab(type);
        SCOPED_TRACE(prefab);
        // Init is not called, so what is checked comes from the template itself and not from the
        // stage rules.
        engine::GameObject* go = engine::Instantiate(prefab, {});
        ASSERT_NE(go, nullptr);
        // Asking for the base type and then casting shows that the first map object found is the
        // quest. Asking for QuestObject directly would also accept one placed behind another map
        // object.
        auto* quest = dynamic_cast<QuestObject*>(go->GetComponent<game::BaseObject>());
        ASSERT_NE(quest, nullptr);
        EXPECT_GE(go->transform()->childCount(), game::kQuestChildren);
        ASSERT_TRUE(quest->tradePanel);
        EXPECT_GE(quest->tradePanel->transform()->childCount(), 10);
        // Stage rules address these by index; the mine's blast uses index 4, so five entries are
        // the least that will do.
        EXPECT_GE(quest->objectList.size(), 5u);
        EXPECT_FALSE(quest->spriteList.empty());
        EXPECT_TRUE(quest->uiItem);
        EXPECT_FALSE(quest->workPoints.empty());
    }
}

}  // namespace
