// Scripted touches for the camera tests.
#pragma once

#include "engine/Math.h"
#include "engine/backend/headless/HeadlessEngine.h"

namespace touchscript {

// Touch 0 down at `from`, held `holdFirst` seconds, moved by `step` each frame for `frames`
// frames, and lifted where it ended.
inline void Drag(engine::HeadlessEngine& app, engine::Vector2 from, engine::Vector2 step,
                 int frames, double holdFirst) {
    app.backend.TouchDown(from);
    app.Step();
    app.StepSeconds(holdFirst);
    engine::Vector2 at = from;
    for (int k = 0; k < frames; ++k) {
        at = at + step;
        app.backend.TouchMove(at);
        app.Step();
    }
    app.backend.TouchUp(at);
    app.Step();
}

}  // namespace touchscript
