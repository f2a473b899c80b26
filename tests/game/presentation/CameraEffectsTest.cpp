// The sepia filter of a camera: what the camera hands the backend while the material is set,
// cleared or the effect switched off, and the colours the sepia weights make.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/presentation/BackgroundPrerender.h"

namespace {

using game::SepiaCameraEffect;

TEST(SepiaCameraEffect, TheCameraIsFilteredOnlyWhileAMaterialIsSetAndTheEffectIsOn) {
    engine::HeadlessEngine app{0.02};
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->AddComponent<engine::Camera>();
    auto* effect = eye->AddComponent<SepiaCameraEffect>();
    const auto filterDrawn = [&]() {
        app.Step();
        const auto& cameras = app.backend.lastDrawList().cameras;
        return cameras.size() == 1 ? cameras[0].colorFilter : std::nullopt;
    };
    EXPECT_EQ(filterDrawn(), std::nullopt);  // no material: no filter
    effect->m_SepiaMaterial = SepiaCameraEffect::Sepia();
    EXPECT_EQ(filterDrawn(), SepiaCameraEffect::Sepia());
    effect->SetEnabled(false);
    EXPECT_EQ(filterDrawn(), std::nullopt);
    effect->SetEnabled(true);
    EXPECT_EQ(filterDrawn(), SepiaCameraEffect::Sepia());
    effect->m_SepiaMaterial.reset();
    EXPECT_EQ(filterDrawn(), std::nullopt);
}

TEST(SepiaCameraEffect, ColoursTakeTheBrownTonesOfTheSepiaWeights) {
    struct Case {
        engine::Color in, out;
    } const cases[] = {
        {{1, 0, 0, 1}, {0.393f, 0.349f, 0.272f, 1}},
        {{0, 0, 1, 0.5f}, {0.189f, 0.168f, 0.131f, 0.5f}},  // alpha kept
        {{1, 1, 1, 1}, {1, 1, 0.937f, 1}},                  // clamped at full
        {{0, 0, 0, 1}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const engine::Color got = SepiaCameraEffect::Sepia().Apply(c.in);
        EXPECT_NEAR(got.r, c.out.r, 1e-3f);
        EXPECT_NEAR(got.g, c.out.g, 1e-3f);
        EXPECT_NEAR(got.b, c.out.b, 1e-3f);
        EXPECT_EQ(got.a, c.out.a);
    }
}

}  // namespace
