#include "game/scenes/SceneKit.h"

#include <filesystem>
#include <map>

#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/FilledSprite.h"
#include "game/gui/SpriteButton.h"

namespace game::scenekit {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

std::shared_ptr<const toolkit::SpriteCollection> Collection(const std::string& name) {
    const std::filesystem::path file = engine::Paths::FindData("Sprites/" + name + ".txt");
    if (engine::Files::Exists(file)) return toolkit::SpriteCollection::Load(name);
    // Without the art the scene still shows: every piece is a labelled box.
    static std::map<std::string, std::shared_ptr<const toolkit::SpriteCollection>> placeholders;
    auto& kept = placeholders[name];
    if (!kept) {
        engine::Log::Message("No art at " + file.string() + "; placeholders stand in");
        kept = std::make_shared<const toolkit::SpriteCollection>(name);
    }
    return kept;
}

std::shared_ptr<const toolkit::SpriteCollection> Gui() {
    return Collection("gui");
}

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

toolkit::Sprite* Picture(GameObject* go, const std::string& sprite, Vector2 size,
                         engine::Color color,
                         const std::shared_ptr<const toolkit::SpriteCollection>& atlas) {
    auto* picture = go->AddComponent<toolkit::Sprite>();
    picture->SetSprite(atlas, sprite);
    const Vector2 natural = picture->DrawnSize();
    if (natural.x > 0.0f && natural.y > 0.0f) {
        picture->SetScale({size.x / natural.x, size.y / natural.y, 1.0f});
    }
    picture->SetColor(color);
    return picture;
}

toolkit::TextMesh* Label(Transform* parent, const std::string& name, const std::string& text,
                         Vector3 local, float size, engine::Color color, toolkit::Anchor anchor) {
    auto* label = Child(parent, name, local)->AddComponent<toolkit::TextMesh>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAnchor(anchor);
    label->SetText(text);
    return label;
}

std::string Text(const char* key) {
    return LocalizationManager::GetLocalizedString(key);
}

toolkit::TouchItem* Button(Transform* parent, const std::string& name, const std::string& text,
                           Vector3 local, Vector2 size) {
    GameObject* go = Child(parent, name, local);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* item = go->AddComponent<toolkit::TouchItem>();
    auto* faces = go->AddComponent<SpriteButton>();
    const auto face = [&](const char* sprite) {
        return Panel(Child(go->transform(), sprite, {}), sprite, size);
    };
    faces->buttonSpriteNormal = face("button");
    faces->buttonSpriteHover = face("button");
    faces->buttonSpritePressed = face("button_pressed");
    faces->buttonSpriteDisabled = face("button_disabled");
    Label(go->transform(), "Label", text, {0.0f, 0.0f, -1.0f}, 24.0f, kLightInk);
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
    const Vector2 natural = fill->DrawnSize();
    if (natural.x > 0.0f && natural.y > 0.0f) {
        fill->SetScale({size.x / natural.x, size.y / natural.y, 1.0f});
    }
    bar->filledSprite = fill;
    return bar;
}

toolkit::ToggleButton* Toggle(Transform* parent, const std::string& name, const std::string& text,
                              Vector3 local) {
    GameObject* go = Child(parent, name, local);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({44.0f, 44.0f});
    go->AddComponent<toolkit::TouchItem>();
    Panel(Child(go->transform(), "Box", {}), "bar_back", {44.0f, 44.0f});
    GameObject* on = Child(go->transform(), "On", {0.0f, 0.0f, -1.0f});
    Picture(on, "check_mark", {38.0f, 38.0f});
    auto* toggle = go->AddComponent<toolkit::ToggleButton>();
    toggle->onStateObject = on;
    Label(go->transform(), "Label", text, {36.0f, 0.0f, -1.0f}, 22.0f, kInk,
          toolkit::Anchor::MiddleLeft);
    return toggle;
}

toolkit::Scrollbar* Slider(Transform* parent, const std::string& name, Vector3 local, float width) {
    GameObject* go = Child(parent, name, local);
    Panel(go, "bar_back", {width, 16.0f});
    go->AddComponent<engine::BoxCollider2D>()->SetSize({width, 40.0f});
    go->AddComponent<toolkit::TouchItem>();
    GameObject* thumb = Child(go->transform(), "Thumb", {0.0f, 0.0f, -1.0f});
    Panel(thumb, "button", {24.0f, 36.0f});
    auto* slider = go->AddComponent<toolkit::Scrollbar>();
    slider->thumb = thumb->transform();
    slider->trackStart = -width / 2.0f;
    slider->trackEnd = width / 2.0f;
    return slider;
}

toolkit::Sprite* Shade(Transform* parent, float z) {
    GameObject* go = Child(parent, "SceneShade", {0.0f, 0.0f, z});
    return Picture(go, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 1.0f});
}

engine::Camera* SceneCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag(engine::Camera::kMainCameraTag);
    go->transform()->SetPosition({0.0f, 0.0f, -2000.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    return camera;
}

vhWindowManager* WindowManagers(Transform* parent, std::vector<vhWindow*> windows) {
    GameObject* shadow = Child(parent, "WindowShadow", {});
    Picture(shadow, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 0.0f});
    shadow->SetActive(false);
    // Both managers are set up before they wake.
    GameObject* holder = Child(parent, "Windows", {});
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
