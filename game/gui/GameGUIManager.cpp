// The start message, the star timer and the end of the level, in their least forms.
#include "game/gui/GameGUIManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/rules/GameLogicManager.h"
#include "game/rules/LevelStandIns.h"
#include "game/rules/TaskManager.h"

namespace game {

namespace {
constexpr float kTimerStep = 0.2f;
}

void StartMessage::Dismiss() {
    AppTimer::I()->SetGameTimeScale(1.0f);
    gamestart = true;
    if (auto* diseases = engine::FindObjectOfType<DiseaseUnitManager>()) diseases->gamestart = true;
    if (auto* breakdowns = engine::FindObjectOfType<BreakingBuildManager>()) {
        breakdowns->gamestart = true;
    }
    if (auto* artefacts = engine::FindObjectOfType<ArtefactsManager>()) artefacts->gamestart = true;
    if (TimerPanel::Inited()) TimerPanel::I()->isPaused = false;
}

void TimerPanel::Start() {
    GameLogicManager::I()->event_levelStarted.Add(this, &TimerPanel::OnLevelStarted);
}

void TimerPanel::DoDestroy() {
    if (GameLogicManager::Inited()) {
        GameLogicManager::I()->event_levelStarted.Remove(this, &TimerPanel::OnLevelStarted);
    }
}

void TimerPanel::OnLevelStarted(int) {
    Player::I().currStarsAmount = 3;
    levelTime = 0.0f;
    sinceStep_ = 0.0f;
}

void TimerPanel::Update() {
    if (isPaused) return;
    if (GameGUIManager::Inited() && GameGUIManager::I()->isLevelFinished) return;
    sinceStep_ += AppTimer::I()->gameDTime();
    while (sinceStep_ >= kTimerStep) {
        sinceStep_ -= kTimerStep;
        levelTime += kTimerStep;
    }
    TaskManager* tasks = TaskManager::I();
    Player& player = Player::I();
    const int limits[] = {tasks->endCodtitionAmount03(), tasks->endCodtitionAmount02(),
                          tasks->endCodtitionAmount01()};
    // Stars 3 -> 2 at the first limit, 2 -> 1 at the second, 1 -> 0 at the third.
    for (int k = 0; k < 3; ++k) {
        const int starsBefore = 3 - k;
        if (player.currStarsAmount == starsBefore && limits[k] > 0 && levelTime >= limits[k]) {
            player.currStarsAmount = starsBefore - 1;
        }
    }
}

void GameGUIManager::Start() {
    TaskManager::I()->event_tasksCompleted.Add(this, &GameGUIManager::FinishLevel);
    subscribed_ = true;
}

void GameGUIManager::DoDestroy() {
    if (subscribed_ && TaskManager::Inited()) {
        TaskManager::I()->event_tasksCompleted.Remove(this, &GameGUIManager::FinishLevel);
    }
    subscribed_ = false;
}

void GameGUIManager::FinishLevel() {
    if (isLevelFinished) return;
    isLevelFinished = true;
    ++finishCount;
    Player& player = Player::I();
    player.SetLevelsCountToShowRatePanel(player.LevelsCountToShowRatePanel() - 1);
    player.SetMaxAvailableLevel(player.CurrentLevel() + 1);
    player.Save();
    // The finish window keeps the run's stars.
    player.SaveLevelData();
}

}  // namespace game
