// Shared helpers of the toolkit tests: an engine with a camera that maps one world unit to one
// pixel, and small collections made in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/SpriteCollection.h"

namespace toolkittest {

// A page of 256 x 256 pixels with the given sprites (name, x, y, w, h in pixels).
struct SpriteRect {
    std::string name;
    float x, y, w, h;
};

inline std::shared_ptr<toolkit::SpriteCollection> MakeCollection(
    const std::string& name, const std::vector<SpriteRect>& sprites) {
    auto c = std::make_shared<toolkit::SpriteCollection>(name);
    c->AddTexture("Sprites/" + name + ".png");
    for (const SpriteRect& r : sprites) {
        toolkit::SpriteDefinition d;
        d.name = r.name;
        d.uv = {r.x / 256.0f, r.y / 256.0f, r.w / 256.0f, r.h / 256.0f};
        d.size = {r.w, r.h};
        c->AddSprite(d);
    }
    toolkit::SpriteCollection::Register(c);
    return c;
}

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest() {
        toolkit::SpriteCollection::ClearCache();
        toolkit::SpriteAnimationLibrary::ClearRegistry();
        // 1024 x 768 pixels over 768 units: a unit is a pixel, the origin at the centre.
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({0.0f, 0.0f, -100.0f});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(384.0f);
    }
    ~ToolkitTest() override {
        toolkit::SpriteCollection::ClearCache();
        toolkit::SpriteAnimationLibrary::ClearRegistry();
    }

    static engine::Vector2 Screen(float worldX, float worldY) {
        return {worldX + 512.0f, worldY + 384.0f};
    }
    const engine::DrawList& Drawn() {
        app.Step();
        return app.backend.lastDrawList();
    }

    engine::HeadlessEngine app{0.1};
    engine::Camera* camera = nullptr;
};

}  // namespace toolkittest
