// "Collection": the fourteen items on two shelves, each with its marker, the panel that tells of
// the item pressed, and the ways back to the menu and the map.
#include <string>

#include "engine/GameObject.h"
#include "game/data/generated/Vocabularies.h"
#include "game/frontend/Collection.h"
#include "game/frontend/TrophyScreens.h"
#include "game/scenes/FrontendScenes.h"
#include "game/scenes/SceneKit.h"

namespace game {

namespace {

using namespace scenekit;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The scene is layered by z, and the values fall from the background at 1500 through shelves,
// items, information panel and bottom bar to the shade at 10. Keep that order when adding a layer:
// the items stand 10 before their shelves, and the panel lies well clear of both.
constexpr float kBackZ = 1500.0f;
constexpr float kShelfZ = 1400.0f;
constexpr float kItemZ = 1390.0f;
constexpr float kInfoZ = 1000.0f;
constexpr float kBarZ = 950.0f;
constexpr float kShadeZ = 10.0f;
constexpr int kPerShelf = 7;
// The information panel's texts are drawn large and scaled down the way the item asks.
constexpr float kTextSize = 60.0f;
constexpr float kDescriptionScale = 0.4022807f;

// Lays ids out row by row, seven to a shelf. Id 9 is column 2 of row 1, so x is -510 + 340 = -170
// and y is 150 - 250 = -100; a full row runs from -510 to 510.
Vector3 SlotOf(int id) {
    const int column = id % kPerShelf;
    const int row = id / kPerShelf;
    return {-510.0f + 170.0f * static_cast<float>(column),
            150.0f - 250.0f * static_cast<float>(row), kItemZ};
}

// Builds the panel with both frame sizes and leaves it inactive, ready for an item's touch to show
// it.
CollectionInfoPanel* BuildInfoPanel(Transform* root) {
    GameObject* go = Child(root, "CollectionInfoPanel", {0.0f, 0.0f, kInfoZ});
    auto* info = go->AddComponent<CollectionInfoPanel>();
    // The big frame for the long stories, the standard one for the others; each has its back
    // and its border.
    const auto frame = [&](const char* name, engine::Vector2 size, const char* sprite) {
        // The centre drops by half the height less 40, which puts the top edge at 40 whatever the
        // size: 240 high gives -80, 180 high gives -50.
        GameObject* f = Child(go->transform(), name, {0.0f, -size.y / 2.0f + 40.0f, 1.0f});
        Panel(f, sprite, size);
        return f;
    };
    info->bigsizeList = {frame("BigBack", {420.0f, 240.0f}, "panel"),
                         frame("BigBorder", {432.0f, 252.0f}, "panel_dark")};
    info->standartizeList = {frame("StandardBack", {380.0f, 180.0f}, "panel"),
                             frame("StandardBorder", {392.0f, 192.0f}, "panel_dark")};
    // The borders are 12 larger each way, so their own heights would place them 6 lower. They are
    // moved to the centre of their backs, leaving an even rim of 6, and to z 2 instead of 1 to lie
    // behind them. Index 1 is the border in both lists.
    info->bigsizeList[1]->transform()->SetLocalPosition({0.0f, -80.0f, 2.0f});
    info->standartizeList[1]->transform()->SetLocalPosition({0.0f, -50.0f, 2.0f});
    toolkit::TextMesh* title = Label(go->transform(), "Title", "", {0.0f, 10.0f, -1.0f}, kTextSize);
    // Drawn at 60 and scaled by about 0.45, the title appears at a size of roughly 27.
    title->gameObject()->transform()->SetLocalScale({0.4522807f, 0.4522807f, 0.0f});
    info->Title = title->gameObject()->AddComponent<LocalizationItem>();
    // The description sits in a holder: the panel's sizes nudge it within.
    GameObject* story = Child(go->transform(), "Story", {0.0f, -83.0f, -1.0f});
    toolkit::TextMesh* body =
        Label(story->transform(), "Description", "", {0.0f, 3.0f, 0.0f}, kTextSize);
    frame::KeepInside(body, 380.0f / 0.3722807f, 170.0f / 0.3722807f);
    body->gameObject()->transform()->SetLocalScale({kDescriptionScale, kDescriptionScale, 0.0f});
    info->Description = body->gameObject()->AddComponent<LocalizationItem>();
    Button(go->transform(), "ButtonClose", "X", {190.0f, 20.0f, -1.0f}, {44.0f, 44.0f})
        ->OnClickItem.Add(info, &CollectionInfoPanel::Hide);
    go->SetActive(false);
    return info;
}

}  // namespace

// Builds the whole scene under one root. The background, header, shelves, items and markers hang
// from MainPanel, while the information panel, bottom bar and shade hang from the root, so moving
// MainPanel leaves those three in place.
void BuildCollectionScene() {
    SceneCamera()->SetBackgroundColor({0.35f, 0.25f, 0.2f, 1.0f});
    GameObject* root = GameObject::Create("Collection");
    Transform* t = root->transform();
    auto* manager = root->AddComponent<CollectionSceneManager>();
    GameObject* main = Child(t, "MainPanel", {});
    manager->MainPanel = main->transform();
    Transform* m = main->transform();
    Picture(Child(m, "Background", {0.0f, 0.0f, kBackZ}), "collection_background",
            {1366.0f, 768.0f}, kWhite, Collection("menu"));
    Label(m, "Title", Text("collection_txt_header"), {0.0f, 320.0f, kShelfZ}, 36.0f, kLightInk);

    // The panel has to exist before the loop, which binds each item's touch to it and fills its
    // list of anchors.
    CollectionInfoPanel* info = BuildInfoPanel(t);
    GameObject* items = Child(m, "Items", {});
    GameObject* markers = Child(m, "Markers", {});
    auto* collection = root->AddComponent<CollectionManager>();
    collection->objectscollection = items;
    manager->collectionManager = collection;
    for (int id = 0; id < CollectionManager::kItems; ++id) {
        const Vector3 at = SlotOf(id);
        // The type is found by adding the id to Res_coll_anchor, so the collection's resource
        // kinds must keep consecutive values in the enum, in shelf order.
        const auto type =
            static_cast<ObjectType>(static_cast<int>(ObjectType::Res_coll_anchor) + id);
        Picture(Child(m, "Shelf" + std::to_string(id), {at.x, at.y - 60.0f, kShelfZ}),
                "collection_pedestal", {140.0f, 50.0f});
        GameObject* go = Child(items->transform(), "Item" + std::to_string(id), at);
        Picture(go, CollectionElement::SpriteName(type), {110.0f, 110.0f});
        // The touch area reaches 5 beyond the picture on each side.
        go->AddComponent<engine::BoxCollider2D>()->SetSize({120.0f, 120.0f});
        auto* item = go->AddComponent<CollectionItem>();
        item->id = id;
        item->itname = CollectionElement::SpriteName(type);
        // The panel numbers its items from 1, so id 0 asks for item 1.
        const int handler = id + 1;
        go->AddComponent<toolkit::TouchItem>()->OnClick.Add(
            [info = engine::Ref<CollectionInfoPanel>(info), handler] {
                // The reference is resolved at the moment of the touch; if the panel is gone by
                // then, the touch does nothing.
                if (CollectionInfoPanel* panel = info.Get()) panel->ShowInfo_item(handler);
            });
        GameObject* marker = Child(markers->transform(), "Marker" + std::to_string(id),
                                   {at.x + 50.0f, at.y + 50.0f, kItemZ - 1.0f});
        Picture(marker, "collection_marker", {40.0f, 40.0f});
        // Markers are appended in id order, so the index in uiitems equals the item's id.
        collection->uiitems.emplace_back(marker->transform());
        GameObject* anchor = Child(go->transform(), "Anchor", {0.0f, -70.0f, 0.0f});
        // Written by index, not appended: the panel's list must already have room for kItems
        // entries.
        info->objects[static_cast<std::size_t>(id)] = anchor->transform();
    }

    const BottomBar bottom = MakeBottomBar(t, {0.0f, -345.0f, kBarZ}, {600.0f, 76.0f});
    manager->bottomPanelAnim = bottom.slide;
    BarButtons<CollectionSceneManager>(
        bottom.bar->transform(), manager,
        {
            {"ButtonMenu", "map_btn_menu", &CollectionSceneManager::MoveToMainMenu},
            {"ButtonMap", "collection_btn_map", &CollectionSceneManager::MoveToMetaMap},
        },
        -110.0f, 220.0f);
    manager->shadowScene = Shade(t, kShadeZ);
}

}  // namespace game
