/*
 * Runs the confirm, message, settings, difficulty, credits and rating windows. Confirm and message
 * windows answer through the static callbacks of GUIPanelsParams, which are cleared on a press,
 * with the window and after a scene load. Settings go to Player as soon as a control moves;
 * opening the window caches the values so that Decline can put them back, and both ways out save.
 * The difficulty window keeps its choice to itself until Ok writes it to the profile. Difficulty
 * and credits both lead back to the settings.
 */
#include "game/gui/CommonDialogs.h"

#include <cmath>
#include <utility>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "game/data/GameConsts.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/data/ProjectSettings.h"
#include "game/gui/TimerPanel.h"
#include "game/gui/vhWindowManager.h"

namespace game {

namespace {

using windows::SwitchTo;
void HideSelf(vhWindow* self) {
    windows::Hide(self);
}

// Takes the callback out before running it, so that it runs once and cannot outlive its use;
// a callback may fill the record again for the next window.
void RunOnce(GUIPanelsParams::PanelButtonClick& slot, vhWindow* self) {
    GUIPanelsParams::PanelButtonClick run = std::move(slot);
    GUIPanelsParams::ClearCallbacks();
    // A window with a callback is not hidden here; closing it or moving on is left to the
    // callback. Without one, the press simply hides the window.
    if (run) {
        run();
    } else {
        HideSelf(self);
    }
}

void SetLabel(const engine::Ref<toolkit::TextMesh>& label, const std::string& text) {
    if (toolkit::TextMesh* t = label.Get()) t->SetText(text);
}

bool IsMobile() {
    const engine::RuntimePlatform p = engine::Application::Platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

// Tells the settings window where it was opened from: in these scenes it just closes, elsewhere it
// goes back to the pause window.
bool InMenuScene() {
    const std::string& scene = engine::SceneManager::activeSceneName();
    return scene == "MainMenu" || scene == "MetaMap";
}

}  // namespace

// ---- GUIPanelsParams ----

void GUIPanelsParams::ClearCallbacks() {
    OnConfirmYes = nullptr;
    OnConfirmNo = nullptr;
    OnMessageOk = nullptr;
}

namespace {

// Lives beside the scenes for the whole run of an engine and clears the callbacks whenever a
// scene has been loaded.
class PanelParamsKeeper : public engine::Behaviour {
protected:
    void Awake() override {
        // The keeper has to outlive scene loads, or it would be gone before it could hear of the
        // next one.
        engine::DontDestroyOnLoad(gameObject());
        engine::SceneManager::sceneLoaded().Add(this, &PanelParamsKeeper::Loaded);
    }
    void OnDestroy() override {
        engine::SceneManager::sceneLoaded().Remove(this, &PanelParamsKeeper::Loaded);
    }

private:
    void Loaded(const std::string&) { GUIPanelsParams::ClearCallbacks(); }
};

}  // namespace

void GUIPanelsParams::ClearOnSceneChange() {
    // One keeper is enough, so further calls add nothing.
    if (engine::FindObjectOfType<PanelParamsKeeper>() != nullptr) return;
    engine::GameObject::Create("GUIPanelsParams")->AddComponent<PanelParamsKeeper>();
}

// ---- confirm and message ----

void ParamsTextPanel::OnEnable() {
    vhWindowCustomClip::OnEnable();
    ShowTexts();
}

void ParamsTextPanel::OnStartShow() {
    ShowTexts();
    vhWindowCustomClip::OnStartShow();
}

// titleText_ and bodyText_ are pointers read at each showing, so the labels take the strings as
// they stand at that moment. Both must be set before the window is enabled.
void ParamsTextPanel::ShowTexts() {
    SetLabel(title, *titleText_);
    SetLabel(body, *bodyText_);
}

// Drops only this window's own two callbacks; a waiting OnMessageOk survives.
void ConfirmPanel::OnDestroy() {
    GUIPanelsParams::OnConfirmYes = nullptr;
    GUIPanelsParams::OnConfirmNo = nullptr;
    ParamsTextPanel::OnDestroy();
}

void ConfirmPanel::OnButtonClick_Yes(toolkit::TouchItem*) {
    // A press that arrives while the window is not showed is dropped, so it cannot use up the
    // callback.
    if (!IsShowed()) return;
    RunOnce(GUIPanelsParams::OnConfirmYes, this);
}

void ConfirmPanel::OnButtonClick_No(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    RunOnce(GUIPanelsParams::OnConfirmNo, this);
}

void MessagePanel::OnDestroy() {
    GUIPanelsParams::OnMessageOk = nullptr;
    ParamsTextPanel::OnDestroy();
}

void MessagePanel::OnButtonClick_Ok(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    RunOnce(GUIPanelsParams::OnMessageOk, this);
}

// ---- settings ----

void SettingsPanel::OnEnable() {
    vhWindowCustomClip::OnEnable();
    Remember();
}

void SettingsPanel::OnStartShow() {
    vhWindowCustomClip::OnStartShow();
    Remember();
}

// Runs on enabling and again at each showing, so Decline goes back to the values of the latest
// showing. Coming back from the difficulty or credits window therefore takes the volumes changed
// before as the new starting point.
void SettingsPanel::Remember() {
    Player& player = Player::I();
    // Setting a toggle from code may call its change handler; with applying_ set, the handlers
    // ignore that.
    applying_ = true;
    if (!IsMobile()) {
        fullscreenCachedValue = player.Fullscreen();
        systemCursorCachedValue = player.SystemCursor();
        if (auto* t = toggleFullscreen.Get()) t->SetIsOn(fullscreenCachedValue);
        if (auto* t = toggleSystemCursor.Get()) t->SetIsOn(systemCursorCachedValue);
    }
    soundVolumeCachedValue = player.SoundVolume();
    musicVolumeCachedValue = player.MusicVolume();
    applying_ = false;
    // Has to follow the reset of applying_, because UpdateSliders sets and clears the same flag
    // and would end an outer guarded stretch early.
    UpdateIcons();
    UpdateSliders();
}

// For sound and music kDisabled is the muted look, shown at volume 0. The difficulty button takes
// it while a level is running.
void SettingsPanel::UpdateIcons() {
    Player& player = Player::I();
    using State = SpriteButton::eButtonState;
    if (auto* b = soundButton.Get())
        b->SetButtonState(player.SoundVolume() == 0 ? State::kDisabled : State::kNormal);
    if (auto* b = musicButton.Get())
        b->SetButtonState(player.MusicVolume() == 0 ? State::kDisabled : State::kNormal);
    if (auto* b = complexityButton.Get()) {
        const bool levelRunning = TimerPanel::Inited() && TimerPanel::I()->_levelstart;
        b->SetButtonState(levelRunning ? State::kDisabled : State::kNormal);
    }
}

// Player keeps volumes from 0 to 100, the sliders from 0 to 1. Without applying_, moving a slider
// here could write its value back to Player through the change handler.
void SettingsPanel::UpdateSliders() {
    Player& player = Player::I();
    applying_ = true;
    if (auto* s = sliderSound.Get()) s->SetValue(static_cast<float>(player.SoundVolume()) / 100.0f);
    if (auto* s = sliderMusic.Get()) s->SetValue(static_cast<float>(player.MusicVolume()) / 100.0f);
    applying_ = false;
}

namespace {
// Halves go to the even neighbour.
int VolumeOf(float value) {
    // Rounding matters on the way back: volume 29 becomes 0.29f, just under 0.29, and cutting off
    // the fraction would return 28. A half such as 0.125 gives 12.5 and so 12, while 0.375 gives
    // 37.5 and so 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0));
}
}  // namespace

void SettingsPanel::OnSliderSound_ValueChanged(toolkit::Scrollbar* scrollbar) {
    if (applying_ || scrollbar == nullptr) return;
    // Takes effect at once but is not saved; Ok or Decline does that.
    Player::I().SetSoundVolume(VolumeOf(scrollbar->Value()));
    UpdateIcons();
}

void SettingsPanel::OnSliderMusic_ValueChanged(toolkit::Scrollbar* scrollbar) {
    if (applying_ || scrollbar == nullptr) return;
    Player::I().SetMusicVolume(VolumeOf(scrollbar->Value()));
    UpdateIcons();
}

void SettingsPanel::OnToggleFullscreen_Toggle(toolkit::ToggleButton* toggle) {
    if (applying_ || toggle == nullptr) return;
    Player::I().SetFullscreen(toggle->IsOn());
}

void SettingsPanel::OnToggleSystemCursor_Changed(toolkit::ToggleButton* toggle) {
    if (applying_ || toggle == nullptr) return;
    Player::I().SetSystemCursor(toggle->IsOn());
    // On mobile the setting is still stored, but the handler is not told.
    if (cursorHandler && !IsMobile()) cursorHandler(toggle->IsOn());
}

void SettingsPanel::OnButtonSound_Clicked(toolkit::TouchItem*) {
    Player& player = Player::I();
    // Any volume above 0 mutes, and 0 goes to 100. The level before muting is not kept: 40 goes to
    // 0 and then to 100, and only Decline brings back 40.
    player.SetSoundVolume(player.SoundVolume() == 0 ? 100 : 0);
    UpdateIcons();
    UpdateSliders();
}

void SettingsPanel::OnButtonMusic_Clicked(toolkit::TouchItem*) {
    Player& player = Player::I();
    player.SetMusicVolume(player.MusicVolume() == 0 ? 100 : 0);
    UpdateIcons();
    UpdateSliders();
}

void SettingsPanel::OnButtonDecline_Clicked(toolkit::TouchItem*) {
    Player& player = Player::I();
    player.SetSoundVolume(soundVolumeCachedValue);
    player.SetMusicVolume(musicVolumeCachedValue);
    if (!IsMobile()) {
        // The display mode is set only if it differs, so declining without a change does not set
        // it again.
        if (player.Fullscreen() != fullscreenCachedValue)
            player.SetFullscreen(fullscreenCachedValue);
        player.SetSystemCursor(systemCursorCachedValue);
        if (cursorHandler) cursorHandler(systemCursorCachedValue);
    }
    // Saved on declining too, so that the stored values match the restored ones.
    player.Save();
    Close();
}

void SettingsPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Player::I().Save();
    Close();
}

void SettingsPanel::Close() {
    if (InMenuScene()) {
        HideSelf(this);
    } else {
        SwitchTo("PausePanel");
    }
}

void SettingsPanel::OnButtonCredits_Clicked(toolkit::TouchItem*) {
    m_ShowCreditsEvent.Raise();
}

void SettingsPanel::OnButtonComplexity_Clicked(toolkit::TouchItem*) {
    // Leaves without saving; the changes made so far stay in Player.
    SwitchTo("ComplexityPanel");
}

// ---- difficulty ----

void ComplexityPanel::OnStartShow() {
    vhWindowCustomClip::OnStartShow();
    // Read from the profile at each showing, which is what discards a choice left by Cancel.
    complexityInt = Player::I().SelectedPlayerData().complexity;
    ShowStates();
}

void ComplexityPanel::ShowStates() {
    // An out-of-range value leaves the buttons as they are.
    if (complexityInt < 0 || complexityInt > 2) return;
    using State = SpriteButton::eButtonState;
    const engine::Ref<SpriteButton>* buttons[] = {&easyButton, &normalButton, &hardButton};
    for (int k = 0; k < 3; ++k) {
        // The chosen difficulty is the disabled button, so it reads as pressed in and the other
        // two as open to choose.
        if (SpriteButton* b = buttons[k]->Get())
            b->SetButtonState(k == complexityInt ? State::kDisabled : State::kNormal);
    }
}

void ComplexityPanel::OnButtonEasy_Clicked(toolkit::TouchItem*) {
    complexityInt = 0;
    ShowStates();
}

void ComplexityPanel::OnButtonNormal_Clicked(toolkit::TouchItem*) {
    complexityInt = 1;
    ShowStates();
}

void ComplexityPanel::OnButtonHard_Clicked(toolkit::TouchItem*) {
    complexityInt = 2;
    ShowStates();
}

void ComplexityPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    Player& player = Player::I();
    // The only place where the choice reaches the profile; the three difficulty buttons change
    // just complexityInt.
    player.SelectedPlayerData().complexity = complexityInt;
    player.Save();
    SwitchTo("SettingsPanel");
}

void ComplexityPanel::OnButtonCancel_Clicked(toolkit::TouchItem*) {
    SwitchTo("SettingsPanel");
}

// Counts from 1, while ComplexityPanel counts from 0: the relaxed hint is 1 here and the easy
// choice is 0 there.
const char* complexitybutton::HintKey(int complexity) {
    switch (complexity) {
        case 1:
            return "options_txt_relaxed_mode";
        case 2:
            return "options_txt_normal_mode";
        case 3:
            return "options_txt_hard_mode";
        default:
            return "";
    }
}

void complexitybutton::Start() {
    // Without a panel, Infopanel keeps whatever was assigned to it.
    if (ComplexityPanel* panel = complexityPanel.Get()) Infopanel = panel->InfoPanel;
}

// Expects the hint as the first child of Infopanel and its label as the hint's first child. With
// no child under Infopanel nothing is done; a hint without a label is shown with its text
// untouched.
void complexitybutton::Update() {
    engine::GameObject* info = Infopanel.Get();
    auto* item = gameObject()->GetComponent<toolkit::TouchItem>();
    if (info == nullptr || item == nullptr || info->transform()->childCount() == 0) return;
    engine::GameObject* hint = info->transform()->GetChild(0)->gameObject();
    const bool over = item->IsHoverOver();
    // showed limits the work to the moment the pointer enters or leaves. Buttons of one panel
    // share the hint, so a button hides it only if it showed it itself.
    if (over && !showed && complexity >= 1 && complexity <= 3) {
        hint->SetActive(true);
        if (hint->transform()->childCount() > 0) {
            if (auto* label = hint->transform()
                                  ->GetChild(0)
                                  ->gameObject()
                                  ->GetComponent<toolkit::TextMesh>()) {
                label->SetText(LocalizationManager::GetLocalizedString(HintKey(complexity)));
            }
        }
        const engine::Vector3 at = transform()->position();
        // Puts the hint 500 units to the right of the button at the same height.
        hint->transform()->SetPosition({at.x + 500.0f, at.y, 0.0f});
        showed = true;
    } else if (!over && showed) {
        hint->SetActive(false);
        showed = false;
    }
}

// ---- credits, copyright, rating ----

void CreditsPanel::OnButtonOk_Clicked(toolkit::TouchItem*) {
    SwitchTo("SettingsPanel");
}

void CopyrightText::Start() {
    if (toolkit::TextMesh* t = copyrightText.Get()) t->SetText(ProjectSettings::I()->copyright);
}

void RatePanel::OnButtonRateNow_Clicked(toolkit::TouchItem*) {
    // Saved first, as opening the page may take the player out of the game. Without a handler the
    // press only saves and hides.
    Player::I().Save();
    HideSelf(this);
    if (openUrlHandler) openUrlHandler(GameConsts::InGameConstants::RateURL_Android());
}

void RatePanel::OnButtonRateLater_Clicked(toolkit::TouchItem*) {
    // Changes only this flag and does not save.
    Player::I().IsNeedCheckRatePanelState = false;
    HideSelf(this);
}

void RatePanel::OnButtonRateNotNow_Clicked(toolkit::TouchItem*) {
    Player::I().SetLevelsCountToShowRatePanel(5);
    HideSelf(this);
}

}  // namespace game
