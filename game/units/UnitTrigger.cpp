/*
 * Polls which map objects the circle around the figure touches and turns the changes into exit,
 * enter and stay calls. Each Update builds the current set from the manager's list and compares it
 * with overlapping_, the only state carried between frames; OnDisable empties that list, so a
 * volume enabled again starts with fresh enters.
 */
#include "game/units/UnitTrigger.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/objects/BaseMapObject.h"
#include "game/rules/ObjectsManager.h"

namespace game {

// Measures from the circle's centre to the nearest point of the box, zero when inside; rotation is
// not considered. With a half width of 30 and a centre 60 away in x, dx is 30, and 900 <= 1600
// overlaps at radius 40.
bool UnitTrigger::Overlaps(const BaseMapObject& obj) const {
    const auto* box = obj.gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box || !box->enabled() || !obj.gameObject()->activeInHierarchy()) return false;
    const engine::Vector3 scale = obj.transform()->lossyScale();
    const engine::Vector3 at = obj.transform()->position();
    const float halfW = 0.5f * box->size().x * std::fabs(scale.x);
    const float halfH = 0.5f * box->size().y * std::fabs(scale.y);
    const float cx = at.x + box->offset().x * scale.x;
    const float cy = at.y + box->offset().y * scale.y;
    const engine::Vector3 me = transform()->position();
    const float dx = std::max(std::fabs(me.x - cx) - halfW, 0.0f);
    const float dy = std::max(std::fabs(me.y - cy) - halfH, 0.0f);
    return dx * dx + dy * dy <= radius * radius;
}

void UnitTrigger::Update() {
    std::vector<BaseMapObject*> now;
    if (ObjectsManager::Inited()) {
        for (const engine::Ref<BaseObject>& ref : ObjectsManager::I()->objectsList) {
            auto* obj = dynamic_cast<BaseMapObject*>(ref.Get());
            if (obj && Watches(*obj) && Overlaps(*obj)) now.push_back(obj);
        }
    }
    // Exits first, then enters, each in a stable order; the lists are copied because the
    // handlers may change the objects.
    const std::vector<engine::Ref<BaseMapObject>> before = overlapping_;
    for (const engine::Ref<BaseMapObject>& ref : before) {
        BaseMapObject* obj = ref.Get();
        if (obj && std::find(now.begin(), now.end(), obj) != now.end()) continue;
        // The entry goes before the handler runs, so Overlapping() no longer lists it there. An
        // object that is gone gets no exit call.
        std::erase(overlapping_, ref);
        if (obj) OnTriggerExit(obj);
    }
    for (BaseMapObject* obj : now) {
        const bool known = std::any_of(overlapping_.begin(), overlapping_.end(),
                                       [obj](const auto& r) { return r.Get() == obj; });
        if (known) continue;
        overlapping_.emplace_back(obj);
        OnTriggerEnter(obj);
    }
    OnTriggerStay();
}

void UnitTrigger::OnDisable() {
    // Taken out first, so the exit handlers already see an empty Overlapping().
    const std::vector<engine::Ref<BaseMapObject>> before = std::move(overlapping_);
    overlapping_.clear();
    for (const engine::Ref<BaseMapObject>& ref : before) {
        if (BaseMapObject* obj = ref.Get()) OnTriggerExit(obj);
    }
}

}  // namespace game
