// The easing curves of tweens: each maps the share of a tween's time gone (0..1) to the share
// of its way gone.
#pragma once

namespace tween {

enum class Ease {
    // Even speed all the way.
    Linear,
    // Fast start, long soft stop: 1 - (1 - t)^5.
    OutQuint,
};

// t is clamped to 0..1 first, so every curve starts at 0 and ends at 1.
float Evaluate(Ease ease, float t);

}  // namespace tween
