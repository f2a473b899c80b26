// The level screen's always-visible parts and its popups, laid out by the level frame: the popups
// over map objects (refusals and long-press information), the task list, the resource counters
// and the boost buttons.
#pragma once

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace game {

// The popups hang over map objects in the map's world; they keep clear of the top bar, whose top
// edge is `topPanelLine` in the interface's space. Fills the two popup managers of the scene.
void BuildObjectPopups(engine::Transform* topPanelLine);

// The task list and the boost buttons on the bottom bar, the stock's counters on the resource
// bar; both bars are in the interface's layout units.
void BuildHud(engine::Transform* bottomBar, engine::Transform* resourcesBar);

// The bars' sizes: the map is fitted into the room between them.
inline constexpr float kBottomBarHeight = 120.0f;
inline constexpr float kTopBarHeight = 64.0f;
inline constexpr float kTopBarOffset = 40.0f;  // from the top edge to the bar's centre

}  // namespace game
