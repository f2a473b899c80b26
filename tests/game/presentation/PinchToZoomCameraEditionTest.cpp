// The edition scenes' scroll-zoom camera driven by scripted touches: its fixed sizes, the scroll
// factor, limits around its own centre, the flick's direction and the window shadow's pause.
#include "game/presentation/PinchToZoomCamera.h"

#include <gtest/gtest.h>

#include "TouchScript.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/backend/headless/HeadlessEngine.h"

namespace {

using engine::Vector2;
using game::PinchToZoomCamera;

class ScrollZoomCameraTest : public ::testing::Test {
protected:
    // The camera starts at (1000, 500) at size 600 on a 1600 x 900 screen.
    ScrollZoomCameraTest() {
        app.backend.SetScreenSize(1600, 900);
        app.Step();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->transform()->SetPosition({1000.0f, 500.0f, -10.0f});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(600.0f);
        shadow = engine::GameObject::Create("Shadow");
        shadow->SetActive(false);
        controller = eye->AddComponent<PinchToZoomCamera>();
        controller->_shadowObject = shadow;
        app.Step();
    }
    engine::Vector3 Eye() const { return camera->transform()->position(); }
    void Pinch(float spreadPerFrame, int frames) {
        app.backend.TouchDown({700.0f, 450.0f}, 0);
        app.backend.TouchDown({900.0f, 450.0f}, 1);
        app.Step();
        for (int k = 1; k <= frames; ++k) {
            app.backend.TouchMove({700.0f - spreadPerFrame * k, 450.0f}, 0);
            app.backend.TouchMove({900.0f + spreadPerFrame * k, 450.0f}, 1);
            app.Step();
        }
        // Lifted where they are.
        app.backend.TouchUp({700.0f - spreadPerFrame * frames, 450.0f}, 0);
        app.backend.TouchUp({900.0f + spreadPerFrame * frames, 450.0f}, 1);
        app.Step();
    }
    void Drag(Vector2 from, Vector2 step, int frames, double holdFirst) {
        touchscript::Drag(app, from, step, frames, holdFirst);
    }

    engine::HeadlessEngine app{0.02};
    engine::Camera* camera = nullptr;
    engine::GameObject* shadow = nullptr;
    PinchToZoomCamera* controller = nullptr;
};

TEST_F(ScrollZoomCameraTest, APinchStaysBetweenItsSizesAndActsAtOnce) {
    app.backend.TouchDown({700.0f, 450.0f}, 0);
    app.backend.TouchDown({900.0f, 450.0f}, 1);
    app.Step();
    app.backend.TouchMove({690.0f, 450.0f}, 0);
    app.backend.TouchMove({910.0f, 450.0f}, 1);
    app.Step();
    EXPECT_NEAR(camera->orthographicSize(), 600.0f - 20.0f * 0.8f, 1e-3);  // the same frame
    app.backend.TouchUp({690.0f, 450.0f}, 0);
    app.backend.TouchUp({910.0f, 450.0f}, 1);
    app.Step();
    Pinch(20.0f, 30);
    EXPECT_EQ(camera->orthographicSize(), 450.0f);
    for (int k = 0; k < 3; ++k) Pinch(-3.0f, 30);
    EXPECT_EQ(camera->orthographicSize(), 768.0f);
}

// Limits measured from where the camera started, wherever that is: at the largest size it
// cannot move, at the smallest it goes the difference of the two views each way.
TEST_F(ScrollZoomCameraTest, ItsLimitsLieAroundItsOwnCentre) {
    const float aspect = 1600.0f / 900.0f;
    controller->Zoom(-1000.0f);
    EXPECT_NEAR(controller->MinX(), 1000.0f, 1e-2);
    EXPECT_NEAR(controller->MaxX(), 1000.0f, 1e-2);
    EXPECT_NEAR(controller->MinY(), 500.0f, 1e-2);
    controller->Zoom(1000.0f);
    EXPECT_NEAR(controller->MinX(), 1000.0f - (768.0f - 450.0f) * aspect, 1e-2);
    EXPECT_NEAR(controller->MaxX(), 1000.0f + (768.0f - 450.0f) * aspect, 1e-2);
    EXPECT_NEAR(controller->MaxY(), 500.0f + 318.0f, 1e-2);
    EXPECT_NEAR(Eye().x, 1000.0f, 1e-3);
}

TEST_F(ScrollZoomCameraTest, AtTheSmallestSizeAScrollMovesSixAndAHalfUnitsAPixel) {
    controller->Zoom(1000.0f);
    Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 3, 0.2);
    app.StepSeconds(0.3);
    EXPECT_NEAR(Eye().x, 1000.0f + 30.0f * 6.5f, 0.5f);
}

TEST_F(ScrollZoomCameraTest, AFlickMovesTheWayADragDoes) {
    controller->Zoom(1000.0f);
    Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 2, 0.2);  // a drag to the left: the view goes right
    app.StepSeconds(0.3);
    const float dragged = Eye().x;
    EXPECT_GT(dragged, 1000.0f);
    Drag({800.0f, 450.0f}, {-40.0f, 0.0f}, 2, 0.0);  // a flick to the left
    app.StepSeconds(1.2);
    EXPECT_NEAR(Eye().x, dragged + 80.0f, 0.5f);
}

TEST_F(ScrollZoomCameraTest, TheShadowStopsInputUntilItIsHidden) {
    controller->Zoom(1000.0f);
    shadow->SetActive(true);
    Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 3, 0.2);
    app.StepSeconds(0.3);
    EXPECT_EQ(Eye().x, 1000.0f);
    shadow->SetActive(false);
    Drag({800.0f, 450.0f}, {-10.0f, 0.0f}, 3, 0.2);
    app.StepSeconds(0.3);
    EXPECT_GT(Eye().x, 1000.0f);
}

}  // namespace
