/*
 * Turns a value clamped to 0..1 into widths, scales and positions. Both SetValue methods store the
 * value and refresh the picture before raising their event, and raise it only on a change, so a
 * handler sees the new state. The scrollbar also works backwards: touch events switch dragging on
 * and off, and while it is on LateUpdate turns the touch point into a value for SetValue.
 */
#include "toolkit/ProgressBar.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "toolkit/Button.h"

namespace toolkit {

// ---- ProgressBar ----

void ProgressBar::Awake() {
    Show();
}

void ProgressBar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != value_;
    value_ = value;
    Show();
    if (changed) OnProgressChange.Raise(value_);
}

void ProgressBar::Show() {
    if (FilledSprite* f = filledSprite.Get()) f->SetFillValue(value_);
    if (SlicedSprite* s = slicedSprite.Get()) {
        // With emptyWidth 20 and fullWidth 100, a value of 0.25 gives a width of 40.
        s->SetDimensions({emptyWidth + (fullWidth - emptyWidth) * value_, s->dimensions().y});
    }
    if (engine::Transform* t = scalableBar.Get()) {
        engine::Vector3 scale = t->localScale();
        // Read only once: afterwards the transform holds the scaled result, and a value of 0 would
        // wipe out the full width.
        if (!restKnown_) {
            restScaleX_ = scale.x;
            restKnown_ = true;
        }
        scale.x = restScaleX_ * value_;
        t->SetLocalScale(scale);
    }
}

// ---- Scrollbar ----

void Scrollbar::Awake() {
    item_ = ItemOn(gameObject());
    PlaceThumb();
}

void Scrollbar::OnEnable() {
    if (TouchItem* item = item_.Get()) {
        item->OnDown.Add(this, &Scrollbar::Grab);
        item->OnRelease.Add(this, &Scrollbar::Let);
    }
}

void Scrollbar::OnDisable() {
    if (TouchItem* item = item_.Get()) {
        item->OnDown.Remove(this, &Scrollbar::Grab);
        item->OnRelease.Remove(this, &Scrollbar::Let);
    }
    // Let is not called after the removal, so a held drag would otherwise still be on at the next
    // enable.
    dragging_ = false;
}

void Scrollbar::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    const bool changed = value != value_;
    value_ = value;
    PlaceThumb();
    if (changed) OnScroll.Raise(this);
}

void Scrollbar::PlaceThumb() {
    engine::Transform* t = thumb.Get();
    if (!t) return;
    engine::Vector3 p = t->localPosition();
    const float along = trackStart + (trackEnd - trackStart) * value_;
    (axis == Axis::Horizontal ? p.x : p.y) = along;
    t->SetLocalPosition(p);
}

void Scrollbar::LateUpdate() {
    TouchItem* item = item_.Get();
    if (!dragging_ || !item || trackEnd == trackStart) return;
    const engine::Camera* camera =
        item->TouchCamera() ? item->TouchCamera() : engine::Camera::main();
    if (!camera || !transform()) return;
    const engine::Vector2 screen = item->TouchPosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // The track ends are in this object's space. From -50 to 50, a local 25 gives 0.75; equal ends
    // would divide by zero and were turned away above.
    const engine::Vector3 local = transform()->InverseTransformPoint(world);
    const float along = axis == Axis::Horizontal ? local.x : local.y;
    SetValue((along - trackStart) / (trackEnd - trackStart));
}

}  // namespace toolkit
