// The level camera driven by scripted touches: the drag threshold, flicks, pinch limits, the
// wheel, the clamp to the map and the full zooms.
#include "game/presentation/PinchToZoomCamera2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TouchScript.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "game/frontend/AnalyticsManager.h"
#include "toolkit/TouchItem.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::PinchToZoomCamera2D;

constexpr double kFrame = 0.02;

class PinchCameraTest : public ::testing::Test {
protected:
    // A map 4000 wide and 3000 high around (100, 50) on a 1600 x 900 screen: fully zoomed out
    // the view is 4000 wide, 2250 high.
    void Make(Vector2 mapSize = {4000.0f, 3000.0f}, bool withBox = true) {
        app.backend.SetScreenSize(1600, 900);
        app.Step();
        game::AnalyticsManager::ResetRecord();
        engine::GameObject* boxObject = engine::GameObject::Create("MapBounds");
        boxObject->transform()->SetPosition({100.0f, 50.0f, 0.0f});
        auto* box = boxObject->AddComponent<game::BoundingBox2D>();
        box->SetSize(mapSize);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0.0f, 0.0f, -2000.0f});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(384.0f);
        controller = eye->AddComponent<PinchToZoomCamera2D>();
        if (withBox) controller->m_BoundingBox = box;
        app.Step();
    }
    Vector3 Eye() const { return camera->transform()->position(); }
    float Size() const { return camera->orthographicSize(); }
    void ZoomTo(float size) {
        controller->ZoomCamera(size - Size(), 0.0f);
        app.Step(3);
    }
    void Place(Vector3 at) {
        camera->transform()->SetPosition({at.x, at.y, Eye().z});
        controller->MoveCamera({});
    }
    void Drag(Vector2 from, Vector2 step, int frames, double holdFirst) {
        touchscript::Drag(app, from, step, frames, holdFirst);
    }

    engine::HeadlessEngine app{kFrame};
    engine::Camera* camera = nullptr;
    PinchToZoomCamera2D* controller = nullptr;
};

TEST_F(PinchCameraTest, OpensFullyZoomedOutOnTheMapsCentre) {
    Make();
    EXPECT_NEAR(Size(), 2000.0f / (1600.0f / 900.0f), 1e-2);
    EXPECT_NEAR(Eye().x, 100.0f, 1e-3);
    EXPECT_NEAR(Eye().y, 50.0f, 1e-3);
    EXPECT_EQ(Eye().z, -2000.0f);  // it stays in front of the map
}

TEST_F(PinchCameraTest, WithoutABoundingBoxItLogsAndNeverMoves) {
    engine::LogCapture log;
    Make({4000.0f, 3000.0f}, false);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bounding Box for Camera not found!"), 1);
    Drag({800.0f, 450.0f}, {20.0f, 0.0f}, 10, 0.3);
    app.backend.InjectScroll(3.0f);
    app.Step(5);
    EXPECT_EQ(Eye().x, 0.0f);
    EXPECT_EQ(Size(), 384.0f);
}

// A drag step moves (size + 300) / 100 world units per pixel, at least 2.
TEST_F(PinchCameraTest, AHeldTouchDragsByTheSizesFactor) {
    Make();
    struct Case {
        float size;
        float perPixel;
    } const cases[] = {{300.0f, 6.0f}, {700.0f, 10.0f}};
    for (const Case& c : cases) {
        ZoomTo(c.size);
        Place({100.0f, 50.0f, 0.0f});
        Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 3, 0.2);
        app.Step(5);
        EXPECT_NEAR(Eye().x, 100.0f + 30.0f * c.perPixel, 0.5f) << c.size;
        EXPECT_NEAR(Eye().y, 50.0f, 1e-3) << c.size;
    }
}

// A drag that starts on a map object moves the map and does not click the object; a tap on it
// still does.
TEST_F(PinchCameraTest, ADragThatStartsOnAnObjectDoesNotClickIt) {
    Make();
    ZoomTo(300.0f);
    Place({100.0f, 50.0f, 0.0f});
    engine::GameObject* house = engine::GameObject::Create("House");
    house->transform()->SetPosition({100.0f, 50.0f, 0.0f});
    house->AddComponent<engine::BoxCollider2D>()->SetSize({4000.0f, 4000.0f});
    auto* item = house->AddComponent<toolkit::TouchItem>();
    int clicks = 0;
    item->OnClick.Add([&] { ++clicks; });
    toolkit::InputManager::I();
    app.Step();
    Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 3, 0.2);
    app.Step(5);
    EXPECT_GT(Eye().x, 150.0f);
    EXPECT_EQ(clicks, 0);
    app.Tap({800.0f, 450.0f});
    EXPECT_EQ(clicks, 1);
}

// Touches that go down on a bar of the interface belong to the bar: neither a held drag nor a
// flick moves the map, wherever the finger goes; one that goes down beside the bar still does.
TEST_F(PinchCameraTest, ATouchThatStartsOnAnInterfaceBarLeavesTheMapWhereItIs) {
    Make();
    ZoomTo(300.0f);
    constexpr int kInterfaceLayer = 5;
    camera->SetCullingMask(camera->cullingMask() & ~(1 << kInterfaceLayer));
    engine::GameObject* eye = engine::GameObject::Create("GUI Camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -1000.0f});
    auto* gui = eye->AddComponent<engine::Camera>();
    gui->SetOrthographicSize(450.0f);
    gui->SetDepth(1.0f);
    gui->SetCullingMask(1 << kInterfaceLayer);
    gui->SetClearFlags(engine::CameraClearFlags::Depth);
    // A bar along the bottom of the screen, 100 px high.
    engine::GameObject* bar = engine::GameObject::Create("BottomPanel");
    bar->SetLayer(kInterfaceLayer);
    bar->transform()->SetPosition({0.0f, -400.0f, 0.0f});
    bar->AddComponent<engine::BoxCollider2D>()->SetSize({1600.0f, 100.0f});
    toolkit::InputManager::I();
    app.Step();
    struct Case {
        const char* what;
        Vector2 from;
        double hold;
        bool moves;
    } const cases[] = {
        {"held drag from the bar", {800.0f, 40.0f}, 0.2, false},
        {"flick from the bar", {800.0f, 40.0f}, 0.0, false},
        {"held drag beside the bar", {800.0f, 450.0f}, 0.2, true},
        {"flick beside the bar", {800.0f, 450.0f}, 0.0, true},
    };
    for (const Case& c : cases) {
        Place({100.0f, 50.0f, 0.0f});
        app.Step();
        // Up and onto the map.
        Drag(c.from, {0.0f, 30.0f}, 4, c.hold);
        app.StepSeconds(1.0);
        EXPECT_EQ(std::fabs(Eye().y - 50.0f) > 1.0f, c.moves) << c.what << ": " << Eye().y;
    }
}

TEST_F(PinchCameraTest, AQuickTouchNeitherDragsNorFlicksUnlessItCoversTheDistance) {
    Make();
    ZoomTo(300.0f);
    Place({100.0f, 50.0f, 0.0f});
    // Moves at once, lifted after 0.1 s having covered 20 px: a tap, nothing moves.
    Drag({800.0f, 450.0f}, {4.0f, 0.0f}, 5, 0.0);
    app.Step(10);
    EXPECT_NEAR(Eye().x, 100.0f, 1e-3);
    // Held past the threshold, then released: a drag, never a flick.
    Drag({800.0f, 450.0f}, {20.0f, 0.0f}, 2, 0.2);
    app.StepSeconds(1.0);
    EXPECT_NEAR(Eye().x, 100.0f - 40.0f * 6.0f, 0.5f);
}

TEST_F(PinchCameraTest, AFlickThrowsTheViewTowardTheFarSideFromWhereItStands) {
    Make();
    ZoomTo(300.0f);
    const float viewHalfWidth = 300.0f * 1600.0f / 900.0f;
    Place({900.0f, 400.0f, 0.0f});
    // To the right: the view goes to the map's left edge.
    Drag({600.0f, 450.0f}, {50.0f, 0.0f}, 2, 0.0);
    app.StepSeconds(1.2);
    EXPECT_NEAR(Eye().x, 100.0f - 2000.0f + viewHalfWidth, 0.5f);
    // Where it stood up and down it stays.
    EXPECT_NEAR(Eye().y, 400.0f, 0.5f);
    // Straight up: the view goes to the lower edge and keeps its x.
    Drag({800.0f, 300.0f}, {0.0f, 40.0f}, 2, 0.0);
    app.StepSeconds(1.2);
    EXPECT_NEAR(Eye().x, 100.0f - 2000.0f + viewHalfWidth, 0.5f);
    EXPECT_NEAR(Eye().y, 50.0f - 1500.0f + 300.0f, 0.5f);
}

TEST_F(PinchCameraTest, APinchZoomsBetweenItsLimits) {
    Make();
    const float largest = controller->MaxCameraSize();
    // Fingers apart: closer, down to 300 at most.
    app.backend.TouchDown({700.0f, 450.0f}, 0);
    app.backend.TouchDown({900.0f, 450.0f}, 1);
    app.Step();
    float last = Size();
    for (int k = 0; k < 30; ++k) {
        app.backend.TouchMove({700.0f - 10.0f * (k + 1), 450.0f}, 0);
        app.backend.TouchMove({900.0f + 10.0f * (k + 1), 450.0f}, 1);
        app.Step();
        EXPECT_LE(Size(), last + 1e-3);
        last = Size();
    }
    app.Step(5);
    EXPECT_EQ(Size(), 300.0f);
    // Together: back out, up to the largest size at most.
    for (int k = 0; k < 29; ++k) {
        app.backend.TouchMove({400.0f + 10.0f * (k + 1), 450.0f}, 0);
        app.backend.TouchMove({1200.0f - 10.0f * (k + 1), 450.0f}, 1);
        app.Step();
    }
    app.Step(5);
    EXPECT_EQ(Size(), largest);
    app.backend.TouchUp({690.0f, 450.0f}, 0);
    app.backend.TouchUp({910.0f, 450.0f}, 1);
    app.Step();
    // Every view on the way stayed inside the map.
    EXPECT_GE(Eye().x - Size() * camera->aspect(), 100.0f - 2000.0f - 0.5f);
}

TEST_F(PinchCameraTest, TheWheelZoomsInAndOut) {
    Make();
    const float largest = Size();
    app.backend.InjectScroll(2.0f);
    app.Step(10);
    EXPECT_LT(Size(), largest);
    for (int k = 0; k < 20; ++k) {
        app.backend.InjectScroll(5.0f);
        app.Step(3);
    }
    app.Step(10);
    EXPECT_EQ(Size(), 300.0f);
    for (int k = 0; k < 20; ++k) {
        app.backend.InjectScroll(-5.0f);
        app.Step(3);
    }
    app.Step(10);
    EXPECT_EQ(Size(), largest);
}

TEST_F(PinchCameraTest, FullZoomsEndAtTheLimitsAndTheFirstZoomIsReportedOnce) {
    Make();
    int done = 0;
    controller->FullZoomIn(0.27f, [&] { ++done; });
    app.StepSeconds(0.4);
    EXPECT_EQ(Size(), 300.0f);
    controller->FullZoomOut(0.27f, [&] { ++done; });
    app.StepSeconds(0.4);
    EXPECT_EQ(Size(), controller->MaxCameraSize());
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(controller->IsZoomUsed());
    const auto& sent = game::AnalyticsManager::Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const auto& e) { return e.first == "Zoom Used"; }),
              1);
}

// A map wider than tall: fully zoomed out the view is taller than the map, and sits on its
// middle rather than off to one side.
TEST_F(PinchCameraTest, AViewLargerThanTheMapIsCentred) {
    Make({4000.0f, 500.0f});
    Place({900.0f, 900.0f, 0.0f});
    EXPECT_NEAR(Eye().y, 50.0f, 1e-3);
    EXPECT_NEAR(Eye().x, 100.0f, 1e-3);
}

}  // namespace
