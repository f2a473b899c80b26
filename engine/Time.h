// The engine's frame clock. The engine time scale is always 1, so engine time differs from real
// time only where a long frame is cut to maximumDeltaTime (a stall does not jump the game).
#pragma once

namespace engine {

class Time {
public:
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static constexpr float fixedDeltaTime = 0.02f;

    // Engine seconds of this frame and since start-up.
    static float deltaTime();
    static float time();
    static float unscaledDeltaTime();
    static float unscaledTime();
    // Real seconds since start-up, read live.
    static float realtimeSinceStartup();
    // 1 in the first frame; 0 before it.
    static int frameCount();
    // Engine seconds reached by whole fixed steps.
    static float fixedTime();
    static float timeScale() { return 1.0f; }
};

}  // namespace engine
