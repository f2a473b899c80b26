// The popups over map objects in whole fixture levels: what the refusal popups list and how they
// guard themselves, and the information popup of a long press for kinds of objects and states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/objects/House.h"
#include "game/rules/GameLogicManager.h"
#include "game/units/Unit.h"
#include "support/LevelHarness.h"

namespace {

using game::ActionPanelsManager;
using game::InfoPanel;
using game::InfoPanelManager;
using game::ObjectType;
using game::ResourcesAmount;
using game::ResourceType;
using testsupport::LevelHarness;

std::string TextOf(const engine::Ref<toolkit::TextMesh>& ref) {
    const toolkit::TextMesh* t = ref.Get();
    return t ? t->text() : "<none>";
}
std::string IconOf(const engine::Ref<game::GameIconView>& ref) {
    const game::GameIconView* v = ref.Get();
    const toolkit::Sprite* s = v ? v->iconSprite.Get() : nullptr;
    return s ? s->spriteName() : "<none>";
}
// Expected texts go through the same lookup as the game's, so the cases hold keys and don't depend
// on the wording of a language.
std::string Localized(const char* key) {
    return game::LocalizationManager::GetLocalizedString(key);
}

// Each test gets its own harness, built without a content directory and thus playing the fixture
// levels. A test has to load a level before it uses Panels().
class ObjectPopupsTest : public ::testing::Test {
protected:
    ActionPanelsManager& Panels() { return level.Panels(); }
    // The empty string means that no popup object is shown, so comparing with "" is how the tests
    // check that nothing is up.
    std::string ShownPopup() {
        const engine::GameObject* go = Panels().ShownPanelObject();
        return go ? go->name() : "";
    }
    // The popups are stored by row count, starting at one row: two kinds are at index 1. The at()
    // call makes a count outside the list throw; 0 turns into a huge index and throws as well.
    game::NoResourcesPanel* AmountsPopup(int kinds) {
        return Panels().noResourcesPanels.at(static_cast<std::size_t>(kinds - 1)).Get();
    }

    LevelHarness level;
};

TEST_F(ObjectPopupsTest, AmountsPopupListsUnitKindsFirstWithWhatIsMissing) {
    ASSERT_TRUE(level.LoadAndStart(1));
    ResourcesAmount cost;
    cost[ResourceType::Res_Wood] = 30;
    // With one worker at home, 3 asked leaves 2 missing. Wood is set first but expected in the
    // second row, so the order comes from the popup and not from the order of assignment.
    cost[ResourceType::Res_Worker] = 3;  // one at home
    Panels().ShowPanel_NotEnoughResources(level.Object(1), cost);
    EXPECT_EQ(ShownPopup(), "NoResourcesPanel2");
    // The second request below also has two kinds and fills this same popup, so the pointer stays
    // good and then reads the new numbers.
    const game::NoResourcesPanel* popup = AmountsPopup(2);
    EXPECT_EQ(IconOf(popup->icon[0]), "ico_head_builder");
    EXPECT_EQ(TextOf(popup->textValue[0]), "2");
    EXPECT_EQ(IconOf(popup->icon[1]), "resurses_wood_1");
    EXPECT_EQ(TextOf(popup->textValue[1]), "30");

    // The needed-units form lists what is asked, not what is missing.
    Panels().ShowPanel_NotEnoughResources(level.Object(2), cost, false);
    EXPECT_EQ(ShownPopup(), "NoResourcesPanel2");
    // The full 3 workers are listed here, where the call above listed 3 - 1 = 2.
    EXPECT_EQ(TextOf(popup->textValue[0]), "3");
    // One popup at a time: the second replaced the first at once, over the second object.
    EXPECT_TRUE(Panels().IsCanShowInfo(level.MapObject(1)));
    // A refusal holds back the information popup only over its own object, which is now object 2.
    EXPECT_FALSE(Panels().IsCanShowInfo(level.MapObject(2)));
}

TEST_F(ObjectPopupsTest, AnAmountsPopupKeepsClearOfTheTopBarOnlyOverAnObjectNearIt) {
    ASSERT_TRUE(level.LoadAndStart(1));
    ResourcesAmount cost;
    cost[ResourceType::Res_Wood] = 30;
    game::BaseObject* high = level.Object(2);
    game::BaseObject* low = level.Object(3);
    const engine::Camera& camera = *engine::Camera::main();
    // One object at the top edge of the view, the other in its middle.
    const engine::Vector3 top = camera.ViewportToWorldPoint({0.5f, 1.0f, 0.0f});
    const engine::Vector3 middle = camera.ViewportToWorldPoint({0.5f, 0.5f, 0.0f});
    // Only x and y move; each object keeps its own z, so its depth in the scene stays as the level
    // set it.
    high->transform()->SetPosition({top.x, top.y, high->transform()->position().z});
    low->transform()->SetPosition({middle.x, middle.y, low->transform()->position().z});
    Panels().ShowPanel_NotEnoughResources(high, cost);
    level.Step();
    // One missing kind means the one-row popup, and both requests use it. Its transform is
    // therefore read afresh after each request and step.
    const engine::Transform* popup = AmountsPopup(1)->transform();
    // A popup normally sits above its object. Over an object at the very top edge it has to come
    // out lower than the object instead.
    EXPECT_LT(popup->position().y, top.y) << "the popup covers the top bar";
    Panels().ShowPanel_NotEnoughResources(low, cost);
    level.Step();
    EXPECT_GT(popup->position().y, middle.y) << "the popup is not over the object";
}

TEST_F(ObjectPopupsTest, AnAmountsPopupWithNoRowsForItsKindsIsLoggedAndSkipped) {
    ASSERT_TRUE(level.LoadAndStart(1));
    struct Case {
        const char* name;
        ResourcesAmount cost;
    };
    ResourcesAmount covered;  // nothing missing: no kind to list
    ResourcesAmount many;     // more kinds than any popup has rows for
    // Slots 0 to 10 make eleven kinds, each asked for 100.
    for (int slot = 0; slot <= 10; ++slot) many[slot] = 100;
    for (const Case& c : {Case{"no kind", covered}, Case{"too many kinds", many}}) {
        // The capture lives inside the loop so that the second case can't pass on the message
        // logged by the first.
        engine::LogCapture log;
        // A popup is put up first, over another object. Without it the check for an empty name
        // below would pass even if the skipped request left an older popup standing.
        Panels().ShowPanel_NoWay(level.Object(1));
        Panels().ShowPanel_NotEnoughResources(level.Object(2), c.cost);
        EXPECT_TRUE(log.Contains("A resources popup was asked for")) << c.name;
        EXPECT_EQ(ShownPopup(), "") << c.name;
        // Nothing shows over the object, so nothing holds back its information popup.
        EXPECT_TRUE(Panels().IsCanShowInfo(level.MapObject(2))) << c.name;
        // The request is still recorded as the latest entry although nothing is displayed, so an
        // entry in shownPanels doesn't prove that a popup is visible.
        EXPECT_EQ(Panels().shownPanels.back().kind,
                  ActionPanelsManager::PanelKind::NotEnoughResources);
    }
}

TEST_F(ObjectPopupsTest, AnObjectThatNeedsWaterWithoutAWellShowsTheNoWellPopup) {
    ASSERT_TRUE(level.LoadAndStart(1));
    game::BaseObject* pile = level.Object(2);
    // A barn needs a well in any state, and the level has none.
    pile->SetObjectType(ObjectType::Obj_Barn);
    // The check does more than answer: on a refusal it also opens the popup that tells the player
    // why, which the next line relies on.
    EXPECT_FALSE(game::GameLogicManager::I()->CheckIfActionCanBeDone(
        game::ActionType::Act_Obj_Upgrade, pile));
    EXPECT_EQ(ShownPopup(), "NoWellPanel");
    // Refusal popups stay for two seconds of game time; 2.1 steps just past that.
    level.StepSeconds(2.1);
    EXPECT_EQ(ShownPopup(), "");
}

// ---- the information popup ----

struct InfoCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and made of
    // letters, digits or underscores.
    const char* name;
    int level;
    int object;
    // Runs after the level has started and before the press, so the popup opens on the changed
    // state.
    void (*prepare)(LevelHarness&);
    const char* title;  // key
    const char* needLabel;
    // Row j of the popup is compared with entry j, so a case with the right amounts in another
    // order fails.
    std::vector<std::pair<ResourceType, int>> cost;  // in the order shown
    ResourceType given;
    int givenAmount;  // 0: no reward row
};

// For cases that change nothing: prepare is called without a null check, so every case has to name
// a function.
void Nothing(LevelHarness&) {}
// Needs a level whose object 1 is a house.
void OneUnitIll(LevelHarness& h) {
    dynamic_cast<game::House*>(h.Object(1))->SetDisease();
}

// Holds touch 0 on the case's object and checks the popup that opens, then lets go.
void CheckInfoPopup(LevelHarness& level, const InfoCase& c) {
    // A failed ASSERT leaves only this helper, not the test that called it. The callers do nothing
    // after the call, so the test still ends there.
    ASSERT_TRUE(level.LoadAndStart(c.level));
    c.prepare(level);
    ASSERT_TRUE(level.Press(c.object));
    // The touch stays down for 0.4 s, long enough to count as a long press; it is lifted only near
    // the end.
    level.StepSeconds(0.4);
    InfoPanelManager& info = *InfoPanelManager::I();
    // The plain pointer is kept because the manager drops its own reference on closing, while the
    // panel object is only deactivated and is looked at once more.
    const InfoPanel* panel = info.currShowedPanel.Get();
    ASSERT_NE(panel, nullptr) << "no information popup";
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf(panel->textTitle), Localized(c.title));
    EXPECT_EQ(TextOf(panel->textNeed), Localized(c.needLabel));
    // The sizes must match before the loop, which uses the case's index on the panel's rows.
    ASSERT_EQ(panel->resIndexes().size(), c.cost.size());
    const ResourcesAmount& stock = level.Stock();
    for (std::size_t j = 0; j < c.cost.size(); ++j) {
        const auto [kind, amount] = c.cost[j];
        EXPECT_EQ(panel->resIndexes()[j], static_cast<int>(kind)) << "row " << j;
        EXPECT_EQ(TextOf(panel->needValues[j]), std::to_string(amount)) << "row " << j;
        const engine::Color ink = panel->needValues[j]->color();
        // An amount met exactly counts as enough. For the house site on level 1, 1 worker of 1
        // gets enoughColor, while 0 wood of 5 gets notEnoughColor.
        const engine::Color wanted =
            stock[kind] < amount ? panel->notEnoughColor : panel->enoughColor;
        // Red stands for the whole colour, which relies on the two inks differing in that channel.
        EXPECT_EQ(ink.r, wanted.r) << "row " << j;
    }
    EXPECT_EQ(panel->giveGroup->activeSelf(), c.givenAmount > 0);
    if (c.givenAmount > 0) {
        EXPECT_EQ(TextOf(panel->giveValues), std::to_string(c.givenAmount));
    }
    // It lies inside the view whatever the object's place, and goes when the press ends.
    const float half = panel->background->dimensions().x * 0.5f;
    // The position is the popup's centre, so half the background's width to each side gives the
    // edges that must lie between xMin and xMax.
    EXPECT_GE(panel->transform()->position().x - half, panel->xMin);
    EXPECT_LE(panel->transform()->position().x + half, panel->xMax);
    level.Lift(c.object);
    level.StepSeconds(0.5);
    EXPECT_EQ(info.currShowedPanel.Get(), nullptr);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// The fixture is already a gtest Test, so the parameter is added through WithParamInterface;
// TestWithParam would bring in a second Test base.
class InfoPopupTest : public ObjectPopupsTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoPopupTest, ALongPressShowsTheCostAndRewardOfTheNextAction) {
    CheckInfoPopup(level, GetParam());
}

class ShippedInfoPopupTest : public ::testing::TestWithParam<InfoCase> {
protected:
    // The content directory is given when the harness is built, which is why the shipped levels
    // need a fixture of their own beside the one for the fixture levels.
    LevelHarness level{GAME_CONTENT_DIR};
};

TEST_P(ShippedInfoPopupTest, ALongPressShowsTheCostAndRewardOfTheNextAction) {
    CheckInfoPopup(level, GetParam());
}

using R = ResourceType;
// In the last case the illness changes the next action: the house offers healing for one healer,
// with no reward row, instead of an upgrade like the case before it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InfoPopupTest,
    ::testing::Values(InfoCase{"WoodPile",
                               1,
                               2,
                               Nothing,
                               "game_hnt_resources02",
                               "game_hnt_need",
                               {{R::Res_Worker, 1}},
                               R::Res_Wood,
                               5},
                      InfoCase{"StoneInTheWay",
                               1,
                               6,
                               Nothing,
                               "game_hnt_resourceobstacle01_upgrade01",
                               "game_hnt_need",
                               {{R::Res_Worker, 1}},
                               R::Res_Stone,
                               3},
                      InfoCase{"SiteOfAHouse",
                               1,
                               4,
                               Nothing,
                               "game_hnt_build_area01",
                               "game_hnt_build",
                               {{R::Res_Worker, 1}, {R::Res_Wood, 5}},
                               R::Res_Worker,
                               1},
                      InfoCase{"HouseToUpgrade",
                               1,
                               1,
                               Nothing,
                               "game_hnt_build01_upgrade01",
                               "game_hnt_upgrade",
                               {{R::Res_Worker, 1}, {R::Res_Wood, 10}, {R::Res_Stone, 4}},
                               R::Res_Worker,
                               2},
                      InfoCase{"HouseWithAnIllUnit",
                               3,
                               1,
                               OneUnitIll,
                               "game_hnt_build01_upgrade02",
                               "game_hnt_heal",
                               {{R::Res_Healer, 1}},
                               R::Res_Food,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// Kinds the fixtures lack, on the first shipped level.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedInfoPopupTest,
    ::testing::Values(InfoCase{"DestroyedFarm",
                               1,
                               2,
                               Nothing,
                               "game_hnt_build08_version01",
                               "game_hnt_build",
                               {{R::Res_Worker, 1}, {R::Res_Wood, 10}},
                               R::Res_Food,
                               15},
                      InfoCase{"BrokenBridge",
                               1,
                               6,
                               Nothing,
                               "game_hnt_obstacle01",
                               "game_hnt_need",
                               {{R::Res_Worker, 1}, {R::Res_Wood, 10}},
                               R::Res_Food,
                               0},
                      InfoCase{"SiteOfASawmill",
                               1,
                               7,
                               Nothing,
                               "game_hnt_build_area05",
                               "game_hnt_build",
                               {{R::Res_Worker, 1}, {R::Res_Food, 10}, {R::Res_Wood, 10}},
                               R::Res_Wood,
                               10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPopupsTest, TheInformationPopupFollowsTheStockWhileOpen) {
    ASSERT_TRUE(level.LoadAndStart(1));
    ASSERT_TRUE(level.Press(4));  // the site needs 5 wood, the level has none
    level.StepSeconds(0.4);
    const InfoPanel* panel = InfoPanelManager::I()->currShowedPanel.Get();
    ASSERT_NE(panel, nullptr);
    // Row 0 holds the worker, so wood is in row 1; the colour checks below depend on that.
    ASSERT_EQ(panel->resIndexes().at(1), static_cast<int>(R::Res_Wood));
    EXPECT_EQ(panel->needValues[1]->color().r, panel->notEnoughColor.r);
    ResourcesAmount wood;
    wood.Setwood(5);
    // The press is still held, and no step runs between this call and the check, so the
    // recolouring has to happen within the call. The stock goes from 0 to exactly the 5 needed.
    game::Player::I().AddResources(wood, engine::Vector3{});
    EXPECT_EQ(panel->needValues[1]->color().r, panel->enoughColor.r);
}

TEST_F(ObjectPopupsTest, NoInformationPopupOverTheObjectWhoseRefusalShows) {
    ASSERT_TRUE(level.LoadAndStart(1));
    Panels().ShowPanel_NoWay(level.Object(5));
    ASSERT_TRUE(level.Press(5));
    // The same hold opens the popup in the other tests. It is also shorter than the refusal's two
    // seconds, so the refusal is still up when the information popup would open.
    level.StepSeconds(0.4);
    EXPECT_EQ(InfoPanelManager::I()->currShowedPanel.Get(), nullptr);
}

}  // namespace
