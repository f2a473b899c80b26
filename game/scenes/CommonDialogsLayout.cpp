/*
 * Builds the six shared windows under one root and hands back plain pointers to them. Each builder
 * makes its window, hangs labels and controls on the window's transform, binds the controls'
 * events to member functions of that window, and stores in its fields the controls it must reach
 * later. What a click does is therefore decided in the window classes, not here. The one link
 * between windows, from settings to credits, goes by window name through the window manager.
 */
#include "game/scenes/CommonDialogsLayout.h"

#include <string>

#include "game/frontend/EditionSwitches.h"
#include "game/gui/vhWindowManager.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;

// Works for items made by Button, whose faces sit on the item's own object. A MuteButton keeps its
// faces on a child, so it hands them out through its faces parameter instead.
SpriteButton* FacesOf(toolkit::TouchItem* item) {
    return item->gameObject()->GetComponent<SpriteButton>();
}

// A mute button: its face shows muted as the disabled look, so the faces sit on a child of
// their own and the button stays clickable while muted.
toolkit::TouchItem* MuteButton(Transform* parent, const std::string& name, const std::string& text,
                               engine::Vector3 local, engine::Ref<SpriteButton>& faces) {
    GameObject* go = Child(parent, name, local);
    // The collider has the size of the faces, 150 by 48, and sits with the touch item on the outer
    // object, so taps do not depend on which face is shown.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({150.0f, 48.0f});
    auto* item = go->AddComponent<toolkit::TouchItem>();
    GameObject* face = Child(go->transform(), "Face", {});
    auto* button = face->AddComponent<SpriteButton>();
    // Each call makes a child of its own, named after the sprite. Normal and hover thus look alike
    // but are two objects, so one can be shown or hidden without the other.
    const auto look = [&](const char* sprite) {
        return Panel(Child(face->transform(), sprite, {}), sprite, {150.0f, 48.0f});
    };
    button->buttonSpriteNormal = look("button");
    button->buttonSpriteHover = look("button");
    button->buttonSpritePressed = look("button_pressed");
    button->buttonSpriteDisabled = look("button_disabled");
    Label(face->transform(), "Label", text, {0.0f, 0.0f, -1.0f}, 24.0f, kLightInk);
    // The parameter refers to a field of the window, so this line is what fills soundButton or
    // musicButton; the touch item is returned for the caller to bind its handler.
    faces = button;
    return item;
}

SettingsPanel* BuildSettings(Transform* root) {
    auto* w = Window<SettingsPanel>(root, "SettingsPanel", {560.0f, 520.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("settings_txt_header"), {0.0f, 220.0f, -1.0f}, 32.0f);
    MuteButton(t, "ButtonSound", Text("settings_btn_sound"), {-170.0f, 150.0f, -1.0f},
               w->soundButton)
        ->OnClickItem.Add(w, &SettingsPanel::OnButtonSound_Clicked);
    // Each volume has a row: a mute button and a slider share one y, 150 for sound and 85 for
    // music, and report to separate handlers.
    w->sliderSound = Slider(t, "SliderSound", {80.0f, 150.0f, -1.0f}, 260.0f);
    w->sliderSound->OnScroll.Add(w, &SettingsPanel::OnSliderSound_ValueChanged);
    MuteButton(t, "ButtonMusic", Text("settings_btn_music"), {-170.0f, 85.0f, -1.0f},
               w->musicButton)
        ->OnClickItem.Add(w, &SettingsPanel::OnButtonMusic_Clicked);
    w->sliderMusic = Slider(t, "SliderMusic", {80.0f, 85.0f, -1.0f}, 260.0f);
    w->sliderMusic->OnScroll.Add(w, &SettingsPanel::OnSliderMusic_ValueChanged);
    w->toggleFullscreen =
        Toggle(t, "ToggleFullscreen", Text("settings_txt_fullscreen"), {-200.0f, 20.0f, -1.0f});
    w->toggleFullscreen->OnToggle.Add(w, &SettingsPanel::OnToggleFullscreen_Toggle);
    w->toggleSystemCursor =
        Toggle(t, "ToggleSystemCursor", Text("settings_txt_system_cursor"), {40.0f, 20.0f, -1.0f});
    w->toggleSystemCursor->OnToggle.Add(w, &SettingsPanel::OnToggleSystemCursor_Changed);
    // A phone's screen and pointer are not the player's to choose.
    w->toggleFullscreen->gameObject()->AddComponent<DesktopOnly>();
    w->toggleSystemCursor->gameObject()->AddComponent<DesktopOnly>();
    toolkit::TouchItem* complexity = Button(t, "ButtonComplexity", Text("settings_btn_complexity"),
                                            {-130.0f, -55.0f, -1.0f}, {230.0f, 52.0f});
    complexity->OnClickItem.Add(w, &SettingsPanel::OnButtonComplexity_Clicked);
    w->complexityButton = FacesOf(complexity);
    Button(t, "ButtonCredits", Text("settings_btn_credits"), {130.0f, -55.0f, -1.0f},
           {230.0f, 52.0f})
        ->OnClickItem.Add(w, &SettingsPanel::OnButtonCredits_Clicked);
    Button(t, "ButtonDecline", Text("common_btn_cancel"), {-130.0f, -130.0f, -1.0f},
           {230.0f, 52.0f})
        ->OnClickItem.Add(w, &SettingsPanel::OnButtonDecline_Clicked);
    Button(t, "ButtonOk", Text("common_btn_ok"), {130.0f, -130.0f, -1.0f}, {230.0f, 52.0f})
        ->OnClickItem.Add(w, &SettingsPanel::OnButtonOk_Clicked);
    GameObject* copyright = Child(t, "Copyright", {0.0f, -215.0f, -1.0f});
    copyright->AddComponent<CopyrightText>()->copyrightText =
        Label(copyright->transform(), "Text", "", {}, 16.0f);
    return w;
}

ComplexityPanel* BuildComplexity(Transform* root) {
    auto* w = Window<ComplexityPanel>(root, "ComplexityPanel", {560.0f, 420.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("options_txt_complexity_header"), {0.0f, 170.0f, -1.0f}, 32.0f);
    // The hint sits beside the hovered button; its first child shows, with its label first.
    GameObject* info = Child(t, "InfoPanel", {0.0f, 0.0f, -5.0f});
    // Order matters below: the hint is the panel's only child, the label is made before the frame,
    // and the frame lies at z 1 behind the text. The panel's own z of -5 lifts the whole hint over
    // the buttons at -1.
    GameObject* hint = Child(info->transform(), "Hint", {});
    Label(hint->transform(), "Text", "", {}, 20.0f)->SetWordWrapWidth(300.0f);
    Panel(Child(hint->transform(), "Frame", {0.0f, 0.0f, 1.0f}), "panel", {340.0f, 120.0f});
    // Only the hint is switched off. The panel around it stays active, so showing the hint needs
    // just its first child switched on.
    hint->SetActive(false);
    w->InfoPanel = info;
    // Member pointers let one loop build all three buttons: click names the handler, and field
    // names the window's member that receives the button's faces.
    struct Entry {
        const char* name;
        const char* key;
        int complexity;
        void (ComplexityPanel::*click)(toolkit::TouchItem*);
        engine::Ref<SpriteButton> ComplexityPanel::*field;
    };
    const Entry entries[] = {
        {"ButtonEasy", "options_btn_relaxed", 1, &ComplexityPanel::OnButtonEasy_Clicked,
         &ComplexityPanel::easyButton},
        {"ButtonNormal", "options_btn_normal", 2, &ComplexityPanel::OnButtonNormal_Clicked,
         &ComplexityPanel::normalButton},
        {"ButtonHard", "options_btn_hard", 3, &ComplexityPanel::OnButtonHard_Clicked,
         &ComplexityPanel::hardButton},
    };
    // Buttons step down by 65: easy at 95, normal at 30, hard at -35, which leaves cancel and OK
    // at -150 free.
    float y = 95.0f;
    for (const Entry& e : entries) {
        toolkit::TouchItem* item = Button(t, e.name, Text(e.key), {0.0f, y, -1.0f});
        item->OnClickItem.Add(w, e.click);
        w->*e.field = FacesOf(item);
        auto* hover = item->gameObject()->AddComponent<complexitybutton>();
        hover->complexity = e.complexity;
        hover->complexityPanel = w;
        y -= 65.0f;
    }
    Button(t, "ButtonCancel", Text("common_btn_cancel"), {-130.0f, -150.0f, -1.0f}, {230.0f, 52.0f})
        ->OnClickItem.Add(w, &ComplexityPanel::OnButtonCancel_Clicked);
    Button(t, "ButtonOk", Text("common_btn_ok"), {130.0f, -150.0f, -1.0f}, {230.0f, 52.0f})
        ->OnClickItem.Add(w, &ComplexityPanel::OnButtonOk_Clicked);
    return w;
}

CreditsPanel* BuildCredits(Transform* root) {
    auto* w = Window<CreditsPanel>(root, "CreditsPanel", {560.0f, 420.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("credits_txt_header"), {0.0f, 170.0f, -1.0f}, 32.0f);
    Label(t, "Body", Text("credits_txt_body"), {0.0f, 30.0f, -1.0f}, 22.0f)
        ->SetWordWrapWidth(500.0f);
    Button(t, "ButtonOk", Text("common_btn_ok"), {0.0f, -150.0f, -1.0f})
        ->OnClickItem.Add(w, &CreditsPanel::OnButtonOk_Clicked);
    return w;
}

ConfirmPanel* BuildConfirm(Transform* root) {
    auto* w = Window<ConfirmPanel>(root, "ConfirmPanel", {540.0f, 300.0f});
    Transform* t = w->transform();
    // No fixed text here: title and body start empty and stay reachable through the window's
    // fields. The wrap width of 480 keeps long lines inside the 540 wide window.
    w->title = Label(t, "Title", "", {0.0f, 100.0f, -1.0f}, 30.0f);
    w->body = Label(t, "Body", "", {0.0f, 20.0f, -1.0f}, 22.0f);
    w->body->SetWordWrapWidth(480.0f);
    Button(t, "ButtonYes", Text("common_btn_yes"), {-120.0f, -95.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &ConfirmPanel::OnButtonClick_Yes);
    Button(t, "ButtonNo", Text("common_btn_no"), {120.0f, -95.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &ConfirmPanel::OnButtonClick_No);
    return w;
}

MessagePanel* BuildMessage(Transform* root) {
    auto* w = Window<MessagePanel>(root, "MessagePanel", {540.0f, 300.0f});
    Transform* t = w->transform();
    w->title = Label(t, "Title", "", {0.0f, 100.0f, -1.0f}, 30.0f);
    w->body = Label(t, "Body", "", {0.0f, 20.0f, -1.0f}, 22.0f);
    w->body->SetWordWrapWidth(480.0f);
    Button(t, "ButtonOk", Text("common_btn_ok"), {0.0f, -95.0f, -1.0f}, {200.0f, 52.0f})
        ->OnClickItem.Add(w, &MessagePanel::OnButtonClick_Ok);
    return w;
}

RatePanel* BuildRate(Transform* root) {
    auto* w = Window<RatePanel>(root, "RatePanel", {560.0f, 360.0f});
    Transform* t = w->transform();
    Label(t, "Title", Text("rate_txt_header"), {0.0f, 130.0f, -1.0f}, 30.0f);
    Label(t, "Body", Text("rate_txt_body"), {0.0f, 60.0f, -1.0f}, 22.0f)->SetWordWrapWidth(500.0f);
    Button(t, "ButtonRateNow", Text("rate_btn_now"), {0.0f, -20.0f, -1.0f})
        ->OnClickItem.Add(w, &RatePanel::OnButtonRateNow_Clicked);
    Button(t, "ButtonRateLater", Text("rate_btn_later"), {-130.0f, -100.0f, -1.0f}, {230.0f, 52.0f})
        ->OnClickItem.Add(w, &RatePanel::OnButtonRateLater_Clicked);
    Button(t, "ButtonRateNotNow", Text("rate_btn_not_now"), {130.0f, -100.0f, -1.0f},
           {230.0f, 52.0f})
        ->OnClickItem.Add(w, &RatePanel::OnButtonRateNotNow_Clicked);
    return w;
}

void OpenCredits() {
    // The manager is looked up at click time, not when the windows are built, and without one the
    // click does nothing. The name must match the one BuildCredits gives its window.
    if (vhWindowManager* w = vhSingleWindowManager::GetWndManager())
        w->ChangeWndTo("CreditsPanel", true, true, true);
}

}  // namespace

CommonDialogs BuildCommonDialogs(Transform* root) {
    // Comes before the builders, so that it cannot wipe anything they set up.
    GUIPanelsParams::ClearOnSceneChange();
    CommonDialogs d;
    d.settings = BuildSettings(root);
    // The settings window only raises an event; the opening is done by the function bound here, so
    // that window needs no knowledge of the credits window.
    d.settings->m_ShowCreditsEvent.Add(&OpenCredits);
    d.complexity = BuildComplexity(root);
    d.credits = BuildCredits(root);
    d.confirm = BuildConfirm(root);
    d.message = BuildMessage(root);
    d.rate = BuildRate(root);
    return d;
}

}  // namespace game
