// The locale service: the locales a scene makes available and the one selected. Before any
// selection the locale of the system language (when one is available) counts as selected, the
// way a player's device language is honoured on a first start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace engine {

struct Locale {
    std::string name;  // shown and stored, e.g. "English (en)"
    std::string code;  // the identifier code, e.g. "en"
    bool operator==(const Locale&) const = default;
};

class Locales {
public:
    // Adds a locale unless one with its code is there already.
    static void AddAvailable(const Locale& locale);
    static const std::vector<Locale>& Available();
    static std::optional<Locale> SelectedLocale();
    static void SetSelectedLocale(const Locale& locale);
    // Forgets the available locales and the selection (tests, a new engine).
    static void Reset();
};

}  // namespace engine
