// The level screen's parts that show trophies and artefacts: the toasts of a new trophy or
// collection item and of a shown artefact, the icons' tooltip, and the trophies and artefacts
// windows (opened from the pause window until the menu holds them).
#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "game/gui/vhWindow.h"

namespace game {

// Lays the toasts and the tooltip under the interface root and hands them to the scene's trophy
// and artefact managers.
void BuildTrophyToasts(engine::Transform* ui, engine::Camera* camera);

// The two windows, placed inactive for the window manager; going back leads to backWindow.
std::vector<vhWindow*> BuildTrophyWindows(engine::Transform* ui, const char* backWindow);

}  // namespace game
