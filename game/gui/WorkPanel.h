// The progress display that hangs over an object while units work on it: a fill from empty to
// full over the work time and a minutes-and-seconds label.
#pragma once

#include <chrono>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class WorkPanel : public engine::Behaviour {
public:
    engine::Ref<toolkit::TextMesh> timerLabel;
    engine::Ref<toolkit::FilledSprite> imageFill;

    // elapsed / full while elapsed is above 0, else empty.
    void UpdateFill(float fullTimeSec, float elapsedTimeSec);
    // "mm:ss" with the seconds rounded up by one (7.4 s reads 00:08).
    void UpdateTimer(std::chrono::duration<double> t);
    float Fill() const;

    void Show();
    void Hide();
};

}  // namespace game
