// Carries the string key of the desktop window's title; what shows the title reads it.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace game {

class WindowsSetTitle : public engine::Behaviour {
public:
    std::string m_LocalizationKey = "windowname_txt_se";
};

}  // namespace game
