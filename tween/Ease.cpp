// The easing curves.
#include "tween/Ease.h"

namespace tween {

float Evaluate(Ease ease, float t) {
    // NaN would pass through std::clamp and reach a transform.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuint: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u * u * u;
        }
    }
    return t;
}

}  // namespace tween
