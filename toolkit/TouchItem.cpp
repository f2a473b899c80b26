/*
 * Turns the frame's touches and the mouse position into events on touch items. Update first drops
 * presses whose touch vanished, then follows each touch by finger id through a record in presses_,
 * and handles hover last. A record stays from the touch's beginning until it ends, is cancelled or
 * its item is found gone or disabled; its `over` tells whether the touch was on the item at the
 * last update. Event handlers run inside these calls, so a record is stored or removed before its
 * item hears anything.
 */
#include "toolkit/TouchItem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"

namespace toolkit {

namespace {
engine::Ref<InputManager> g_manager;
}

// ---- TouchItem ----

void TouchItem::OnEnable() {
    // Items need a manager to hear anything; the first one makes it.
    InputManager::I();
}

void TouchItem::OnDisable() {
    // A disabled item keeps no touch: it hears nothing more from the touch that held it.
    pressed_ = false;
    // Cleared without a hover out event; the manager checks this flag before raising one in its
    // own OnDisable.
    hover_ = false;
    camera_.Reset();
}

// Runs again when a held touch comes back over the item. The state is set before the events, so
// handlers read the new values.
void TouchItem::Press(engine::Vector2 at, engine::Camera* camera) {
    touchPosition_ = at;
    camera_ = camera;
    pressed_ = true;
    OnDown.Raise();
    OnDownItem.Raise(this);
}

// Keeps the camera, because the touch may still return; Release clears it.
void TouchItem::Unpress() {
    pressed_ = false;
    OnUp.Raise();
    OnUpItem.Raise(this);
}

void TouchItem::Click() {
    OnClick.Raise();
    OnClickItem.Raise(this);
}

void TouchItem::Release() {
    camera_.Reset();
    OnRelease.Raise();
    OnReleaseItem.Raise(this);
}

void TouchItem::HoverOver() {
    hover_ = true;
    OnHoverOver.Raise();
    OnHoverOverItem.Raise(this);
}

void TouchItem::HoverOut() {
    hover_ = false;
    OnHoverOut.Raise();
    OnHoverOutItem.Raise(this);
}

void TouchItem::SimulateClick() {
    // Handlers may disable or destroy the item on the way; a live handle tells.
    engine::Ref<TouchItem> self(this);
    // Reuses the last touch position. The manager keeps no record of this press and does not raise
    // OnAnyPress.
    Press(touchPosition_, camera_.Get());
    if (self) Unpress();
    if (self) Click();
    if (self) Release();
}

// ---- InputManager ----

InputManager* InputManager::Instance() {
    return g_manager.Get();
}

InputManager* InputManager::I() {
    if (InputManager* m = g_manager.Get()) return m;
    if (engine::Engine::Current() == nullptr) return nullptr;
    if (InputManager* found = engine::FindObjectOfType<InputManager>()) {
        g_manager = found;
        return found;
    }
    engine::GameObject* go = engine::GameObject::Create("InputManager");
    // The new component stores itself in g_manager from Awake.
    return go->AddComponent<InputManager>();
}

void InputManager::Awake() {
    if (!g_manager) g_manager = this;
}

// The first camera with any collider under the point settles the result, and only its front
// collider counts. A blocker there gives anyCollider true and a null item, and the remaining
// cameras are not asked.
InputManager::Hit InputManager::HitTest(engine::Vector2 screenPoint) {
    Hit hit;
    const auto cameras = engine::Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const auto colliders = engine::Physics2D::HitTest(**it, screenPoint);
        if (colliders.empty()) continue;
        hit.anyCollider = true;
        hit.camera = *it;
        TouchItem* item = colliders.front()->GetComponentInParent<TouchItem>();
        if (item && item->isActiveAndEnabled()) hit.item = item;
        return hit;
    }
    return hit;
}

// Expects the record to be out of presses_ already. An item switched off and on between updates
// has lost pressed_, so it hears release without up.
void InputManager::Drop(Press& press) {
    TouchItem* item = press.item.Get();
    press.item.Reset();
    if (!item || !item->isActiveAndEnabled()) return;
    engine::Ref<TouchItem> keep(item);
    if (press.over && item->pressed_) item->Unpress();
    if (keep && item->isActiveAndEnabled()) item->Release();
}

void InputManager::Update() {
    const auto& touches = engine::Input::touches();
    // Presses leave the list before their items hear anything, so a handler that switches the
    // manager off (which empties the list) cannot pull it from under this loop.
    auto take = [this](int fingerId, Press& out) {
        auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const Press& p) { return p.fingerId == fingerId; });
        if (it == presses_.end()) return false;
        out = *it;
        presses_.erase(it);
        return true;
    };
    // Touches that vanished without an ending count as cancelled.
    std::vector<Press> vanished;
    std::erase_if(presses_, [&](const Press& p) {
        const bool alive = std::any_of(touches.begin(), touches.end(), [&](const engine::Touch& t) {
            return t.fingerId == p.fingerId;
        });
        if (!alive) vanished.push_back(p);
        return !alive;
    });
    for (Press& p : vanished) Drop(p);

    for (const engine::Touch& touch : touches) {
        if (!isActiveAndEnabled()) return;  // a handler switched the manager off
        Press press;
        const bool held = take(touch.fingerId, press);
        if (touch.phase == engine::TouchPhase::Began) {
            if (held) Drop(press);  // it went down anew without our seeing it lift
            if (!isActiveAndEnabled()) return;
            const Hit hit = HitTest(touch.position);
            if (hit.item) {
                // Recorded before the item hears down, so a handler can already end this touch
                // through CancelTouch.
                presses_.push_back({touch.fingerId, hit.item, true});
                hit.item->Press(touch.position, hit.camera);
            }
            OnAnyPress.Raise(hit.item);
            continue;
        }
        if (!held) continue;
        TouchItem* item = press.item.Get();
        // The record was taken out above, so the press is forgotten for good, even if the item is
        // enabled again later.
        if (!item || !item->isActiveAndEnabled()) continue;
        item->touchPosition_ = touch.position;
        const bool over = HitTest(touch.position).item == item;
        engine::Ref<TouchItem> keep(item);
        switch (touch.phase) {
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: {
                // Only a change raises an event: a touch that slides off and back gives one up and
                // one down, however many frames it stays on either side.
                const bool changed = over != press.over;
                press.over = over;
                presses_.push_back(press);
                if (changed && over) item->Press(touch.position, item->camera_.Get());
                if (changed && !over) item->Unpress();
                break;
            }
            case engine::TouchPhase::Ended:
                if (press.over) item->Unpress();
                // A click needs the touch over the item both at the last update and now. One that
                // returns only in its ending frame gives release alone.
                if (press.over && over && keep && item->isActiveAndEnabled()) item->Click();
                if (keep && item->isActiveAndEnabled()) item->Release();
                break;
            case engine::TouchPhase::Cancelled:
                Drop(press);
                break;
            case engine::TouchPhase::Began:
                break;
        }
    }
    UpdateHover();
}

// Later phases of the cancelled touch find no record and are ignored. An unknown finger id does
// nothing.
void InputManager::CancelTouch(int fingerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [&](const Press& p) { return p.fingerId == fingerId; });
    if (it == presses_.end()) return;
    Press press = *it;
    presses_.erase(it);
    Drop(press);
}

void InputManager::UpdateHover() {
    // While any touch exists the hover state stays frozen, with neither over nor out raised.
    if (!engine::Input::mousePresent() || !engine::Input::touches().empty()) return;
    TouchItem* now = HitTest(engine::Input::mousePosition()).item;
    TouchItem* before = hover_.Get();
    if (now == before) return;
    hover_ = now;
    if (before && before->isActiveAndEnabled()) before->HoverOut();
    if (now && now->isActiveAndEnabled()) now->HoverOver();
}

void InputManager::OnDisable() {
    // Moved to a local list first, since handlers called by Drop can reach presses_ through
    // CancelTouch.
    auto presses = std::move(presses_);
    presses_.clear();
    for (Press& p : presses) Drop(p);
    if (TouchItem* h = hover_.Get(); h && h->isActiveAndEnabled() && h->IsHoverOver()) {
        h->HoverOut();
    }
    hover_.Reset();
}

}  // namespace toolkit
