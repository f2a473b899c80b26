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

}  // namespace game
