// The icon of a resource slot, a worker kind or an inventory item, from one sprite collection.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/data/Types.h"
#include "toolkit/Sprite.h"
#include "toolkit/SpriteCollection.h"

namespace game {

class GameIconView : public engine::Behaviour {
public:
    engine::Ref<toolkit::Sprite> iconSprite;
    // Null keeps whatever collection the sprite has.
    std::shared_ptr<const toolkit::SpriteCollection> iconsAtlas;

    // A slot outside 0..102 switches the icon off; quest resources and collection items keep
    // the sprite shown now.
    void SetIcon(ResourceType type);
    void SetIcon(std::string_view name);
};

}  // namespace game
