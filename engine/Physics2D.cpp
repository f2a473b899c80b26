/*
 * Finds the colliders under a screen point and turns one finger's touch into hook calls on the
 * object it first hit. HitTest sorts the hits of one camera, TopHit picks the first across
 * cameras, and World::DeliverTouches keeps the gesture in the world between calls. The target is
 * fixed when the finger goes down, so later hooks go to that object even if the finger slides off
 * it.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/detail/World.h"

namespace engine {

std::vector<Collider2D*> Physics2D::HitTest(const Camera& camera, Vector2 screenPoint) {
    std::vector<Collider2D*> hits;
    detail::World* w = detail::TryWorld();
    if (!w) return hits;
    const Vector2 world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).xy();
    const int mask = camera.cullingMask();
    for (const auto& c : w->colliders) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        const GameObject* go = c->gameObject();
        // The layer is a bit number: layer 3 is seen when the mask contains 8. The unsigned shift
        // keeps layer 31 clear of the sign bit.
        if (!go || (static_cast<unsigned>(mask) & (1u << go->layer())) == 0) continue;
        if (c->OverlapPoint(world)) hits.push_back(c.get());
    }
    std::sort(hits.begin(), hits.end(), [](const Collider2D* a, const Collider2D* b) {
        const float za = a->transform()->position().z;
        const float zb = b->transform()->position().z;
        if (za != zb) return za < zb;
        // Ids are unique, so equal depths still give a fixed order.
        return a->GetInstanceID() > b->GetInstanceID();
    });
    return hits;
}

Collider2D* Physics2D::TopHit(Vector2 screenPoint) {
    const auto cameras = Camera::allCameras();
    // The first camera with a hit decides, even if another camera has a collider with a smaller z.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const auto hits = HitTest(**it, screenPoint);
        if (!hits.empty()) return hits.front();
    }
    return nullptr;
}

void TouchDelivery::SetEnabled(bool enabled) {
    if (detail::World* w = detail::TryWorld()) {
        w->touchDeliveryEnabled = enabled;
        // The gesture is dropped without OnTouchUp, so a behaviour must not count on getting one.
        if (!enabled) w->gesture = {};
    }
}

bool TouchDelivery::IsEnabled() {
    detail::World* w = detail::TryWorld();
    return w && w->touchDeliveryEnabled;
}

namespace detail {

namespace {
enum class TouchHook { Down, Drag, Up, UpAsButton };
}

void World::DeliverTouches() {
    if (!touchDeliveryEnabled) return;
    // An active gesture must go on even with no touches, so that it can be cleared below.
    if (!gesture.active && input.touches.empty()) return;

    auto send = [](Collider2D* target, TouchHook hook) {
        GameObject* go = target ? target->gameObject() : nullptr;
        if (!go) return;
        // The list holds shared pointers because a hook may destroy or remove behaviours while it
        // runs; live_ is checked again before each call.
        std::vector<std::shared_ptr<Behaviour>> receivers;
        for (Behaviour* b : go->GetComponents<Behaviour>()) receivers.push_back(SharedOf(*b));
        for (const auto& b : receivers) {
            if (!b->live_) continue;
            switch (hook) {
                case TouchHook::Down:
                    b->OnTouchDown();
                    break;
                case TouchHook::Drag:
                    b->OnTouchDrag();
                    break;
                case TouchHook::Up:
                    b->OnTouchUp();
                    break;
                case TouchHook::UpAsButton:
                    b->OnTouchUpAsButton();
                    break;
            }
        }
    };

    if (!gesture.active) {
        const Touch& first = input.touches.front();
        // A finger already down, as when delivery is switched on mid-touch, starts nothing.
        if (first.phase != TouchPhase::Began) return;
        gesture.active = true;
        gesture.fingerId = first.fingerId;
        // The gesture becomes active even with no target, so a finger that lands on empty space
        // and slides onto a collider sends it nothing.
        gesture.target = Physics2D::TopHit(first.position);
        send(gesture.target.Get(), TouchHook::Down);
        return;
    }

    auto it = std::find_if(input.touches.begin(), input.touches.end(),
                           [&](const Touch& t) { return t.fingerId == gesture.fingerId; });
    // The finger vanished without an end phase: the gesture is forgotten and no hook runs.
    if (it == input.touches.end()) {
        gesture = {};
        return;
    }
    const Touch touch = *it;
    switch (touch.phase) {
        case TouchPhase::Began:
            // The finger went down anew without our seeing it lift: a fresh gesture.
            gesture.target = Physics2D::TopHit(touch.position);
            send(gesture.target.Get(), TouchHook::Down);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            send(gesture.target.Get(), TouchHook::Drag);
            break;
        case TouchPhase::Ended: {
            Ref<Collider2D> target = gesture.target;
            // Cleared before the hooks run, so they find no gesture in progress; the local handle
            // keeps the target.
            gesture = {};
            send(target.Get(), TouchHook::Up);
            // OnTouchUp may have destroyed the target, so the handle is tested again before the
            // comparison.
            if (target && Physics2D::TopHit(touch.position) == target.Get()) {
                send(target.Get(), TouchHook::UpAsButton);
            }
            break;
        }
        case TouchPhase::Cancelled: {
            Ref<Collider2D> target = gesture.target;
            gesture = {};
            send(target.Get(), TouchHook::Up);
            break;
        }
    }
}

}  // namespace detail
}  // namespace engine
