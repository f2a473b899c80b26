// The short-lived popups over map objects that tell why a tap was refused. For now each request is
// recorded with its kind and object; the popups' looks come with the level interface.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/data/ResourcesAmount.h"

namespace game {

class BaseObject;
class BaseMapObject;

class ActionPanelsManager : public vhLocalSingletonBehaviour<ActionPanelsManager> {
public:
    enum class PanelKind { NotEnoughResources, NeededUnits, NoWay, NoWell };
    struct ShownPanel {
        PanelKind kind;
        engine::Ref<BaseObject> object;
        ResourcesAmount amounts;  // the missing amounts, or the needed units
    };

    // Lists every kind the stock holds less of than resNeed.
    void ShowPanel_NotEnoughResources(BaseObject* obj, const ResourcesAmount& resNeed);
    // Lists every kind resNeed holds above 0 (the needed healthy units).
    void ShowPanel_NotEnoughResources(BaseObject* obj, const ResourcesAmount& resNeed, bool t);
    void ShowPanel_NoWay(BaseObject* obj);
    void ShowPanel_NoWell(BaseObject* obj);
    // False while one of the popups above is up for this very object.
    bool IsCanShowInfo(const BaseMapObject* obj) const;

    // Template of the progress panel above a working unit.
    std::string workPanel = "prefab_workPanel";
    engine::Event<> event_noWay;
    std::vector<ShownPanel> shownPanels;

protected:
    void Update() override;

private:
    void Show(PanelKind kind, BaseObject* obj, const ResourcesAmount& amounts);
    engine::Ref<BaseObject> current_;
    float hideIn_ = 0.0f;  // game seconds the current popup stays up
};

// The information popup of a long press.
class InfoPanelManager : public vhLocalSingletonBehaviour<InfoPanelManager> {
public:
    void ShowInfoPanel(BaseMapObject* obj);
    void HideInfoPanel() { shownFor = nullptr; }

    engine::Ref<BaseMapObject> shownFor;
    int showCount = 0;
};

}  // namespace game
