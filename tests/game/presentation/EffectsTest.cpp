// The effects' lifetimes, the manager's keeping and removing of them, the flight's arc, the
// resource group's amounts, and whether the level may finish.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/core/AppTimer.h"
#include "game/data/ResourcesAmount.h"
#include "game/presentation/EffectItemFly.h"
#include "game/presentation/EffectManager.h"
#include "game/presentation/Effects.h"
#include "support/TempDir.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace {

using game::EffectBase;
using game::EffectManager;
using game::EffectType;

// Runs the effects made by the EffectManager in a headless engine, 0.02 s a frame, and checks how
// long they play, when the manager drops them and what they show on the way. Each test creates
// effects through the manager, either playing at once or to be played later, and then steps the
// engine. An effect reports its end through OnFinishEffect and leaves the manager's list at a
// later step, so tests that look at the list step once more after the end. Flights run on the
// interface clock, and one still in the air keeps the level from finishing.
constexpr double kFrame = 0.02;

class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() {
        // Set before the first step, so that frames already run with saves going to the temporary
        // folder.
        engine::Paths::SetSaveFolder(saves.path());
        app.Step();
        effects = EffectManager::I();
    }
    // The override is static and would outlive the fixture. This body runs before the members are
    // destroyed, so the temporary folder still exists when the override goes.
    ~EffectsTest() override { engine::Paths::ResetOverrides(); }

    // Seconds until the effect stops, stepping at most `limit`; none when it plays on.
    std::optional<double> SecondsToStop(EffectBase* effect, double limit) {
        // Subscribe before the end: an effect that has already stopped fires nothing more, and the
        // loop would run to its limit. The result is a whole number of frames, so it can be up to
        // one frame late.
        bool stopped = false;
        const engine::Ref<EffectBase> held(effect);
        const auto id = effect->OnFinishEffect.Add([&stopped](EffectBase*) { stopped = true; });
        double t = 0.0;
        while (!stopped && t < limit) {
            app.Step();
            t += kFrame;
        }
        // The listener refers to a local variable, so it must come off an effect that plays on
        // after the limit. An effect destroyed meanwhile leaves the reference empty, and there is
        // nothing to remove it from.
        if (EffectBase* still = held.Get()) still->OnFinishEffect.Remove(id);
        return stopped ? std::optional<double>(t) : std::nullopt;
    }

    // Declared before the engine and therefore destroyed after it.
    testsupport::TempDir saves;
    engine::HeadlessEngine app{kFrame};
    EffectManager* effects = nullptr;
};

TEST_F(EffectsTest, EachKindLivesAsLongAsItsLook) {
    struct Row {
        EffectType type;
        double atLeast;
        std::optional<double> atMost;  // none: it plays until its owner stops it
    };
    // The bounds are seconds of engine time. They are wide where only the rough length matters,
    // while the level-up must stop within a tenth of a second after 2.0 s.
    const Row rows[] = {
        {EffectType::kEffect_LevelFinish, 3.0, 6.0},
        {EffectType::kEffect_BuildingEnd, 0.3, 2.0},
        {EffectType::kEffect_BuildingLevelUp, 2.0, 2.1},
        {EffectType::kEffect_BuildingLoop, 0.0, std::nullopt},
        {EffectType::kEffect_StoneDestruction, 0.2, 1.5},
        {EffectType::kEffect_WoodDestruction, 0.2, 1.5},
        {EffectType::kEffect_WorkSpark, 0.1, 1.0},
        {EffectType::kEffect_FallDownResource, 1.0, 1.5},
        {EffectType::kEffect_FlyUpResurces, 1.0, 1.5},
        {EffectType::kEffect_FarmGrow, 0.5, 2.0},
        {EffectType::kEffect_CommonMagic, 0.5, 2.0},
        {EffectType::kEffect_BoostAvailable, 0.2, 1.5},
        {EffectType::kEffect_Butterflies, 1.5, 3.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EffectBase* effect =
            effects->CreateEffect(row.type, engine::Vector3{10, 20, 30}, nullptr, true);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->effectType, row.type);
        EXPECT_TRUE(effect->IsPlaying());
        // The limit lies above the longest bound of 6 s, so an empty result means the effect does
        // not end by itself.
        const auto took = SecondsToStop(effect, 10.0);
        if (!row.atMost) {
            EXPECT_FALSE(took);
            effect->Stop();
        } else {
            ASSERT_TRUE(took);
            EXPECT_GE(*took, row.atLeast);
            EXPECT_LE(*took, *row.atMost);
        }
        // Lets the manager drop the stopped effect before the next row creates its own.
        app.Step();
    }
    app.Step();
    EXPECT_TRUE(effects->effectsList.empty()) << "every stopped effect is gone";
}

TEST_F(EffectsTest, AnEffectMadeToBePlayedLaterStaysUntilItHasStopped) {
    // A Ref turns empty when its object is destroyed, which a raw pointer could not show; the
    // checks below rely on that.
    const engine::Ref<EffectBase> effect(
        effects->CreateEffect(EffectType::kEffect_BuildingEnd, false));
    ASSERT_TRUE(effect);
    app.Step(5);
    ASSERT_TRUE(effect) << "not played yet is not over";
    effect->Play();
    int finished = 0;
    effect->OnFinishEffect.Add([&finished](EffectBase*) { ++finished; });
    SecondsToStop(effect.Get(), 5.0);
    EXPECT_EQ(finished, 1);
    app.Step();
    EXPECT_FALSE(effect) << "destroyed at the step after it stopped";
    EXPECT_TRUE(effects->effectsList.empty());
}

TEST_F(EffectsTest, AnEffectGoneWithItsParentIsLetGo) {
    engine::GameObject* parent = engine::GameObject::Create("Building");
    parent->transform()->SetPosition({100, 0, 0});
    // This kind plays until its owner stops it, so only the loss of its parent can take it off the
    // list.
    EffectBase* loop = effects->CreateEffect(EffectType::kEffect_BuildingLoop,
                                             engine::Vector3{100, 50, 0}, parent, true);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(loop->transform()->position().y, 50.0f) << "the world placement stays";
    engine::Destroy(parent);
    app.Step(2);
    EXPECT_TRUE(effects->effectsList.empty());
}

TEST_F(EffectsTest, TheFlightFollowsItsArcAndLandsOnItsTargetInOneSecond) {
    // It is created on its target, so Play has to move it to the start. Otherwise the loop below
    // would end at once with no time taken.
    auto* flight = dynamic_cast<game::EffectItemFly*>(effects->CreateEffect(
        EffectType::kEffect_ItemFly, engine::Vector3{350, 0, 7}, nullptr, false));
    ASSERT_NE(flight, nullptr);
    bool landed = false;
    flight->OnFinishEffect.Add([&landed](EffectBase*) { landed = true; });
    const engine::Vector3 from{0, 0, 5}, to{350, 0, 7};
    flight->Play(from, to, game::ObjectType::Obj_None);
    double t = 0.0;
    float highest = 0.0f;
    // The time limit makes a flight that never arrives fail the checks below instead of stepping
    // forever.
    while (flight->transform()->position().x < 350.0f && t < 2.0) {
        // The point at this frame's travelled distance, on the curve the Part of the
        // arc describes: a quadratic through a point 100 above the middle.
        const float s = game::EffectItemFly::kSpeed * static_cast<float>(t + kFrame);
        // Play already moves the flight one frame along, so at t = 0 the expected distance is that
        // of 0.02 s, and it stays one frame ahead of t.
        const engine::Vector3 expected = game::EffectFlight::ArcPoint(from, to, 100.0f, s);
        const engine::Vector3 at = flight->transform()->position();
        EXPECT_NEAR(at.x, expected.x, 0.5f) << "at " << t;
        EXPECT_NEAR(at.y, expected.y, 0.5f) << "at " << t;
        // The depth is the target's from the first frame, not blended from the start's 5.
        EXPECT_FLOAT_EQ(at.z, 7.0f);
        EXPECT_LE(at.x, 350.0f) << "never past the target";
        highest = std::max(highest, at.y);
        app.Step();
        t += kFrame;
    }
    EXPECT_NEAR(t, 1.0, 0.05);
    // The point 100 above the middle only pulls the curve: halfway it counts for half, and both
    // ends lie at 0, so the top is 0.5 * 100 = 50.
    EXPECT_NEAR(highest, 50.0f, 0.5f);
    // Compared exactly: the last step must end on the target itself, not just near it.
    EXPECT_EQ(flight->transform()->position(), to);
    EXPECT_FALSE(landed) << "it lands, then its stars fade";
    app.StepSeconds(0.2);
    EXPECT_TRUE(landed);
}

// A product in the air looks as its kind does lying on the map: a pile by its resource, an item
// obstacle by its own look (never by the kind's bare name, which no atlas holds).
TEST_F(EffectsTest, AFlyingItemLooksAsItsKindDoesOnTheMap) {
    using OT = game::ObjectType;
    // The sprite name cannot be derived from the kind's name alone: the last row's kind starts
    // with Obst_ but its sprite with res_, while the row before keeps obst_.
    const std::pair<OT, const char*> rows[] = {
        {OT::Res_Wood, "res_wood"},
        {OT::Res_Stone, "res_stone"},
        {OT::Obst_inv_it16, "obst_inv_it16"},
        {OT::Obst_inv_it2_metal_ingot, "res_inv_it2_metal_ingot"}};
    for (const auto& [type, sprite] : rows) {
        auto* flight = dynamic_cast<game::EffectItemFly*>(
            effects->CreateEffect(EffectType::kEffect_ItemFly, engine::Vector3{}, nullptr, false));
        ASSERT_NE(flight, nullptr);
        flight->Play({0, 0, 0}, {100, 0, 0}, type);
        ASSERT_NE(flight->obstacle.Get(), nullptr);
        EXPECT_EQ(flight->obstacle->spriteName(), sprite) << static_cast<int>(type);
    }
}

TEST_F(EffectsTest, AFlightHoldsStillWhileTheInterfaceClockDoesAndHoldsTheFinish) {
    EXPECT_TRUE(effects->CanFinishLevel()) << "no effect, nothing to wait for";
    auto* flight = dynamic_cast<game::EffectItemFly*>(
        effects->CreateEffect(EffectType::kEffect_ItemFly, engine::Vector3{}, nullptr, false));
    ASSERT_NE(flight, nullptr);
    game::AppTimer::I()->SetGameTimeScale(0.0f);  // the game clock does not hold it
    game::AppTimer::I()->SetGuiTimeScale(0.0f);
    flight->Play({0, 0, 0}, {100, 0, 0}, game::ObjectType::Obj_None);
    app.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(flight->transform()->position().x, 0.0f);
    EXPECT_FALSE(effects->CanFinishLevel()) << "a product in the air lands first";
    game::AppTimer::I()->SetGuiTimeScale(1.0f);
    // The game clock is still at 0 here, so the interface clock alone must finish the flight. In
    // the arc test 350 units take a second, so 100 take roughly 0.3 s, and the fading stars at
    // most about 0.2 s more.
    app.StepSeconds(0.6);
    app.Step(2);
    EXPECT_TRUE(effects->CanFinishLevel());
    game::AppTimer::I()->SetGameTimeScale(1.0f);
}

TEST_F(EffectsTest, FlightsWhoseEndsMeetLandAtOnce) {
    auto* seed = dynamic_cast<game::EffectSeed*>(
        effects->CreateEffect(EffectType::kEffect_Seed, engine::Vector3{}, nullptr, false));
    ASSERT_NE(seed, nullptr);
    // With no distance to cover, dividing by it would give a position that is not a number, and
    // such a position equals nothing. The check comes before any step, so the landing has to
    // happen inside Play.
    seed->Play({5, 5, 1}, {5, 5, 1}, 2);
    EXPECT_EQ(seed->transform()->position(), (engine::Vector3{5, 5, 1}));
    const auto took = SecondsToStop(seed, 5.0);
    ASSERT_TRUE(took);
    EXPECT_NEAR(*took, 2.5, 0.05);
}

TEST_F(EffectsTest, TheResourceGroupShowsEachKindHalfASecondApartFromItsOwnCopy) {
    for (const bool gained : {true, false}) {
        SCOPED_TRACE(gained);
        const EffectType kind =
            gained ? EffectType::kEffect_FlyUpResurces : EffectType::kEffect_FallDownResource;
        game::ResourcesAmount res;
        // The indices are set out of order, but the amounts appear by rising index: 0, 2, then 40.
        // Index 3 is negative and takes up no half second of its own.
        res[2] = 5;
        res[0] = 2;
        res[40] = 1;
        res[3] = -4;  // nothing to show
        auto* group = dynamic_cast<game::EffectResourcesGroup*>(
            effects->CreateEffect(EffectType::kEffect_ResourceGroup, false));
        ASSERT_NE(group, nullptr);
        std::vector<game::EffectResource*> shown;
        std::vector<std::string> texts;
        // Counted after the group itself is in the list, so the scan below starts at the effects
        // the group creates.
        const std::size_t before = effects->effectsList.size();
        group->Play(res, {70, 80, 9}, kind);
        // Index 2 is only shown half a second from now, so a group reading the caller's vector
        // would show 99 instead of 5.
        res[2] = 99;  // the caller's vector changes while the group plays
        bool stopped = false;
        group->OnFinishEffect.Add([&stopped](EffectBase*) { stopped = true; });
        std::vector<double> times;
        double t = 0.0;
        while (!stopped && t < 3.0) {
            // The scan comes before the step, so an amount created within Play is recorded at time
            // 0. The cast gives null for other effects and for entries already gone.
            for (std::size_t i = before; i < effects->effectsList.size(); ++i) {
                auto* r = dynamic_cast<game::EffectResource*>(effects->effectsList[i].Get());
                if (r && std::find(shown.begin(), shown.end(), r) == shown.end()) {
                    shown.push_back(r);
                    texts.push_back(r->value->text());
                    EXPECT_EQ(r->effectType, kind);
                    times.push_back(t);
                    EXPECT_FLOAT_EQ(r->transform()->position().x, 70.0f);
                    EXPECT_FLOAT_EQ(r->transform()->position().y, 80.0f);
                }
            }
            app.Step();
            t += kFrame;
        }
        // The caller passes positive amounts both times; the minus sign comes from the falling
        // kind.
        const std::vector<std::string> expected = gained
                                                      ? std::vector<std::string>{"2", "5", "1"}
                                                      : std::vector<std::string>{"-2", "-5", "-1"};
        EXPECT_EQ(texts, expected);
        ASSERT_EQ(times.size(), 3u);
        // Half a second is 25 frames, and the tolerance allows for one frame of rounding.
        EXPECT_NEAR(times[1] - times[0], 0.5, 0.03);
        EXPECT_NEAR(times[2] - times[1], 0.5, 0.03);
        EXPECT_NEAR(t - times[2], 0.5, 0.05) << "it stops half a second after the last";
        // The amounts outlive their group by up to about 1.5 s. They must be gone before the next
        // round counts the list.
        app.StepSeconds(2.0);
    }
}

TEST_F(EffectsTest, AGroupWithNothingToShowStopsInItsPlay) {
    auto* group = dynamic_cast<game::EffectResourcesGroup*>(
        effects->CreateEffect(EffectType::kEffect_ResourceGroup, false));
    ASSERT_NE(group, nullptr);
    bool stopped = false;
    // Added before Play, because the event fires inside that call and a later listener would miss
    // it.
    group->OnFinishEffect.Add([&stopped](EffectBase*) { stopped = true; });
    game::ResourcesAmount none;
    none[5] = -3;
    group->Play(none, {}, EffectType::kEffect_FlyUpResurces);
    EXPECT_TRUE(stopped);
}

}  // namespace
