// The main menu's extras, privacy and link pieces laid out: the extras windows, the privacy
// question and consent window, the data-privacy button and window, and the corner buttons of
// the publisher's page and the portal's website.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/gui/vhWindow.h"

namespace game {

// The extras window and the three windows it leads to, under root.
std::vector<vhWindow*> BuildExtrasWindows(engine::Transform* root);

// The privacy question over the scene at z; the blocked objects stay inactive until it is
// answered.
void BuildPrivacy(engine::Transform* root, float z, std::vector<engine::GameObject*> blocked);

// The data-privacy button and window, the publisher's button and the portal's button, placed
// in the screen's upper corners at z.
void BuildCornerButtons(engine::Transform* root, float z, float windowZ);

}  // namespace game
