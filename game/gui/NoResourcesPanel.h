// A popup of missing amounts laid out for a number of kinds: an icon and a number per kind. It
// keeps clear of the screen's top bar.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "game/gui/GameIconView.h"
#include "toolkit/TextMesh.h"

namespace game {

class NoResourcesPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<GameIconView>> icon;
    std::vector<engine::Ref<toolkit::TextMesh>> textValue;
    // The top edge of the screen's top bar, in the interface camera's space.
    engine::Ref<engine::Transform> TopPanelLine;

    // How far below the bar's edge the popup's centre stays, in the popup's units.
    static constexpr float kClearance = 150.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FindTopPanelLine();
    // Where the popup sits in its container: each showing starts from there, so a popup pushed
    // down under the bar over one object is not pushed down over the next.
    engine::Vector3 layoutPosition_;
};

// The y in the map camera's world of a point of the interface camera's space (the popups hang
// over map objects, the bars are drawn by the interface camera).
float InterfaceYInWorld(const engine::Transform& line);
// World units of the map camera per unit of the interface's layout: popups keep their size on
// screen whatever the map camera's zoom.
float PopupScale();

}  // namespace game
