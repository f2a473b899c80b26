#include "game/scenes/LevelFrame.h"

#include "game/scenes/LevelFrameParts.h"
#include "game/scenes/LevelHud.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/gui/Dialogs.h"
#include "game/gui/FilledSprite.h"
#include "game/gui/FinishPanel.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Inventory.h"
#include "game/gui/OpacityAdapter.h"
#include "game/gui/PausePanel.h"
#include "game/gui/SpriteButton.h"
#include "game/gui/StartMessage.h"
#include "game/gui/StartPanel.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/Tutorials.h"
#include "game/gui/vhClipAnimation.h"
#include "game/gui/vhWindowClips.h"
#include "game/gui/vhWindowManager.h"
#include "game/objects/BaseObject.h"
#include "game/presentation/PinchToZoomCamera2D.h"
#include "game/scenes/CommonDialogsLayout.h"
#include "game/scenes/GuideLayout.h"
#include "game/scenes/TrophyFrame.h"
#include "toolkit/ProgressBar.h"
#include "toolkit/SpriteCamera.h"
#include "toolkit/SpriteCollection.h"
#include "toolkit/TextMesh.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

using namespace frame;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

constexpr int kUiLayer = vhWindowManager::kInterfaceLayer;
constexpr float kCameraSize = 384.0f;
// Depths in the interface camera's view (smaller is nearer): the scene shade over everything,
// then the windows (900 and nearer), the window shadow (901), the tap blockers, the bars.
constexpr float kShadeZ = 10.0f;
constexpr float kBlockerZ = 920.0f;
constexpr float kDialogZ = 915.0f;
constexpr float kTutorialZ = 912.0f;
constexpr float kBarsZ = 950.0f;
constexpr Vector2 kFullScreen{4000.0f, 4000.0f};

// A full-screen collider that swallows taps while active.
GameObject* Blocker(Transform* parent, const std::string& name, float z) {
    GameObject* go = Child(parent, name, {0.0f, 0.0f, z});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(kFullScreen);
    go->SetActive(false);
    return go;
}

// A window placed inactive, as the manager expects: its background, the opacity adapter its
// clips fade through, and the clips the shipped data gives its name.
template <class W>
W* Window(Transform* parent, const std::string& name, Vector2 size) {
    GameObject* go = Child(parent, name, {});
    go->SetActive(false);
    W* wnd = go->AddComponent<W>();
    GameObject* background = Child(go->transform(), "Background", {});
    Panel(background, "panel", size);
    // Taps on the window go no further than the window.
    background->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    go->AddComponent<OpacityAdapter>();
    vhWindowClips::Shipped().Attach(*wnd, name);
    return wnd;
}

void SetLayerBelow(GameObject* go, int layer) {
    go->SetLayer(layer);
    Transform* t = go->transform();
    for (int k = 0; k < t->childCount(); ++k) SetLayerBelow(t->GetChild(k)->gameObject(), layer);
}

// A bar: anchored to a point of the interface camera's view, sliding by its named clips.
vhClipAnimation* Bar(Transform* parent, engine::Camera* camera, const std::string& name,
                     toolkit::Anchor anchor, Vector2 offset, Vector2 size, const char* prefix) {
    GameObject* holder = Child(parent, name + "Anchor", {0.0f, 0.0f, kBarsZ});
    auto* place = holder->AddComponent<toolkit::CameraAnchor>();
    place->anchor = anchor;
    place->offset = offset;
    place->anchorCamera = camera;
    GameObject* bar = Child(holder->transform(), name, {});
    Panel(bar, "panel_dark", size);
    bar->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slide = bar->AddComponent<vhClipAnimation>();
    const std::string show = std::string(prefix) + "_show";
    const std::string hide = std::string(prefix) + "_hide";
    slide->AddShippedClip(show);
    slide->AddShippedClip(hide);
    // Out of sight until the goal window is confirmed: slid away, or without its clip off.
    if (const auto it = slide->clips.find(hide); it != slide->clips.end() && it->second) {
        slide->Sample(hide, it->second->MaxAnimTime());
    } else {
        bar->SetActive(false);
    }
    return slide;
}

// The level's own camera must neither draw nor hit the interface, which lies in world space
// where the map is. Whatever else sets that camera's mask (the executable's overlay does), the
// interface's layer is kept off it, after the updates of every frame.
class InterfaceLayerKeeper : public engine::Behaviour {
protected:
    void Awake() override { Keep(); }
    void LateUpdate() override { Keep(); }

private:
    static void Keep() {
        for (engine::Camera* camera : engine::Camera::allCameras()) {
            if (camera->cullingMask() == (1 << kUiLayer)) continue;
            camera->SetCullingMask(camera->cullingMask() & ~(1 << kUiLayer));
        }
    }
};

// Once the level is loaded, the map's rectangle is the view that takes in every map object in
// the room between the bars, and the map's camera becomes the one that pans and zooms inside it:
// it opens fully zoomed out on exactly that view.
class MapCameraSetup : public engine::Behaviour {
protected:
    void LateUpdate() override {
        if (done_ || !LevelDataManager::Inited() || !LevelDataManager::I()->IsLoaded()) return;
        done_ = true;
        engine::Camera* map = engine::Camera::main();
        if (map == nullptr) return;
        FitMapBetweenBars(*map);
        GameObject* boundsObject = GameObject::Create("MapBounds");
        const Vector3 eye = map->transform()->position();
        boundsObject->transform()->SetPosition({eye.x, eye.y, 0.0f});
        auto* box = boundsObject->AddComponent<BoundingBox2D>();
        const float size = map->orthographicSize();
        box->SetSize({2.0f * size * map->aspect(), 2.0f * size});
        auto* controller = map->gameObject()->GetComponent<PinchToZoomCamera2D>();
        if (controller == nullptr)
            controller = map->gameObject()->AddComponent<PinchToZoomCamera2D>();
        controller->m_BoundingBox = box;
        controller->Begin();
    }

private:
    bool done_ = false;
};

engine::Camera* MakeInterfaceCamera() {
    GameObject* go = GameObject::Create("GUI Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(kCameraSize);
    camera->SetDepth(10.0f);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    camera->SetCullingMask(1 << kUiLayer);
    go->AddComponent<InterfaceLayerKeeper>();
    go->AddComponent<MapCameraSetup>();
    return camera;
}

// The lower edge of the top bars, where they stand once slid in.
Transform* TopPanelLine(Transform* parent, engine::Camera* camera) {
    GameObject* line = Child(parent, "TopPanelLine", {0.0f, 0.0f, kBarsZ});
    auto* place = line->AddComponent<toolkit::CameraAnchor>();
    place->anchor = toolkit::Anchor::UpperCenter;
    place->offset = {0.0f, -kTopBarOffset - kTopBarHeight / 2.0f};
    place->anchorCamera = camera;
    return line->transform();
}

// The timer lives on the bar's anchor, which stays active while the bar itself may be off.
TimerPanel* BuildTimerBar(Transform* bar) {
    auto* timer = bar->parent()->gameObject()->AddComponent<TimerPanel>();
    // Up to the time bar's left end.
    timer->levelNumber = KeepInside(Label(bar, "LevelNumber", "", {-205.0f, 0.0f, -1.0f}, 20.0f,
                                          kLightInk, toolkit::Anchor::MiddleLeft),
                                    115.0f, 28.0f);
    toolkit::ProgressBar* progress =
        MakeProgressBar(bar, "TimeProgress", {10.0f, 0.0f, -1.0f}, {180.0f, 18.0f});
    GameObject* back = progress->gameObject();
    GameObject* fillObject = progress->filledSprite->gameObject();
    progress->SetValue(1.0f);
    timer->timeProgress = progress;
    timer->timeProgressFiller = fillObject;
    // Shown once the timer runs; at difficulty 0 it never does.
    back->SetActive(false);
    fillObject->SetActive(false);
    // Star 0 goes first: the rightmost.
    for (int k = 0; k < 3; ++k) {
        GameObject* star = Child(bar, "Star" + std::to_string(k),
                                 {185.0f - 36.0f * static_cast<float>(k), 0.0f, -1.0f});
        Picture(star, "star_full", {34.0f, 34.0f});
        timer->stars[static_cast<std::size_t>(k)] = star;
        timer->starsAnims[static_cast<std::size_t>(k)] = star->transform();
    }
    GameObject* burst = Child(bar, "StarBurst", {0.0f, 0.0f, -2.0f});
    timer->hideEffect = Picture(burst, "star_full", {34.0f, 34.0f});
    burst->SetActive(false);
    return timer;
}

StartPanel* BuildStartPanel(Transform* root) {
    auto* w = Window<StartPanel>(root, "StartPanel", {640.0f, 520.0f});
    Transform* t = w->transform();
    w->textTitle = KeepInside(Label(t, "Title", "", {0.0f, 215.0f, -1.0f}, 36.0f), 600.0f, 44.0f);
    // The level's description: two lines at most above the goals.
    w->startLevelText =
        KeepInside(Label(t, "LevelName", "", {0.0f, 170.0f, -1.0f}, 24.0f), 600.0f, 50.0f);
    w->startPicturesAtlas = Gui();
    GameObject* picture = Child(t, "Picture", {-180.0f, 40.0f, -1.0f});
    w->startPictureSprite = picture->AddComponent<toolkit::Sprite>();
    for (int k = 0; k < StartPanel::kGoalSlots; ++k) {
        GameObject* row = Child(t, "Goal" + std::to_string(k),
                                {-60.0f, 115.0f - 38.0f * static_cast<float>(k), -1.0f});
        Picture(Child(row->transform(), "Mark", {-18.0f, 0.0f, 0.0f}), "check_mark",
                {24.0f, 24.0f});
        // White, so the goal's colour codes show as they are.
        w->tasks[static_cast<std::size_t>(k)] = KeepInside(
            Label(row->transform(), "Text", "", {}, 22.0f, kWhite, toolkit::Anchor::MiddleLeft),
            350.0f, 34.0f);
        row->SetActive(false);
    }
    // The hint is its second child, drawn only on a level with an artefact to find.
    GameObject* hint = Child(t, "ArtefactInfo", {0.0f, -135.0f, -1.0f});
    Child(hint->transform(), "Frame", {});
    GameObject* hintText = Child(hint->transform(), "Hint", {});
    Picture(Child(hintText->transform(), "Icon", {-200.0f, 0.0f, 0.0f}), "star_empty",
            {28.0f, 28.0f});
    KeepInside(Label(hintText->transform(), "Text", Text("start_txt_artefact_hint"), {}, 20.0f),
               360.0f, 40.0f);
    hintText->SetActive(false);
    w->artefactInfoLabel = hint;
    Button(t, "ButtonOk", Text("start_btn_ok"), {0.0f, -205.0f, -1.0f})
        ->OnClickItem.Add(w, &StartPanel::OnButtonOk_Click);
    return w;
}

StartMessage* BuildStartMessage(Transform* root) {
    // Placed active (see StartMessage), its content off until it shows.
    GameObject* go = Child(root, "StartMessage", {});
    auto* w = go->AddComponent<StartMessage>();
    GameObject* content = Child(go->transform(), "Content", {});
    Panel(content, "panel", {540.0f, 260.0f});
    content->AddComponent<engine::BoxCollider2D>()->SetSize({540.0f, 260.0f});
    KeepInside(
        Label(content->transform(), "Text", Text("start_txt_message"), {0.0f, 40.0f, -1.0f}, 28.0f),
        480.0f, 120.0f);
    Button(content->transform(), "ButtonOk", Text("start_btn_go"), {0.0f, -75.0f, -1.0f})
        ->OnClickItem.Add(w, &StartMessage::OnButtonOk_Click);
    content->SetActive(false);
    w->content = content;
    go->AddComponent<OpacityAdapter>();
    vhWindowClips::Shipped().Attach(*w, "StartMessage");
    return w;
}

PausePanel* BuildPausePanel(Transform* root) {
    auto* w = Window<PausePanel>(root, "PausePanel", {460.0f, 640.0f});
    Transform* t = w->transform();
    KeepInside(Label(t, "Title", Text("pause_txt_header"), {0.0f, 275.0f, -1.0f}, 34.0f), 420.0f,
               44.0f);
    struct Entry {
        const char* name;
        const char* key;
        void (PausePanel::*click)(toolkit::TouchItem*);
    };
    const Entry entries[] = {
        {"ButtonContinue", "pause_btn_continue", &PausePanel::OnButtonContinue_Click},
        {"ButtonRestart", "pause_btn_restart", &PausePanel::OnButtonRestart_Click},
        {"ButtonSettings", "pause_btn_settings", &PausePanel::OnButtonSettings_Clicked},
        {"ButtonMap", "pause_btn_map", &PausePanel::OnButtonMap_Clicked},
        {"ButtonMenu", "pause_btn_menu", &PausePanel::OnButtonMenu_Clicked},
        {"ButtonTrophies", "pause_btn_trophies", &PausePanel::OnButtonTrophies_Clicked},
        {"ButtonArtefacts", "pause_btn_artefacts", &PausePanel::OnButtonArtefacts_Clicked},
    };
    float y = 190.0f;
    for (const Entry& e : entries) {
        Button(t, e.name, Text(e.key), {0.0f, y, -1.0f}, {280.0f, 54.0f})
            ->OnClickItem.Add(w, e.click);
        y -= 68.0f;
    }
    return w;
}

FinishPanel* BuildFinishPanel(Transform* root) {
    auto* w = Window<FinishPanel>(root, "FinishPanel", {660.0f, 540.0f});
    Transform* t = w->transform();
    KeepInside(Label(t, "Title", Text("finish_txt_header"), {0.0f, 230.0f, -1.0f}, 36.0f), 600.0f,
               44.0f);
    for (int k = 0; k < 3; ++k) {
        const Vector3 at{-90.0f + 90.0f * static_cast<float>(k), 160.0f, -1.0f};
        Picture(Child(t, "StarSlot" + std::to_string(k), at), "star_empty", {72.0f, 72.0f});
        GameObject* star = Child(t, "Star" + std::to_string(k), {at.x, at.y, -2.0f});
        Picture(star, "star_full", {72.0f, 72.0f});
        star->SetActive(false);
        w->stars[static_cast<std::size_t>(k)] = star;
    }
    const char* names[] = {"finish_txt_food", "finish_txt_wood", "finish_txt_stone",
                           "finish_txt_gem"};
    for (int k = 0; k < 4; ++k) {
        const float y = 75.0f - 52.0f * static_cast<float>(k);
        GameObject* row = Child(t, "Resource" + std::to_string(k + 1), {0.0f, y, -1.0f});
        KeepInside(Label(row->transform(), "Name", Text(names[k]), {-290.0f, 0.0f, 0.0f}, 22.0f,
                         kInk, toolkit::Anchor::MiddleLeft),
                   170.0f, 28.0f);
        toolkit::ProgressBar* bar =
            MakeProgressBar(row->transform(), "Bar", {10.0f, 0.0f, 0.0f}, {240.0f, 22.0f});
        w->resourceBar[static_cast<std::size_t>(k)] = bar;
        w->textValuePlayer[static_cast<std::size_t>(k)] =
            Label(row->transform(), "Have", "0", {175.0f, 0.0f, 0.0f}, 22.0f);
        Label(row->transform(), "Slash", "/", {205.0f, 0.0f, 0.0f}, 22.0f);
        w->textValueNeed[static_cast<std::size_t>(k)] =
            Label(row->transform(), "Need", "0", {240.0f, 0.0f, 0.0f}, 22.0f);
    }
    const auto group = [&](const char* name) {
        GameObject* g = Child(t, name, {0.0f, -205.0f, -1.0f});
        Button(g->transform(), "ButtonContinue", Text("finish_btn_continue"), {-130.0f, 0.0f, 0.0f},
               {230.0f, 56.0f})
            ->OnClickItem.Add(w, &FinishPanel::OnButtonContinue_Click);
        Button(g->transform(), "ButtonRestart", Text("finish_btn_restart"), {130.0f, 0.0f, 0.0f},
               {230.0f, 56.0f})
            ->OnClickItem.Add(w, &FinishPanel::OnButtonRestart_Click);
        g->SetActive(false);
        return g;
    };
    w->buttonGroupNormal = group("ButtonsNormal");
    w->buttonGroupExpert = group("ButtonsExpert");
    if (GameObject* expert = w->buttonGroupExpert.Get()) {
        Label(expert->transform(), "Perfect", Text("finish_txt_perfect"), {0.0f, 48.0f, 0.0f},
              24.0f);
    }
    return w;
}

}  // namespace

// ---- the inventory panel ----

// The panel stands at the right edge, between the bars; its numbers are in the panel's own
// units, which the holder scales to the interface.
constexpr float kInventoryScale = 0.55f;
constexpr float kInventoryZ = 860.0f;
constexpr float kCellStep = 80.0f;
constexpr float kFirstCellY = 406.0f;
constexpr float kColumnStep = 100.0f;
constexpr float kColumnX = 0.0f;

// The panel, put away until the first item comes; the flying icons and the sparkle hidden.
void BuildInventoryPanel(Transform* ui, engine::Camera* camera) {
    GameObject* holder = Child(ui, "InventoryAnchor", {0.0f, 0.0f, kInventoryZ});
    auto* place = holder->AddComponent<toolkit::CameraAnchor>();
    place->anchor = toolkit::Anchor::MiddleRight;
    place->offset = {-88.0f, 25.0f};
    place->anchorCamera = camera;
    GameObject* panelObject = Child(holder->transform(), "CellsPanel", {});
    panelObject->transform()->SetLocalScale({kInventoryScale, kInventoryScale, 1.0f});
    Transform* panelRoot = panelObject->transform();

    auto* cells = panelObject->AddComponent<CellsPanel>();
    auto* manager = panelObject->AddComponent<InventoryResourcesManager>();
    auto* inventory = panelObject->AddComponent<Inventory>();
    cells->inventoryResourcesManager = manager;
    manager->cellsPanel = cells;
    manager->inventory = inventory;
    inventory->cellsPanel = cells;
    inventory->inventoryResourcesManager = manager;
    cells->speedmove2 = 12.0f;

    GameObject* background = Child(panelRoot, "Background", {440.0f, 115.0f, 51.5f});
    auto* backSprite = Panel(background, "panel_dark", {549.2679f, 252.0f});
    backSprite->SetAnchor(toolkit::Anchor::UpperCenter);
    cells->backgroundCellsPanel = backSprite;
    GameObject* container = Child(panelRoot, "Cells", {59.0f, -417.0f, 48.5f});
    cells->transformCellsPanel = container->transform();
    for (int column = 0; column < 2; ++column) {
        GameObject* columnObject =
            Child(container->transform(), "Column" + std::to_string(column + 1),
                  {kColumnX + kColumnStep * static_cast<float>(column), 0.0f, 0.0f});
        (column == 0 ? cells->column1CellsPanel : cells->column2CellsPanel) = columnObject;
        for (int row = 0; row < 12; ++row) {
            GameObject* cell =
                Child(columnObject->transform(), "Cell" + std::to_string(row),
                      {0.0f, kFirstCellY - kCellStep * static_cast<float>(row), -1.0f});
            auto* icon = cell->AddComponent<toolkit::Sprite>();
            icon->SetSprite("ico_res_Res_inv_it1_castiron_ingot");
            icon->SetScale({0.9f, 0.9f, 1.0f});
            Label(cell->transform(), "Count", "", {24.0f, -22.0f, -1.0f}, 22.0f, kLightInk)
                ->gameObject()
                ->SetActive(false);
            cell->SetActive(false);
            cells->inventoryCellsList.emplace_back(cell);
        }
    }

    // The flying icons live in the interface's own space, not the panel's.
    const auto flyer = [ui](const char* name) {
        GameObject* go = Child(ui, name, {0.0f, 0.0f, -20.0f});
        auto* sprite = go->AddComponent<toolkit::Sprite>();
        sprite->SetSprite("ico_res_Res_inv_it1_castiron_ingot");
        return sprite;
    };
    cells->res1CellSprite = flyer("PickUpIcon");
    cells->res1CellSprite->SetEnabled(false);
    cells->animationResource1 = cells->res1CellSprite->gameObject();
    cells->res1MixCellSprite = flyer("MixIcon1");
    cells->animationMixResource1 = cells->res1MixCellSprite->gameObject();
    cells->animationMixResource1->SetActive(false);
    cells->res2MixCellSprite = flyer("MixIcon2");
    cells->animationMixResource2 = cells->res2MixCellSprite->gameObject();
    cells->animationMixResource2->SetActive(false);
    GameObject* sparkle = Child(ui, "MixSparkle", {0.0f, 0.0f, -21.0f});
    Picture(sparkle, "star_full", {60.0f, 60.0f});
    sparkle->SetActive(false);
    cells->particleEffect = sparkle;
    cells->CloseInventoryGUI();
}

void FitMapBetweenBars(engine::Camera& map) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (BaseObject* o : engine::FindObjectsOfType<BaseObject>()) {
        const Vector3 p = o->transform()->position();
        if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        any = true;
    }
    if (!any) return;
    // Room for the pictures around their centres.
    constexpr float kMargin = 140.0f;
    constexpr float kTopBarBottom = kTopBarOffset + kTopBarHeight * 0.5f;
    // The share of the screen's height between the bars, and how far the middle of that room
    // lies above the screen's middle, in halves of the screen's height.
    constexpr float kRoom =
        (2.0f * kCameraSize - kTopBarBottom - kBottomBarHeight) / (2.0f * kCameraSize);
    constexpr float kRoomRaise = (kBottomBarHeight - kTopBarBottom) * 0.5f / kCameraSize;
    const float halfWidth = (x1 - x0) * 0.5f + kMargin;
    const float halfHeight = (y1 - y0) * 0.5f + kMargin;
    const float size = std::max({kCameraSize, halfHeight / kRoom, halfWidth / map.aspect()});
    const Vector3 eye = map.transform()->position();
    map.transform()->SetPosition({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f - kRoomRaise * size, eye.z});
    map.SetOrthographicSize(size);
}

void BuildLevelFrame() {
    engine::Camera* camera = MakeInterfaceCamera();
    GameObject* root = GameObject::Create("GUI");
    Transform* ui = root->transform();

    auto* gui = GameObject::Create("GameGUIManager")->AddComponent<GameGUIManager>();

    // The bars.
    // The bottom bar spans the layout's width: the task list, the boosts and the buttons.
    vhClipAnimation* bottom =
        Bar(ui, camera, "BottomPanel", toolkit::Anchor::LowerCenter,
            {0.0f, kBottomBarHeight * 0.5f}, {1366.0f, kBottomBarHeight}, "bottom_panel");
    vhClipAnimation* resources =
        Bar(ui, camera, "ResourcesPanel", toolkit::Anchor::UpperLeft, {200.0f, -kTopBarOffset},
            {380.0f, kTopBarHeight}, "resource_panel");
    vhClipAnimation* timerBar =
        Bar(ui, camera, "TimerPanel", toolkit::Anchor::UpperRight, {-230.0f, -kTopBarOffset},
            {440.0f, kTopBarHeight}, "timer_panel");
    gui->bottomPanelAnim = bottom;
    gui->resourcesPanelAnim = resources;
    gui->timerPanelAnim = timerBar;
    BuildTimerBar(timerBar->transform());
    gui->interfaceCamera = camera;
    // The lower edge of the top bars, which the popups over map objects and the trade panel keep
    // clear of.
    gui->topPanelLine = TopPanelLine(ui, camera);
    BuildObjectPopups(gui->topPanelLine.Get());
    BuildHud(bottom->transform(), resources->transform());

    Transform* bottomBar = bottom->transform();
    Button(bottomBar, "ButtonPause", Text("game_btn_pause"), {455.0f, 25.0f, -1.0f},
           {130.0f, 46.0f})
        ->OnClick.Add(gui, &GameGUIManager::OpenPausePanel);
    toolkit::TouchItem* guideButton = Button(bottomBar, "ButtonGuide", Text("game_btn_guide"),
                                             {595.0f, 25.0f, -1.0f}, {130.0f, 46.0f});
    guideButton->OnClick.Add(gui, &GameGUIManager::OpenLevelGuidePanel);
    gui->levelsGuidePanelButton = guideButton->gameObject();
    toolkit::TouchItem* tutorialButton =
        Button(bottomBar, "ButtonTutorial", "", {525.0f, -30.0f, -1.0f}, {270.0f, 44.0f});
    tutorialButton->OnClick.Add(gui, &GameGUIManager::OnChangeTutorialEnabledButton_clicked);
    gui->changeTutorialEnabledButton = tutorialButton->gameObject();
    gui->changeTutorialEnabledLabel =
        tutorialButton->transform()->Find("Label")->gameObject()->GetComponent<toolkit::TextMesh>();

    // Shades and blockers.
    GameObject* shade = Child(ui, "SceneShade", {0.0f, 0.0f, kShadeZ});
    gui->shadowScene = Picture(shade, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 1.0f});
    gui->uiBlocker = Blocker(ui, "UIBlocker", kBlockerZ);
    GameObject* windowShadow = Child(ui, "WindowShadow", {});
    Picture(windowShadow, "white", kFullScreen, {0.0f, 0.0f, 0.0f, 0.0f});
    windowShadow->SetActive(false);
    const auto holder = [](vhClipAnimation* bar) {
        return bar->transform()->parent()->gameObject();
    };
    gui->guidePanel =
        BuildLevelGuidePanel(ui, holder(resources), holder(timerBar), holder(bottom))->gameObject();
    // The story dialog and the tutorial lie in front of the tap blocker, the windows in front of
    // them.
    Child(ui, "DialogsManager", {0.0f, 0.0f, kDialogZ})->AddComponent<DialogsManager>();
    Child(ui, "TutorialsManager", {0.0f, 0.0f, kTutorialZ})->AddComponent<TutorialsManager>();

    // The windows, in the order ChangeWndTo compares.
    StartPanel* startPanel = BuildStartPanel(ui);
    StartMessage* startMessage = BuildStartMessage(ui);
    PausePanel* pausePanel = BuildPausePanel(ui);
    pausePanel->_uiBlocker = Blocker(ui, "PauseBlocker", kBlockerZ + 1.0f);
    const CommonDialogs dialogs = BuildCommonDialogs(ui);
    FinishPanel* finish = BuildFinishPanel(ui);
    const std::vector<vhWindow*> trophyWindows = BuildTrophyWindows(ui, "PausePanel");

    // Both managers are set up before they wake.
    GameObject* windowsObject = Child(ui, "Windows", {});
    windowsObject->SetActive(false);
    auto* manager = windowsObject->AddComponent<vhWindowManager>();
    manager->shadow = windowShadow;
    manager->isNeedReverseAnims = true;
    manager->windows = {startPanel,         startMessage,    pausePanel,
                        dialogs.settings,   dialogs.confirm, finish,
                        dialogs.complexity, dialogs.credits, dialogs.message};
    for (vhWindow* w : trophyWindows) manager->windows.emplace_back(w);
    auto* single = windowsObject->AddComponent<vhSingleWindowManager>();
    single->wndManager = manager;
    windowsObject->SetActive(true);
    gui->windowManager = manager;

    BuildInventoryPanel(ui, camera);
    BuildTrophyToasts(ui, camera);

    SetLayerBelow(root, kUiLayer);
}

}  // namespace game
