// The pieces the scenes outside the level are laid out with: the interface art, children,
// panels, pictures, labels, buttons, bars, toggles, sliders, windows and the scene's window
// managers, all drawn with placeholder art by one camera.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/vhWindowClips.h"
#include "game/gui/vhWindowManager.h"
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
inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kInk{0.2f, 0.12f, 0.06f, 1.0f};
inline constexpr engine::Color kLightInk{1.0f, 0.95f, 0.85f, 1.0f};

// The interface collection, or labelled placeholders when the data folder has no art.
std::shared_ptr<const toolkit::SpriteCollection> Gui();
// Another collection of the art by name, placeholders when it is missing.
std::shared_ptr<const toolkit::SpriteCollection> Collection(const std::string& name);

engine::GameObject* Child(engine::Transform* parent, const std::string& name,
                          engine::Vector3 local);
toolkit::SlicedSprite* Panel(engine::GameObject* go, const char* sprite, engine::Vector2 size);
toolkit::Sprite* Picture(engine::GameObject* go, const std::string& sprite, engine::Vector2 size,
                         engine::Color color = kWhite,
                         const std::shared_ptr<const toolkit::SpriteCollection>& atlas = Gui());
toolkit::TextMesh* Label(engine::Transform* parent, const std::string& name,
                         const std::string& text, engine::Vector3 local, float size,
                         engine::Color color = kInk,
                         toolkit::Anchor anchor = toolkit::Anchor::MiddleCenter);
std::string Text(const char* key);
// A button with its four faces (a SpriteButton) and a label; the caller binds the click.
toolkit::TouchItem* Button(engine::Transform* parent, const std::string& name,
                           const std::string& text, engine::Vector3 local,
                           engine::Vector2 size = {240.0f, 52.0f});
toolkit::ProgressBar* MakeProgressBar(engine::Transform* parent, const std::string& name,
                                      engine::Vector3 local, engine::Vector2 size);
// A toggle: a box with a check mark shown while on, and its caption to the right.
toolkit::ToggleButton* Toggle(engine::Transform* parent, const std::string& name,
                              const std::string& text, engine::Vector3 local);
// A slider along x: a bar and its thumb, dragged by the touch.
toolkit::Scrollbar* Slider(engine::Transform* parent, const std::string& name,
                           engine::Vector3 local, float width);
// A full-screen black picture for the scene's fades, shown at alpha 1.
toolkit::Sprite* Shade(engine::Transform* parent, float z);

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
