// The parts the map-object templates are made of: named children, sprite children, and a
// tappable object with its touch area, touch item and work spots.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/gui/ObjectsHighlighter.h"
#include "game/objects/BaseMapObject.h"
#include "toolkit/Sprite.h"
#include "toolkit/TouchItem.h"

namespace game::templates {

constexpr float kTouchSize = 120.0f;
// Spots around a building or an obstacle; a trade or a pile needs one unit, an upgrade up to two.
constexpr std::array<engine::Vector3, 4> kWorkSpots{{
    {-60.0f, -50.0f, 0.0f},
    {60.0f, -50.0f, 0.0f},
    {-60.0f, 50.0f, 0.0f},
    {60.0f, 50.0f, 0.0f},
}};

inline engine::GameObject* Part(engine::GameObject& parent, std::string name,
                                engine::Vector3 local = {}, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(std::move(name));
    child->transform()->SetParent(parent.transform(), false);
    child->transform()->SetLocalPosition(local);
    child->SetActive(active);
    return child;
}

inline engine::GameObject* SpritePart(engine::GameObject& parent, std::string name,
                                      std::string sprite, engine::Vector3 local = {},
                                      bool active = true) {
    engine::GameObject* child = Part(parent, std::move(name), local, active);
    child->AddComponent<toolkit::Sprite>()->SetSprite(sprite);
    return child;
}

// The parts a tappable object has: sprite, touch area, touch item, then its work spots after
// whatever children the caller made first (classes find some parts by child position).
template <class T>
T* Tappable(engine::GameObject& root, std::string sprite = {},
            const std::array<engine::Vector3, 4>& spots = kWorkSpots) {
    root.AddComponent<toolkit::Sprite>()->SetSprite(sprite);
    root.AddComponent<engine::BoxCollider2D>()->SetSize({kTouchSize, kTouchSize});
    auto* item = root.AddComponent<toolkit::TouchItem>();
    T* obj = root.AddComponent<T>();
    obj->uiItem = item;
    root.AddComponent<HighlightingObject>();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        engine::GameObject* spot = Part(root, "workPoint" + std::to_string(i), spots[i]);
        auto point = std::make_shared<WorkPoint>();
        point->visualPoint = spot->transform();
        obj->workPoints.push_back(point);
    }
    return obj;
}

}  // namespace game::templates
