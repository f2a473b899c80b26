// The language choice of a menu scene: its manager with the languages the edition ships, the
// flag-button templates, the panel of flags and the button that opens it.
#pragma once

#include "engine/Math.h"
#include "engine/Transform.h"
#include "game/frontend/LanguageSelection.h"

namespace game {

struct LanguageChoice {
    EditionsLocalizationManager* manager = nullptr;
    LocalizationPanel* panel = nullptr;
    OpenLocalizationPanelButton* openButton = nullptr;
};

// The flag-button template of each language, registered under "LanguageButton_" + code.
void RegisterLanguageButtonTemplates();

// The manager under root, the panel (hidden) in front of the scene and the open button at
// openAt; the scene is built again whenever another language's texts are loaded.
LanguageChoice BuildLanguageChoice(engine::Transform* root, engine::Vector3 openAt);

}  // namespace game
