// The shared windows laid out in a scene: settings, difficulty, credits, confirm, message and
// rating, each bound to its window's operations.
#pragma once

#include <vector>

#include "engine/Transform.h"
#include "game/gui/CommonDialogs.h"

namespace game {

struct CommonDialogs {
    SettingsPanel* settings = nullptr;
    ComplexityPanel* complexity = nullptr;
    CreditsPanel* credits = nullptr;
    ConfirmPanel* confirm = nullptr;
    MessagePanel* message = nullptr;
    RatePanel* rate = nullptr;

    std::vector<vhWindow*> All() const {
        return {settings, complexity, credits, confirm, message, rate};
    }
};

// Lays the windows out under root; the settings window's credits button opens "CreditsPanel".
CommonDialogs BuildCommonDialogs(engine::Transform* root);

}  // namespace game
