// The inventory side panel of the level screen: up to 75 kinds of items the player collects,
// one cell per kind in the order the kinds were first obtained, and seven recipes that turn held
// items into new ones on their own. Inventory watches the stock and shows or puts the panel
// away; InventoryResourcesManager keeps the order, fills the cells and crafts; CellsPanel lays
// out the 24 cells and plays the pick-up and mix flights.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "toolkit/Sprite.h"
#include "toolkit/TextMesh.h"

namespace game {

class CellsPanel;
class InventoryResourcesManager;

// The cells of the panel; kinds beyond them are held and crafted but not shown.
inline constexpr int kPanelCells = 24;

class Inventory : public engine::Behaviour {
public:
    engine::Ref<CellsPanel> cellsPanel;
    // Kinds shown by the last refill.
    int countCellsVisible = 1;
    engine::Ref<InventoryResourcesManager> inventoryResourcesManager;

    // Puts the panel away when no item is held, else refills and lays it out.
    void InventoryResourcesCheck(const ResourcesAmount& obj);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

class InventoryResourcesManager : public engine::Behaviour {
public:
    // One recipe: its product, and the icons of the two ingredients that fly together.
    struct Recipe {
        ObjectType product;
        const char* firstIcon;
        const char* secondIcon;
    };
    // In the order they are tried: a product that feeds a later recipe counts in the same check.
    static const std::array<Recipe, 7>& Recipes();

    // The resource names of the kinds held; its size is the number of kinds.
    std::map<std::string, int> cellResList;
    engine::Ref<CellsPanel> cellsPanel;
    engine::Ref<Inventory> inventory;
    // Item indices, first obtained first.
    std::vector<int> inventoryItemsOrder;
    // Switches crafting off.
    bool IsRecipe = false;
    ResourcesAmount neededResourcess;
    ObjectType selectedObj = ObjectType::Obj_None;

    // The inventory manager of the running level scene, or null.
    static InventoryResourcesManager* Find();

    void SelectResourcesToInventory(const ResourcesAmount& obj);
    void CheckBlueprints();
    void CreateInventoryResources(ObjectType obj);
    static std::string GetSpriteName(const std::string& spriteName);
    // Refills now and again a little later, when the stock has settled.
    void ShowNewResource();
    void SaveOrder();

protected:
    void Awake() override;

private:
    engine::Routine IE_ShowNewResource();
};

class CellsPanel : public engine::Behaviour {
public:
    engine::Ref<InventoryResourcesManager> inventoryResourcesManager;
    // Each cell shows its item's icon; its first child is the count text.
    std::vector<engine::Ref<engine::GameObject>> inventoryCellsList;
    engine::Ref<toolkit::SlicedSprite> backgroundCellsPanel;
    engine::Ref<engine::Transform> transformCellsPanel;
    engine::Ref<engine::GameObject> column1CellsPanel;
    engine::Ref<engine::GameObject> column2CellsPanel;
    // The container's place by number of kinds: CellPos[0] would be for none, CellPos[c] for c
    // kinds, the last for 11 and more.
    std::array<engine::Vector3, 12> CellPos{{{59, -450, 48.5f},
                                             {59, -417, 48.5f},
                                             {59, -390, 48.5f},
                                             {59, -357.9477f, 48.5f},
                                             {59, -285.4759f, 48.5f},
                                             {59, -246, 48.5f},
                                             {59, -220, 48.5f},
                                             {59, -170, 48.5f},
                                             {59, -140, 48.5f},
                                             {59, -102, 48.5f},
                                             {59, -66, 48.5f},
                                             {59, -33, 48.5f}}};
    engine::Ref<engine::GameObject> animationResource1;
    engine::Ref<engine::GameObject> animationMixResource1;
    engine::Ref<engine::GameObject> animationMixResource2;
    engine::Ref<toolkit::Sprite> res1CellSprite;
    engine::Ref<toolkit::Sprite> res1MixCellSprite;
    engine::Ref<toolkit::Sprite> res2MixCellSprite;
    engine::Ref<engine::GameObject> particleEffect;
    engine::Vector3 waypointMix;
    engine::Vector3 resourceMix1Pos;
    engine::Vector3 resourceMix2Pos;
    // World units per frame; not scaled by time.
    float speedmove2 = 0.01f;
    // World units per interface second that a picked-up item flies into its cell.
    float pickUpFlightSpeed = 900.0f;
    std::string spriteNameNewResourceMix;
    int indexNewResourceMix = -1;
    bool stopMix = true;
    bool stopAnimGetRes1 = true;
    bool IsCanChangResParam = true;
    ResourcesAmount resourceInCellList;
    engine::Vector3 resource1Pos;

    // The panel of the running level scene, or null.
    static CellsPanel* Find();

    // Announces a pick-up at a point of the map.
    void ShowPickUpResourceAnim(engine::Vector3 resource1Pos);
    void CloseInventoryGUI();
    // Lays the panel out for changeCountCells kinds; the other two are not used.
    void UpdateInventoryUI(int changeCountCells, int countCellsVisible, const ResourcesAmount& obj);
    void ShowMixResourceAnim(const std::string& spriteName1, const std::string& spriteName2,
                             const std::string& spriteName3);

    // The icon and count of cell index, or null.
    toolkit::Sprite* CellIcon(int index) const;
    toolkit::TextMesh* CellCount(int index) const;
    // The last (or first) active cell showing that icon, or -1.
    int FindCell(const std::string& icon, bool last) const;
    // Background at the right, off screen, and no cell shown.
    bool IsPutAway() const;
    // Whether the pick-up icon is on its way into a cell.
    bool PickUpFlying() const { return pickUpFlying_; }

protected:
    void Update() override;

private:
    void HandlePickUp();
    void FlyPickUp();
    void Flight();
    void HideProductCell(int index);
    engine::Routine IE_FindProductCellLater();
    engine::Routine IE_MixFinale();
    engine::Vector3 CellWaypoint(int index) const;

    bool pickUpPlaced_ = false;
    bool pickUpFlying_ = false;
    int pickUpCell_ = -1;
    std::string pickUpIcon_;
    engine::RoutineHandle productCell_;
    engine::RoutineHandle finale_;
};

}  // namespace game
