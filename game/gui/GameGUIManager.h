// The level screen's share of the level flow, in its least form: the start message that ends the
// load's pause, the timer that takes a star away at each time limit, and the end of the level when
// every task is met (stars kept, next level opened, progress saved). Windows come later.
#pragma once

#include "engine/Behaviour.h"
#include "game/core/Singletons.h"

namespace game {

class StartMessage : public engine::Behaviour {
public:
    // The player dismissed the level's start message: game time runs and the incidents start.
    void Dismiss();
    bool gamestart = false;
};

class TimerPanel : public vhLocalSingletonBehaviour<TimerPanel> {
public:
    // Level time in seconds, added every 0.2 s of game time.
    float levelTime = 0.0f;
    bool isPaused = true;

    void OnLevelStarted(int levelNumber);

protected:
    void Start() override;
    void Update() override;
    void DoDestroy() override;

private:
    float sinceStep_ = 0.0f;
};

class GameGUIManager : public vhLocalSingletonBehaviour<GameGUIManager> {
public:
    // Ends the level: the run's stars are kept, the next level opens and the player is saved.
    void FinishLevel();
    bool isLevelFinished = false;
    int finishCount = 0;

protected:
    void Start() override;
    void DoDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace game
