/*
 * Drives the engine frame by frame on simulated time, turning seconds into frame counts and taps
 * into queued touches followed by the frames that consume them.
 */
#include "engine/backend/headless/HeadlessEngine.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Log.h"

namespace engine {

HeadlessEngine::HeadlessEngine(double frameTime) {
    backend.SetFrameTime(frameTime);
}

void HeadlessEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame();
}

void HeadlessEngine::StepSeconds(double seconds) {
    Step(FramesFor(seconds, backend.frameTime()));
}

// Rounds up so the time is fully covered: 0.25 seconds at 0.1 per frame takes 3 frames.
int HeadlessEngine::FramesFor(double seconds, double frameTime) {
    if (frameTime <= 0.0) return 0;
    // The small margin keeps 1.0 / 0.1 at ten frames despite rounding.
    return static_cast<int>(std::ceil(seconds / frameTime - 1e-6));
}

void HeadlessEngine::Tap(Vector2 screenPoint) {
    backend.Tap(screenPoint);
    // One frame for the touch going down, one for it coming up.
    Step(2);
}

bool HeadlessEngine::TapWorld(Vector3 worldPoint, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) {
        Log::Error("TapWorld: no camera to tap through");
        return false;
    }
    Tap(camera->WorldToScreenPoint(worldPoint).xy());
    return true;
}

}  // namespace engine
