// Refusal popups over map objects.
#include "game/gui/ActionPanelsManager.h"

#include "engine/Log.h"
#include "game/core/AppTimer.h"
#include "game/data/Player.h"
#include "game/gui/PathesUtility.h"
#include "game/objects/BaseMapObject.h"

namespace game {

namespace {

// The unit kinds lead the list, later kinds first, as the popups have always shown them.
bool LeadsTheList(int slot) {
    // Relies on the unit kinds standing together in ResourceType, from Res_Worker to Res_Humorist;
    // a kind outside that range is listed as a plain resource.
    return slot >= static_cast<int>(ResourceType::Res_Worker) &&
           slot <= static_cast<int>(ResourceType::Res_Humorist);
}

void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(shown);
}

}  // namespace

// Both callers walk the slots upwards, so inserting at the front reverses the unit kinds while the
// other kinds keep slot order. Plain slots a < b followed by unit slots u < v come out as v, u, a,
// b.
void ActionPanelsManager::ListKind(int slot) {
    if (LeadsTheList(slot)) {
        neededResources.insert(neededResources.begin(), slot);
    } else {
        neededResources.push_back(slot);
    }
}

// Called before the popup is laid out, so a request that ends up showing nothing is recorded as
// well.
void ActionPanelsManager::Record(PanelKind kind, BaseObject* obj, const ResourcesAmount& amounts) {
    shownPanels.push_back({kind, engine::Ref<BaseObject>(obj), amounts});
}

// Also the reset at the start of each request. It clears currObj, so the callers set their object
// after this call, not before.
void ActionPanelsManager::HideAll() {
    SetShown(noWayPanel, false);
    SetShown(noWellPanel, false);
    for (const auto& panel : noResourcesPanels) {
        if (NoResourcesPanel* p = panel.Get()) p->gameObject()->SetActive(false);
    }
    shown_ = nullptr;
    currObj = nullptr;
    isAllHidden = true;
}

void ActionPanelsManager::ShowPanel(BaseObject* obj, engine::GameObject* panel) {
    if (engine::GameObject* container = panelsContainer.Get(); container && obj) {
        const float scale = PopupScale();
        container->transform()->SetLocalScale({scale, scale, 1.0f});
        // The offset grows with the popup: at scale 1.5 the default offset of 100 lifts it by 150.
        // Only x and y follow the object; the container keeps its own z and with it its drawing
        // depth.
        const engine::Vector3 at = obj->transform()->position() + panelOffset * scale;
        const float z = container->transform()->position().z;
        container->transform()->SetPosition({at.x, at.y, z});
    }
    if (panel) panel->SetActive(true);
    shown_ = panel;
    isAllHidden = false;
    currTimeToHide = timeToHide;
}

void ActionPanelsManager::ShowListed(BaseObject* obj, const ResourcesAmount& shownAmounts) {
    const int count = static_cast<int>(neededResources.size());
    const int rows = static_cast<int>(noResourcesPanels.size());
    // No kind to list, or more than any prepared popup has rows for: nothing fits, and the
    // object is not held back from its information popup by a popup nobody sees.
    if (count == 0 || count > rows) {
        // An empty list is always reported, but a non-empty one is dropped silently when no popups
        // are set up at all (rows is 0).
        if (count == 0 || rows > 0) {
            engine::Log::Warning("A resources popup was asked for " + std::to_string(count) +
                                 " kinds and has rows for 1 to " + std::to_string(rows) +
                                 "; it is not shown");
        }
        currObj = nullptr;
        return;
    }
    // Three kinds take element 2. The count check above keeps the index in range.
    NoResourcesPanel* panel = noResourcesPanels[static_cast<std::size_t>(count - 1)].Get();
    if (!panel) {
        currObj = nullptr;
        return;
    }
    for (int j = 0; j < count; ++j) {
        const auto at = static_cast<std::size_t>(j);
        const int kind = neededResources[at];
        // Icons and texts are bounded separately, so a panel with fewer of one than of the other
        // still fills what it has.
        if (at < panel->icon.size()) {
            if (GameIconView* icon = panel->icon[at].Get()) {
                icon->SetIcon(static_cast<ResourceType>(kind));
            }
        }
        if (at < panel->textValue.size()) {
            if (toolkit::TextMesh* text = panel->textValue[at].Get()) {
                text->SetText(std::to_string(shownAmounts[kind]));
                text->Commit();
            }
        }
    }
    ShowPanel(obj, panel->gameObject());
}

void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject* obj,
                                                       const ResourcesAmount& resNeed) {
    HideAll();
    currObj = obj;
    // With 3 of a kind in stock and 5 needed, the popup lists 2.
    const ResourcesAmount missing = Player::I().resourcesHave.ShortfallOf(resNeed);
    neededResources.clear();
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (missing[slot] > 0) ListKind(slot);
    }
    Record(PanelKind::NotEnoughResources, obj, missing);
    // Listeners get the full need, not the shortfall, and are told before the popup is up, even if
    // ShowListed then shows nothing.
    noResourcesPanelShowed_event.Raise(resNeed);
    ShowListed(obj, missing);
}

// The unnamed bool only picks this overload; its value is not read. The stock is not consulted
// either, so the amounts listed are the whole need.
void ActionPanelsManager::ShowPanel_NotEnoughResources(BaseObject* obj,
                                                       const ResourcesAmount& resNeed, bool) {
    HideAll();
    currObj = obj;
    neededResources.clear();
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        if (resNeed[slot] <= 0) continue;
        ListKind(slot);
    }
    Record(PanelKind::NeededUnits, obj, resNeed);
    noResourcesPanelShowed_event.Raise(resNeed);
    ShowListed(obj, resNeed);
}

void ActionPanelsManager::ShowPanel_NoWay(BaseObject* obj) {
    HideAll();
    currObj = obj;
    Record(PanelKind::NoWay, obj, ResourcesAmount());
    ShowPanel(obj, noWayPanel.Get());
    // Raised after the showing, so a listener can already find the popup through ShownPanelObject.
    noWayPanelShowed_event.Raise();
}

void ActionPanelsManager::ShowPanel_NoWell(BaseObject* obj) {
    HideAll();
    currObj = obj;
    Record(PanelKind::NoWell, obj, ResourcesAmount());
    ShowPanel(obj, noWellPanel.Get());
}

// currObj decides here, not shown_, which is why ShowListed clears it whenever it shows nothing.
bool ActionPanelsManager::IsCanShowInfo(const BaseMapObject* obj) const {
    const BaseObject* shown = currObj.Get();
    return shown == nullptr || shown != static_cast<const BaseObject*>(obj);
}

// shown_ stays set if something other than HideAll deactivates the panel, so the active flag is
// asked too.
engine::GameObject* ActionPanelsManager::ShownPanelObject() const {
    engine::GameObject* go = shown_.Get();
    return go && go->activeSelf() ? go : nullptr;
}

// Counts game time, so a popup stays up for as long as gameDTime is 0.
void ActionPanelsManager::Update() {
    if (isAllHidden) return;
    currTimeToHide -= AppTimer::I()->gameDTime();
    if (currTimeToHide <= 0.0f) HideAll();
}

}  // namespace game
