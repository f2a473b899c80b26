/*
 * Answers the buttons of the pause window: resume play, change to another window, or ask before
 * the level is restarted or left. A question travels through the static fields of GUIPanelsParams,
 * which are filled before the confirm window opens. A yes then runs the method picked by the
 * button, and a no brings this window back. The button handlers ignore taps unless this window is
 * showed.
 */
#include "game/gui/PausePanel.h"

#include <string>

#include "engine/Ref.h"
#include "game/core/AppTimer.h"
#include "game/data/LevelDataManager.h"
#include "game/data/LocalizationManager.h"
#include "game/data/Player.h"
#include "game/frontend/AnalyticsManager.h"
#include "game/gui/CommonDialogs.h"
#include "game/gui/Dialogs.h"
#include "game/gui/GameGUIManager.h"
#include "game/gui/Tutorials.h"

namespace game {

namespace {

// Null until the interface manager exists, so each caller tests the result and otherwise changes
// no window.
vhWindowManager* LevelWindows() {
    return GameGUIManager::Inited() ? GameGUIManager::I()->windowManager.Get() : nullptr;
}

}  // namespace

void PausePanel::OnEnable() {
    if (engine::GameObject* blocker = _uiBlocker.Get()) blocker->SetActive(true);
}

void PausePanel::HideSelf() {
    if (vhWindowManager* windows = vhSingleWindowManager::GetWndManager()) {
        windows->HideWnd(this, true, false);
    }
}

void PausePanel::OnButtonContinue_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    HideSelf();
    // The story dialog and a tutorial explaining the queue keep the clock stopped.
    if (!DialogsManager::DialogActive && !TutorialsManager::HoldsGameClock()) {
        AppTimer::I()->SetGameTimeScale(1.0f);
    }
    // Released even when the clock stays stopped, since the dialog or tutorial holding it still
    // needs the player's taps.
    if (engine::GameObject* blocker = _uiBlocker.Get()) blocker->SetActive(false);
}

void PausePanel::OnButtonSettings_Clicked(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (vhWindowManager* windows = LevelWindows()) {
        windows->ChangeWndTo("SettingsPanel", true, true, true);
    }
    // Set after the window change, so the blocker ends up active under the settings whatever the
    // change did to it.
    if (engine::GameObject* blocker = _uiBlocker.Get()) blocker->SetActive(true);
}

void PausePanel::OnButtonTrophies_Clicked(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (vhWindowManager* windows = LevelWindows()) {
        windows->ChangeWndTo("AchievementsPanel", true, true, true);
    }
}

void PausePanel::OnButtonArtefacts_Clicked(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    if (vhWindowManager* windows = LevelWindows()) {
        windows->ChangeWndTo("ArtefactsPanel", true, true, true);
    }
}

// Shared by restart, map and menu, which differ only in their two text keys and in onYes, the
// method run on a yes.
void PausePanel::Confirm(const char* titleKey, const char* bodyKey, void (PausePanel::*onYes)()) {
    if (!IsShowed()) return;
    // Texts and callbacks are written before ChangeWndTo so that the confirm window finds them
    // ready. There is one set for the whole program: a new question replaces the previous one.
    GUIPanelsParams::confirmTitle = LocalizationManager::GetLocalizedString(titleKey);
    GUIPanelsParams::confirmBody = LocalizationManager::GetLocalizedString(bodyKey);
    // The window may be gone by the time the player answers.
    const engine::Ref<PausePanel> self(this);
    GUIPanelsParams::OnConfirmYes = [self, onYes] {
        // If the panel has been destroyed by then, the reference is empty and the answer does
        // nothing.
        if (PausePanel* p = self.Get()) (p->*onYes)();
    };
    GUIPanelsParams::OnConfirmNo = [self] {
        if (PausePanel* p = self.Get()) p->OnConfirmNo_Clicked();
    };
    if (vhWindowManager* windows = LevelWindows()) {
        windows->ChangeWndTo("ConfirmPanel", true, true, true);
    }
}

void PausePanel::OnButtonRestart_Click(toolkit::TouchItem*) {
    Confirm("pause_txt_header_restart", "pause_dlg_confirm_restart",
            &PausePanel::OnRestartConfirmYes_Clicked);
}

void PausePanel::OnButtonMap_Clicked(toolkit::TouchItem*) {
    Confirm("pause_txt_header_exit_to_map", "pause_dlg_confirm_exit_to_map",
            &PausePanel::OnMapConfirmYes_Clicked);
}

void PausePanel::OnButtonMenu_Clicked(toolkit::TouchItem*) {
    Confirm("pause_txt_header_exit_to_menu", "pause_dlg_confirm_exit_to_menu",
            &PausePanel::OnMenupConfirmYes_Clicked);
}

// Unlike the button handlers this does not test IsShowed, because the answer comes from the
// confirm window.
void PausePanel::OnConfirmNo_Clicked() {
    if (vhWindowManager* windows = LevelWindows()) {
        windows->ChangeWndTo("PausePanel", true, true, true);
    }
}

void PausePanel::OnRestartConfirmYes_Clicked() {
    // The level number is read and sent before the restart touches the level data.
    AnalyticsEvents::SendEvent("Restart Level: " + std::to_string(Player::I().CurrentLevel()));
    if (LevelDataManager::Inited()) LevelDataManager::I()->RestartLevel();
    HideSelf();
    // Comes last, after the level data has been restarted and the window hidden. A manager that is
    // not there skips only its own step.
    if (GameGUIManager::Inited()) GameGUIManager::I()->MoveToGame(true);
}

// Leaving for the map, like leaving for the menu, hides the window first and does not restart the
// level data.
void PausePanel::OnMapConfirmYes_Clicked() {
    HideSelf();
    if (GameGUIManager::Inited()) GameGUIManager::I()->MoveToMetaMap();
}

void PausePanel::OnMenupConfirmYes_Clicked() {
    HideSelf();
    if (GameGUIManager::Inited()) GameGUIManager::I()->MoveToMainMenu();
}

}  // namespace game
