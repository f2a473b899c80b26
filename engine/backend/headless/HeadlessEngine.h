// An engine on the headless backend, for tests: step frames, tap like a player.
#pragma once

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

class Camera;

class HeadlessEngine {
public:
    explicit HeadlessEngine(double frameTime = 1.0 / 60.0);

    HeadlessBackend backend;
    Engine engine{backend};

    void Step(int frames = 1);
    // As many frames as it takes for the frame times to add up to seconds.
    void StepSeconds(double seconds);
    // How many frames of frameTime that is; none when frameTime is not above 0.
    static int FramesFor(double seconds, double frameTime);
    // Touch 0 goes down at the screen point in the next frame and comes up in the one after;
    // both frames run.
    void Tap(Vector2 screenPoint);
    // The same at the screen point of a world point through the camera (the main camera when
    // null); false, with an error in the log, when there is no camera.
    bool TapWorld(Vector3 worldPoint, const Camera* camera = nullptr);
};

}  // namespace engine
