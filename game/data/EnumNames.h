// Name <-> value tables of the game's enumerations, whose member names are text in its files.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised for every enumeration with a name table; Entries() is sorted by value.
template <class E>
struct EnumTraits;

template <class E>
concept NamedEnum = requires {
    EnumTraits<E>::Entries();
};

// The member name, or "" when no member has this value.
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto entries = EnumTraits<E>::Entries();
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), value, [](const EnumEntry<E>& e, E v) {
            return static_cast<long long>(e.value) < static_cast<long long>(v);
        });
    return it != entries.end() && it->value == value ? it->name : std::string_view{};
}

template <NamedEnum E>
bool IsDefined(E value) {
    return !EnumName(value).empty();
}

// The member name, or the value's decimal digits when it has no name (so text built from an
// unnamed value never matches a real name).
template <NamedEnum E>
std::string ToString(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}

// The member of exactly this name (case-sensitive).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    static const std::vector<EnumEntry<E>> byName = [] {
        const auto entries = EnumTraits<E>::Entries();
        std::vector<EnumEntry<E>> sorted(entries.begin(), entries.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const EnumEntry<E>& a, const EnumEntry<E>& b) { return a.name < b.name; });
        return sorted;
    }();
    const auto it =
        std::lower_bound(byName.begin(), byName.end(), name,
                         [](const EnumEntry<E>& e, std::string_view n) { return e.name < n; });
    if (it == byName.end() || it->name != name) return std::nullopt;
    return it->value;
}

}  // namespace game
