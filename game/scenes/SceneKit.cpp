/*
 * Builds the widgets and fixtures shared by the scenes outside the level. Each helper makes child
 * objects, adds their components and links these together, then returns the part its caller goes
 * on to bind or keep. Depth runs along z from a camera at -2000, so parts with a lower z are drawn
 * in front. A scene makes its windows first and its window managers after them, because the
 * managers wake with the list they are given.
 */
#include "game/scenes/SceneKit.h"

#include "engine/Collider2D.h"

namespace game::scenekit {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

toolkit::ToggleButton* Toggle(Transform* parent, const std::string& name, const std::string& text,
                              Vector3 local, float captionWidth) {
    constexpr float kBox = 44.0f;
    constexpr float kGap = 14.0f;
    GameObject* go = Child(parent, name, local);
    // The caption takes taps too, and is the toggle's to keep inside its room in any language.
    auto* hit = go->AddComponent<engine::BoxCollider2D>();
    // The area covers the box, the gap and the caption, and is moved right because the box is
    // centred on the origin. With a caption of 180 it is 238 wide with an offset of 97, so it runs
    // from -22, the box's left edge, to 216, the caption's right end.
    hit->SetSize({kBox + kGap + captionWidth, kBox});
    hit->SetOffset({(kGap + captionWidth) * 0.5f, 0.0f});
    go->AddComponent<toolkit::TouchItem>();
    Panel(Child(go->transform(), "Box", {}), "bar_back", {kBox, kBox});
    GameObject* on = Child(go->transform(), "On", {0.0f, 0.0f, -1.0f});
    Picture(on, "check_mark", {38.0f, 38.0f});
    auto* toggle = go->AddComponent<toolkit::ToggleButton>();
    toggle->onStateObject = on;
    frame::KeepInside(Label(go->transform(), "Label", text, {kBox * 0.5f + kGap, 0.0f, -1.0f},
                            22.0f, kInk, toolkit::Anchor::MiddleLeft),
                      captionWidth, kBox);
    return toggle;
}

toolkit::Scrollbar* Slider(Transform* parent, const std::string& name, Vector3 local, float width) {
    GameObject* go = Child(parent, name, local);
    Panel(go, "bar_back", {width, 16.0f});
    // The touch area is 40 high, though the bar is only 16, so it covers the thumb's 36 as well.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({width, 40.0f});
    go->AddComponent<toolkit::TouchItem>();
    GameObject* thumb = Child(go->transform(), "Thumb", {0.0f, 0.0f, -1.0f});
    Panel(thumb, "button", {24.0f, 36.0f});
    auto* slider = go->AddComponent<toolkit::Scrollbar>();
    slider->thumb = thumb->transform();
    // The ends are measured from the bar's centre: a width of 300 gives a track from -150 to 150.
    slider->trackStart = -width / 2.0f;
    slider->trackEnd = width / 2.0f;
    return slider;
}

toolkit::Sprite* Shade(Transform* parent, float z) {
    GameObject* go = Child(parent, "SceneShade", {0.0f, 0.0f, z});
    return Picture(go, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 1.0f});
}

BottomBar MakeBottomBar(Transform* parent, Vector3 local, Vector2 size) {
    GameObject* bar = Child(parent, "BottomPanel", local);
    Panel(bar, "panel_dark", size);
    bar->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slide = bar->AddComponent<vhClipAnimation>();
    slide->AddShippedClip("bottom_panel_show");
    slide->AddShippedClip("bottom_panel_hide");
    return {bar, slide};
}

engine::Camera* SceneCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0.0f, 0.0f, -2000.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    // The size is half the height in view, so 384 shows 768 units, the height of the scenes'
    // backgrounds.
    camera->SetOrthographicSize(kCameraSize);
    return camera;
}

vhWindowManager* WindowManagers(Transform* parent, std::vector<vhWindow*> windows) {
    GameObject* shadow = Child(parent, "WindowShadow", {});
    Picture(shadow, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 0.0f});
    shadow->SetActive(false);
    // Both managers are set up before they wake.
    GameObject* holder = Child(parent, "Windows", {});
    // A component added to an active object wakes at once, which would be before its shadow and
    // windows are set. The holder is therefore switched off first and on again only after the
    // single manager has its reference too.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<vhWindowManager>();
    manager->shadow = shadow;
    manager->isNeedReverseAnims = true;
    for (vhWindow* w : windows) manager->windows.emplace_back(w);
    auto* single = holder->AddComponent<vhSingleWindowManager>();
    single->wndManager = manager;
    holder->SetActive(true);
    return manager;
}

}  // namespace game::scenekit
