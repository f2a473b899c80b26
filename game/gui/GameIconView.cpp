/*
 * Turns a resource slot into a sprite name and puts it on the icon's sprite, or takes a ready name
 * directly. Both overloads do nothing without a sprite, switch it on before changing it, and use
 * iconsAtlas when one is set or the sprite's own collection otherwise.
 */
#include "game/gui/GameIconView.h"

#include <string>

#include "game/data/EnumNames.h"

namespace game {

namespace {

// The sprite of a slot; empty for the slots that keep the sprite shown now.
std::string IconName(ResourceType type) {
    using R = ResourceType;
    // Named slots are settled first; the inventory rule below sees just what falls through.
    switch (type) {
        case R::Res_Food:
            return "resurses_food_1";
        case R::Res_Wood:
            return "resurses_wood_1";
        case R::Res_Stone:
            return "resurses_stone_1";
        case R::Res_Gem:
            return "resurses_cristall_1";
        case R::Res_Worker:
            return "ico_head_builder";
        case R::Res_Fireman:
            return "ico_head_firefighter";
        case R::Res_Wizard:
            return "ico_head_mage";
        case R::Res_Humorist:
            return "ico_head_humorist";
        case R::Res_Healer:
            return "ico_head_healer2";
        default:
            break;
    }
    // From this slot on the sprite name is built from the enumerator's name, so the collection
    // must follow that naming.
    if (static_cast<int>(type) >= kFirstInventorySlot)
        return "ico_res_" + std::string(EnumName(type));
    return "";
}

}  // namespace

void GameIconView::SetIcon(ResourceType type) {
    toolkit::Sprite* sprite = iconSprite.Get();
    if (!sprite) return;
    const int slot = static_cast<int>(type);
    // The cast value is checked before any name lookup, so a value outside the slots hides the
    // icon instead of reaching EnumName.
    if (slot < 0 || slot > kResourceSlots - 1) {
        sprite->SetEnabled(false);
        return;
    }
    sprite->SetEnabled(true);
    // Done before the name is known, so a slot without a sprite name of its own shows this icon
    // and not the circle.
    if (sprite->spriteName() == "circle") sprite->SetSprite("ico_res_Res_inv_it10");
    const std::string name = IconName(type);
    if (name.empty()) return;
    if (iconsAtlas) {
        sprite->SetSprite(iconsAtlas, name);
    } else {
        sprite->SetSprite(name);
    }
}

// The name is passed on unchecked. It also brings back an icon that an out-of-range slot had
// switched off.
void GameIconView::SetIcon(std::string_view name) {
    toolkit::Sprite* sprite = iconSprite.Get();
    if (!sprite) return;
    sprite->SetEnabled(true);
    if (iconsAtlas) {
        sprite->SetSprite(iconsAtlas, name);
    } else {
        sprite->SetSprite(name);
    }
}

}  // namespace game
