// Obstacles: item looks and kinds, collection items, the fern gate, the water lily and its kraken,
// the bear and the raccoon; trolls' idle cycle and defeat; sleepers' facing and slow removal.
#include "game/objects/Obstacle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/objects/ProductionTestSupport.h"
#include "game/presentation/ModelAnimator.h"
#include "toolkit/TouchItem.h"

namespace {

using game::ObjectType;
using game::Obstacle;
using game::Sleepyhead;
using game::Troll;
using OT = ObjectType;
using engine::Vector3;

// Obstacles, trolls and sleepers share this fixture. What they do is read from renderers, named
// children, counted sounds and effects, and the log.
class ObstacleTest : public producers_test::ProducersTest {
protected:
    // A missing renderer counts as not shown, so EXPECT_FALSE on this also passes for an object
    // that has none.
    static bool Shown(const engine::Renderer* r) { return r && r->enabled(); }
    static engine::Transform* Child(game::BaseObject* obj, const char* name) {
        return obj->transform()->Find(name);
    }
    // The idle clips a troll asked for, in order, as its log tells them.
    static std::vector<std::string> ClipsPlayed(const engine::LogCapture& log) {
        std::vector<std::string> clips;
        for (const engine::LogEntry& e : log.Entries()) {
            // rfind with position 0 tests for a prefix. Log lines such as " T 1.7 P 1.7" begin
            // with a space and so are left out.
            if (e.text.rfind("Troll_", 0) == 0) clips.push_back(e.text);
        }
        return clips;
    }
};

TEST_F(ObstacleTest, ItemObstaclesKeepTheirLookAndSomeBecomeTheItem) {
    // given is the kind asked for, and initialisedAs the kind the obstacle reports afterwards.
    struct Case {
        OT given;
        const char* sprite;
        OT initialisedAs;
    };
    // The look and the kind are separate results: the first row turns into Res_inv_it16 yet keeps
    // the sprite "obst_inv_it16", while Obst_inv_it9 changes neither.
    const Case cases[] = {
        {OT::Obst_inv_it16, "obst_inv_it16", OT::Res_inv_it16},
        {OT::Obst_inv_it22, "obst_inv_it22", OT::Res_inv_it22},
        {OT::Obst_inv_it2_metal_ingot, "res_inv_it2_metal_ingot", OT::Res_inv_it2_metal_ingot},
        {OT::Obst_inv_it9, "obst_inv_it9", OT::Obst_inv_it9},
        {OT::Obst_inv_it67, "obst_inv_it67", OT::Obst_inv_it67},
        // The base's side rule still names this one.
        {OT::Obst_inv_it13, "obst_inv_it13_right", OT::Obst_inv_it13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::EnumName(c.given));
        Obstacle* obstacle = Make<Obstacle>(c.given, 2, 1);
        ASSERT_NE(obstacle, nullptr);
        EXPECT_EQ(obstacle->spriteName, c.sprite);
        EXPECT_EQ(obstacle->GetObjectType(), c.initialisedAs);
        // The resource has to follow the changed kind, so both are compared with the same value.
        EXPECT_EQ(obstacle->objectresource, c.initialisedAs);
        EXPECT_FALSE(obstacle->iscollectionitem);
    }
}

TEST_F(ObstacleTest, CollectionItemsAreTheFourteenCollectionKindsOnly) {
    // The first and last collection kinds are tried, which have ids 0 and 13 and so span the
    // fourteen.
    Obstacle* anchor = Make<Obstacle>(OT::Res_coll_anchor, 2);
    EXPECT_TRUE(anchor->iscollectionitem);
    EXPECT_EQ(anchor->collectionid, 0);
    Obstacle* hat = Make<Obstacle>(OT::Res_coll_wizards_hat, 2);
    EXPECT_TRUE(hat->iscollectionitem);
    EXPECT_EQ(hat->collectionid, 13);
    EXPECT_EQ(hat->GetObjectType(), OT::Res_coll_wizards_hat);
    // A kind given as a bare number that is not in the collection must not be taken for an item of
    // it.
    Obstacle* notOne = Make<Obstacle>(static_cast<OT>(133), 2);
    EXPECT_FALSE(notOne->iscollectionitem);

    // The id is the index into the player's unlock list, so collecting item 13 sets entry 13.
    hat->CollectionCheck(13);
    EXPECT_EQ(game::Player::I().collectionitemUnlock()[13], 1);
}

TEST_F(ObstacleTest, AFernTurnsByItsParameterAndOpensForGood) {
    struct Case {
        int info1;
        Vector3 angles;
    };
    // The parameter changes just the last angle: 1 gives 330, 2 gives 15 and 3 gives 60. A value
    // without an entry, here 7, leaves the model unturned.
    const Case cases[] = {{1, {15, 180, 330}}, {2, {15, 180, 15}}, {3, {15, 180, 60}}, {7, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info1);
        Obstacle* fern = Make<Obstacle>(OT::Obst_Fern01, 3, c.info1);
        engine::Transform* model = Child(fern, "fern");
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->localPosition(), (Vector3{0, 0, 20}));
        EXPECT_EQ(model->localEulerAngles(), c.angles);
        EXPECT_TRUE(Shown(fern->renderer_pathBlocker.Get()));
        // The fern's own renderer is off because the child model is what the player sees. The path
        // blocker has a separate renderer that is on until the fern opens.
        EXPECT_FALSE(Shown(fern->GetComponent<engine::Renderer>()));
        EXPECT_NE(fern->fernAnimator.Get(), nullptr);
        EXPECT_FALSE(fern->IsOpened());
        // All cases use point 3, so the fern is destroyed at once and not at the end of a frame,
        // before the next one is made there.
        engine::DestroyImmediate(fern->gameObject());
    }

    Obstacle* fern = Make<Obstacle>(OT::Obst_Fern01, 3, 1);
    // The point must be blocked first, otherwise finding it free after the opening would prove
    // nothing.
    ASSERT_TRUE(Point(3)->IsObstaclePoint());
    fern->FernOpened();
    EXPECT_TRUE(fern->IsOpened());
    EXPECT_TRUE(fern->fernAnimator->GetBool(Obstacle::kIsOpenedBoolName));
    EXPECT_EQ(CountSound(game::AudioClipId::sound_fern_opened), 1);
    EXPECT_FALSE(Point(3)->IsObstaclePoint());
    EXPECT_FALSE(fern->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(Shown(fern->renderer_pathBlocker.Get()));
    // Five seconds on, the fern must not have closed again.
    engine.StepSeconds(5.0);
    EXPECT_TRUE(fern->IsOpened());

    Obstacle* stone = Make<Obstacle>(OT::Obst_Stone01, 4);
    // An obstacle that is no fern reports that it is not opened.
    EXPECT_FALSE(stone->IsOpened());
}

TEST_F(ObstacleTest, AWaterLilyWithAKrakenHidesItselfAndEveryLilyGetsParticles) {
    // The last argument decides: 1 brings the kraken and hides the lily's own picture, while 0
    // below leaves the lily visible and alone. The particles come in both cases.
    Obstacle* kraken = Make<Obstacle>(OT::Obst_Waterlily, 2, 1);
    EXPECT_FALSE(Shown(kraken->GetComponent<engine::Renderer>()));
    engine::Transform* beast = Child(kraken, "kraken");
    ASSERT_NE(beast, nullptr);
    EXPECT_EQ(beast->localPosition(), (Vector3{-8.5f, 12.8f, 25.3f}));
    EXPECT_EQ(beast->localEulerAngles(), (Vector3{315, 0, 0}));
    EXPECT_NE(Child(kraken, "magicparticle"), nullptr);
    EXPECT_NE(kraken->GetComponent<toolkit::SpriteAnimator>(), nullptr);

    Obstacle* lily = Make<Obstacle>(OT::Obst_Waterlily, 3, 0);
    EXPECT_TRUE(Shown(lily->GetComponent<engine::Renderer>()));
    EXPECT_EQ(Child(lily, "kraken"), nullptr);
    EXPECT_NE(Child(lily, "magicparticle"), nullptr);
}

TEST_F(ObstacleTest, TheBearShowsUpWithinNineSecondsEvenWhilePaused) {
    Obstacle* bear = Make<Obstacle>(OT::Obst_Bear, 2);
    EXPECT_FALSE(Shown(bear->GetComponent<engine::Renderer>()));
    // The animated bear is the first child of the obstacle, whose own renderer stays off.
    auto* model = bear->transform()->GetChild(0)->gameObject()->GetComponent<game::ModelAnimator>();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->GetBool("Show"));
    game::AppTimer::I()->SetGameTimeScale(0.0f);  // the wait is on the engine's clock
    // The wait is at most nine seconds, so 9.1 is past it whatever its actual length.
    engine.StepSeconds(9.1);
    EXPECT_TRUE(model->GetBool("Show"));
}

TEST_F(ObstacleTest, TheRaccoonMarksItsFigureWhenItStarts) {
    Obstacle* raccoon = Make<Obstacle>(OT::Obst_Raccoon, 2);
    // The figure sits two levels down, so a change in the nesting of the template breaks this
    // lookup.
    auto* figure = raccoon->transform()
                       ->GetChild(0)
                       ->GetChild(0)
                       ->gameObject()
                       ->GetComponent<game::ModelAnimator>();
    ASSERT_NE(figure, nullptr);
    // The flag is set when the object starts, so a frame must run before it is read.
    engine.Step();
    EXPECT_TRUE(figure->GetBool("IsObstacle"));
}

TEST_F(ObstacleTest, ATrollYawnsEveryThirdClipOnItsSide) {
    // The capture is opened before the troll is made, so that its first clip is in the log too.
    engine::LogCapture log;
    Troll* left = Make<Troll>(OT::Obst_Troll, 2, 0, 0);
    EXPECT_EQ(left->transform()->position(), (Vector3{200, 0, 150}));
    EXPECT_GE(left->yawn_delay, 0.035f);
    EXPECT_LE(left->yawn_delay, 0.38f);
    // At the longest pause a round takes 1.38 s, so the sixth clip begins after 5 * 1.38 = 6.9 s,
    // inside the eight.
    engine.StepSeconds(8.0);  // clips of 1 s and pauses under 0.4 s: well over six clips
    const std::vector<std::string> clips = ClipsPlayed(log);
    ASSERT_GE(clips.size(), 6u);
    // The pause varies, and with it the number of clips, so just the first six are compared: two
    // full rounds of stand, stand, yawn.
    const std::vector<std::string> first(clips.begin(), clips.begin() + 6);
    EXPECT_EQ(first, (std::vector<std::string>{"Troll_stand_left", "Troll_stand_left",
                                               "Troll_yawn_left", "Troll_stand_left",
                                               "Troll_stand_left", "Troll_yawn_left"}));
    // The counter grows by 1.7 with each completed clip, hence 1.7 and then 3.4 in the log.
    EXPECT_GE(log.Count(engine::LogLevel::Message, " T 1.7 P 1.7"), 1);
    EXPECT_GE(log.Count(engine::LogLevel::Message, " T 3.4 P 1.7"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(ObstacleTest, ATrollOfAnotherSidePlaysNothingButStillCounts) {
    engine::LogCapture log;
    Troll* right = Make<Troll>(OT::Obst_Troll2, 2, 0, 1);
    engine.StepSeconds(4.0);
    const std::vector<std::string> clips = ClipsPlayed(log);
    ASSERT_GE(clips.size(), 3u);
    EXPECT_EQ(clips[2], "Troll_yawn_right");

    // The first troll has to go before the second capture counts, or its clips would appear among
    // those of the odd one.
    engine::DestroyImmediate(right->gameObject());
    engine::LogCapture other;
    // The last argument is the side: 0 gave left and 1 gave right, and 5 is neither.
    Troll* odd = Make<Troll>(OT::Obst_Troll, 3, 0, 5);
    // No clip plays, so none completes either; a completion by hand still advances the cycle.
    odd->PlayNextClip(nullptr, nullptr);
    // Two completions add 2 * 1.7 = 3.4, although no clip was played for this side.
    odd->PlayNextClip(nullptr, nullptr);
    EXPECT_DOUBLE_EQ(odd->yawn_time, 3.4);
    engine.StepSeconds(1.0);
    EXPECT_TRUE(ClipsPlayed(other).empty());
}

TEST_F(ObstacleTest, TheFishWaitsLongerBetweenClips) {
    Troll* fish = Make<Troll>(OT::Obst_Fish, 2, 0, 0);
    EXPECT_GE(fish->yawn_delay, 0.0f);
    EXPECT_LE(fish->yawn_delay, 5.22f);
}

TEST_F(ObstacleTest, ADefeatedTrollTakesNoTapsVanishesAndGoesAfterItsDelay) {
    Troll* wall = Make<Troll>(OT::Obst_Stonewall, 2, 0, 1);
    // The reference turns null once the object is destroyed, which makes it usable for checking
    // the removal after wall itself may no longer be touched.
    engine::Ref<Troll> held(wall);
    wall->PlayDeathAnim();
    EXPECT_FALSE(wall->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(wall->uiItem->enabled());
    EXPECT_TRUE(wall->animator->IsPlaying("Troll_yawn_right"));
    // The effect does not come with the call itself. It appears, and the figure vanishes, within
    // the next 0.15 s.
    EXPECT_EQ(CountEffect(game::EffectType::kEffect_Butterflies), 0);
    engine.StepSeconds(0.15);
    EXPECT_EQ(CountEffect(game::EffectType::kEffect_Butterflies), 1);
    EXPECT_FALSE(Shown(wall->render.Get()));
    // The wall is still there after 0.15 + 1.8 = 1.95 s and gone after 2.25 s, so the removal lies
    // between the two.
    engine.StepSeconds(1.8);
    EXPECT_NE(held.Get(), nullptr);
    engine.StepSeconds(0.3);
    EXPECT_EQ(held.Get(), nullptr);
}

TEST_F(ObstacleTest, ASleeperLiesOnItsPointFacingItsSpawnPoint) {
    struct Case {
        Vector3 spawn;
        float yaw;
    };
    // The spawn value works as an offset from the sleeper and not as a place in the level: the
    // sleeper is at x = 200, yet a spawn x of 100 turns it to the right.
    const Case cases[] = {
        {{-100, 0, 0}, -90.0f},  // straight to its left
        {{100, 0, 0}, 90.0f},   {{0, 100, 0}, 0.0f},
        {{0, -100, 0}, 180.0f}, {{0, 0, 0}, 90.0f},  // no way to face gives 90
    };
    for (const Case& c : cases) {
        // Folds x and y into one number to tell the cases apart in a failure: -100, 0 gives
        // -100000 and 0, 100 gives 100.
        SCOPED_TRACE(c.spawn.x * 1000 + c.spawn.y);
        Sleepyhead* sleeper = Make<Sleepyhead>(OT::Obst_Slepyhead, 2, 0, 0, 0, c.spawn);
        EXPECT_EQ(sleeper->transform()->position(), (Vector3{200, 0, 200}));
        // Angles read back within 0 .. 360.
        EXPECT_NEAR(sleeper->transform()->localEulerAngles().x, 330.0f, 0.001f);
        // The facing is on the pivot of the model, while the tilt of 330 degrees is on the
        // sleeper's own transform.
        const float yaw = sleeper->modelPivot->localEulerAngles().y;
        // A negative yaw is moved into the range that is read back, so -90 is compared as 270.
        EXPECT_NEAR(yaw, c.yaw < 0.0f ? c.yaw + 360.0f : c.yaw, 0.001f);
        engine::DestroyImmediate(sleeper->gameObject());
    }
}

TEST_F(ObstacleTest, ASleeperFallsAsleepForGoodAndAlwaysTakesTenSecondsToGo) {
    Sleepyhead* sleeper = Make<Sleepyhead>(OT::Obst_Slepyhead2, 2);
    engine::Ref<Sleepyhead> held(sleeper);
    sleeper->PlayDeathAnim();
    EXPECT_EQ(sleeper->animator->CurrentState(), "sleepDead");
    EXPECT_FALSE(sleeper->uiItem->enabled());
    // The 0.5 s asked for here is not what counts. The sleeper is still there after 9.5 s and gone
    // after 10.5 s.
    EXPECT_TRUE(sleeper->DeInit(true, 0.5f));
    engine.StepSeconds(9.5);
    EXPECT_NE(held.Get(), nullptr);
    engine.StepSeconds(1.0);
    EXPECT_EQ(held.Get(), nullptr);
}

}  // namespace
