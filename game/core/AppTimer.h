// The game clock: engine frame time scaled by the game time scale (0 pauses a level), and the
// interface step, scaled on its own.
#pragma once

#include "engine/Event.h"
#include "game/core/Singletons.h"

namespace game {

class AppTimer : public vhGlobalSingletonBehaviour<AppTimer> {
public:
    // This frame's game step: 0 while paused.
    float gameDTime() const;
    // This frame's interface step; it runs on through a pause.
    float guiDTime() const;

    float gameTimeScale() const { return _gameTimeScale; }
    // Stores the scale and raises event_GameTimeScaleChanged, only on a real change.
    void SetGameTimeScale(float value);
    float guiTimeScale() const { return _guiTimeScale; }
    void SetGuiTimeScale(float value) { _guiTimeScale = value; }

    void DoAwake() override;

    // The new scale, raised after it is in place.
    engine::Event<float> event_GameTimeScaleChanged;
    // Game seconds: starts at the engine's time since start-up, then grows by the game steps.
    // Only the scheduler reads it.
    float gameTime = 0.0f;

protected:
    void Update() override;

private:
    float _guiTimeScale = 1.0f;
    float _gameTimeScale = 1.0f;
};

}  // namespace game
