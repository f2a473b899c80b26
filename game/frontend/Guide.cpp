/*
 * Drives two picture guides: one in the menu, with a main view, a page of thumbnails per world and
 * a full-size view, and one inside a level that shows that level's picture. In the first, ShowOnly
 * switches views and View reads the current one back from which object is active; RefreshWorld and
 * RefreshFullSize fill it from currentPanel, counted from 0, and currentScreenshot, counted from
 * 1. Both guides scale themselves through GuideScaler in ApplyLayout. The level's guide hides the
 * panels around it when enabled, and its CloseButton brings them back.
 */
#include "game/frontend/Guide.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/frontend/ImageFile.h"
#include "game/frontend/MainMenu.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/vhWindowManager.h"
#include "toolkit/TextMesh.h"

namespace game {

namespace {

// With no screen height the reference shape is returned, which makes ScaleFor give 1.
float ScreenAspect() {
    const int h = engine::Screen::height();
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h)
                 : GuideScaler::kReferenceWidth / GuideScaler::kReferenceHeight;
}

void Activate(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool Active(const engine::Ref<engine::GameObject>& go) {
    const engine::GameObject* g = go.Get();
    return g != nullptr && g->activeSelf();
}

// Pads the level to two digits: level 7 with the prefix thumb gives Guide/thumb_07.png.
std::string Numbered(const char* prefix, int level) {
    char name[64];
    std::snprintf(name, sizeof name, "Guide/%s_%02d.png", prefix, level);
    return name;
}

// The full-size match of the width-or-height rule by the screen's shape; below 1.35 the rule
// leaves the panel as it was.
void FullSizeMatch(GuideScaler& s, float aspect, bool wide) {
    // Only the menu's guide passes wide. On a 16:9 screen (about 1.78) it gets 0.3 while the
    // level's guide keeps the match it had; at 16:10 both get 0.46.
    if (wide && aspect >= 1.7f) {
        s.matchWidthOrHeight = 0.3f;
    } else if (aspect > 1.35f && aspect < 1.7f) {
        s.matchWidthOrHeight = 0.46f;
    }
}

void ScaleTo(engine::Transform* t, const GuideScaler& s) {
    const float k = s.ScaleFor(ScreenAspect());
    t->SetLocalScale({k, k, 1.0f});
}

}  // namespace

// ---- sizing ----

float GuideScaler::ScaleFor(float aspect) const {
    const float reference = kReferenceWidth / kReferenceHeight;
    if (aspect <= 0.0f) return 1.0f;
    // Expanding only ever shrinks: at 0.8 of the reference shape the scale is 0.8, and on a wider
    // screen it stays at 1.
    if (expand) return std::min(aspect / reference, 1.0f);
    // A match of 1 keeps the scale at 1 on any screen, and 0 follows the shape fully. In between,
    // 0.5 at 0.81 of the reference shape gives its square root, 0.9.
    return std::pow(aspect / reference, 1.0f - matchWidthOrHeight);
}

// ---- pictures ----

std::string GuidePictures::Screenshot(int level) {
    return Numbered("screenshot", level);
}

std::string GuidePictures::Thumbnail(int level) {
    return Numbered("thumb", level);
}

void GuidePictures::Show(toolkit::Sprite* sprite, const std::string& path, engine::Vector2 size) {
    if (sprite == nullptr) return;
    if (auto picture = ImageFile::AsCollection(path, path)) {
        sprite->SetSprite(std::move(picture), path);
    } else {
        sprite->SetSprite(path);
    }
    // Each axis is fitted on its own, so the picture fills the area even if its proportions
    // change: 400 by 300 drawn into 200 by 200 gives scales of 0.5 and about 0.67. An empty size
    // is skipped, as it would divide by zero.
    const engine::Vector2 drawn = sprite->DrawnSize();
    if (drawn.x > 0.0f && drawn.y > 0.0f)
        sprite->SetScale({size.x / drawn.x, size.y / drawn.y, 1.0f});
}

// ---- the menu's guide ----

void CollectorsGuidePanel::OnCreate() {
    vhWindowCustomClip::OnCreate();
    // RefreshWorld indexes this list, so it has to be filled first.
    sprites = {loc1, loc2, loc3, loc4, loc5};
    RefreshWorld();
}

void CollectorsGuidePanel::Show() {
    vhWindowCustomClip::Show();
    currentPanel = 0;
    ShowOnly(MainPanel.Get());
    RefreshWorld();
}

int CollectorsGuidePanel::View() const {
    // The full-size view is asked about first; when none of the three is active the answer is 0,
    // as for the main view.
    if (Active(FullSizePanel)) return 2;
    if (Active(LevelsPanel)) return 1;
    return 0;
}

// A null view hides all three. The layout comes last because it depends on which view is active.
void CollectorsGuidePanel::ShowOnly(engine::GameObject* view) {
    for (const auto* ref : {&MainPanel, &LevelsPanel, &FullSizePanel}) {
        if (engine::GameObject* go = ref->Get()) go->SetActive(go == view);
    }
    ApplyLayout();
}

void CollectorsGuidePanel::RefreshWorld() {
    if (currentPanel < 0 || currentPanel >= WorldCount()) return;
    const auto world = static_cast<std::size_t>(currentPanel);
    if (LocalizationItem* title = textTitle.Get()) {
        title->ChangeText(world < locitemTitle.size() ? locitemTitle[world] : std::string());
        if (auto* mesh = title->gameObject()->GetComponent<toolkit::TextMesh>())
            mesh->SetText(title->shownText);
    }
    // Levels are numbered on through the worlds: with 10 and 12 thumbnails in the first two, the
    // third world's first button is level 0 + 22 + 1 = 23.
    int oldlevels = 0;
    for (std::size_t w = 0; w < world; ++w) oldlevels += static_cast<int>(sprites[w].size());
    const std::vector<std::string>& thumbs = sprites[world];
    for (std::size_t k = 0; k < screenbuttons.size(); ++k) {
        engine::GameObject* button = screenbuttons[k].Get();
        if (button == nullptr) continue;
        // The same buttons serve every world, so those beyond this world's thumbnails are hidden
        // until a longer world needs them.
        if (k >= thumbs.size()) {
            button->SetActive(false);
            continue;
        }
        button->SetActive(true);
        const int level = static_cast<int>(k) + oldlevels + 1;
        if (auto* item = button->GetComponent<toolkit::TouchItem>()) {
            // Without the clearing, a press would also run the handler left by the world shown
            // before. The new handler holds a Ref, so a press after the guide is gone does
            // nothing.
            item->OnClick.Clear();
            const engine::Ref<CollectorsGuidePanel> self(this);
            item->OnClick.Add([self, level] {
                if (CollectorsGuidePanel* guide = self.Get()) guide->ShowFullSize(level);
            });
        }
        engine::Transform* t = button->transform();
        if (t->childCount() > 1) {
            GuidePictures::Show(t->GetChild(1)->gameObject()->GetComponent<toolkit::Sprite>(),
                                thumbs[k], thumbnailArea);
        }
        if (t->childCount() > 2) {
            if (auto* text = t->GetChild(2)->gameObject()->GetComponent<toolkit::TextMesh>())
                text->SetText(LocalizedFormat("game_txt_level", level));
        }
    }
    Activate(PrevButton, currentPanel > 0);
    Activate(NextButton, currentPanel + 1 < WorldCount());
    ApplyLayout();
}

void CollectorsGuidePanel::ShowWorld(int i) {
    if (i < 1 || i > WorldCount()) {
        engine::Log::Warning("The guide has no world " + std::to_string(i));
        return;
    }
    currentPanel = i - 1;
    ShowOnly(LevelsPanel.Get());
    RefreshWorld();
}

void CollectorsGuidePanel::OnButtonNext_Clicked(toolkit::TouchItem*) {
    if (currentPanel + 1 >= WorldCount()) return;
    ++currentPanel;
    RefreshWorld();
}

void CollectorsGuidePanel::OnButtonPrev_Clicked(toolkit::TouchItem*) {
    if (currentPanel <= 0) return;
    --currentPanel;
    RefreshWorld();
}

void CollectorsGuidePanel::ShowFullSize(int level) {
    if (level < 1 || level > static_cast<int>(Screenshots.size())) {
        engine::Log::Warning("The guide has no picture of level " + std::to_string(level));
        return;
    }
    currentScreenshot = level;
    ShowOnly(FullSizePanel.Get());
    RefreshFullSize();
}

void CollectorsGuidePanel::RefreshFullSize() {
    const int count = static_cast<int>(Screenshots.size());
    if (currentScreenshot >= 1 && currentScreenshot <= count) {
        GuidePictures::Show(FullSizeInstruction.Get(),
                            Screenshots[static_cast<std::size_t>(currentScreenshot - 1)],
                            fullSizeArea);
    }
    Activate(FullSizePrevButton, currentScreenshot > 1);
    Activate(FullSizeNextButton, currentScreenshot < count);
}

void CollectorsGuidePanel::OnFullSizeButtonNext_Clicked(toolkit::TouchItem*) {
    if (currentScreenshot + 1 <= static_cast<int>(Screenshots.size())) ++currentScreenshot;
    RefreshFullSize();
}

void CollectorsGuidePanel::OnFullSizeButtonPrev_Clicked(toolkit::TouchItem*) {
    // Level 1 is the first picture: there is none before it to show.
    if (currentScreenshot - 1 >= 1) --currentScreenshot;
    RefreshFullSize();
}

// Steps back one view at a time: full size to thumbnails, thumbnails to main, and only from the
// main view does the guide close.
void CollectorsGuidePanel::CloseButton(toolkit::TouchItem*) {
    switch (View()) {
        case 2:
            CloseFullSizePanel();
            break;
        case 1:
            CloseLevelPanel();
            break;
        default:
            Close();
            break;
    }
}

void CollectorsGuidePanel::CloseFullSizePanel(toolkit::TouchItem*) {
    ShowOnly(LevelsPanel.Get());
    RefreshWorld();
}

void CollectorsGuidePanel::CloseLevelPanel(toolkit::TouchItem*) {
    ShowOnly(MainPanel.Get());
}

void CollectorsGuidePanel::CloseGuidePanel(toolkit::TouchItem*) {
    Close();
}

void CollectorsGuidePanel::OnButtonExit_Clicked(toolkit::TouchItem*) {
    Close();
}

void CollectorsGuidePanel::Close() {
    // Through the scene's window manager, which plays the window out and then deactivates it.
    vhWindowManager* windows = vhSingleWindowManager::GetWndManager();
    // The manager is used only if the window it knows by this name is this very object; otherwise
    // the guide hides and deactivates itself.
    if (windows != nullptr && windows->FindWindow(WindowName()) == this) {
        windows->HideWnd(WindowName(), true, false);
    } else {
        Hide();
        gameObject()->SetActive(false);
    }
    if (MainMenuManager::Inited()) MainMenuManager::I()->SetExitButtonActive(true);
    ApplyLayout();
}

void CollectorsGuidePanel::ApplyLayout() {
    const float aspect = ScreenAspect();
    if (View() == 2) {
        FullSizeMatch(scaler, aspect, true);
    } else {
        scaler.matchWidthOrHeight = 0.5f;
    }
    // Only the main view uses the shrinking rule; the other two follow matchWidthOrHeight.
    scaler.expand = View() == 0;
    if (scaler.expand) scaler.referencePixelsPerUnit = kExpandPixelsPerUnit;
    ScaleTo(transform(), scaler);
}

// ---- the level's guide ----

void LevelCollectorsGuidePanel::Awake() {
    const int level = Player::I().CurrentLevel();
    // For a level outside 1 to the number of pictures only a warning is logged, and the image is
    // left as it was.
    if (level >= 1 && level <= static_cast<int>(Screenshots.size())) {
        GuidePictures::Show(InstructionImage.Get(),
                            Screenshots[static_cast<std::size_t>(level - 1)], instructionArea);
    } else {
        engine::Log::Warning("The guide has no picture of level " + std::to_string(level));
    }
    ApplyLayout();
}

void LevelCollectorsGuidePanel::SetMapDetailActive(bool on) {
    engine::GameObject* root = ObjectsManager.Get();
    // The map detail is found by position, as the third child, so reordering the children under
    // ObjectsManager would switch a different object.
    if (root == nullptr || root->transform()->childCount() < 3) return;
    root->transform()->GetChild(2)->gameObject()->SetActive(on);
}

void LevelCollectorsGuidePanel::OnEnable() {
    foundTimeScale_ = AppTimer::I()->gameTimeScale();
    Activate(TopPanel, false);
    Activate(TopRightPanel, false);
    Activate(BottomPanel, false);
    if (!DialogsManager::I()->DialogIsActive()) SetMapDetailActive(false);
    GameGUIManager* gui = GameGUIManager::Inited() ? GameGUIManager::I() : nullptr;
    const bool blockerOn = gui != nullptr && Active(gui->uiBlocker);
    // Remembers whether the blocker was already up before the guide opened. If it was, CloseButton
    // leaves it up for whoever raised it; if not, closing takes it down.
    IsUIBlockerActiveOnStart = blockerOn;
    if (gui != nullptr && !blockerOn) gui->UIBlockerSetActive(true);
}

void LevelCollectorsGuidePanel::CloseButton(toolkit::TouchItem*) {
    Activate(TopPanel, true);
    Activate(TopRightPanel, true);
    Activate(BottomPanel, true);
    if (!DialogsManager::I()->DialogIsActive()) SetMapDetailActive(true);
    if (!IsUIBlockerActiveOnStart && GameGUIManager::Inited())
        GameGUIManager::I()->UIBlockerSetActive(false);
    ApplyLayout();
    // The level goes on as it was when the guide opened: a pause or a dialog behind the guide
    // keeps the clock stopped.
    AppTimer::I()->SetGameTimeScale(foundTimeScale_);
    gameObject()->SetActive(false);
}

void LevelCollectorsGuidePanel::ApplyLayout() {
    const float aspect = ScreenAspect();
    if (FullSizePanel && FullSizePanel->activeSelf()) {
        FullSizeMatch(scaler, aspect, false);
    } else {
        scaler.matchWidthOrHeight = 0.5f;
    }
    scaler.expand = false;
    ScaleTo(transform(), scaler);
}

}  // namespace game
