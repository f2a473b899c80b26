// The scenery and its motion: sprite names by kind, placement and depth order, clearing, the
// companion found by its exact name, the background's chapter bands, and the decor animators'
// frames and angles over time, and the canvas that keeps the screen's size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/presentation/DecorAnimators.h"
#include "game/presentation/EnvironmentManager.h"
#include "game/templates/Templates.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteAnimation.h"

namespace {

using game::AnimatedEnvObject;
using game::BaseEnvObject;
using game::EnvironmentManager;
using game::EnvironmentType;

// Time moves in steps of 0.05 s, so the timed checks below either sample well away from a change
// or allow a few frames.
constexpr double kFrame = 0.05;

TEST(SceneryNames, TheKindsNameWithoutItsPrefix) {
    EXPECT_EQ(BaseEnvObject::GetSpriteName(EnvironmentType::Env_arch_1), "arch_1");
    EXPECT_EQ(BaseEnvObject::GetSpriteName(EnvironmentType::Env_statue_2), "statue_2");
    EXPECT_EQ(BaseEnvObject::GetSpriteName(EnvironmentType::Env_None), "None");
    // A value without a name of its own falls back to its number as text.
    EXPECT_EQ(BaseEnvObject::GetSpriteName(static_cast<EnvironmentType>(7)), "7");
}

// Both sides of the changes at 13/14, 25/26 and 49/50 are listed. The pack does not run in step
// with the ground's number: the second band has pack 2, and grounds 3 and 4 share pack 3.
TEST(BackgroundBands, ChapterBoundaries) {
    struct Case {
        int level;
        const char* ground;
        const char* horizon;
        int pack;
    } const cases[] = {
        {1, "ground_1", "background_1", 0},  {13, "ground_1", "background_1", 0},
        {14, "ground_2", "background_2", 2}, {25, "ground_2", "background_2", 2},
        {26, "ground_3", "background_3", 3}, {38, "ground_4", "background_4", 3},
        {49, "ground_4", "background_4", 3}, {50, "ground_5", "background_5", 4},
        {70, "ground_5", "background_5", 4},
    };
    for (const Case& c : cases) {
        const game::Background::Band b = game::Background::BandOf(c.level);
        EXPECT_STREQ(b.ground, c.ground) << c.level;
        EXPECT_STREQ(b.horizon, c.horizon) << c.level;
        EXPECT_EQ(b.pack, c.pack) << c.level;
    }
}

class SceneryTest : public ::testing::Test {
protected:
    SceneryTest() {
        game::RegisterTemplates();
        app.Step();
        manager =
            engine::GameObject::Create("EnvironmentManager")->AddComponent<EnvironmentManager>();
        // The pieces take their depth from the manager, so its z of 800 is the base of the depths
        // checked below.
        manager->transform()->SetPosition({0.0f, 0.0f, 800.0f});
        manager->envObjectTemplate = game::kEnvObjectTemplate;
        manager->AnimatedEnvironmentObjects = game::AnimatedSceneryTemplates();
    }

    // The cast is unchecked and relies on the template making AnimatedEnvObject pieces; an index
    // past the end throws from at().
    AnimatedEnvObject* Piece(std::size_t k) {
        return static_cast<AnimatedEnvObject*>(manager->objectsList.at(k).Get());
    }

    engine::HeadlessEngine app{kFrame};
    EnvironmentManager* manager = nullptr;
};

TEST_F(SceneryTest, PiecesInFileOrderHigherOnesFurtherBack) {
    // A record holds id, kind, x and y. The height decides the depth: y = 200 adds 0.02 to the
    // manager's 800, y = -100 gives a smaller z, and the two pieces at y = 200 get exactly the
    // same one.
    manager->LoadData({{1, static_cast<int>(EnvironmentType::Env_arch_1), 10.0f, 200.0f},
                       {2, static_cast<int>(EnvironmentType::Env_statue_1), -40.0f, -100.0f},
                       {3, static_cast<int>(EnvironmentType::Env_arch_2), 99.0f, 200.0f},
                       {4, 0, 0.0f, 0.0f}});
    ASSERT_EQ(manager->objectsList.size(), 4u);
    EXPECT_EQ(Piece(0)->ObjectID(), 1);
    EXPECT_EQ(Piece(1)->ObjectID(), 2);
    EXPECT_EQ(Piece(0)->spriteEnvObject->spriteName(), "arch_1");
    EXPECT_TRUE(Piece(0)->spriteEnvObject->enabled());
    const float z0 = Piece(0)->transform()->position().z;
    const float z1 = Piece(1)->transform()->position().z;
    EXPECT_NEAR(z0, 800.02f, 1e-3);
    EXPECT_GT(z0, z1);  // further from the camera
    EXPECT_EQ(z0, Piece(2)->transform()->position().z);
    EXPECT_EQ(Piece(1)->transform()->position().x, -40.0f);
    EXPECT_EQ(Piece(0)->transform()->parent(), manager->transform());
    // A piece of no kind shows nothing.
    EXPECT_FALSE(Piece(3)->spriteEnvObject->enabled());
}

TEST_F(SceneryTest, ClearAllTakesThePiecesAtOnce) {
    manager->ClearAll();  // nothing to clear
    manager->LoadData({{1, static_cast<int>(EnvironmentType::Env_arch_1), 0.0f, 0.0f}});
    manager->ClearAll();
    EXPECT_TRUE(manager->objectsList.empty());
    // No frame is stepped between the clearing and this check, so the children have to be detached
    // within the call, not at the end of the frame.
    EXPECT_EQ(manager->transform()->childCount(), 0);
}

TEST_F(SceneryTest, TheCompanionIsTheOneOfExactlyThatName) {
    // The name looked for is the piece's sprite name followed by _Animated. This one merely ends
    // in arch_1_Animated, so a search for a part of the name would wrongly give the arch a
    // companion.
    engine::Templates::Register("big_arch_1_Animated", [](engine::GameObject& root) {
        root.AddComponent<toolkit::Sprite>();
        root.AddComponent<toolkit::SpriteAnimator>();
    });
    manager->AnimatedEnvironmentObjects.push_back("big_arch_1_Animated");
    manager->LoadData({{1, static_cast<int>(EnvironmentType::Env_arch_1), 0.0f, 0.0f},
                       {2, static_cast<int>(EnvironmentType::Env_flowers_1), 0.0f, 0.0f}});
    EXPECT_EQ(Piece(0)->goWithAnim.Get(), nullptr);
    EXPECT_TRUE(Piece(0)->spriteEnvObject->enabled());
    engine::GameObject* flower = Piece(1)->goWithAnim.Get();
    ASSERT_NE(flower, nullptr);
    // The swaying flower and its piece are drawn live, the still arch goes into the ground.
    EXPECT_EQ(flower->layer(), game::kLiveLayer);
    EXPECT_EQ(Piece(1)->gameObject()->layer(), game::kLiveLayer);
    EXPECT_EQ(Piece(0)->gameObject()->layer(), game::kBackTextureLayer);
    // The flower sways within five seconds: it shows itself instead of the still piece.
    app.StepSeconds(6.0);
    // The test never calls Play: the scenery itself has to start the companion, and six seconds
    // cover the longest wait.
    auto* wiggle = flower->GetComponent<game::DecorAssetWiggleAnimator>();
    ASSERT_NE(wiggle, nullptr);
    EXPECT_TRUE(wiggle->IsPlaying());
    EXPECT_FALSE(Piece(1)->spriteEnvObject->enabled());
    EXPECT_TRUE(flower->GetComponent<toolkit::Sprite>()->enabled());
}

// An animator over a clip of `frames` frames named f0, f1, ...
game::DecorAssetAnimator* Fader(int frames) {
    // Builds the animator but leaves Init to the caller, who can set the fade and hold times
    // first. The library's name carries the frame count, so clips of different lengths do not
    // share one.
    auto library =
        std::make_shared<toolkit::SpriteAnimationLibrary>("decor" + std::to_string(frames));
    toolkit::SpriteAnimationClip clip;
    clip.name = "decor";
    for (int k = 0; k < frames; ++k) {
        toolkit::SpriteAnimationFrame f;
        f.spriteName = "f" + std::to_string(k);
        clip.frames.push_back(f);
    }
    library->AddClip(clip);
    engine::GameObject* go = engine::GameObject::Create("Decor");
    go->AddComponent<toolkit::Sprite>();
    auto* fader = go->AddComponent<game::DecorAssetAnimator>();
    fader->SetLibrary(library);
    fader->SetDefaultClipId(0);
    return fader;
}

TEST_F(SceneryTest, ACrossFadeWalksTheFramesWithAFadeAndAHoldEach) {
    game::DecorAssetAnimator* fader = Fader(3);
    // One round is a fade of 0.5 s and a hold of 1 s. The first hold lasts from 0.5 to 1.5 s, so
    // its middle is at 1.0 s and each later one comes 1.5 s after: 2.5, 4.0, 5.5 and 7.0.
    fader->TimeFade = 0.5f;
    fader->TimeDelay = 1.0f;
    ASSERT_TRUE(fader->Init());
    EXPECT_EQ(fader->sprite1->spriteName(), "f0");
    EXPECT_EQ(fader->sprite1->color().a, 1.0f);
    EXPECT_EQ(fader->sprite2->color().a, 0.0f);
    fader->Play();
    // Which frame shows fully, sampled in the middle of each hold.
    std::vector<std::string> shown;
    for (int step = 0; step < 5; ++step) {
        app.StepSeconds(step == 0 ? 1.0 : 1.5);
        // The two sprites take turns at being the opaque one, so the frame on show may be on
        // either. In a hold one of them has to be fully opaque.
        toolkit::Sprite* full = fader->spriteCurrent->color().a > 0.99f ? fader->spriteCurrent.Get()
                                                                        : fader->spriteNext.Get();
        EXPECT_GT(full->color().a, 0.99f) << step;
        shown.push_back(full->spriteName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"f1", "f2", "f0", "f1", "f2"}));
    // The two child sprites never swap roles.
    EXPECT_EQ(fader->spriteCurrent.Get(), fader->sprite1.Get());
}

TEST_F(SceneryTest, AOneFrameClipLogsAndKeepsTheStillPieceShowing) {
    engine::Templates::Register("arch_2_Animated", [](engine::GameObject& root) {
        root.AddComponent<toolkit::Sprite>();
        auto* fader = root.AddComponent<game::DecorAssetAnimator>();
        auto library = std::make_shared<toolkit::SpriteAnimationLibrary>("one");
        toolkit::SpriteAnimationClip clip;
        clip.name = "still";
        // A single frame leaves nothing to fade to, so this animator cannot start.
        clip.frames.resize(1);
        library->AddClip(clip);
        fader->SetLibrary(library);
        fader->SetDefaultClipId(0);
    });
    manager->AnimatedEnvironmentObjects.push_back("arch_2_Animated");
    manager->LoadData({{1, static_cast<int>(EnvironmentType::Env_arch_2), 0.0f, 0.0f}});
    // The companion does exist, so what follows checks that a failed start leaves the still piece
    // visible, not that a companion is missing.
    ASSERT_NE(Piece(0)->goWithAnim.Get(), nullptr);
    app.StepSeconds(6.0);
    EXPECT_TRUE(Piece(0)->spriteEnvObject->enabled());
}

TEST_F(SceneryTest, APendulumSwingsOutThenBackAndForth) {
    engine::GameObject* parent = engine::GameObject::Create("Piece");
    parent->AddComponent<toolkit::Sprite>()->SetSprite("tree");
    engine::GameObject* go = engine::GameObject::Create("Swing");
    go->transform()->SetParent(parent->transform(), false);
    go->AddComponent<toolkit::Sprite>()->SetSprite("tree");
    auto* wiggle = go->AddComponent<game::DecorAssetWiggleAnimator>();
    wiggle->unCorrectAnchor = true;
    wiggle->anchorX = 10.0f;
    // The anchor correction is in effect once a frame has run: with anchorX at 10 the node moves
    // from 0 to -10.
    app.Step();
    EXPECT_EQ(go->transform()->position().x, -10.0f);  // the pivot moved to the anchor
    wiggle->Play();
    // The engine gives angles from 0 to 360, so those past 180 are brought below zero: 330 reads
    // as -30.
    const auto angle = [&] {
        float z = go->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    app.StepSeconds(1.0);
    EXPECT_GT(angle(), 5.0f);
    EXPECT_LT(angle(), 30.0f);
    app.StepSeconds(2.0);  // the first half swing eases out just past 2.5 s
    EXPECT_NEAR(angle(), 30.0f, 1e-3);
    app.StepSeconds(3.5);  // resting, then on its way to the left
    EXPECT_LT(angle(), 30.0f);
    // This is 11.5 s after Play, when the swing has reached the far left and rests there, so the
    // angle can be checked closely.
    app.StepSeconds(5.0);
    EXPECT_NEAR(angle(), -30.0f, 1e-3);
    // While it swings, the child is drawn in place of its parent's still sprite; with both enabled
    // the tree would show twice.
    EXPECT_FALSE(parent->GetComponent<toolkit::Sprite>()->enabled());
    EXPECT_TRUE(go->GetComponent<toolkit::Sprite>()->enabled());
}

// A flower keeps its place; without the anchor correction and with no parent noted, the wiggle
// still swings: its own node.
TEST_F(SceneryTest, AFlowerKeepsItsPlaceAndAPlainWiggleTurnsItself) {
    // With the correction on, another sprite would move from x = 5 to -5, as the tree above moves
    // by its anchor; the flower has to stay at 5 with the flag either way.
    for (const bool correct : {true, false}) {
        engine::GameObject* go = engine::GameObject::Create("Flower");
        go->transform()->SetPosition({5.0f, 5.0f, 0.0f});
        go->AddComponent<toolkit::Sprite>()->SetSprite("flowers_1");
        auto* wiggle = go->AddComponent<game::DecorAssetWiggleAnimator>();
        wiggle->unCorrectAnchor = correct;
        wiggle->anchorX = 10.0f;
        app.Step();
        EXPECT_EQ(go->transform()->position().x, 5.0f) << correct;
        wiggle->Play();
        app.StepSeconds(1.0);
        EXPECT_GT(go->transform()->localEulerAngles().z, 1.0f) << correct;
    }
}

TEST_F(SceneryTest, FogPlaysItsCurvesForwardAndBack) {
    engine::GameObject* go = engine::GameObject::Create("Fog");
    // The object stays inactive while it is put together, so the fog has its clip by the time it
    // wakes.
    go->SetActive(false);
    go->AddComponent<toolkit::Sprite>();
    auto* clip = go->AddComponent<game::vhCustomClip>();
    // The keys are time and value, so the curve runs for 4 s. Sampled every 2 s, its time should
    // read 2, 4, 2 and 0: up to the end, then back down.
    clip->SetAlphaValue(game::AnimationCurve({{0.0f, 0.0f}, {4.0f, 1.0f}}));
    auto* fog = go->AddComponent<game::FogAnimation>();
    fog->clip_alpha = clip;
    go->SetActive(true);
    std::vector<float> times;
    for (int k = 0; k < 4; ++k) {
        app.StepSeconds(2.0);
        times.push_back(fog->alphaTimeInfo.time);
    }
    EXPECT_NEAR(times[0], 2.0f, 0.11f);
    EXPECT_NEAR(times[1], 4.0f, 0.11f);
    // The way back gets about four frames of tolerance instead of two, as the turn at the end adds
    // its own rounding.
    EXPECT_NEAR(times[2], 2.0f, 0.21f);
    EXPECT_NEAR(times[3], 0.0f, 0.21f);
}

// The canvas takes the screen's size when made, and again in the very frame a turn of the device
// (or a resized window) changes it.
TEST_F(SceneryTest, TheCanvasFollowsTheScreensSizeInTheFrameItChanges) {
    app.backend.SetScreenSize(1366, 768);
    app.Step();
    engine::GameObject* go = engine::GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    // The canvas is added first because this component sizes it as soon as it is added: the check
    // below runs without a step between.
    go->AddComponent<game::SetCanvasSize>();
    EXPECT_EQ(canvas->size(), (engine::Vector2{1366.0f, 768.0f}));
    struct Case {
        // The repeated 768 x 1366 is a frame without any change, which has to leave the size as it
        // is.
        int width, height;
    } const cases[] = {{768, 1366}, {768, 1366}, {1920, 1080}};
    for (const Case& c : cases) {
        app.backend.SetScreenSize(c.width, c.height);
        app.Step();
        EXPECT_EQ(canvas->size(),
                  (engine::Vector2{static_cast<float>(c.width), static_cast<float>(c.height)}))
            << c.width << " x " << c.height;
    }
}

}  // namespace
