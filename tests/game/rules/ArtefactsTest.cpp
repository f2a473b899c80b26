// The level's hidden artefact on a real level scene with its frame: revealed once the level has
// run for its time, visible for its time, taken by a tap and flown into its panel, or left to
// vanish; a slot number that names nothing is logged and never shown.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "game/core/AppTimer.h"
#include "game/gui/GameAchievementPanel.h"
#include "game/presentation/ModelAnimator.h"
#include "game/rules/AchievementManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/GameLogicManager.h"
#include "support/LevelHarness.h"

namespace {

using game::ObjectType;
using testsupport::LevelHarness;

// Adds one artefact to a loaded level and follows it through reveal, tap, flight and trophy, or
// through its quiet disappearance. Open loads the level, sets the player's artefact times and
// initialises the object, but leaves the start message up. A test then dismisses that message,
// which lets the reveal countdown run, and steps the engine between checks. Results are read from
// the manager's flags, its panel, the artefact's renderer and colliders, and the player's artefact
// and achievement lists.
constexpr float kReveal = 3.0f;
constexpr float kVisible = 5.0f;

// The log capture is declared after the harness, so it starts once the harness is built and still
// before Open, and catches what loading and Init write.
class ArtefactsTest : public ::testing::Test {
protected:
    // The level with one artefact of the slot numbered `number` (1 .. 30).
    game::BaseObject* Open(int number, int enabled = 1) {
        // Load leaves the start message up, unlike LoadAndStart. A failed load comes back as
        // nullptr, which the tests assert on, since a gtest ASSERT cannot be used in a function
        // that returns a value.
        if (!level.Load(2)) return nullptr;
        game::Player& player = game::Player::I();
        player.SetartefactEnabled(enabled);
        player.SetstartArtefact_Time(kReveal);
        player.SetshowArtefact_Time(kVisible);
        engine::GameObject* go = engine::Instantiate("prefab_artefact", {250.0f, 150.0f, 0.0f},
                                                     game::ObjectsManager::I()->transform());
        auto* obj = go->GetComponent<game::BaseObject>();
        // Has to be set before Init: the sprite name is already "artefact_7" when Open(7) returns.
        obj->additionalInfo_1 = number;
        obj->Init(ObjectType::Obj_artefact);
        return obj;
    }
    // Looked up afresh on each call and dereferenced at once, so it may be used only after Open
    // has loaded the scene.
    game::ArtefactsManager& Manager() {
        return *engine::FindObjectOfType<game::ArtefactsManager>();
    }
    game::GameArtefactsPanel& Panel() { return *Manager().gameArtefactsPanel; }
    static bool Visible(game::BaseObject* obj) {
        return obj->GetComponent<engine::Renderer>()->enabled();
    }
    // One disabled collider is enough for false. An object without colliders would count as
    // touchable.
    static bool Touchable(game::BaseObject* obj) {
        for (auto* c : obj->GetComponents<engine::Collider2D>()) {
            if (!c->enabled()) return false;
        }
        return true;
    }
    // A finger on the artefact, through the map's camera and the hit test.
    bool TapOn(game::BaseObject* obj) {
        const engine::Vector3 at = obj->transform()->position();
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 was = camera->transform()->position();
        // Centres the camera on the artefact, keeping its own depth, so that the point lies in
        // view for the hit test. The camera is not moved back afterwards.
        camera->transform()->SetPosition({at.x, at.y, was.z});
        return level.Engine().TapWorld(at, camera);
    }
    std::string TimeShown() { return Panel().timeLabel->text(); }

    LevelHarness level;
    engine::LogCapture log;
};

TEST_F(ArtefactsTest, ARevealedArtefactTakenByATapFliesToItsPanelAndIsKept) {
    game::BaseObject* artefact = Open(7);
    ASSERT_NE(artefact, nullptr);
    EXPECT_EQ(artefact->spriteName, "artefact_7");
    EXPECT_FALSE(Visible(artefact));
    EXPECT_TRUE(Manager().IsArtefactEnabled());
    // Nothing counts before the start message is dismissed.
    level.StepSeconds(kReveal + 1.0);
    EXPECT_FALSE(Manager().isArtefactShow);
    level.DismissStart();
    // 2.8 s after the dismissal the artefact is still hidden; the next 0.4 s carry the clock past
    // 3 s and reveal it.
    level.StepSeconds(kReveal - 0.2);
    EXPECT_FALSE(Visible(artefact));
    level.StepSeconds(0.4);
    ASSERT_TRUE(Manager().isArtefactShow);
    EXPECT_TRUE(Visible(artefact));
    EXPECT_TRUE(Touchable(artefact));
    EXPECT_TRUE(artefact->GetComponent<game::ModelAnimator>()->GetBool("Show"));
    EXPECT_TRUE(Panel().IsAnimate());
    EXPECT_EQ(Manager().artefact_image->spriteName(), "artefact_7_uncolored");
    level.StepSeconds(1.0);
    // About 1.2 of the 5 s are gone, and the remaining 3.8 or so are shown as a padded 4.
    EXPECT_EQ(TimeShown(), " 4");

    ASSERT_TRUE(TapOn(artefact));
    level.Step();
    // Slots count from 1 and the list from 0, so artefact 7 is marked at index 6.
    EXPECT_EQ(game::Player::I().artefacts()[6], 1);
    EXPECT_FALSE(Manager().isArtefactShow);
    EXPECT_TRUE(Manager().IsShowArtefactFlyAnim);
    EXPECT_FALSE(Manager().IsArtefactEnabled()) << "a found artefact is no candidate";
    // The panel's picture stays uncolored until the flight ends, so the coloured sprite is checked
    // only after this wait.
    ASSERT_TRUE(level.StepUntil([&] { return !Manager().IsShowArtefactFlyAnim; }, 5.0));
    EXPECT_FALSE(artefact->gameObject()->activeSelf());
    EXPECT_EQ(Manager().artefact_image->spriteName(), "artefact_7");
    EXPECT_FALSE(
        Manager().movedArtefact->gameObject()->GetComponent<engine::Renderer>()->enabled());
    // The panel slides out after the reveal; one artefact of thirty earns no trophy.
    level.StepSeconds(6.0);
    EXPECT_FALSE(Panel().IsAnimate());
    EXPECT_EQ(game::Player::I().achievements()[0], 0);
}

TEST_F(ArtefactsTest, TheLastOfTheThirtyEarnsItsTrophyOnlyAfterTheReveal) {
    game::BaseObject* artefact = Open(30);
    ASSERT_NE(artefact, nullptr);
    // A reference to the player's own list: the 29 marks written here are what the game counts,
    // and the tap's mark shows up at index 29.
    auto& found = game::Player::I().artefacts();
    for (int k = 0; k < 29; ++k) found[static_cast<std::size_t>(k)] = 1;
    level.DismissStart();
    ASSERT_TRUE(level.StepUntil([&] { return Manager().isArtefactShow; }, kReveal + 1.0));
    ASSERT_TRUE(TapOn(artefact));
    ASSERT_TRUE(level.StepUntil([&] { return !Manager().IsShowArtefactFlyAnim; }, 5.0));
    // The trophy comes between 5.0 and 5.5 s after the flight has ended, and the two checks below
    // enclose that moment.
    level.StepSeconds(5.0);
    EXPECT_EQ(found[29], 1);
    EXPECT_EQ(game::Player::I().achievements()[0], 0) << "the reveal has not run its waits";
    level.StepSeconds(0.5);
    EXPECT_EQ(game::Player::I().achievements()[0], 1);
}

TEST_F(ArtefactsTest, AnArtefactLeftAloneVanishesAndDoesNotComeBack) {
    game::BaseObject* artefact = Open(2);
    ASSERT_NE(artefact, nullptr);
    level.DismissStart();
    ASSERT_TRUE(level.StepUntil([&] { return Manager().isArtefactShow; }, kReveal + 1.0));
    // Paused, neither countdown moves.
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // Seven paused seconds are more than the whole visible time, so a countdown that ignored the
    // pause would have hidden the artefact.
    level.StepSeconds(kVisible + 2.0);
    EXPECT_TRUE(Visible(artefact));
    game::AppTimer::I()->SetGameTimeScale(1.0f);
    level.StepSeconds(kVisible + 0.1);
    EXPECT_FALSE(Manager().isArtefactShow);
    EXPECT_FALSE(Visible(artefact));
    EXPECT_FALSE(Touchable(artefact));
    EXPECT_TRUE(artefact->GetComponent<game::ModelAnimator>()->GetBool("Hide"));
    level.StepSeconds(4.0);
    EXPECT_FALSE(Panel().IsAnimate());
    // Ten more seconds would be enough for a complete second reveal.
    level.StepSeconds(kReveal + kVisible + 2.0);
    EXPECT_FALSE(Visible(artefact));
    EXPECT_EQ(game::Player::I().artefacts()[1], 0);
}

// An empty logged text means that the log is not checked for that case.
struct QuietCase {
    const char* why;
    int number;
    int enabled;
    bool foundBefore;
    const char* logged;
};

// Joins the fixture's helpers with gtest's parameter, so the body below can use both Open and
// GetParam.
class QuietArtefactTest : public ArtefactsTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietArtefactTest, NothingIsRevealed) {
    const QuietCase& c = GetParam();
    // Index 0 is slot 1, the number used by the case that was found before. It is marked before
    // Open, so the mark is there when the artefact is initialised.
    if (c.foundBefore) game::Player::I().artefacts()[0] = 1;
    game::BaseObject* artefact = Open(c.number, c.enabled);
    ASSERT_NE(artefact, nullptr);
    level.DismissStart();
    level.StepSeconds(kReveal + 1.0);
    // The start window's hint asks only whether an artefact waits, not whether the level shows it.
    EXPECT_EQ(Manager().IsArtefactEnabled(), c.enabled == 0) << c.why;
    EXPECT_FALSE(Manager().isArtefactShow) << c.why;
    EXPECT_FALSE(Visible(artefact)) << c.why;
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << c.why;
    }
    // A stray selection of it takes nothing.
    game::GameLogicManager::I()->SelectObject(artefact);
    // If the stray selection counted an already found artefact again, its mark would read 2.
    for (int mark : game::Player::I().artefacts()) EXPECT_LE(mark, 1) << c.why;
}

// Slots 0 and 31 lie just outside the valid range of 1 to 30, one at each end.
INSTANTIATE_TEST_SUITE_P(Artefacts, QuietArtefactTest,
                         ::testing::Values(QuietCase{"the level hides none", 1, 0, false, ""},
                                           QuietCase{"it was found before", 1, 1, true, ""},
                                           QuietCase{"slot 0 names nothing", 0, 1, false,
                                                     "names no artefact slot: 0"},
                                           QuietCase{"slot 31 names nothing", 31, 1, false,
                                                     "names no artefact slot: 31"}));

}  // namespace
