// Bars with a value from 0 to 1: a progress bar that shows it, and a scrollbar (the slider of a
// volume setting, say) whose thumb the player drags.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace toolkit {

// Shows its value on whichever of its targets are set: the fill of a filled sprite, the width
// of a sliced sprite between emptyWidth and fullWidth, the x scale of a transform.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<FilledSprite> filledSprite;
    engine::Ref<SlicedSprite> slicedSprite;
    float emptyWidth = 0.0f;
    float fullWidth = 100.0f;
    engine::Ref<engine::Transform> scalableBar;

    float Value() const { return value_; }
    // Clamped to 0..1 and shown at once; raises OnProgressChange when it changed.
    void SetValue(float value);
    engine::Event<float> OnProgressChange;

protected:
    void Awake() override;

private:
    void Show();

    float value_ = 0.0f;
    float restScaleX_ = 1.0f;
    bool restKnown_ = false;
};

// The thumb (a child of the bar's object) sits along the object's local x (or y) axis between
// trackStart and trackEnd at the value's fraction. While the touch item on the object is held, the
// value follows the touch.
class Scrollbar : public engine::Behaviour {
public:
    enum class Axis { Horizontal, Vertical };

    Axis axis = Axis::Horizontal;
    engine::Ref<engine::Transform> thumb;
    float trackStart = -50.0f;
    float trackEnd = 50.0f;

    float Value() const { return value_; }
    // Clamped to 0..1; places the thumb and raises OnScroll when it changed.
    void SetValue(float value);
    engine::Event<Scrollbar*> OnScroll;

    TouchItem* item() const { return item_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the updates, so the touch the input manager saw this frame is followed this frame.
    void LateUpdate() override;

private:
    void Grab() { dragging_ = true; }
    void Let() { dragging_ = false; }
    void PlaceThumb();

    engine::Ref<TouchItem> item_;
    float value_ = 0.0f;
    bool dragging_ = false;
};

// A slider is a scrollbar by another name.
using Slider = Scrollbar;

}  // namespace toolkit
