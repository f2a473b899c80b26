#include "game/presentation/BuildingAnimation.h"

#include "game/core/AppTimer.h"

namespace game {

void BuildingAnimation::Play() {
    isPlaying = true;
    elapsed_ = 0.0f;
    stopIn_ = -1.0f;
    ++playCount;
}

void BuildingAnimation::Stop() {
    if (!isPlaying) return;
    if (delayBeforeStop <= 0.0f) {
        StopImmediately();
        return;
    }
    stopIn_ = delayBeforeStop;
}

void BuildingAnimation::StopImmediately() {
    isPlaying = false;
    stopIn_ = -1.0f;
    event_finished.Raise(this);
}

void BuildingAnimation::Update() {
    if (!isPlaying) return;
    const float dt = AppTimer::I()->gameDTime();
    if (stopIn_ >= 0.0f) {
        stopIn_ -= dt;
        if (stopIn_ <= 0.0f) StopImmediately();
        return;
    }
    elapsed_ += dt;
    if (repeatCount >= 0 && elapsed_ >= cycleTime * static_cast<float>(repeatCount)) {
        StopImmediately();
    }
}

}  // namespace game
