/*
 * Turns the player's stock of item kinds into a panel of cells and plays the flights of picked-up
 * and crafted items. A stock change reaches Inventory, which has the manager bring its item order
 * in step with the stock and then the panel lay out the cells. A pick-up is only noted when it
 * happens; a later Update refreshes the cells, starts the icon's flight and tries the recipes. A
 * recipe trades the stock before its animation starts, so the flight and finale are display only.
 * Manager and panel share cells by index: position p in the order is cell p.
 */
#include "game/gui/Inventory.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/vhWindowManager.h"
#include "game/rules/GameLogicManager.h"
#include "tween/Tween.h"

namespace game {

namespace {

using O = ObjectType;

// Item k (0 .. 74) is resource slot 28 + k.
constexpr int kFirstItemSlot = kFirstInventorySlot;
// Local x where CloseInventoryGUI parks the background, against 159 or 235 when it is laid out.
// IsPutAway compares with it exactly, which works because the very same constant is assigned.
constexpr float kPutAwayX = 440.0f;
constexpr float kBackgroundZ = 51.5f;
constexpr float kBackgroundWidth = 549.2679f;
constexpr float kFlyingZ = -20.0f;
constexpr float kProductZ = -15.0f;

int SlotOf(int item) {
    return kFirstItemSlot + item;
}

std::string ItemName(int item) {
    return ToString(static_cast<ResourceType>(SlotOf(item)));
}

bool HoldsAnyItem(const ResourcesAmount& stock) {
    for (int k = 0; k < kInventoryItems; ++k) {
        if (stock[SlotOf(k)] != 0) return true;
    }
    return false;
}

// The background's place and height by number of kinds (1 .. 12; 13 and more share the last
// row but for x).
struct BackgroundRow {
    float y;
    float height;
};
constexpr std::array<BackgroundRow, 12> kBackground{{{115, 252},
                                                     {105, 252},
                                                     {126, 303.4914f},
                                                     {205.472f, 391.7936f},
                                                     {239.9999f, 462.2141f},
                                                     {263.99f, 534.3936f},
                                                     {316.9999f, 629.4253f},
                                                     {345.9999f, 698.4253f},
                                                     {382.9999f, 775.4253f},
                                                     {417, 848.4253f},
                                                     {451, 938.467f},
                                                     {459, 1017.244f}}};

// The camera that draws the interface layer, which the flying icons are on.
engine::Camera* InterfaceCamera() {
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // The mask has to equal this single bit; a camera that draws the interface layer along
        // with others is passed over.
        if (camera->cullingMask() == (1 << vhWindowManager::kInterfaceLayer)) return camera;
    }
    return nullptr;
}

// A point of the map, where the interface shows it.
engine::Vector3 MapToInterface(engine::Vector3 world) {
    engine::Camera* map = engine::Camera::main();
    engine::Camera* ui = InterfaceCamera();
    // With either camera missing, or one camera drawing both, there is nothing to convert and the
    // point goes back unchanged. Otherwise it passes through screen space, so the icon starts
    // where the player sees the object on the map.
    if (!map || !ui || map == ui) return world;
    const engine::Vector3 screen = map->WorldToScreenPoint(world);
    return ui->ScreenToWorldPoint(screen);
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

void SetRendered(engine::Renderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

// ---- Inventory ----

void Inventory::Start() {
    Player& player = Player::I();
    player.event_resourcesAmountChanged.Add(this, &Inventory::InventoryResourcesCheck);
    subscribed_ = true;
    // Lays the panel out for the stock already held, without waiting for the first change.
    InventoryResourcesCheck(player.resourcesHave);
}

void Inventory::OnDestroy() {
    // Destruction can come before Start has run; then there is no handler to remove.
    if (!subscribed_) return;
    Player::I().event_resourcesAmountChanged.Remove(this, &Inventory::InventoryResourcesCheck);
    subscribed_ = false;
}

void Inventory::InventoryResourcesCheck(const ResourcesAmount& obj) {
    CellsPanel* panel = cellsPanel.Get();
    InventoryResourcesManager* manager = inventoryResourcesManager.Get();
    if (!HoldsAnyItem(obj)) {
        if (panel) panel->CloseInventoryGUI();
        // Clearing the order means that items gained later are listed afresh, with no place kept
        // from before.
        if (manager) manager->inventoryItemsOrder.clear();
        return;
    }
    // This has to come before the layout: it writes the clamped number of kinds to
    // countCellsVisible through its inventory reference, and the next call reads that number.
    if (manager) manager->SelectResourcesToInventory(obj);
    if (panel) panel->UpdateInventoryUI(countCellsVisible, countCellsVisible, obj);
}

// ---- InventoryResourcesManager ----

const std::array<InventoryResourcesManager::Recipe, 7>& InventoryResourcesManager::Recipes() {
    // Each row is a product and the icons of the two ingredients that fly together. The icon names
    // must match what GetSpriteName gives for the cells, since FindCell looks for them by that
    // text. The costs are not here; they come from GameLogicManager. CheckBlueprints walks the
    // rows in this order.
    static const std::array<Recipe, 7> recipes{{
        {O::Res_inv_it71, "ico_res_Res_inv_it29", "ico_res_Res_inv_it30"},
        {O::Res_inv_it72, "ico_res_Res_inv_it4_matches", "ico_res_Res_inv_it71"},
        {O::Res_inv_it32, "ico_res_Res_inv_it33", "ico_res_Res_inv_it31"},
        {O::Res_inv_it34, "ico_res_Res_inv_it35", "ico_res_Res_inv_it32"},
        {O::Res_inv_it69, "ico_res_Res_inv_it24", "ico_res_Res_inv_it14"},
        {O::Res_inv_it21, "ico_res_Res_inv_it69", "ico_res_Res_inv_it73"},
        {O::Res_inv_it70, "ico_res_Res_inv_it27", "ico_res_Res_inv_it69"},
    }};
    return recipes;
}

InventoryResourcesManager* InventoryResourcesManager::Find() {
    return engine::FindObjectOfType<InventoryResourcesManager>();
}

void InventoryResourcesManager::Awake() {
    const auto& saved = Player::I().inventoryitemOrder();
    // SaveOrder fills from the front and pads with -1, so -1 in the first slot means that no order
    // was saved.
    if (saved[0] == -1) return;
    for (const int item : saved) {
        if (item == -1) continue;
        // The order comes from the save file: an index that names no item, or one given twice,
        // would show a cell that no stock backs.
        if (item < 0 || item >= kInventoryItems ||
            std::find(inventoryItemsOrder.begin(), inventoryItemsOrder.end(), item) !=
                inventoryItemsOrder.end()) {
            engine::Log::Warning("The saved inventory order holds " + std::to_string(item) +
                                 ", which is no item or given twice; it is left out");
            continue;
        }
        inventoryItemsOrder.push_back(item);
    }
}

// Brings the order in step with the stock, then writes icons and counts into the cells. Kinds
// already listed keep their place, new ones go to the end by item number, and used-up ones drop
// out. With order 5, 2, 9 and a stock of 2, 9 and 4, item 4 is appended and 5 removed, leaving 2,
// 9, 4. It does not switch cells on or off; UpdateInventoryUI does that.
void InventoryResourcesManager::SelectResourcesToInventory(const ResourcesAmount& obj) {
    for (int k = 0; k < kInventoryItems; ++k) {
        if (obj[SlotOf(k)] >= 1 && std::find(inventoryItemsOrder.begin(), inventoryItemsOrder.end(),
                                             k) == inventoryItemsOrder.end()) {
            inventoryItemsOrder.push_back(k);
        }
    }
    // An item that runs out loses its place, so when it is gained again it comes back at the end.
    std::erase_if(inventoryItemsOrder, [&obj](int k) { return obj[SlotOf(k)] <= 0; });
    cellResList.clear();
    for (int k = 0; k < kInventoryItems; ++k) {
        if (obj[SlotOf(k)] >= 1) cellResList[ItemName(k)] = k;
    }
    const int n = static_cast<int>(cellResList.size());
    // Kinds beyond the cells stay held (and crafted) but only the first ones in the order show.
    const int shown = std::min(n, kPanelCells);
    if (CellsPanel* panel = cellsPanel.Get()) {
        for (int p = 0; p < shown && p < static_cast<int>(inventoryItemsOrder.size()); ++p) {
            const int item = inventoryItemsOrder[static_cast<std::size_t>(p)];
            if (toolkit::Sprite* icon = panel->CellIcon(p)) {
                icon->SetSprite(GetSpriteName(ItemName(item)));
            }
            if (toolkit::TextMesh* count = panel->CellCount(p)) {
                const int amount = obj[SlotOf(item)];
                // A single item shows no number; the label appears from two upwards.
                count->gameObject()->SetActive(amount >= 2);
                count->SetText(std::to_string(amount));
            }
        }
    }
    // The layout gets the clamped number, never more than kPanelCells, although the order itself
    // may be longer.
    if (Inventory* inv = inventory.Get()) inv->countCellsVisible = shown;
    if (n >= 1) Player::I().Save();
}

std::string InventoryResourcesManager::GetSpriteName(const std::string& spriteName) {
    for (int k = 0; k < kInventoryItems; ++k) {
        // Only names of inventory items get their own icon; other text falls through to the fixed
        // icon below.
        if (spriteName == ItemName(k)) return "ico_res_" + spriteName;
    }
    return "ico_res_Res_inv_it1_castiron_ingot";
}

void InventoryResourcesManager::CheckBlueprints() {
    // While IsRecipe is set, no recipe is tried.
    if (IsRecipe) return;
    // Each recipe is checked against the stock as it stands at its turn, so a product made early
    // in the pass can count towards a later recipe. The icons show such chains: Res_inv_it71 comes
    // first and is an ingredient of Res_inv_it72 right after it.
    for (const Recipe& recipe : Recipes()) CreateInventoryResources(recipe.product);
}

// Makes one recipe if the product is in the table and the stock covers its cost; otherwise it
// returns without changing anything. With a panel, the trade itself happens inside
// ShowMixResourceAnim.
void InventoryResourcesManager::CreateInventoryResources(ObjectType obj) {
    const auto& recipes = Recipes();
    const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                     [obj](const Recipe& r) { return r.product == obj; });
    GameLogicManager* logic = GameLogicManager::I();
    if (recipe == recipes.end() || !logic) return;
    const ResourcesAmount cost = logic->GetRecipeCost(obj);
    if (!Player::I().resourcesHave.IsEnoughResources(cost, false)) return;
    // Both fields must be set before the panel is called, because ShowMixResourceAnim reads the
    // cost and the product to trade from them.
    neededResourcess = cost;
    selectedObj = obj;
    const std::string product = "ico_res_" + ToString(obj);
    if (CellsPanel* panel = cellsPanel.Get()) {
        panel->ShowMixResourceAnim(recipe->firstIcon, recipe->secondIcon, product);
    } else {
        // Without a panel the recipe is still made.
        Player::I().DecreaseResources(cost, engine::Vector3{});
        Player::I().AddResources(logic->GetRecipeReward(obj), engine::Vector3{});
    }
}

void InventoryResourcesManager::ShowNewResource() {
    StartRoutine(IE_ShowNewResource());
}

// Refreshes the cells twice, the second time 0.2 seconds later with the stock as it is by then.
engine::Routine InventoryResourcesManager::IE_ShowNewResource() {
    SelectResourcesToInventory(Player::I().resourcesHave);
    co_await engine::WaitSeconds(0.2f);
    SelectResourcesToInventory(Player::I().resourcesHave);
}

void InventoryResourcesManager::SaveOrder() {
    auto& saved = Player::I().inventoryitemOrder();
    // Clears the slots first, so that an order shorter than the last saved one leaves no old items
    // behind it.
    std::fill(saved.begin(), saved.end(), -1);
    // The saved order has one slot per cell; kinds beyond the cells come back as they are got.
    for (std::size_t p = 0; p < saved.size() && p < inventoryItemsOrder.size(); ++p) {
        saved[p] = inventoryItemsOrder[p];
    }
    Player::I().Save();
}

// ---- CellsPanel ----

CellsPanel* CellsPanel::Find() {
    return engine::FindObjectOfType<CellsPanel>();
}

// Gives null for an index out of range, an empty cell reference or a cell without a sprite, so
// callers can pass an index unchecked and test only the result.
toolkit::Sprite* CellsPanel::CellIcon(int index) const {
    if (index < 0 || index >= static_cast<int>(inventoryCellsList.size())) return nullptr;
    engine::GameObject* cell = inventoryCellsList[static_cast<std::size_t>(index)].Get();
    return cell ? cell->GetComponent<toolkit::Sprite>() : nullptr;
}

toolkit::TextMesh* CellsPanel::CellCount(int index) const {
    if (index < 0 || index >= static_cast<int>(inventoryCellsList.size())) return nullptr;
    engine::GameObject* cell = inventoryCellsList[static_cast<std::size_t>(index)].Get();
    // The count label is taken from the cell's first child, so the order of children in the cell
    // matters.
    if (!cell || cell->transform()->childCount() == 0) return nullptr;
    return cell->transform()->GetChild(0)->gameObject()->GetComponent<toolkit::TextMesh>();
}

// Finds a cell by the icon it shows, giving the first match or, with last set, the final one, and
// -1 when there is none. Only the cell's active flag counts: one whose renderers HideProductCell
// has switched off is still found, which the delayed second search relies on.
int CellsPanel::FindCell(const std::string& icon, bool last) const {
    int found = -1;
    for (int i = 0; i < static_cast<int>(inventoryCellsList.size()); ++i) {
        const engine::GameObject* cell = inventoryCellsList[static_cast<std::size_t>(i)].Get();
        const toolkit::Sprite* sprite = CellIcon(i);
        if (!cell || !cell->activeSelf() || !sprite || sprite->spriteName() != icon) continue;
        found = i;
        if (!last) break;
    }
    return found;
}

bool CellsPanel::IsPutAway() const {
    const toolkit::SlicedSprite* background = backgroundCellsPanel.Get();
    if (background && background->transform()->localPosition().x != kPutAwayX) return false;
    return std::none_of(
        inventoryCellsList.begin(), inventoryCellsList.end(),
        [](const engine::Ref<engine::GameObject>& c) { return c && c->activeSelf(); });
}

void CellsPanel::CloseInventoryGUI() {
    if (toolkit::SlicedSprite* background = backgroundCellsPanel.Get()) {
        engine::Transform* t = background->transform();
        // Only x and z are set; y stays as the last layout left it, and UpdateInventoryUI brings
        // the background back by setting its whole position.
        t->SetLocalPosition({kPutAwayX, t->localPosition().y, kBackgroundZ});
    }
    for (const auto& cell : inventoryCellsList) SetShown(cell, false);
}

// Shows the first c cells and sizes the panel to fit. Five kinds use one column: container x 59,
// background x 235 and table row 4, so y 239.9999 and height 462.2141. Thirteen use two columns:
// container x -20, background x 159 and the last row, height 1017.244.
void CellsPanel::UpdateInventoryUI(int changeCountCells, int, const ResourcesAmount&) {
    const int c = changeCountCells;
    if (c <= 0) {
        for (const auto& cell : inventoryCellsList) SetShown(cell, false);
        return;
    }
    toolkit::SlicedSprite* background = backgroundCellsPanel.Get();
    if (background) background->gameObject()->SetActive(true);
    // A number above the cells leaves the present layout alone; only the background has been
    // switched on by then.
    if (c > kPanelCells) return;
    const bool twoColumns = c > 12;
    SetShown(column1CellsPanel, true);
    SetShown(column2CellsPanel, twoColumns);
    // All cells go off before the first c go on, so a shrinking stock leaves no stale cell at the
    // end.
    for (const auto& cell : inventoryCellsList) SetShown(cell, false);
    for (int i = 0; i < c && i < static_cast<int>(inventoryCellsList.size()); ++i) {
        SetShown(inventoryCellsList[static_cast<std::size_t>(i)], true);
    }
    // This table is indexed by the number of kinds itself, with 11 and more sharing entry 11,
    // while kBackground below is indexed by that number less one. Only y is used from it, as x and
    // z are overwritten.
    engine::Vector3 container = CellPos[static_cast<std::size_t>(std::min(c, 11))];
    container.x = twoColumns ? -20.0f : 59.0f;
    container.z = 48.5f;
    if (engine::Transform* t = transformCellsPanel.Get()) t->SetLocalPosition(container);
    if (background) {
        const BackgroundRow& row = kBackground[static_cast<std::size_t>(std::min(c, 12) - 1)];
        background->transform()->SetLocalPosition(
            {twoColumns ? 159.0f : 235.0f, row.y, kBackgroundZ});
        background->SetDimensions({kBackgroundWidth, row.height});
    }
}

void CellsPanel::ShowPickUpResourceAnim(engine::Vector3 at) {
    if (engine::GameObject* icon = animationResource1.Get()) {
        const engine::Vector3 shown = MapToInterface(at);
        icon->transform()->SetPosition({shown.x, shown.y, kFlyingZ});
    }
    for (int k = 0; k < kInventoryItems; ++k) {
        if (resourceInCellList[SlotOf(k)] < 1) continue;
        // The loop does not stop at a match, so with several kinds in the list the icon is that of
        // the highest item number.
        pickUpIcon_ = InventoryResourcesManager::GetSpriteName(ItemName(k));
        if (toolkit::Sprite* sprite = res1CellSprite.Get()) sprite->SetSprite(pickUpIcon_);
    }
    pickUpPlaced_ = true;
    // Clearing the flag is what makes Update call HandlePickUp. While HandlePickUp is running,
    // IsCanChangResParam is false and a pick-up does not raise the request again.
    if (IsCanChangResParam) stopAnimGetRes1 = false;
}

void CellsPanel::Update() {
    // A pick-up is handled whatever the number of kinds: with more kinds than cells the display
    // is clamped, and the recipes must still be checked.
    if (!stopAnimGetRes1 && !inventoryCellsList.empty() && inventoryCellsList[0]) HandlePickUp();
    if (pickUpFlying_) FlyPickUp();
    if (!stopMix && !inventoryCellsList.empty() && inventoryCellsList[0]) Flight();
}

void CellsPanel::HandlePickUp() {
    IsCanChangResParam = false;
    InventoryResourcesManager* manager = inventoryResourcesManager.Get();
    // The refresh is asked for ahead of the search below, because FindCell goes by the icons the
    // cells show.
    if (manager) manager->ShowNewResource();
    // The icon placed at the pick-up point flies into its item's cell and is switched off there;
    // an item without a cell in sight, or a pick-up without an icon, switches it off at once.
    pickUpCell_ = pickUpPlaced_ ? FindCell(pickUpIcon_, false) : -1;
    pickUpFlying_ = pickUpCell_ >= 0 && res1CellSprite;
    SetRendered(res1CellSprite.Get(), pickUpFlying_);
    pickUpPlaced_ = false;
    stopAnimGetRes1 = true;
    // Recipes come after the target cell has been looked up, since crafting can use up the item
    // and shift the cells.
    if (manager) manager->CheckBlueprints();
    IsCanChangResParam = true;
}

// Moves the icon one step towards its cell in x and y, keeping its z. The direction is scaled by
// step over distance: from (0, 0) to (30, 40) the distance is 50, so a step of 10 leads to (6, 8).
void CellsPanel::FlyPickUp() {
    engine::GameObject* icon = animationResource1.Get();
    if (!icon || pickUpCell_ < 0) {
        pickUpFlying_ = false;
        SetRendered(res1CellSprite.Get(), false);
        return;
    }
    const AppTimer* timer = AppTimer::I();
    const float step = pickUpFlightSpeed * (timer ? timer->guiDTime() : engine::Time::deltaTime());
    // The target is worked out anew on each call, so the icon follows a panel that moves during
    // the flight.
    const engine::Vector3 to = CellWaypoint(pickUpCell_);
    engine::Vector3 at = icon->transform()->position();
    const engine::Vector3 d{to.x - at.x, to.y - at.y, 0.0f};
    const float left = std::sqrt(d.x * d.x + d.y * d.y);
    // Within one step the icon is put exactly on the target, so it cannot overshoot. The second
    // test also keeps the division below away from a near-zero distance when the step is zero.
    if (left <= step || left < 1e-5f) {
        icon->transform()->SetPosition({to.x, to.y, at.z});
        pickUpFlying_ = false;
        SetRendered(res1CellSprite.Get(), false);
        return;
    }
    at.x += d.x / left * step;
    at.y += d.y / left * step;
    icon->transform()->SetPosition(at);
}

// The point lies 2 units along the cell's own x axis, so it follows the cell's scale and rotation.
// The index is not checked and must come from a successful FindCell.
engine::Vector3 CellsPanel::CellWaypoint(int index) const {
    const engine::GameObject* cell = inventoryCellsList[static_cast<std::size_t>(index)].Get();
    return cell ? cell->transform()->TransformPoint({2.0f, 0.0f, 0.0f}) : engine::Vector3{};
}

void CellsPanel::HideProductCell(int index) {
    if (index < 0) return;
    // The icons fly in their own plane, in front of the panel.
    waypointMix = CellWaypoint(index);
    waypointMix.z = kFlyingZ;
    // Only the renderers go off, not the object, so the cell keeps its place and can still be
    // found. IE_MixFinale switches them on again through the index stored here.
    SetRendered(CellIcon(index), false);
    SetRendered(CellCount(index), false);
    indexNewResourceMix = index;
}

// Trades the stock for the recipe and prepares the flight of the two ingredients into the
// product's cell. The starting points are read first, because the trade can remove an ingredient's
// cell or move others into its place.
void CellsPanel::ShowMixResourceAnim(const std::string& spriteName1, const std::string& spriteName2,
                                     const std::string& spriteName3) {
    // An ingredient without a cell in sight leaves its start where the last flight left it.
    if (const int first = FindCell(spriteName1, true); first >= 0) {
        resourceMix1Pos =
            inventoryCellsList[static_cast<std::size_t>(first)]->transform()->position();
    }
    if (const int second = FindCell(spriteName2, true); second >= 0) {
        resourceMix2Pos =
            inventoryCellsList[static_cast<std::size_t>(second)]->transform()->position();
    }
    InventoryResourcesManager* manager = inventoryResourcesManager.Get();
    Player& player = Player::I();
    if (manager) {
        player.DecreaseResources(manager->neededResourcess, engine::Vector3{});
        if (GameLogicManager* logic = GameLogicManager::I()) {
            player.AddResources(logic->GetRecipeReward(manager->selectedObj), engine::Vector3{});
        }
        // The product needs its icon in a cell before the search below can find it.
        manager->SelectResourcesToInventory(player.resourcesHave);
    }
    spriteNameNewResourceMix = spriteName3;
    const int product = FindCell(spriteName3, false);
    if (product < 0) {
        // The product is held beyond the cells in sight: it is made without its flight.
        return;
    }
    HideProductCell(product);
    // Stops a delayed search still waiting from an earlier recipe, so that only the newest one
    // moves the target.
    StopRoutine(productCell_);
    productCell_ = StartRoutine(IE_FindProductCellLater());
    for (const auto& [go, from, sprite, icon] :
         {std::tuple{animationMixResource1.Get(), resourceMix1Pos, res1MixCellSprite.Get(),
                     &spriteName1},
          std::tuple{animationMixResource2.Get(), resourceMix2Pos, res2MixCellSprite.Get(),
                     &spriteName2}}) {
        if (go) go->transform()->SetPosition({from.x, from.y, kFlyingZ});
        if (sprite) sprite->SetSprite(*icon);
    }
    // Set last, once target, icons and starting points are ready; from here on Update calls
    // Flight.
    stopMix = false;
}

// Looks for the product again after 0.3 seconds, by when the delayed refresh of IE_ShowNewResource
// may have rewritten the cells. If it is found, the flight is steered to that cell; if not,
// HideProductCell ignores the -1 and the earlier target stays.
engine::Routine CellsPanel::IE_FindProductCellLater() {
    co_await engine::WaitSeconds(0.3f);
    HideProductCell(FindCell(spriteNameNewResourceMix, false));
}

// Moves both icons towards waypointMix and starts the finale once both are there. The step
// speedmove2 is a distance per call, not per second. A missing icon counts as arrived, so the
// finale still runs.
void CellsPanel::Flight() {
    engine::GameObject* first = animationMixResource1.Get();
    engine::GameObject* second = animationMixResource2.Get();
    bool arrived = true;
    for (engine::GameObject* go : {first, second}) {
        if (!go) continue;
        go->SetActive(true);
        engine::Vector3 at = go->transform()->position();
        const engine::Vector3 d{waypointMix.x - at.x, waypointMix.y - at.y, waypointMix.z - at.z};
        const float left = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        if (left <= speedmove2) {
            at = waypointMix;
        } else {
            at = {at.x + d.x / left * speedmove2, at.y + d.y / left * speedmove2,
                  at.z + d.z / left * speedmove2};
        }
        go->transform()->SetPosition(at);
        const engine::Vector3 r{waypointMix.x - at.x, waypointMix.y - at.y, waypointMix.z - at.z};
        // This compares squared distances, so 1e-10 stands for 1e-5 units. An icon snapped to the
        // target above gives exactly zero.
        arrived = arrived && r.x * r.x + r.y * r.y + r.z * r.z < 1e-10f;
    }
    if (!arrived) return;
    if (engine::GameObject* sparkle = particleEffect.Get()) {
        sparkle->transform()->SetPosition(waypointMix);
    }
    // Stops Update from calling Flight again, which would start the finale anew each frame.
    stopMix = true;
    StopRoutine(finale_);
    finale_ = StartRoutine(IE_MixFinale());
}

// Shows the sparkle for 1.46 seconds, then pulses the product at the meeting point and finally
// hands over to the real cell. The display calls skip objects that are not set.
engine::Routine CellsPanel::IE_MixFinale() {
    SetShown(particleEffect, true);
    SetShown(animationMixResource1, false);
    SetShown(animationMixResource2, false);
    co_await engine::WaitSeconds(1.46f);
    engine::GameObject* icon = animationMixResource1.Get();
    if (toolkit::Sprite* sprite = res1MixCellSprite.Get()) {
        // The first ingredient's object is reused to show the product; ShowMixResourceAnim gives
        // it an ingredient icon again for the next recipe.
        sprite->SetSprite(spriteNameNewResourceMix);
    }
    if (icon) {
        icon->SetActive(true);
        engine::Transform* t = icon->transform();
        const engine::Vector3 at = t->position();
        t->SetPosition({at.x, at.y, kProductZ});
        t->SetLocalScale({1.5f, 1.5f, 1.0f});
        // Each piece starts where the one before ends: 0.5, then 0.5 + 0.46 = 0.96, then 0.96 +
        // 0.31 = 1.27. The wait further down uses the same 1.27 seconds, so changing one duration
        // means changing the later starts and that wait.
        tween::MakeSequence()
            .Insert(0.0f, tween::Scale(t, {2.5f, 2.5f, 1.0f}, 0.5f))
            .Insert(0.5f, tween::Scale(t, {0.5f, 0.5f, 1.0f}, 0.46f))
            .Insert(0.96f, tween::Scale(t, {1.5f, 1.5f, 1.0f}, 0.31f))
            .Insert(1.27f, tween::Scale(t, {1.0f, 1.0f, 1.0f}, 0.48f))
            .SetLink(engine::Ref<engine::Object>(icon));
    }
    SetShown(particleEffect, false);
    co_await engine::WaitSeconds(1.27f);
    // Undoes HideProductCell for the cell last stored, so the product's own icon and count take
    // over from the flying one.
    SetRendered(CellIcon(indexNewResourceMix), true);
    SetRendered(CellCount(indexNewResourceMix), true);
    if (InventoryResourcesManager* manager = inventoryResourcesManager.Get()) {
        manager->SelectResourcesToInventory(Player::I().resourcesHave);
    }
    if (icon) icon->SetActive(false);
}

}  // namespace game
