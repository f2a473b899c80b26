// The walkthrough guide's two panels: the menu's window of worlds, thumbnails and full-size
// pictures, and the level's picture over the level.
#pragma once

#include "engine/Transform.h"
#include "game/frontend/Guide.h"

namespace game {

// The window "CollectorsGuidePanel", placed inactive for the scene's window manager.
CollectorsGuidePanel* BuildCollectorsGuidePanel(engine::Transform* ui);
// The level's guide "LevelsGuidePanel", inactive; the bars it hides are given.
LevelCollectorsGuidePanel* BuildLevelGuidePanel(engine::Transform* ui, engine::GameObject* topLeft,
                                                engine::GameObject* topRight,
                                                engine::GameObject* bottom);

}  // namespace game
