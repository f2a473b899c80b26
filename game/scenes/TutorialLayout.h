// The templates of the level tutorials and of the story dialog.
#pragma once

namespace game {

void RegisterTutorialTemplates();

}  // namespace game
