// Input phases, cameras, colliders, hit tests, touch delivery, drawing and the headless backend.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Draw.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using enginetest::EngineTest;
using enginetest::Probe;
using enginetest::TakeJournal;
using Lines = std::vector<std::string>;

// Compares with a tolerance, since points that pass through the camera's float arithmetic rarely
// come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// ---- input ----

TEST_F(EngineTest, ATapInOneBurstShowsDownAndUpInTwoFrames) {
    // Down and up are both queued before the first step. Each gets a frame of its own, so code
    // that looks at the phase once a frame cannot miss the press; the ended touch is gone in the
    // third.
    app.backend.Tap({10.0f, 20.0f});
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    app.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    app.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(EngineTest, TouchesStandStillWithoutNewsAndMovesAddUp) {
    app.backend.TouchDown({10.0f, 10.0f});
    app.backend.TouchDown({50.0f, 50.0f}, 3);
    // Two steps, because the first shows both touches as Began and only the second, without news,
    // as Stationary.
    app.Step(2);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
    // Two moves before one step merge: the last position holds, and the delta runs from the
    // previous frame's place, (15, 14) - (10, 10) = (5, 4).
    app.backend.TouchMove({12.0f, 10.0f});
    app.backend.TouchMove({15.0f, 14.0f});
    app.Step();
    const engine::Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, (Vector2{15.0f, 14.0f}));
    EXPECT_EQ(t.deltaPosition, (Vector2{5.0f, 4.0f}));
    // A cancelled touch, like an ended one, stays readable for one frame and is then removed.
    app.backend.InjectTouch(3, TouchPhase::Cancelled, {50.0f, 50.0f});
    app.Step();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Cancelled);
    // Finger 0 had no news in this frame, so its delta falls back to zero instead of keeping the
    // last movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{}));
    app.Step();
    EXPECT_EQ(Input::touchCount(), 1);

    engine::LogCapture log;
    // An index out of range logs an error and gives a touch that reads as Ended, which code
    // watching for a press ignores.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Ended);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "out of range"), 1);
}

TEST_F(EngineTest, KeysTextAndQuitArriveThroughTheBackend) {
    // One call makes a whole key stroke: the key is down in the next frame and up in the one
    // after.
    app.backend.PressKey(engine::Key::Escape);
    app.backend.InjectText("hé");
    app.Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(Input::GetKey(engine::Key::Escape));
    EXPECT_FALSE(Input::GetKeyUp(engine::Key::Escape));
    // Typed text lasts a single frame, so a text field has to read it in every step.
    EXPECT_EQ(Input::inputString(), "hé");
    app.Step();
    EXPECT_FALSE(Input::GetKeyDown(engine::Key::Escape));
    EXPECT_TRUE(Input::GetKeyUp(engine::Key::Escape));
    EXPECT_FALSE(Input::GetKey(engine::Key::Escape));
    EXPECT_EQ(Input::inputString(), "");

    app.backend.InjectScroll(2.0f);
    app.backend.RequestQuit();
    app.Step();
    EXPECT_EQ(Input::scrollDelta(), 2.0f);
    EXPECT_TRUE(engine::Application::IsQuitting());
    // The request is held behind static calls and not in this test, so it is taken back here.
    engine::Application::ResetQuit();
}

// ---- cameras ----

class CameraTest : public EngineTest {
protected:
    // Half the view's height is 5 units. The camera stands away from the origin so that a
    // conversion that forgets its position gives a wrong result.
    CameraTest() {
        GameObject* go = GameObject::Create("camera");
        go->SetTag(engine::Camera::kMainCameraTag);
        go->transform()->SetPosition({10.0f, 20.0f, -10.0f});
        camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(5.0f);
    }
    engine::Camera* camera;
};

TEST_F(CameraTest, ConvertsBetweenScreenViewportAndWorld) {
    // 1024 x 768: 10 units high, 13.333 wide.
    EXPECT_NEAR(camera->aspect(), 1024.0f / 768.0f, 1e-6f);
    // The z of a screen point is the distance from the camera: 10 in front of a camera at z -10 is
    // world z 0.
    ExpectNear(camera->ScreenToWorldPoint({512.0f, 384.0f, 10.0f}), {10.0f, 20.0f, 0.0f});
    // Distance 0 stays in the camera's own plane, z -10. The lower left corner lies half a view
    // away: 13.333 / 2 = 20 / 3 to the left and 5 down, from 20 to 15.
    ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}),
               {10.0f - 20.0f / 3.0f, 15.0f, -10.0f});
    ExpectNear(camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}),
               {10.0f + 20.0f / 3.0f, 25.0f, -10.0f});
    ExpectNear(camera->WorldToScreenPoint({10.0f, 25.0f, 0.0f}), {512.0f, 768.0f, 10.0f});
    ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint({0.25f, 0.75f, 3.0f})),
               {0.25f, 0.75f, 3.0f});
    // With a target texture the camera measures by the texture's 200 x 100 and no longer by the
    // screen, so its centre becomes (100, 50).
    camera->SetTargetTexture(7, 200, 100);
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint({10.0f, 20.0f, 0.0f}), {100.0f, 50.0f, 10.0f});
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    GameObject* second = GameObject::Create("second");
    second->SetTag(engine::Camera::kMainCameraTag);
    auto* other = second->AddComponent<engine::Camera>();
    // Without the tag a camera is never the main one, even with the lowest depth; it is also the
    // only one left in allCameras at the end.
    GameObject::Create("untagged")->AddComponent<engine::Camera>()->SetDepth(-1.0f);
    EXPECT_EQ(engine::Camera::main(), camera);
    // A disabled camera and one on an inactive object are both passed over; with no candidate left
    // the result is null.
    camera->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), other);
    second->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

// ---- colliders and hit tests ----

class HitTest : public CameraTest {
protected:
    // Puts the world's origin at the middle of the screen and leaves the camera at z -10, in front
    // of everything the tests place.
    HitTest() { camera->transform()->SetPosition({0.0f, 0.0f, -10.0f}); }

    // Makes an object with a single collider of the asked type at the given place; a test that
    // needs another size sets it afterwards.
    template <class C>
    C* Place(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<C>();
    }
    // The screen point of a world point.
    Vector2 At(float x, float y) { return camera->WorldToScreenPoint({x, y, 0.0f}).xy(); }
    // Goes from world to screen and back through the camera, the way a real touch arrives.
    std::vector<engine::Collider2D*> Hits(float x, float y) {
        return engine::Physics2D::HitTest(*camera, At(x, y));
    }
};

TEST_F(HitTest, NearestFirstThenLaterCreatedFirst) {
    // The camera looks along rising z, so b at -1 is nearest. The others tie at 0, and c, created
    // later, comes before a.
    auto* a = Place<engine::BoxCollider2D>("a", {0.0f, 0.0f, 0.0f});
    auto* b = Place<engine::BoxCollider2D>("b", {0.0f, 0.0f, -1.0f});
    auto* c = Place<engine::CircleCollider2D>("c", {0.2f, 0.0f, 0.0f});
    // The next three lie nearer than all the rest and would head the list; each is kept out for
    // one reason only: an inactive object, a disabled collider, or a layer the camera does not
    // show.
    auto* off = Place<engine::BoxCollider2D>("off", {0.0f, 0.0f, -5.0f});
    auto* disabled = Place<engine::BoxCollider2D>("disabled", {0.0f, 0.0f, -5.0f});
    auto* hidden = Place<engine::BoxCollider2D>("hidden", {0.0f, 0.0f, -5.0f});
    off->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    hidden->gameObject()->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(Hits(0.0f, 0.0f), (std::vector<engine::Collider2D*>{b, c, a}));
    // The point is 0.4 from the circle's centre at 0.2 and inside it, but outside the boxes
    // centred at 0.
    EXPECT_EQ(Hits(0.6f, 0.0f), (std::vector<engine::Collider2D*>{c}));
    EXPECT_TRUE(Hits(3.0f, 3.0f).empty());
}

TEST_F(HitTest, ShapesFollowTheWorldMatrixMirrorsIncluded) {
    auto* box = Place<engine::BoxCollider2D>("box", {0.0f, 0.0f, 0.0f});
    // Size 4 with offset 1 covers local x from -1 to 3. The mirror turns that into -3 to 1, so
    // -2.9 is inside and 1.5 outside.
    box->SetSize({4.0f, 2.0f});
    box->SetOffset({1.0f, 0.0f});
    box->transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(box->OverlapPoint({-2.9f, 0.9f}));
    EXPECT_FALSE(box->OverlapPoint({1.5f, 0.0f}));
    // The quarter turn applies after the mirror and moves the long side onto y, again from -3 to
    // 1.
    box->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    EXPECT_TRUE(box->OverlapPoint({0.0f, -2.9f}));
    EXPECT_FALSE(box->OverlapPoint({-2.9f, 0.0f}));
    // Scaled to no width, the box has no area and its matrix no inverse; it is hit nowhere, not
    // even at its own centre.
    box->transform()->SetLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_FALSE(box->OverlapPoint({0.0f, 0.0f}));

    auto* circle = Place<engine::CircleCollider2D>("circle", {5.0f, 0.0f, 0.0f});
    circle->SetRadius(1.0f);
    // The circle stretches with its object: it reaches 2 units along x, so 6.9 is inside, but
    // still 1 along y, so 1.1 is outside.
    circle->transform()->SetLocalScale({2.0f, 1.0f, 1.0f});
    EXPECT_TRUE(circle->OverlapPoint({6.9f, 0.0f}));
    EXPECT_FALSE(circle->OverlapPoint({5.0f, 1.1f}));

    auto* poly = Place<engine::PolygonCollider2D>("poly", {-5.0f, 0.0f, 0.0f});
    poly->SetPoints({{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}});
    EXPECT_TRUE(poly->OverlapPoint({-4.5f, 0.5f}));
    EXPECT_TRUE(poly->OverlapPoint({-4.0f, 0.0f}));  // on an edge
    // Local (1.5, 1.5) is within the triangle's bounds but beyond its slanted edge, where x + y is
    // 2, so a test of the bounds alone would wrongly accept it.
    EXPECT_FALSE(poly->OverlapPoint({-3.5f, 1.5f}));
    // Two points enclose no area, so even a point on the line between them misses.
    poly->SetPoints({{0.0f, 0.0f}, {2.0f, 0.0f}});
    EXPECT_FALSE(poly->OverlapPoint({-4.0f, 0.0f}));
}

// ---- touch delivery ----

class TouchTest : public HitTest {
protected:
    // The step lets the probe go through its starting hooks, and taking the journal throws them
    // away. With updates unrecorded as well, the tests see little but touch hooks.
    TouchTest() {
        auto* box = Place<engine::BoxCollider2D>("button", {0.0f, 0.0f, 0.0f});
        box->SetSize({2.0f, 2.0f});
        box->gameObject()->AddComponent<Probe>()->recordUpdates = false;
        app.Step();
        TakeJournal();
    }
};

TEST_F(TouchTest, ATapOnAColliderIsAButtonPress) {
    EXPECT_TRUE(app.TapWorld({0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(TakeJournal(),
              (Lines{"button:OnTouchDown", "button:OnTouchUp", "button:OnTouchUpAsButton"}));
    // The button covers -1 to 1 on both axes, so a tap at (3, 3) reaches nobody.
    app.Tap(At(3.0f, 3.0f));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TouchTest, DraggingOffTheColliderEndsWithoutAButtonPress) {
    app.backend.TouchDown(At(0.0f, 0.0f));
    app.Step();
    app.backend.TouchMove(At(4.0f, 0.0f));
    // The second step brings no movement, yet it counts as a drag too: a held touch reports
    // OnTouchDrag in each frame.
    app.Step(2);
    // The release still goes to the collider that was pressed, although the finger has left it;
    // only the button press is withheld.
    app.backend.TouchUp(At(4.0f, 0.0f));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"button:OnTouchDown", "button:OnTouchDrag",
                                    "button:OnTouchDrag", "button:OnTouchUp"}));
}

TEST_F(TouchTest, OnlyTheNearestColliderAndLiveBehavioursHearIt) {
    // The cover is nearer to the camera than the button, which therefore hears nothing. On the
    // cover the disabled probe is skipped, and the second one on the same object still hears all
    // three hooks.
    auto* cover = Place<engine::BoxCollider2D>("cover", {0.0f, 0.0f, -1.0f});
    Probe* p = cover->gameObject()->AddComponent<Probe>();
    p->recordUpdates = false;
    Probe* second = cover->gameObject()->AddComponent<Probe>();
    second->label = "second";
    second->recordUpdates = false;
    p->SetEnabled(false);
    app.Step();
    // Drops the starting hooks of the two new probes before the tap is recorded.
    TakeJournal();
    app.TapWorld({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(TakeJournal(),
              (Lines{"second:OnTouchDown", "second:OnTouchUp", "second:OnTouchUpAsButton"}));
}

TEST_F(TouchTest, SwitchedOffNothingIsDelivered) {
    engine::TouchDelivery::SetEnabled(false);
    app.TapWorld({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(TakeJournal().empty());
    // Delivery is switched through static calls, so it is turned on again before the test ends.
    engine::TouchDelivery::SetEnabled(true);
    EXPECT_TRUE(engine::TouchDelivery::IsEnabled());
    app.TapWorld({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(TakeJournal().size(), 3u);
}

TEST_F(TouchTest, ATargetDestroyedMidPressHearsNothingMore) {
    app.backend.TouchDown(At(0.0f, 0.0f));
    app.Step();
    // The object is not gone at once: in the next step it still receives a drag and only then
    // OnDisable and OnDestroy. The later release finds no target.
    engine::Destroy(engine::Find("button"));
    app.Step();
    app.backend.TouchUp(At(0.0f, 0.0f));
    app.Step();
    EXPECT_EQ(TakeJournal(), (Lines{"button:OnTouchDown", "button:OnTouchDrag", "button:OnDisable",
                                    "button:OnDestroy"}));
}

// ---- drawing ----

class Square : public engine::Renderer {
public:
    // Doubles as a label, by which the test reads the drawing order back from the list.
    std::string texture;
    void CollectDraw(engine::DrawList& list) override {
        engine::DrawItem item;
        item.texture = texture;
        item.position = transform()->position();
        item.size = {2.0f, 2.0f};
        list.Add(item);
    }
};

TEST_F(CameraTest, DrawingGoesByCameraDepthThenFarToNear) {
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    GameObject* ui = GameObject::Create("ui camera");
    auto* uiCamera = ui->AddComponent<engine::Camera>();
    // The camera with the higher depth draws later, so its items lie on top. The two masks divide
    // the layers, which keeps each object from being drawn twice.
    uiCamera->SetDepth(1.0f);
    uiCamera->SetCullingMask(1 << 5);
    camera->SetCullingMask(~(1 << 5));

    auto add = [](const char* texture, Vector3 at, int layer) {
        GameObject* go = GameObject::Create(texture);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<Square>()->texture = texture;
        return go;
    };
    add("near", {0.0f, 0.0f, -1.0f}, 0);
    add("far", {0.0f, 0.0f, 3.0f}, 0);
    add("button", {0.0f, 0.0f, 0.0f}, 5);
    // Has the same z as "near" and so must follow it: with equal distances the order of creation
    // decides.
    add("tie", {0.0f, 0.0f, -1.0f}, 0);
    add("hidden", {0.0f, 0.0f, 0.0f}, 0)->SetActive(false);
    app.Step();

    const engine::DrawList& list = app.backend.lastDrawList();
    ASSERT_EQ(list.cameras.size(), 2u);
    EXPECT_EQ(list.cameras[0].cameraId, camera->GetInstanceID());
    EXPECT_EQ(list.cameras[0].itemCount, 3);
    std::vector<std::string> order;
    for (const auto& item : list.items)
        order.push_back(item.texture + "@" + std::to_string(item.camera));
    // The number after the @ is the index of the camera in the list. "button" comes last despite
    // its z, because the camera is compared before the distance.
    EXPECT_EQ(order, (std::vector<std::string>{"far@0", "near@0", "tie@0", "button@1"}));
    // 768 pixels over 10 units: a 2-unit square at the centre.
    const engine::Rect r = list.items[0].screenRect;
    // 2 units * 76.8 pixels = 153.6. The item measured is "far" at z 3, so distance does not
    // shrink what this camera draws.
    EXPECT_NEAR(r.width, 153.6f, 1e-3f);
    EXPECT_NEAR(r.x + r.width / 2, 512.0f, 1e-3f);
    EXPECT_NEAR(r.y + r.height / 2, 384.0f, 1e-3f);
}

TEST_F(EngineTest, HeadlessTextMetricsAndSoundsAreFixedAndRecorded) {
    const engine::TextMetrics m = app.backend.MeasureText("font", 10.0f, "abc\nhé");
    // The longest line sets the width, 3 characters * 5 = 15, and two lines of 10 make the height.
    EXPECT_FLOAT_EQ(m.width, 15.0f);
    EXPECT_FLOAT_EQ(m.height, 20.0f);
    EXPECT_FLOAT_EQ(m.lineHeight, 10.0f);
    const int id = app.backend.PlaySound({"click", 0.5f, false, false});
    app.backend.StopSound(id);
    ASSERT_EQ(app.backend.playedSounds().size(), 1u);
    EXPECT_EQ(app.backend.playedSounds()[0].clip, "click");
    // Stops are recorded by the id that PlaySound returned, so they can be matched to the sound
    // they ended.
    EXPECT_EQ(app.backend.stoppedSounds(), (std::vector<int>{id}));
}

}  // namespace
