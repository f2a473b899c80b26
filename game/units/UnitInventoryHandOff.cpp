// What a unit hands the inventory panel when it is home: kept apart from the job cycle, which
// only calls it.
#include "engine/Transform.h"
#include "game/gui/Inventory.h"
#include "game/objects/House.h"
#include "game/units/Unit.h"

namespace game {

void Unit::SendObjectHouseTransformPos() {
    CellsPanel* cells = CellsPanel::Find();
    if (!cells) return;
    ResourcesAmount items;
    for (const ResourcesAmount& loot : UniqResourcesReward) items.AddResources(loot);
    // Loot was credited apart from the reward: the panel picks it up whatever it shows.
    if (!UniqResourcesReward.empty()) cells->stopAnimGetRes1 = false;
    items.AddResources(currReward);
    if (!items.haveInventoryResources() || !cells->IsCanChangResParam) return;
    const House* house = objectHouse.Get();
    if (!house) return;
    cells->resource1Pos = house->transform()->TransformPoint({2.0f, 0.0f, 0.0f});
    cells->resourceInCellList = items;
    cells->ShowPickUpResourceAnim(cells->resource1Pos);
}

}  // namespace game
