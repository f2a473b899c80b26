/*
 * Builds the level's HUD and the popups shown over map objects, and fills in the fields of the
 * panel components that run them. BuildHud hangs the task list and boosts on the bottom bar and
 * the resource counters on the resources bar. BuildObjectPopups makes hidden popups under two
 * containers and registers them with their managers, so those managers must exist before it is
 * called. Popups with a varying number of icons are built once for each count, in rising order, so
 * a popup's place in its list tells its count.
 */
#include "game/scenes/LevelHud.h"

#include <string>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "game/gui/ActionPanelsManager.h"
#include "game/gui/BoostsPanel.h"
#include "game/gui/GameIconView.h"
#include "game/gui/InfoPanel.h"
#include "game/gui/NoResourcesPanel.h"
#include "game/gui/TasksPanel.h"
#include "game/gui/TextFit.h"
#include "game/scenes/LevelFrameParts.h"

namespace game {

namespace {

using namespace frame;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// In front of the map objects (near z 0) as the map camera sees them.
constexpr float kPopupsZ = -100.0f;
// The largest number of resource kinds a popup has room for; one popup is built for each count
// from 1 up to this.
constexpr int kNoResourcesRows = 6;
constexpr int kInfoCostRows = 4;
constexpr float kIconSize = 36.0f;
// One icon and value slot: 36 for the icon, a gap of 4, 42 for the text and 4 before the next
// slot.
constexpr float kRowStep = 86.0f;
constexpr float kPopupHeight = 64.0f;
constexpr engine::Color kAmountInk{0.6f, 0.08f, 0.05f, 1.0f};

// The sprite needs a picture before its natural size can be read, so it starts with the wood icon.
// The scale comes from that picture: 72 by 72 gives 0.5. The view then gets the sprite and the
// atlas it belongs to.
GameIconView* Icon(Transform* parent, const std::string& name, Vector3 local) {
    GameObject* go = Child(parent, name, local);
    auto* view = go->AddComponent<GameIconView>();
    auto* sprite = go->AddComponent<toolkit::Sprite>();
    sprite->SetSprite(Icons(), "resurses_wood_1");
    const Vector2 natural = sprite->DrawnSize();
    if (natural.x > 0.0f && natural.y > 0.0f) {
        sprite->SetScale({kIconSize / natural.x, kIconSize / natural.y, 1.0f});
    }
    view->iconSprite = sprite;
    view->iconsAtlas = Icons();
    return view;
}

// A label that stays inside `width` of its popup.
toolkit::TextMesh* FittedLabel(Transform* parent, const std::string& name, const std::string& text,
                               Vector3 local, float size, float width,
                               toolkit::Anchor anchor = toolkit::Anchor::MiddleCenter,
                               engine::Color color = kInk) {
    // The height limit is 1.3 times the font size, 31.2 for size 24: enough for one line at full
    // size but not two, so long text has to shrink.
    return KeepInside(Label(parent, name, text, local, size, color, anchor), width, size * 1.3f);
}

// The message is looked up here, at build time, and the popup stays hidden until something
// activates it.
GameObject* MessagePopup(Transform* parent, const std::string& name, const char* key) {
    GameObject* go = Child(parent, name, {});
    constexpr Vector2 size{300.0f, kPopupHeight};
    Panel(go, "panel", size);
    FittedLabel(go->transform(), "Text", Text(key), {0.0f, 0.0f, -1.0f}, 24.0f, size.x - 30.0f);
    go->SetActive(false);
    return go;
}

// Makes a row of icon and value pairs, with icon j and textValue j belonging together. For 2 kinds
// the width is 202 and the slots start at -86 and 0; the first icon is centred at -68 and its
// value starts at -46.
NoResourcesPanel* AmountsPopup(Transform* parent, int kinds, Transform* topPanelLine) {
    GameObject* go = Child(parent, "NoResourcesPanel" + std::to_string(kinds), {});
    const float width = 30.0f + kRowStep * static_cast<float>(kinds);
    Panel(go, "panel", {width, kPopupHeight});
    auto* panel = go->AddComponent<NoResourcesPanel>();
    panel->TopPanelLine = topPanelLine;
    const float left = -width * 0.5f + 15.0f;
    for (int j = 0; j < kinds; ++j) {
        const float x = left + kRowStep * static_cast<float>(j);
        Transform* t = go->transform();
        panel->icon.emplace_back(
            Icon(t, "Icon" + std::to_string(j), {x + kIconSize * 0.5f, 0.0f, -1.0f}));
        panel->textValue.emplace_back(FittedLabel(
            t, "Value" + std::to_string(j), "0", {x + kIconSize + 4.0f, 0.0f, -1.0f}, 24.0f,
            kRowStep - kIconSize - 8.0f, toolkit::Anchor::MiddleLeft, kAmountInk));
    }
    go->SetActive(false);
    return panel;
}

// Stacks a title, a row of costs and a single gain. The width grows with the costs but is at least
// 300, so the title has room: 1 kind would need 216 and gets 300, 2 kinds get 302, 4 get 474.
InfoPanel* InformationPopup(Transform* parent, int costKinds, Transform* topPanelLine) {
    GameObject* go = Child(parent, "InfoPanel" + std::to_string(costKinds), {});
    const float width = std::max(300.0f, 130.0f + kRowStep * static_cast<float>(costKinds));
    constexpr float kHeight = 140.0f;
    auto* panel = go->AddComponent<InfoPanel>();
    panel->background = Panel(go, "panel", {width, kHeight});
    panel->TopPanelLine = topPanelLine;
    Transform* t = go->transform();
    panel->textTitle = FittedLabel(t, "Title", "", {0.0f, 51.0f, -1.0f}, 24.0f, width - 30.0f);
    const float labelX = -width * 0.5f + 15.0f;
    const float labelWidth = 100.0f;
    // Each row has an object of its own, so its label, icons and values can be shown or hidden
    // together. Children are placed relative to the row, hence their y and z of 0.
    const auto group = [&](const char* name, float y) {
        GameObject* g = Child(t, name, {0.0f, y, -1.0f});
        return g;
    };
    GameObject* needGroup = group("NeedGroup", 6.0f);
    panel->needGroup = needGroup;
    panel->textNeed = FittedLabel(needGroup->transform(), "Label", "", {labelX, 0.0f, 0.0f}, 20.0f,
                                  labelWidth, toolkit::Anchor::MiddleLeft);
    for (int j = 0; j < costKinds; ++j) {
        // Costs start after the label column. In the 300 wide popup the label begins at -135 and
        // the first cost at -25.
        const float x = labelX + labelWidth + 10.0f + kRowStep * static_cast<float>(j);
        panel->needIcons.emplace_back(Icon(needGroup->transform(), "Icon" + std::to_string(j),
                                           {x + kIconSize * 0.5f, 0.0f, 0.0f}));
        panel->needValues.emplace_back(
            FittedLabel(needGroup->transform(), "Value" + std::to_string(j), "",
                        {x + kIconSize + 4.0f, 0.0f, 0.0f}, 22.0f, kRowStep - kIconSize - 8.0f,
                        toolkit::Anchor::MiddleLeft));
    }
    GameObject* giveGroup = group("GiveGroup", -38.0f);
    panel->giveGroup = giveGroup;
    panel->textGive = FittedLabel(giveGroup->transform(), "Label", "", {labelX, 0.0f, 0.0f}, 20.0f,
                                  labelWidth, toolkit::Anchor::MiddleLeft);
    // The gain's icon lines up with the first cost above it.
    const float x = labelX + labelWidth + 10.0f;
    panel->giveIcons = Icon(giveGroup->transform(), "Icon", {x + kIconSize * 0.5f, 0.0f, 0.0f});
    panel->giveValues =
        FittedLabel(giveGroup->transform(), "Value", "", {x + kIconSize + 4.0f, 0.0f, 0.0f}, 22.0f,
                    kRowStep - kIconSize - 8.0f, toolkit::Anchor::MiddleLeft);
    go->SetActive(false);
    return panel;
}

// The task rows in the list's own units (the list is drawn at half size on the bar).
constexpr float kTasksScale = 0.5f;
// In list units: at half scale this is 20 on the bar, and the 32 unit task icons come out as 16.
constexpr float kTaskTextSize = 40.0f;

TasksPanel* BuildTasks(Transform* bar) {
    // Measured from the middle of the bar: the list's origin falls at x -279.
    GameObject* go = Child(bar, "TasksPanel", {-683.0f + 44.0f + 360.0f, -8.0f, -1.0f});
    go->transform()->SetLocalScale({kTasksScale, kTasksScale, 1.0f});
    auto* panel = go->AddComponent<TasksPanel>();
    panel->taskIconsAtlas = Icons();
    for (int i = 0; i < TasksPanel::kRows; ++i) {
        // All rows start at the same position and hidden; nothing here spreads them down the list.
        GameObject* row = Child(go->transform(), "Task" + std::to_string(i), panel->startTaskPos);
        GameObject* iconObject = Child(row->transform(), "Icon", {-24.0f, 0.0f, 0.0f});
        auto* icon = iconObject->AddComponent<toolkit::Sprite>();
        icon->SetSprite(Icons(), "circle");
        const Vector2 natural = icon->DrawnSize();
        if (natural.x > 0.0f && natural.y > 0.0f) {
            icon->SetScale({32.0f / natural.x, 32.0f / natural.y, 1.0f});
        }
        // The icon, text and sparkle of a task share one index across the three lists, so each
        // pass must add exactly one to each.
        panel->tasksIcons.emplace_back(icon);
        // White, so the rows' colour codes show as they are.
        panel->tasks.emplace_back(Label(row->transform(), "Text", "", {}, kTaskTextSize, kWhite,
                                        toolkit::Anchor::MiddleLeft));
        GameObject* sparkle = Child(row->transform(), "Sparkle", {0.0f, 0.0f, -2.0f});
        Picture(sparkle, "star_full", {36.0f, 36.0f});
        sparkle->SetActive(false);
        panel->tasksEndEffect.emplace_back(sparkle);
        row->SetActive(false);
    }
    return panel;
}

BoostsPanel* BuildBoosts(Transform* bar) {
    GameObject* go = Child(bar, "BoostsPanel", {240.0f, 0.0f, -1.0f});
    auto* panel = go->AddComponent<BoostsPanel>();
    using B = BoostsManager::BoostType;
    // The sprite name also names the button's object, and the key gives its caption.
    struct Face {
        B type;
        const char* sprite;
        const char* key;
    };
    const Face faces[] = {{B::FreezeTime, "boost_freeze", "game_hud_boost_freeze"},
                          {B::MovementSpeed, "boost_speed", "game_hud_boost_speed"},
                          {B::WorkSpeed, "boost_work", "game_hud_boost_work"}};
    constexpr Vector2 kSize{84.0f, 96.0f};
    // Buttons stand at -95, 0 and 95 around the panel's origin; being 84 wide, they leave gaps of
    // 11.
    float x = -95.0f;
    for (const Face& f : faces) {
        GameObject* button = Child(go->transform(), f.sprite, {x, 0.0f, 0.0f});
        x += 95.0f;
        button->AddComponent<engine::BoxCollider2D>()->SetSize(kSize);
        auto* touch = button->AddComponent<toolkit::TouchItem>();
        auto* item = button->AddComponent<UIBoostItem>();
        item->boostType = f.type;
        // The face, and over it the fill that grows as the boost cools down.
        item->sprite_background =
            Picture(Child(button->transform(), "Background", {}), f.sprite, kSize);
        // The layers are told apart by z: face at 0, cooldown fill at -0.5, active mark at -0.6,
        // caption at -0.9. A new layer needs a z between those it should lie between.
        GameObject* fillObject = Child(button->transform(), "Foreground", {0.0f, 0.0f, -0.5f});
        auto* fill = fillObject->AddComponent<FilledSprite>();
        fill->SetSprite(Gui(), "boost_cooldown_fill");
        const Vector2 natural = fill->DrawnSize();
        if (natural.x > 0.0f && natural.y > 0.0f) {
            // Scaled to the full face, so a complete fill covers the whole button; the direction
            // set below makes it fill vertically.
            fill->SetScale({kSize.x / natural.x, kSize.y / natural.y, 1.0f});
        }
        fill->fillDirection = FilledSprite::FillDirection::Vertical;
        item->sprite_foreground = fill;
        item->sprite_active = Picture(Child(button->transform(), "Active", {0.0f, 0.0f, -0.6f}),
                                      "boost_active", kSize);
        item->sprite_active->gameObject()->SetActive(false);
        // The starting place comes from the item's own field, so the item has to be added before
        // this line is built.
        item->sprite_coolDownLine =
            Picture(Child(button->transform(), "CoolDownLine", item->coolDownLine_minPos),
                    "boost_cooldown_line", {kSize.x, 6.0f});
        // Centred 40 below the middle, the bar spans y -45 to -35, just inside the button's lower
        // edge at -48. It is hidden until activated.
        item->workTimeProgressBar =
            MakeProgressBar(button->transform(), "WorkTime", {0.0f, -40.0f, -0.8f}, {76.0f, 10.0f});
        item->workTimeProgressBar->gameObject()->SetActive(false);
        FittedLabel(button->transform(), "Label", Text(f.key), {0.0f, 30.0f, -0.9f}, 16.0f,
                    kSize.x - 8.0f, toolkit::Anchor::MiddleCenter, kLightInk);
        // The touch item raises the click and the boost item on the same object handles it.
        touch->OnClick.Add(item, &UIBoostItem::OnClick);
        panel->boostItems.emplace_back(item);
        // Shown by the panel once the level says which boosts it has.
        button->SetActive(false);
    }
    return panel;
}

ResourcesHavePanel* BuildCounters(Transform* bar) {
    // Added to the bar's own object rather than a child, while the icons and values become the
    // bar's children.
    auto* panel = bar->gameObject()->AddComponent<ResourcesHavePanel>();
    const char* icons[] = {"resurses_food_1", "resurses_wood_1", "resurses_stone_1",
                           "resurses_cristall_1"};
    // Pointers to the panel's fields, in the same order as the icons above, so one loop can fill
    // them. Reordering one array alone would put a count beside the wrong icon.
    engine::Ref<toolkit::TextMesh>* values[] = {&panel->valueFood, &panel->valueWood,
                                                &panel->valueStone, &panel->valueGem};
    for (int k = 0; k < 4; ++k) {
        // Icons are centred at -140, -48, 44 and 136, each value starting 22 to the right, 4 past
        // the icon's edge.
        const float x = -140.0f + 92.0f * static_cast<float>(k);
        GameObject* iconObject =
            Child(bar, std::string("Icon") + std::to_string(k), {x, 0.0f, -1.0f});
        auto* icon = iconObject->AddComponent<toolkit::Sprite>();
        icon->SetSprite(Icons(), icons[k]);
        const Vector2 natural = icon->DrawnSize();
        if (natural.x > 0.0f && natural.y > 0.0f) {
            icon->SetScale({kIconSize / natural.x, kIconSize / natural.y, 1.0f});
        }
        *values[k] = FittedLabel(bar, std::string("Value") + std::to_string(k), "0",
                                 {x + 22.0f, 0.0f, -1.0f}, 24.0f, 62.0f,
                                 toolkit::Anchor::MiddleLeft, kLightInk);
    }
    return panel;
}

}  // namespace

// Either bar may be null; its part of the HUD is then left out.
void BuildHud(Transform* bottomBar, Transform* resourcesBar) {
    if (bottomBar) {
        BuildTasks(bottomBar);
        BuildBoosts(bottomBar);
    }
    if (resourcesBar) BuildCounters(resourcesBar);
}

// A manager that is absent is skipped together with its popups. The line passed in is handed to
// each amounts and information popup, but not to the two plain messages.
void BuildObjectPopups(Transform* topPanelLine) {
    // The level scene makes both managers before its frame.
    if (ActionPanelsManager* actions = ActionPanelsManager::I()) {
        GameObject* container = GameObject::Create("ActionPanels");
        // The container carries the depth, so the popups inside it keep a local z of 0.
        container->transform()->SetPosition({0.0f, 0.0f, kPopupsZ});
        actions->panelsContainer = container;
        actions->noWayPanel =
            MessagePopup(container->transform(), "NoWayPanel", "game_popup_no_way");
        actions->noWellPanel =
            MessagePopup(container->transform(), "NoWellPanel", "game_popup_no_well");
        // Counting starts at 1, so the popup for k kinds is at index k - 1: the one for 3 kinds is
        // at index 2.
        for (int k = 1; k <= kNoResourcesRows; ++k) {
            actions->noResourcesPanels.emplace_back(
                AmountsPopup(container->transform(), k, topPanelLine));
        }
    }
    if (InfoPanelManager* info = InfoPanelManager::I()) {
        GameObject* container = GameObject::Create("InfoPanels");
        container->transform()->SetPosition({0.0f, 0.0f, kPopupsZ});
        info->panelsContainer = container->transform();
        // The same layout by count as above: the popup with k costs sits at index k - 1.
        for (int k = 1; k <= kInfoCostRows; ++k) {
            info->panels.emplace_back(InformationPopup(container->transform(), k, topPanelLine));
        }
    }
}

}  // namespace game
