#include "app/LevelOnScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "game/core/AppTimer.h"
#include "game/data/EnumNames.h"
#include "game/data/GameConsts.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/gui/GameGUIManager.h"
#include "game/objects/BaseObject.h"
#include "game/rules/TaskManager.h"
#include "game/scenes/GameScene.h"
#include "game/templates/ProducerTemplates.h"
#include "game/templates/Templates.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace app {

namespace {

// The overlay's camera shows the native 1366 x 768 layout whatever the window's size.
constexpr float kOverlayHalfHeight = 384.0f;
constexpr float kTextSize = 22.0f;

toolkit::TextMesh* Line(engine::Transform* parent, const char* name, engine::Vector3 at,
                        toolkit::Anchor anchor) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(kOverlayLayer);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    auto* t = go->AddComponent<toolkit::TextMesh>();
    t->SetFontSize(kTextSize);
    t->SetAnchor(anchor);
    return t;
}

// The interim parts of the level scene, laid in after the game's own builder.
void AddLevelOnScreen() {
    engine::GameObject* eye = engine::GameObject::Create("Overlay Camera");
    eye->transform()->SetPosition({0.0f, 0.0f, -100.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kOverlayHalfHeight);
    camera->SetDepth(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetCullingMask(1 << kOverlayLayer);

    engine::GameObject* root = engine::GameObject::Create("Level Overlay");
    root->SetLayer(kOverlayLayer);
    auto* overlay = root->AddComponent<LevelOverlay>();
    // The left column of the 1366-wide layout, from its top.
    auto* panel = engine::GameObject::Create("Overlay Panel");
    panel->SetLayer(kOverlayLayer);
    panel->transform()->SetParent(root->transform(), false);
    panel->transform()->SetLocalPosition({-683.0f + 6.0f, 384.0f - 6.0f, 10.0f});
    auto* back = panel->AddComponent<toolkit::SlicedSprite>();
    back->SetSprite("panel_dark");
    back->SetAnchor(toolkit::Anchor::UpperLeft);
    back->SetDimensions({470.0f, 200.0f});
    back->SetColor({1.0f, 1.0f, 1.0f, 0.75f});
    overlay->stockLine =
        Line(root->transform(), "Stock", {-670.0f, 370.0f, 0.0f}, toolkit::Anchor::UpperLeft);
    for (int i = 0; i < game::TaskManager::maxNumTasks; ++i) {
        overlay->taskLines.emplace_back(
            Line(root->transform(), "Task", {-670.0f, 336.0f - 26.0f * static_cast<float>(i), 0.0f},
                 toolkit::Anchor::UpperLeft));
    }
    overlay->statusLine =
        Line(root->transform(), "Status", {0.0f, -350.0f, 0.0f}, toolkit::Anchor::MiddleCenter);
}

}  // namespace

std::string KindSpriteName(int objectType) {
    std::string name(game::EnumName(static_cast<game::ObjectType>(objectType)));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void RegisterScenes() {
    toolkit::SpriteCollection::SetDefaultCollections(
        {"objects", "units", "icons", "gui", "scenery", "ground"});
    game::RegisterTemplates();
    game::RegisterProducerTemplates();
    game::RegisterGameScene();
    engine::SceneManager::Register(std::string(game::kGameSceneName), [] {
        game::BuildGameScene();
        AddLevelOnScreen();
    });
}

void StartLevel(int level) {
    RegisterScenes();
    game::Player& player = game::Player::I();
    if (player.CurrentLevel() != level) player.SetCurrentLevel(level);
    engine::SceneManager::LoadScene(game::kGameSceneName);
}

void LevelOverlay::Start() {
    // The map's camera leaves the overlay to its own, and shows grass where no ground is laid.
    if (engine::Camera* map = engine::Camera::main()) {
        map->SetCullingMask(~(1 << kOverlayLayer));
        map->SetBackgroundColor({0.33f, 0.52f, 0.28f, 1.0f});
    }
    if (toolkit::InputManager* input = toolkit::InputManager::I()) {
        input->OnAnyPress.Add(this, &LevelOverlay::AnyPress);
    }
}

namespace {
bool LevelLoaded() {
    return game::LevelDataManager::Inited() && game::LevelDataManager::I()->IsLoaded();
}
}  // namespace

void LevelOverlay::AnyPress(toolkit::TouchItem*) {
    // Until the level's start message is a window, any click starts the level.
    auto* start = engine::FindObjectOfType<game::StartMessage>();
    if (start && !start->gamestart && LevelLoaded()) start->Dismiss();
}

void LevelOverlay::LateUpdate() {
    if (!LevelLoaded()) {
        // The level loads in the scene's first frame; one that has not by now did not read.
        if (++framesWithoutLevel_ == 3) {
            if (toolkit::TextMesh* t = statusLine.Get()) {
                t->SetText("Level " + std::to_string(game::Player::I().CurrentLevel()) +
                           " could not be read; the log says why");
            }
        }
        return;
    }
    if (!fitted_) FitCamera();
    SyncLooks();
    Refresh();
}

void LevelOverlay::FitCamera() {
    // Until the map camera that pans and zooms exists, the view takes in every map object.
    fitted_ = true;
    engine::Camera* map = engine::Camera::main();
    if (!map) return;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (game::BaseObject* o : engine::FindObjectsOfType<game::BaseObject>()) {
        const engine::Vector3 p = o->transform()->position();
        if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        any = true;
    }
    if (!any) return;
    // Room for the pictures around their centres, and for the overlay's column on the left.
    constexpr float kMargin = 140.0f;
    const float halfWidth = (x1 - x0) * 0.5f + kMargin;
    const float halfHeight = (y1 - y0) * 0.5f + kMargin;
    const float size = std::max({kOverlayHalfHeight, halfHeight, halfWidth / map->aspect()});
    const engine::Vector3 eye = map->transform()->position();
    map->transform()->SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, eye.z});
    map->SetOrthographicSize(size);
}

void LevelOverlay::SyncLooks() {
    // The objects keep their look as a name until the game hands it to their sprites itself; a
    // kind without a look of its own shows its kind's picture.
    for (game::BaseObject* o : engine::FindObjectsOfType<game::BaseObject>()) {
        if (!o->spriteObject || o->objectType == game::ObjectType::Obj_None) continue;
        auto* sprite = o->GetComponent<toolkit::Sprite>();
        if (!sprite) continue;
        const std::string wanted =
            o->spriteName.empty() ? KindSpriteName(static_cast<int>(o->objectType)) : o->spriteName;
        if (sprite->spriteName() != wanted) sprite->SetSprite(wanted);
    }
}

std::string LevelOverlay::StockText() const {
    const game::ResourcesAmount& s = game::Player::I().resourcesHave;
    return "Level " + std::to_string(game::Player::I().CurrentLevel()) + "   Food " +
           std::to_string(s.food()) + "   Wood " + std::to_string(s.wood()) + "   Stone " +
           std::to_string(s.stone()) + "   Gem " + std::to_string(s.gem()) + "   Workers " +
           std::to_string(s.worker());
}

std::vector<std::string> LevelOverlay::TaskTexts() const {
    std::vector<std::string> out;
    if (!game::TaskManager::Inited()) return out;
    const game::TaskManager* tasks = game::TaskManager::I();
    for (int i = 0; i < game::TaskManager::maxNumTasks; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const int type = tasks->taskType[slot];
        if (type == 0) {
            out.emplace_back();
            continue;
        }
        const int need = tasks->taskAmount[slot];
        const int have = tasks->taskHaveAmount[slot];
        // A met task's amount is set to 0, so it counts as done from then on.
        const bool met = need == 0 || have >= need;
        const std::string goal =
            game::LocalizationManager::GetLocalizedString(game::GameConsts::TaskToString(type));
        out.push_back(
            (met ? "^c6F6F" : "^cFFFF") + goal + "^cFE8F  " +
            (met ? std::string("done") : std::to_string(have) + " / " + std::to_string(need)));
    }
    return out;
}

std::string LevelOverlay::StatusText() const {
    if (!game::TaskManager::Inited()) return "";
    const game::TaskManager* tasks = game::TaskManager::I();
    if (tasks->IsCompleted()) {
        return "Level complete: " + std::to_string(game::Player::I().currStarsAmount) + " stars";
    }
    const auto* start = engine::FindObjectOfType<game::StartMessage>();
    if (start && !start->gamestart) return "Click anywhere to start the level";
    return "Click a house, a pile or a building site";
}

void LevelOverlay::Refresh() {
    if (toolkit::TextMesh* t = stockLine.Get()) t->SetText(StockText());
    const std::vector<std::string> tasks = TaskTexts();
    for (std::size_t i = 0; i < taskLines.size() && i < tasks.size(); ++i) {
        if (toolkit::TextMesh* t = taskLines[i].Get()) t->SetText(tasks[i]);
    }
    if (toolkit::TextMesh* t = statusLine.Get()) t->SetText(StatusText());
}

}  // namespace app
