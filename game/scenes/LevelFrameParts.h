// The pieces the level screen's interface is put together from: panels, pictures, labels,
// buttons and bars on the interface art, shared by the frame's windows and its HUD.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/gui/FilledSprite.h"
#include "toolkit/Anchor.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game::frame {

inline constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kInk{0.2f, 0.12f, 0.06f, 1.0f};
inline constexpr engine::Color kLightInk{1.0f, 0.95f, 0.85f, 1.0f};

// The interface's art, made at build time beside the packaged data; labelled placeholders when
// the data folder lacks it.
std::shared_ptr<const toolkit::SpriteCollection> Gui();
// The icons' art, the same way.
std::shared_ptr<const toolkit::SpriteCollection> Icons();
// Another collection of the art by name, the same way.
std::shared_ptr<const toolkit::SpriteCollection> Collection(const std::string& name);

engine::GameObject* Child(engine::Transform* parent, const std::string& name,
                          engine::Vector3 local);
toolkit::SlicedSprite* Panel(engine::GameObject* go, const char* sprite, engine::Vector2 size);
// A picture of a collection (the interface's unless given) stretched to a size.
toolkit::Sprite* Picture(engine::GameObject* go, const std::string& sprite, engine::Vector2 size,
                         engine::Color color = kWhite,
                         const std::shared_ptr<const toolkit::SpriteCollection>& atlas = Gui());
toolkit::TextMesh* Label(engine::Transform* parent, const std::string& name,
                         const std::string& text, engine::Vector3 local, float size,
                         engine::Color color = kInk,
                         toolkit::Anchor anchor = toolkit::Anchor::MiddleCenter);
std::string Text(const char* key);
// Keeps the label inside width by height (0: any height) whatever text it is given: it wraps,
// then shrinks.
toolkit::TextMesh* KeepInside(toolkit::TextMesh* label, float width, float height = 0.0f);
// What a button has beyond its faces, label, collider and touch item.
struct ButtonExtras {
    bool sound = true;     // the click sound
    bool fitLabel = true;  // the label kept on the face whatever its text
};
// A button: normal, pressed and disabled faces, a label, a collider and the touch item whose
// click the caller binds.
toolkit::TouchItem* Button(engine::Transform* parent, const std::string& name,
                           const std::string& text, engine::Vector3 local,
                           engine::Vector2 size = {240.0f, 52.0f}, ButtonExtras extras = {});
// A bar of the interface: its back, and the fill the progress bar cuts.
toolkit::ProgressBar* MakeProgressBar(engine::Transform* parent, const std::string& name,
                                      engine::Vector3 local, engine::Vector2 size);

}  // namespace game::frame
