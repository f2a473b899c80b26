// Staged objects on their own: the KOM tree and the pipe that mends its water, the flowers of a
// grown KOM tree, the glow of a lit fir, the pumpkin that selects itself once, the quest tables
// that turn into no kind, and the garden tree that hands over to quest 10.
#include "game/objects/StagedObjects.h"

#include <gtest/gtest.h>

#include "game/gui/ActionPanelsManager.h"
#include "game/objects/ChestProduct.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/objects/QuestObject.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/TaskManager.h"
#include "game/templates/StagedTemplates.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace {

using game::MagicTree;
using OT = game::ObjectType;
using S = MagicTree::State;

class StagedObjectsTest : public producers_test::ProducersTest {
protected:
    // The base fixture registers the producer templates; the staged ones are added here, before a
    // test body calls Make.
    StagedObjectsTest() { game::RegisterStagedTemplates(); }
    // Name of the sprite on child 3, where the tree's flowers appear. The child and its sprite
    // must exist, as nothing is checked on the way.
    static std::string Crown(MagicTree* tree) {
        return tree->transform()
            ->GetChild(3)
            ->gameObject()
            ->GetComponent<toolkit::Sprite>()
            ->spriteName();
    }
};

TEST_F(StagedObjectsTest, APipeOpenedOnLevel13MendsTheKomTreesWater) {
    game::Player::I().SetCurrentLevel(13);
    // Two trees cover both cases: one already at stage 2 when the pipe opens, which moves on
    // straight away, and one still at stage 1, which can only remember the repair.
    auto* waiting = Make<MagicTree>(OT::Obj_KOMTree, 2);
    auto* young = Make<MagicTree>(OT::Obj_KOMTree, 3);
    waiting->SetState(S::stage2);
    auto* pipe = Make<game::ChestProduct>(OT::Obj_chest09_pipe, 4, 0, 1010);
    // Emptying the pipe is what mends the water. The short step after it gives the trees time to
    // react.
    pipe->SetState(game::ChestProduct::State::empty);
    engine.StepSeconds(0.2);
    EXPECT_EQ(waiting->state, S::stage3);
    EXPECT_EQ(waiting->spriteName, "ko5_great_magic_tree_03");
    EXPECT_EQ(young->state, S::stage1);
    // The remembered repair is what later lets this tree leave stage 2 without another pipe.
    EXPECT_TRUE(young->IsPipeRestore);
    // Grown to its second stage later, it goes on by itself 3.4 s after.
    young->SetNextState();
    EXPECT_EQ(young->state, S::stage2);
    // Together with the next step this encloses the 3.4 s wait: still stage 2 at 3.3 s, stage 3 by
    // 3.5 s.
    engine.StepSeconds(3.3);
    EXPECT_EQ(young->state, S::stage2);
    engine.StepSeconds(0.2);
    EXPECT_EQ(young->state, S::stage3);
}

TEST_F(StagedObjectsTest, AKomTreeThatReachesItsFourthStageFlowersAndCountsOnce) {
    // The goal asks for 5, so the counter has room to show a second count by mistake; one is
    // expected.
    game::TaskManager::I()->LoadData({}, {}, {game::LDTask{323, 5}}, {});
    auto* tree = Make<MagicTree>(OT::Obj_KOMTree, 2);
    // Setting stage 4 ends in stage 5 within the same call, so stage 4 is not seen from outside.
    tree->SetState(S::stage4);
    EXPECT_EQ(tree->state, S::stage5);
    EXPECT_TRUE(tree->isRestore);
    // The flowers open in parts: none at 1.5 s, the first by 1.7 s and the fourth by 2.4 s.
    engine.StepSeconds(1.5);
    EXPECT_EQ(Crown(tree), "");
    engine.StepSeconds(0.2);
    EXPECT_EQ(Crown(tree), "ko5_great_magic_tree_04_part1");
    engine.StepSeconds(0.7);
    EXPECT_EQ(Crown(tree), "ko5_great_magic_tree_04_part4");
    EXPECT_EQ(game::TaskManager::I()->taskHaveAmount[0], 1);
}

TEST_F(StagedObjectsTest, ALitFirGlowsUpAndDownForAsLongAsItStands) {
    auto* fir = Make<game::ChristmasTree>(OT::Obj_Christmas_Tree, 2);
    fir->SetState(game::SeasonalObject::State::enable);
    EXPECT_EQ(fir->spriteName, "fir_tree_02");
    toolkit::Sprite* glow = fir->shinwSprite.Get();
    ASSERT_TRUE(glow->gameObject()->activeSelf());
    // Half the frame time a frame: up to 1 in 2 s, back to 0 in 2 more, then up again.
    float was = glow->color().a;
    int turns = 0;
    bool rising = true;
    // 200 frames of 0.05 s make 10 s. Alpha moves by 0.025 a frame, so one way takes 40 frames and
    // about four turns fit in. Asking for two leaves room for where the glow starts.
    for (int frame = 0; frame < 200; ++frame) {
        engine.Step();
        const float a = glow->color().a;
        // A turn is counted when alpha moves against the current direction. Equal values, as at
        // either end, leave the direction alone.
        if (rising && a < was) ++turns, rising = false;
        if (!rising && a > was) ++turns, rising = true;
        was = a;
    }
    EXPECT_GE(turns, 2);
}

TEST_F(StagedObjectsTest, APumpkinSelectsItselfOnceTheFirstSeedIsInStock) {
    auto* pumpkin = Make<game::JackLantern>(OT::Obj_JackLantern, 2);
    EXPECT_FALSE(pumpkin->uiItem->enabled());
    int selections = 0;
    game::GameLogicManager::I()->event_selectedObjectChanged.Add(
        [&](game::BaseObject* obj) { selections += obj == pumpkin; });
    // Without a seed in stock, waiting alone must not select the pumpkin.
    engine.StepSeconds(2.0);
    EXPECT_EQ(selections, 0);
    Stock().Setinv_it5(1);
    // The selection comes with a delay: not yet at 1.3 s after the seed arrives, but done by 1.6
    // s.
    engine.StepSeconds(1.3);
    EXPECT_EQ(selections, 0);
    engine.StepSeconds(0.3);
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(pumpkin->uiItem->enabled());
    // A larger stock and six more seconds must not select it again; the selection happens once for
    // the object and not once per seed.
    Stock().Setinv_it5(2);
    engine.StepSeconds(6.0);
    EXPECT_EQ(selections, 1);
}

TEST_F(StagedObjectsTest, QuestTablesLaidBecomeNoKindAndLeaveTheirPoint) {
    auto* tables = Make<game::QuestTables>(OT::Obj_Quest_tables, 2, 0, 2);
    EXPECT_EQ(tables->spriteName, "pit_3_1");
    auto* gapr = Make<game::QuestTables>(OT::Obst_gapr, 3);
    // The gap piece gets its numbered look only after a delay, while the tables above have theirs
    // straight after Init.
    engine.StepSeconds(1.1);
    EXPECT_EQ(gapr->spriteName, "gapr_stage_1_1");
    tables->SetState(game::QuestTables::State::sprout);
    EXPECT_EQ(tables->GetObjectType(), OT::Obj_None);
    // Changing the kind is not enough. The tables must also leave the point's list, or the point
    // would still hold an object of no kind.
    EXPECT_FALSE(Point(2)->ContainsObject(tables));
    EXPECT_EQ(game::GameLogicManager::I()->GetAvailableAction(tables, false),
              game::ActionType::Act_None);
}

TEST_F(StagedObjectsTest, AGardenTreePlacedForQuest10HandsOverOnceGrown) {
    auto* tree = Make<game::GardenTree>(OT::Obj_uniqobjquest_q10, 2, 1, 5, 6);
    // Made under the quest's kind, the object reports itself as a garden tree until it is grown,
    // with the quest waiting switched off on the same game object.
    EXPECT_EQ(tree->GetObjectType(), OT::Obj_GardenTree);
    auto* quest = tree->GetComponent<game::QuestObject>();
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(quest->enabled());
    tree->treeNum = 5;
    // The tree is taken through sprout before tree, and the handover is checked after the second
    // step.
    tree->SetState(game::GardenTree::State::sprout);
    tree->SetState(game::GardenTree::State::tree);
    EXPECT_EQ(tree->spriteName, "garden_tress_1");
    EXPECT_FALSE(tree->enabled());
    EXPECT_TRUE(quest->enabled());
    EXPECT_EQ(quest->GetObjectType(), OT::Obj_uniqobjquest_q10);
    // The level's second and third parameters, 5 and 6, must reach the quest, since the tree
    // received them first.
    EXPECT_EQ(quest->additionalInfo_2, 5);
    EXPECT_EQ(quest->additionalInfo_3, 6);
    EXPECT_TRUE(Point(2)->ContainsObject(quest));
    // A tap on the grown tree reaches the quest, which now takes the jobs.
    game::BaseObject* selected = nullptr;
    game::GameLogicManager::I()->event_selectedObjectChanged.Add(
        [&](game::BaseObject* obj) { selected = obj; });
    // Raising the click on the tree's own touch item stands for the tap. The item still belongs to
    // the tree, so the selection has to be passed on to the quest.
    dynamic_cast<toolkit::TouchItem*>(tree->uiItem.Get())->OnClick.Raise();
    EXPECT_EQ(selected, quest);
}

}  // namespace

namespace {

// A long press asks for the popup; the object shows its own panel or the common one.
class OwnPopupTest : public producers_test::ProducersTest {
protected:
    OwnPopupTest() { game::RegisterStagedTemplates(); }
    // Sets the request flag directly instead of holding a touch, then gives the object a second to
    // show its panel. A failed assertion here leaves just this helper, and the calling test goes
    // on.
    void LongPress(game::BaseMapObject* obj) {
        obj->isNeedShowInfo = true;
        engine.StepSeconds(1.0);
        ASSERT_TRUE(obj->isInfoShowed);
    }
    static bool CommonShownFor(const game::BaseMapObject* obj) {
        return game::InfoPanelManager::I()->shownFor.Get() == obj;
    }
};

TEST_F(OwnPopupTest, ALockedHidingPlaceAndAGivingMagicTreeShowTheirOwnPanels) {
    auto* locked = Make<game::ChestProduct>(OT::Obj_chest06_hiding_place, 2, 0, 1010);
    LongPress(locked);
    EXPECT_TRUE(locked->tradePanel->activeSelf());
    EXPECT_FALSE(CommonShownFor(locked));
    // Closing must hide the object's own panel as well, not just the common one.
    static_cast<game::BaseMapObject*>(locked)->HideInfoPanel();
    EXPECT_FALSE(locked->tradePanel->activeSelf());

    auto* tree = Make<MagicTree>(OT::Obj_MagicTree, 3);
    LongPress(tree);
    EXPECT_FALSE(tree->tradePanel->activeSelf());  // before its giving stage: the common one
    EXPECT_TRUE(CommonShownFor(tree));
    // The common panel is closed before the tree changes stage, so that the second long press
    // starts from a closed popup.
    static_cast<game::BaseMapObject*>(tree)->HideInfoPanel();
    tree->SetState(S::stage4);
    LongPress(tree);
    EXPECT_TRUE(tree->tradePanel->activeSelf());
}

}  // namespace
