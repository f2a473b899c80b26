/*
 * Builds the small interface objects that larger screens are put together from, each made as a
 * child object with its component added and set up, then handed back so the caller can wire it
 * further. Art comes through Collection, which falls back to a kept placeholder when the art's
 * file is missing, so building goes on without it. Child places the objects, Panel and Picture put
 * art on them, and Button and MakeProgressBar combine these with labels, colliders and fills.
 * Positions are local to the parent, and a smaller z lies nearer the viewer.
 */
#include "game/scenes/LevelFrameParts.h"

#include <filesystem>
#include <map>

#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/TextFit.h"
#include "game/presentation/AudioManager.h"

namespace game::frame {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Art made at build time beside the packaged data. A data folder without it (the rules' test
// levels, the packaged folder before a build) gets labelled placeholders, with a warning once.
std::shared_ptr<const toolkit::SpriteCollection> Collection(const std::string& name) {
    // Looked up on each call, so art that appears later is picked up in place of the placeholder.
    const std::filesystem::path file = engine::Paths::FindData("Sprites/" + name + ".txt");
    if (engine::Files::Exists(file)) return toolkit::SpriteCollection::Load(name);
    static std::map<std::string, std::string> warnedFor;
    // Keyed by name but compared by path: the same missing file is reported once, while a change
    // of data folder gives a new warning for that name.
    if (warnedFor[name] != file.string()) {
        warnedFor[name] = file.string();
        engine::Log::Message("No interface art at " + file.string() + "; placeholders stand in");
    }
    static std::map<std::string, std::shared_ptr<const toolkit::SpriteCollection>> placeholders;
    // One placeholder is kept per name, so repeated calls share the same collection.
    auto& kept = placeholders[name];
    if (!kept) kept = std::make_shared<const toolkit::SpriteCollection>(name);
    return kept;
}

std::shared_ptr<const toolkit::SpriteCollection> Gui() {
    return Collection("gui");
}

std::shared_ptr<const toolkit::SpriteCollection> Icons() {
    return Collection("icons");
}

// A null parent leaves the new object without one, and local then places it in the scene itself.
GameObject* Child(Transform* parent, const std::string& name, Vector3 local) {
    GameObject* go = GameObject::Create(name);
    if (parent != nullptr) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(local);
    return go;
}

toolkit::SlicedSprite* Panel(GameObject* go, const char* sprite, Vector2 size) {
    auto* panel = go->AddComponent<toolkit::SlicedSprite>();
    panel->SetSprite(Gui(), sprite);
    panel->SetDimensions(size);
    return panel;
}

toolkit::Sprite* Picture(GameObject* go, const std::string& sprite, Vector2 size, Color color,
                         const std::shared_ptr<const toolkit::SpriteCollection>& atlas) {
    auto* picture = go->AddComponent<toolkit::Sprite>();
    picture->SetSprite(atlas, sprite);
    // Measured after the sprite is set, since the scale is the wanted size over the natural one.
    // Art of 72 by 36 asked to fill 36 by 36 gets 0.5 by 1, so proportions are not kept. A zero
    // size skips the division.
    const Vector2 natural = picture->DrawnSize();
    if (natural.x > 0.0f && natural.y > 0.0f) {
        picture->SetScale({size.x / natural.x, size.y / natural.y, 1.0f});
    }
    picture->SetColor(color);
    return picture;
}

toolkit::TextMesh* Label(Transform* parent, const std::string& name, const std::string& text,
                         Vector3 local, float size, Color color, toolkit::Anchor anchor) {
    auto* label = Child(parent, name, local)->AddComponent<toolkit::TextMesh>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAnchor(anchor);
    label->SetText(text);
    return label;
}

// The key is resolved at the call, so a label keeps the string it was built with until it is given
// another.
std::string Text(const char* key) {
    return LocalizationManager::GetLocalizedString(key);
}

toolkit::TextMesh* KeepInside(toolkit::TextMesh* label, float width, float height) {
    auto* fit = label->gameObject()->AddComponent<TextFitter>();
    fit->label = label;
    fit->maxWidth = width;
    fit->maxHeight = height;
    // Fits the present text at once; the component added above holds the same limits for later
    // texts.
    FitText(*label, width, height);
    return label;
}

toolkit::TouchItem* Button(Transform* parent, const std::string& name, const std::string& text,
                           Vector3 local, Vector2 size, ButtonExtras extras) {
    GameObject* go = Child(parent, name, local);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* item = go->AddComponent<toolkit::TouchItem>();
    if (extras.sound) go->AddComponent<ButtonSound>();
    auto* faces = go->AddComponent<SpriteButton>();
    // Each face is a child of its own at the button's full size. Normal and hover use the same art
    // but separate objects, so each slot has its own panel.
    const auto face = [&](const char* sprite) {
        return Panel(Child(go->transform(), sprite, {}), sprite, size);
    };
    faces->buttonSpriteNormal = face("button");
    faces->buttonSpriteHover = face("button");
    faces->buttonSpritePressed = face("button_pressed");
    faces->buttonSpriteDisabled = face("button_disabled");
    toolkit::TextMesh* label =
        Label(go->transform(), "Label", text, {0.0f, 0.0f, -1.0f}, 24.0f, kLightInk);
    // Whatever text the button is given later stays on its face.
    if (extras.fitLabel) KeepInside(label, size.x - 16.0f, size.y - 8.0f);
    return item;
}

toolkit::ProgressBar* MakeProgressBar(Transform* parent, const std::string& name, Vector3 local,
                                      Vector2 size) {
    GameObject* back = Child(parent, name, local);
    Panel(back, "bar_back", size);
    auto* bar = back->AddComponent<toolkit::ProgressBar>();
    auto* fill =
        Child(back->transform(), "Fill", {0.0f, 0.0f, -1.0f})->AddComponent<FilledSprite>();
    fill->SetSprite(Gui(), "bar_fill");
    // The fill is stretched to the whole bar, so an uncut fill covers the back exactly.
    const Vector2 natural = fill->DrawnSize();
    if (natural.x > 0.0f && natural.y > 0.0f) {
        fill->SetScale({size.x / natural.x, size.y / natural.y, 1.0f});
    }
    bar->filledSprite = fill;
    return bar;
}

}  // namespace game::frame
