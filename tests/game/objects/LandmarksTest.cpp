// Landmarks and guardians on their own: the idle clip a guardian picks by its pair number, the
// castle's pulse on engine time, and the holiday decorations' restored looks.
#include "game/objects/Landmarks.h"

#include <gtest/gtest.h>

#include "game/core/AppTimer.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/templates/StagedTemplates.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace {

using OT = game::ObjectType;

// Guardians and the castle are made through the base fixture's Make, the holiday decorations
// straight from their templates by name.
class LandmarksTest : public producers_test::ProducersTest {
protected:
    // The staged templates are registered in the constructor, so they are there before a test body
    // asks for an object.
    LandmarksTest() { game::RegisterStagedTemplates(); }
    // No current clip gives an empty string, so a guardian that plays nothing fails the comparison
    // with a readable message instead of dereferencing null.
    static std::string Clip(const game::IdleGuardian* guardian) {
        const toolkit::SpriteAnimationClip* clip = guardian->animator->CurrentClip();
        return clip ? clip->name : "";
    }
};

TEST_F(LandmarksTest, GuardiansIdleWithTheClipOfTheirPairNumber) {
    struct Case {
        OT type;
        int info1;
        int pair;
        const char* clip;
    };
    // The side is not set by info1 alone: with 1 the geese look right but the ifrit looks left.
    // The pair number gives the ending, so pair 2 becomes "_2".
    const Case cases[] = {
        {OT::Obst_Geese, 1, 2, "Troll_idle_right_2"},
        {OT::Obst_Geese, 0, 1, "Troll_idle_left_1"},
        {OT::Obst_Ifrit, 1, 3, "Troll_idle_left_3"},
        // Beyond 3 the animator's default clip plays.
        {OT::Obst_Ifrit, 0, 7, "Troll_idle_left_1"},
    };
    for (const Case& c : cases) {
        auto* guardian = Make<game::IdleGuardian>(c.type, 2, c.info1, c.pair);
        ASSERT_NE(guardian, nullptr);
        EXPECT_EQ(Clip(guardian), c.clip) << c.pair;
    }
}

TEST_F(LandmarksTest, TheRestoredCastlePulsesOnEngineTimeThroughAPause) {
    auto* castle = Make<game::Castle>(OT::Obj_Castle, 2);
    auto* sprite = castle->GetComponent<toolkit::Sprite>();
    // The castle's sprite stays off until Restore turns it on.
    EXPECT_FALSE(sprite->enabled());
    castle->Restore();
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(castle->m_Particles->activeSelf());
    // Game time stands still from here while the engine goes on stepping, so a pulse tied to game
    // time would keep one alpha and fail the range check.
    game::AppTimer::I()->SetGameTimeScale(0.0f);
    // The bounds start crossed, so the first sampled alpha can replace either of them.
    float low = 1.0f, high = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        engine.Step();
        low = std::min(low, sprite->color().a);
        high = std::max(high, sprite->color().a);
    }
    EXPECT_LT(low, 0.2f);
    EXPECT_GT(high, 0.8f);
    // The timer is a shared instance, so the scale is put back after use.
    game::AppTimer::I()->SetGameTimeScale(1.0f);
}

TEST_F(LandmarksTest, HolidayDecorationsLightUpWhenRestored) {
    auto* scene =
        engine::Instantiate("prefab_holidayScene", {}, nullptr)->GetComponent<game::HolidayScene>();
    scene->Init(OT::Obj_None);
    scene->Restore();
    EXPECT_EQ(scene->spriteName, "holiday_scene_on");
    // Restoring must switch on the whole list of lights as well as change the sprite.
    for (const auto& light : scene->lights) EXPECT_TRUE(light->activeSelf());
    auto* table =
        engine::Instantiate("prefab_holidayTable", {}, nullptr)->GetComponent<game::HolidayTable>();
    table->Restore();
    // Two looks are possible for a restored table, and either is accepted.
    EXPECT_TRUE(table->spriteName == "holiday_table_1_on" ||
                table->spriteName == "holiday_table_2_on")
        << table->spriteName;
    EXPECT_TRUE(table->isRestore);
}

}  // namespace
