// The short-lived popups over map objects that tell why a tap was refused (not enough resources,
// too few healthy units, no way, no usable well), 2 s of game time each, one at a time. The rules
// decide; these only show. The long press's information popup (InfoPanel.h) comes along for the
// map objects, which ask for both.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"
#include "game/data/Types.h"
#include "game/gui/InfoPanel.h"
#include "game/gui/NoResourcesPanel.h"

namespace game {

class BaseObject;
class BaseMapObject;

class ActionPanelsManager : public vhLocalSingletonBehaviour<ActionPanelsManager> {
public:
    enum class PanelKind { NotEnoughResources, NeededUnits, NoWay, NoWell };
    // Every request, in order, with the amounts the popup lists (the missing amounts, or the
    // needed units): what tools and tests read of the popups.
    struct ShownPanel {
        PanelKind kind;
        engine::Ref<BaseObject> object;
        ResourcesAmount amounts;
    };

    engine::Ref<engine::GameObject> panelsContainer;
    engine::Ref<engine::GameObject> noWayPanel;
    engine::Ref<engine::GameObject> noWellPanel;
    // Template of the progress panel above a working unit.
    std::string workPanel = "prefab_workPanel";
    // Element k - 1 is laid out for k kinds.
    std::vector<engine::Ref<NoResourcesPanel>> noResourcesPanels;
    float timeToHide = 2.0f;  // seconds of game time
    float currTimeToHide = 0.0f;
    bool isAllHidden = true;
    engine::Ref<BaseObject> currObj;
    engine::Vector3 panelOffset{0.0f, 100.0f, 0.0f};
    std::vector<int> neededResources;
    engine::Event<> noWayPanelShowed_event;
    engine::Event<const ResourcesAmount&> noResourcesPanelShowed_event;
    std::vector<ShownPanel> shownPanels;

    // Lists every kind the stock holds less of than resNeed, with the missing amount.
    void ShowPanel_NotEnoughResources(BaseObject* obj, const ResourcesAmount& resNeed);
    // Lists every kind resNeed holds above 0, with that amount (the needed healthy units).
    void ShowPanel_NotEnoughResources(BaseObject* obj, const ResourcesAmount& resNeed, bool t);
    void ShowPanel_NoWay(BaseObject* obj);
    void ShowPanel_NoWell(BaseObject* obj);
    // False while an action popup is up for this very object.
    bool IsCanShowInfo(const BaseMapObject* obj) const;
    void HideAll();
    engine::Vector3 PanelOffset() const { return panelOffset; }

    // The popup showing now, or null.
    engine::GameObject* ShownPanelObject() const;

protected:
    void Update() override;

private:
    void ListKind(int slot);
    void Record(PanelKind kind, BaseObject* obj, const ResourcesAmount& amounts);
    void ShowPanel(BaseObject* obj, engine::GameObject* panel);
    void ShowListed(BaseObject* obj, const ResourcesAmount& shownAmounts);
    engine::Ref<engine::GameObject> shown_;
};

}  // namespace game
