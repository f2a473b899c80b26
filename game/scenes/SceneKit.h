// The pieces the scenes outside the level are laid out with: the interface art, children,
// panels, pictures, labels, buttons, bars, toggles, sliders, windows and the scene's window
// managers, all drawn with placeholder art by one camera.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowClips.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/LevelFrameParts.h"
#include "toolkit/Anchor.h"
#include "toolkit/Button.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game::scenekit {

inline constexpr float kCameraSize = 384.0f;
inline constexpr engine::Vector2 kFullScreen{4000.0f, 4000.0f};

using frame::kInk;
using frame::kLightInk;
using frame::kWhite;

// The art, children, panels, pictures, labels, texts and bars are the level screen's.
using frame::Child;
using frame::Collection;
using frame::Gui;
using frame::Label;
using frame::MakeProgressBar;
using frame::Panel;
using frame::Picture;
using frame::Text;

// A button with its four faces (a SpriteButton) and a label; the caller binds the click. Unlike
// the level screen's, it makes no sound of its own and leaves its label as it is.
inline toolkit::TouchItem* Button(engine::Transform* parent, const std::string& name,
                                  const std::string& text, engine::Vector3 local,
                                  engine::Vector2 size = {240.0f, 52.0f}) {
    return frame::Button(parent, name, text, local, size, {.sound = false, .fitLabel = false});
}

// A toggle: a box with a check mark shown while on, and its caption to the right, kept within
// captionWidth.
toolkit::ToggleButton* Toggle(engine::Transform* parent, const std::string& name,
                              const std::string& text, engine::Vector3 local,
                              float captionWidth = 180.0f);
// A slider along x: a bar and its thumb, dragged by the touch.
toolkit::Scrollbar* Slider(engine::Transform* parent, const std::string& name,
                           engine::Vector3 local, float width);
// A full-screen black picture for the scene's fades, shown at alpha 1.
toolkit::Sprite* Shade(engine::Transform* parent, float z);

// The bottom bar of a menu scene: a dark panel that swallows the taps on it, and the clips it
// slides in and out with.
struct BottomBar {
    engine::GameObject* bar = nullptr;
    vhClipAnimation* slide = nullptr;
};
BottomBar MakeBottomBar(engine::Transform* parent, engine::Vector3 local, engine::Vector2 size);

// A button of a bottom bar and the handler of its scene's manager it calls.
template <class M>
struct BarButton {
    const char* name;
    const char* key;
    void (M::*click)(toolkit::TouchItem*);
};

// The size of a bar's buttons.
inline constexpr engine::Vector2 kBarButton{180.0f, 56.0f};

// The bar's buttons in a row from x, step apart.
template <class M>
void BarButtons(engine::Transform* bar, M* manager, std::initializer_list<BarButton<M>> buttons,
                float x, float step) {
    for (const BarButton<M>& b : buttons) {
        Button(bar, b.name, Text(b.key), {x, 0.0f, -1.0f}, kBarButton)
            ->OnClickItem.Add(manager, b.click);
        x += step;
    }
}

// A window placed inactive, with its background, its opacity adapter and the shipped clips of
// its name.
template <class W>
W* Window(engine::Transform* parent, const std::string& name, engine::Vector2 size) {
    engine::GameObject* go = Child(parent, name, {});
    go->SetActive(false);
    W* wnd = go->AddComponent<W>();
    engine::GameObject* background = Child(go->transform(), "Background", {});
    Panel(background, "panel", size);
    background->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    go->AddComponent<OpacityAdapter>();
    vhWindowClips::Shipped().Attach(*wnd, name);
    return wnd;
}

// The scene's camera, which draws everything.
engine::Camera* SceneCamera();
// The window manager of the scene over its windows (their order is the order ChangeWndTo
// compares), with the window shadow, and the scene's single manager beside it.
vhWindowManager* WindowManagers(engine::Transform* parent, std::vector<vhWindow*> windows);

}  // namespace game::scenekit
