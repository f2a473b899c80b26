/*
 * Turns the events of a touch item into a visible state by switching pairs of objects on and off.
 * Both components find or add their item in Awake, subscribe in OnEnable and unsubscribe in
 * OnDisable, so they react only while enabled. Button follows press and release, while
 * ToggleButton keeps its state between clicks and tells its listeners.
 */
#include "toolkit/Button.h"

namespace toolkit {

TouchItem* ItemOn(engine::GameObject* go) {
    if (!go) return nullptr;
    if (TouchItem* item = go->GetComponent<TouchItem>()) return item;
    return go->AddComponent<TouchItem>();
}

namespace {
void ShowObject(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

// ---- Button ----

void Button::Awake() {
    item_ = ItemOn(gameObject());
}

void Button::OnEnable() {
    // Read at each enabling, so a scale set while the button was disabled becomes the new rest
    // scale.
    if (engine::Transform* t = scaleTarget.Get()) restScale_ = t->localScale();
    if (TouchItem* item = item_.Get()) {
        item->OnDown.Add(this, &Button::Down);
        item->OnUp.Add(this, &Button::Up);
    }
    Apply(false);
}

void Button::OnDisable() {
    if (TouchItem* item = item_.Get()) {
        item->OnDown.Remove(this, &Button::Down);
        item->OnUp.Remove(this, &Button::Up);
    }
    // A button disabled while held no longer hears the release, so it is let go here. This also
    // puts the rest scale back before OnEnable reads it again; otherwise a pressedScale of 0.9
    // would shrink to 0.81 at the next press.
    Apply(false);
}

void Button::Apply(bool down) {
    down_ = down;
    ShowObject(upStateObject, !down);
    ShowObject(downStateObject, down);
    if (engine::Transform* t = scaleTarget.Get()) {
        t->SetLocalScale(down ? engine::Vector3::Scale(restScale_, pressedScale) : restScale_);
    }
}

// ---- ToggleButton ----

void ToggleButton::Awake() {
    item_ = ItemOn(gameObject());
}

void ToggleButton::OnEnable() {
    if (TouchItem* item = item_.Get()) item->OnClick.Add(this, &ToggleButton::Clicked);
    Show();
}

void ToggleButton::OnDisable() {
    if (TouchItem* item = item_.Get()) item->OnClick.Remove(this, &ToggleButton::Clicked);
}

void ToggleButton::SetIsOn(bool on) {
    // Setting the present state again raises nothing, so a listener may call this with the same
    // value without looping.
    if (on == on_) return;
    on_ = on;
    Show();
    // Raised last, so listeners find the new state and its objects already in place.
    OnToggle.Raise(this);
}

void ToggleButton::Show() {
    ShowObject(onStateObject, on_);
    ShowObject(offStateObject, !on_);
}

}  // namespace toolkit
