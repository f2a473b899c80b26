/*
 * Holds the steps that menu scenes share: opening common windows, asking before a profile is
 * deleted, and fading a dark shade in step with the bottom bar's animation. The window helpers
 * accept a null manager and then open nothing. The fades are routines that the caller awaits, so
 * what follows them runs only when the shade has settled.
 */
#include "game/frontend/MenuScreens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/CommonDialogs.h"

namespace game::menu {

void Show(vhWindowManager* windows, const char* window) {
    if (windows != nullptr) windows->ShowWnd(window, true, false, true);
}

void OpenTrophies(vhWindowManager* windows) {
    Show(windows, "AchievementsPanel");
    AnalyticsManager::TrophyPanelOpened();
}

void OpenArtefacts(vhWindowManager* windows) {
    Show(windows, "ArtefactsPanel");
}

void OpenSettings(vhWindowManager* windows) {
    Show(windows, "SettingsPanel");
    AnalyticsManager::SettingsPanelOpened();
}

// Does nothing when fewer than two profiles exist. The yes handler has to delete the profile and
// leave the confirmation window itself; the no handler set here only returns to the list.
void AskToDeleteSelectedProfile(std::function<void()> yes) {
    Player& player = Player::I();
    if (player.Ids().size() < 2) return;
    GUIPanelsParams::confirmTitle = LocalizationManager::GetLocalizedString("profiles_txt_header");
    std::string body = LocalizationManager::GetLocalizedString("profiles_dlg_delete_confirm");
    const std::string name = player.SelectedId();
    // Only the first "{0}" is replaced: "Delete {0}?" with Ann gives "Delete Ann?". A text without
    // it gets " Ann" at its end, so the name is always shown.
    if (const auto at = body.find("{0}"); at != std::string::npos) {
        body.replace(at, 3, name);
    } else {
        body += " " + name;
    }
    GUIPanelsParams::confirmBody = body;
    GUIPanelsParams::OnConfirmYes = std::move(yes);
    GUIPanelsParams::OnConfirmNo = [] {
        if (vhWindowManager* w = vhSingleWindowManager::GetWndManager())
            w->ChangeWndTo("PlayersPanel", true, true, true);
    };
    if (vhWindowManager* w = vhSingleWindowManager::GetWndManager())
        w->ChangeWndTo("ConfirmPanel", true, true, true);
}

void SetShade(toolkit::Sprite* shade, float alpha) {
    if (shade != nullptr) shade->SetColor({0.0f, 0.0f, 0.0f, alpha});
}

void StartFade(toolkit::Sprite* shade, vhClipAnimation* bar, float alpha, const char* clip) {
    // The colour is set before the object is activated, so the shade does not appear with an old
    // alpha.
    SetShade(shade, alpha);
    if (shade != nullptr) shade->gameObject()->SetActive(true);
    if (bar != nullptr) bar->Play(clip);
}

engine::Routine FadeIn(engine::Ref<toolkit::Sprite> shade, engine::Ref<vhClipAnimation> bar,
                       float delay) {
    float alpha = 1.0f;
    StartFade(shade.Get(), bar.Get(), alpha, "bottom_panel_show");
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    while (alpha > 0.0f) {
        // The Ref is looked up again on each pass, because the sprite may be destroyed while the
        // routine waits for a frame.
        SetShade(shade.Get(), alpha);
        alpha = std::max(0.0f, alpha - kFadeInSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The loop draws alpha before lowering it, so the final 0 is never drawn there. With steps of
    // 0.4 it draws 1, 0.6 and 0.2, then stops.
    SetShade(shade.Get(), 0.0f);
    if (toolkit::Sprite* s = shade.Get()) s->gameObject()->SetActive(false);
}

engine::Routine FadeOut(engine::Ref<toolkit::Sprite> shade, engine::Ref<vhClipAnimation> bar) {
    float alpha = 0.0f;
    StartFade(shade.Get(), bar.Get(), alpha, "bottom_panel_hide");
    while (alpha < 1.0f) {
        SetShade(shade.Get(), alpha);
        alpha = std::min(1.0f, alpha + kFadeOutSpeed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // Draws the last full value and leaves the shade active, so the scene stays covered while the
    // next one is opened.
    SetShade(shade.Get(), 1.0f);
}

}  // namespace game::menu
