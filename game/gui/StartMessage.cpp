/*
 * Starts play when the start message closes, however that comes about. The OK button, Hide,
 * OnStartHide and Dismiss all lead to StartGame, which sets the time scale to 1, raises the
 * gamestart flags and lets the level timer run. Hide and OnStartHide share hideStarted_, which
 * tells Hide whether the notification has already started the game.
 */
#include "game/gui/StartMessage.h"

#include "engine/GameObject.h"
#include "game/core/AppTimer.h"
#include "game/gui/GameGUIManager.h"
#include "game/rules/ArtefactsManager.h"
#include "game/rules/BreakingBuildManager.h"
#include "game/rules/DiseaseUnitManager.h"

namespace game {

void StartMessage::Show() {
    vhWindowCustomClip::Show();
    if (engine::GameObject* c = content.Get()) c->SetActive(true);
}

void StartMessage::Hide() {
    // Cleared before the base call, because OnStartHide may set it during that call; a value left
    // from an earlier hide would keep the game from starting below.
    hideStarted_ = false;
    vhWindowCustomClip::Hide();
    if (!hideStarted_) StartGame();
}

void StartMessage::OnButtonOk_Click(toolkit::TouchItem*) {
    if (!IsShowed()) return;
    vhWindowManager* windows =
        GameGUIManager::Inited() ? GameGUIManager::I()->windowManager.Get() : nullptr;
    if (windows) windows->hideshadow = true;
    if (!windows || windows->isContainersEmpty()) {
        // The window manager is not asked to hide anything on this path, so the game is started by
        // hand.
        gameObject()->SetActive(false);
        StartGame();
    } else {
        // The game starts as the message begins to go.
        windows->HideWnd(this, true, false);
    }
}

void StartMessage::OnStartHide() {
    vhWindowCustomClip::OnStartHide();
    hideStarted_ = true;
    if (GameGUIManager::Inited()) {
        if (vhWindowManager* windows = GameGUIManager::I()->windowManager.Get()) {
            windows->hideshadow = true;
        }
    }
    StartGame();
}

void StartMessage::Dismiss() {
    if (GameGUIManager::Inited()) GameGUIManager::I()->SkipLevelOpening();
    StartGame();
}

// Every step is a plain assignment, so a second call just sets the same values again. A manager or
// timer panel that the scene lacks is skipped.
void StartMessage::StartGame() {
    gamestart = true;
    AppTimer::I()->SetGameTimeScale(1.0f);
    if (auto* diseases = engine::FindObjectOfType<DiseaseUnitManager>()) diseases->gamestart = true;
    if (auto* breakdowns = engine::FindObjectOfType<BreakingBuildManager>()) {
        breakdowns->gamestart = true;
    }
    if (auto* artefacts = engine::FindObjectOfType<ArtefactsManager>()) artefacts->gamestart = true;
    m_TimerPanel = engine::FindObjectOfType<TimerPanel>();
    if (TimerPanel* timer = m_TimerPanel.Get()) timer->PauseTimer = false;
}

}  // namespace game
