/*
 * Keeps the available locales and the optional selection in two function-local statics, built on
 * first use and shared by all the Locales functions.
 */
#include "engine/Locales.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Locale>& AvailableList() {
    static std::vector<Locale> list;
    return list;
}

std::optional<Locale>& Selected() {
    static std::optional<Locale> selected;
    return selected;
}

}  // namespace

void Locales::AddAvailable(const Locale& locale) {
    auto& list = AvailableList();
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const Locale& l) { return l.code == locale.code; });
    // The first entry with a code wins; a later one with another name is dropped.
    if (!known) list.push_back(locale);
}

const std::vector<Locale>& Locales::Available() {
    return AvailableList();
}

std::optional<Locale> Locales::SelectedLocale() {
    // An explicit selection wins. The fallback below is not stored, so it is worked out afresh on
    // each call.
    if (Selected()) return Selected();
    const SystemLanguage system = Application::systemLanguage();
    for (const Locale& l : AvailableList()) {
        if (Application::LanguageFromLocale(l.code) == system) return l;
    }
    return std::nullopt;
}

void Locales::SetSelectedLocale(const Locale& locale) {
    Selected() = locale;
}

void Locales::Reset() {
    AvailableList().clear();
    Selected().reset();
}

}  // namespace engine
