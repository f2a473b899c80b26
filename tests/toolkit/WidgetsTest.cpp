// Buttons, toggles, progress bars, scrollbars, text inputs and the toolkit's camera.
#include <gtest/gtest.h>

#include "ToolkitTestSupport.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "toolkit/Button.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/SpriteCamera.h"
#include "toolkit/TextInput.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using toolkittest::ExpectNear;

// Gives the widget tests a scene of plain objects: Box makes one that can be touched, Child hangs
// a part under it, and each test adds the widget itself and wires its public fields.
class WidgetsTest : public toolkittest::ToolkitTest {
protected:
    GameObject* Box(const char* name, Vector3 at, Vector2 size = {100, 100}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }
    GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
};

TEST_F(WidgetsTest, AButtonShowsItsDownLookWhileHeld) {
    GameObject* go = Box("ok", {});
    GameObject* up = Child(go, "up");
    GameObject* down = Child(go, "down");
    auto* button = go->AddComponent<toolkit::Button>();
    // The targets are plain fields, filled in after AddComponent, so the button had none of them
    // when it was created. That is why it is switched off and on below before its looks are
    // checked.
    button->upStateObject = up;
    button->downStateObject = down;
    button->scaleTarget = go->transform();
    button->pressedScale = {0.9f, 0.9f, 1.0f};
    button->SetEnabled(false);
    button->SetEnabled(true);  // picks the targets up
    EXPECT_TRUE(up->activeSelf());
    EXPECT_FALSE(down->activeSelf());
    app.backend.TouchDown(Screen(0, 0));
    app.Step();
    EXPECT_TRUE(button->IsDown());
    EXPECT_FALSE(up->activeSelf());
    EXPECT_TRUE(down->activeSelf());
    // The scale changes within the frame that brings the touch, and goes back to what it was
    // before the press when the finger lifts.
    ExpectNear(go->transform()->localScale(), {0.9f, 0.9f, 1.0f});
    app.backend.TouchUp(Screen(0, 0));
    app.Step();
    EXPECT_TRUE(up->activeSelf());
    ExpectNear(go->transform()->localScale(), {1, 1, 1});
}

TEST_F(WidgetsTest, AToggleFlipsAtEachClickAndSays) {
    GameObject* go = Box("fullscreen", {});
    GameObject* on = Child(go, "on");
    GameObject* off = Child(go, "off");
    auto* toggle = go->AddComponent<toolkit::ToggleButton>();
    toggle->onStateObject = on;
    toggle->offStateObject = off;
    // Counts the announcements. Two taps turn the toggle on and off again, and setting the value
    // it already has must not add a third.
    int told = 0;
    toggle->OnToggle.Add([&](toolkit::ToggleButton*) { ++told; });
    app.Tap(Screen(0, 0));
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    app.Tap(Screen(0, 0));
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetIsOn(false);  // no change, no news
    EXPECT_EQ(told, 2);
}

TEST_F(WidgetsTest, AProgressBarClampsItsValueAndShowsItOnEveryTarget) {
    // Registers the collection under the name that Load() asks for below, so it has to come first.
    toolkittest::MakeCollection("bars", {{"bar", 0, 0, 100, 10}});
    GameObject* go = GameObject::Create("bar");
    auto* fill = Child(go, "fill")->AddComponent<toolkit::FilledSprite>();
    fill->SetSprite(toolkit::SpriteCollection::Load("bars"), "bar");
    auto* sliced = Child(go, "sliced")->AddComponent<toolkit::SlicedSprite>();
    GameObject* scaled = Child(go, "scaled");
    // The scale the bar has beforehand counts as full, so a quarter gives 2 * 0.25 = 0.5 and a
    // full bar gives 2 again, not 1.
    scaled->transform()->SetLocalScale({2, 1, 1});
    auto* bar = go->AddComponent<toolkit::ProgressBar>();
    bar->filledSprite = fill;
    bar->slicedSprite = sliced;
    bar->emptyWidth = 10;
    bar->fullWidth = 110;
    bar->scalableBar = scaled->transform();
    std::vector<float> told;
    bar->OnProgressChange.Add([&](float v) { told.push_back(v); });
    // The sliced sprite runs between its two widths: 10 + 0.25 * (110 - 10) = 35.
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->fillValue(), 0.25f);
    EXPECT_FLOAT_EQ(sliced->dimensions().x, 35.0f);
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().x, 0.5f);
    bar->SetValue(7.0f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_FLOAT_EQ(scaled->transform()->localScale().x, 2.0f);
    bar->SetValue(1.0f);
    // 7 was clamped to 1, so setting 1 afterwards changes nothing and is not told. Listeners get
    // the clamped value.
    EXPECT_EQ(told, (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(WidgetsTest, AScrollbarFollowsTheTouchThatHoldsItAndPlacesItsThumb) {
    // Centred at x 100 and 220 wide, the box covers -10 to 210. The track is measured from the
    // bar's own centre, so -100 to 100 means world 0 to 200.
    GameObject* go = Box("volume", {100, 0}, {220, 40});
    GameObject* thumb = Child(go, "thumb");
    auto* bar = go->AddComponent<toolkit::Scrollbar>();
    bar->thumb = thumb->transform();
    bar->trackStart = -100;
    bar->trackEnd = 100;
    // Set before the listener is added, so 0.5 does not show up in the list of told values.
    bar->SetValue(0.5f);
    std::vector<float> told;
    bar->OnScroll.Add([&](toolkit::Scrollbar* s) { told.push_back(s->Value()); });
    // World 50 is -50 along the track, and (-50 + 100) / 200 = 0.25. The thumb sits at that same
    // local -50. The second frame of holding tells nothing new.
    app.backend.TouchDown(Screen(50, 0));  // a quarter along the track
    app.Step(2);
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
    EXPECT_FLOAT_EQ(thumb->transform()->localPosition().x, -50.0f);
    app.backend.TouchMove(Screen(500, 0));  // far past the end, off the bar: still dragging
    app.Step();
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    app.backend.TouchUp(Screen(500, 0));
    app.Step();
    app.backend.TouchDown(Screen(-300, 0));  // elsewhere: the bar stays
    app.Step(2);
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(told, (std::vector<float>{0.25f, 1.0f}));
}

TEST_F(WidgetsTest, ATextInputTakesTypingWhileFocused) {
    GameObject* go = Box("name", {});
    auto* label = Child(go, "label")->AddComponent<toolkit::TextMesh>();
    auto* input = go->AddComponent<toolkit::TextInput>();
    input->label = label;
    input->emptyDisplayText = "Your name";
    input->maxCharacterLength = 5;
    // The label and texts were set after the component was added; switching it off and on makes it
    // show the placeholder.
    input->SetEnabled(false);
    input->SetEnabled(true);
    EXPECT_EQ(label->text(), "Your name");
    app.backend.InjectText("ignored");  // not focused yet
    app.Step();
    EXPECT_EQ(input->Text(), "");

    app.Tap(Screen(0, 0));
    EXPECT_TRUE(input->IsFocus());
    app.backend.InjectText("Zoé");
    app.Step();
    app.backend.PressKey(engine::Key::Backspace);  // a whole letter, not a byte
    app.Step();
    EXPECT_EQ(input->Text(), "Zo");
    // "Zo" and these five make seven characters, of which the first five stay: the limit counts
    // letters, so "Zoë12" fits although it is six bytes long.
    app.backend.InjectText("ë1234");
    app.Step();
    EXPECT_EQ(input->Text(), "Zoë12");  // cut at five characters
    // Return gives up the focus and keeps what was typed.
    app.backend.PressKey(engine::Key::Return);
    app.Step();
    EXPECT_FALSE(input->IsFocus());
    EXPECT_EQ(label->text(), "Zoë12");

    // Focuses the input again, so that the press elsewhere has a focus to take away.
    app.Tap(Screen(0, 0));
    app.Tap(Screen(400, 300));  // a press elsewhere lets go
    EXPECT_FALSE(input->IsFocus());
}

TEST_F(WidgetsTest, TheSpriteCameraShowsTheNativeHeightAndAnchorsFollowItsView) {
    GameObject* go = GameObject::Create("sprite camera");
    go->transform()->SetPosition({1000, 500, -10});
    auto* sc = go->AddComponent<toolkit::SpriteCamera>();
    // No Camera was added here, so the component has to bring its own. An ASSERT, since the lines
    // below dereference it.
    ASSERT_NE(sc->camera(), nullptr);
    EXPECT_FLOAT_EQ(sc->camera()->orthographicSize(), 384.0f);
    ExpectNear(sc->TargetResolution(), {1024, 768});
    const engine::Rect view = sc->ScreenExtents();
    // Half of 1024 by 768 taken from the camera's (1000, 500) gives the lower left corner, (488,
    // 116).
    EXPECT_EQ(view, (engine::Rect{488, 116, 1024, 768}));

    GameObject* hud = GameObject::Create("timer");
    hud->transform()->SetPosition({0, 0, 3});
    auto* anchor = hud->AddComponent<toolkit::CameraAnchor>();
    anchor->anchor = toolkit::Anchor::UpperRight;
    anchor->offset = {-20, -10};
    anchor->anchorCamera = sc->camera();
    app.Step();
    // The upper right corner is (488 + 1024, 116 + 768) = (1512, 884), and the offset brings it to
    // (1492, 874). The object keeps its own z of 3. The frame stepped before this is what moves
    // it.
    ExpectNear(hud->transform()->position(), {1492, 874, 3});
}

}  // namespace
