// The work animation of a map object, in its least form: it knows whether it plays, ends by itself
// after repeatCount cycles of cycleTime game seconds (never when repeatCount is -1), stops after
// its own delay, and tells its listeners when it has finished. The drawn cycle parts come later.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace game {

class BuildingAnimation : public engine::Behaviour {
public:
    int repeatCount = -1;          // -1 repeats without end
    float cycleTime = 1.0f;        // game seconds of one cycle
    float delayBeforeStop = 0.0f;  // game seconds between Stop and the end
    bool isPlaying = false;
    int playCount = 0;  // times Play was asked for (kept for tests)

    // Starts the cycle from its first part.
    void Play();
    // Ends the animation after delayBeforeStop seconds of game time.
    void Stop();
    // Ends it at once and raises event_finished.
    void StopImmediately();

    engine::Event<BuildingAnimation*> event_finished;

protected:
    void Update() override;

private:
    float elapsed_ = 0.0f;
    float stopIn_ = -1.0f;  // game seconds left until a requested stop; below 0 none
};

}  // namespace game
