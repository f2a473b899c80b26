/*
 * Reads window animations from a JSON file and puts them on windows as clip components. Parse
 * fills two maps, clips by name and, for each window, slot names mapped to clip names; bad entries
 * are logged and dropped while the rest is kept. Shipped caches the parsed result of the data
 * file. Attach then looks up a window's slots, adds one component per usable slot and lets ApplyTo
 * copy the curves over.
 */
#include "game/gui/vhWindowClips.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "game/gui/vhWindowCustomClip.h"

namespace game {

namespace {

using Setter = void (vhCustomClip::*)(AnimationCurve);

// Ties a curve's JSON key to the clip's setter. Going through the setter matters, because it also
// lengthens the clip to the curve's last key.
struct CurveSlot {
    const char* name;
    Setter set;
};

// Both the list of curve names ReadClip accepts and the list ApplyTo copies, so a curve added here
// is read and applied together.
constexpr CurveSlot kCurves[] = {
    {"positionX", &vhCustomClip::SetPositionX},     {"positionY", &vhCustomClip::SetPositionY},
    {"positionZ", &vhCustomClip::SetPositionZ},     {"scaleX", &vhCustomClip::SetScaleX},
    {"scaleY", &vhCustomClip::SetScaleY},           {"scaleZ", &vhCustomClip::SetScaleZ},
    {"eulerAngleX", &vhCustomClip::SetEulerAngleX}, {"eulerAngleY", &vhCustomClip::SetEulerAngleY},
    {"eulerAngleZ", &vhCustomClip::SetEulerAngleZ}, {"alphaValue", &vhCustomClip::SetAlphaValue},
};

using SlotField = engine::Ref<vhCustomClip> vhWindowCustomClip::*;

struct WindowSlot {
    const char* name;
    SlotField field;
};

// Parse checks slot names against this table and Attach fills the fields from it; a name absent
// here is logged and skipped.
constexpr WindowSlot kSlots[] = {
    {"show", &vhWindowCustomClip::animShowClip},
    {"hide", &vhWindowCustomClip::animHideClip},
    {"showReverse", &vhWindowCustomClip::animShowReverseClip},
    {"hideReverse", &vhWindowCustomClip::animHideReverseClip},
    {"altShow", &vhWindowCustomClip::altAnimShowClip},
    {"altHide", &vhWindowCustomClip::altAnimHideClip},
    {"altShowReverse", &vhWindowCustomClip::altAnimShowReverseClip},
    {"altHideReverse", &vhWindowCustomClip::altAnimHideReverseClip},
};

bool FiniteNumber(const nlohmann::json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// A curve's keys; false with the reason in `error`.
bool ReadCurve(const nlohmann::json& keys, AnimationCurve& out, std::string& error) {
    if (!keys.is_array()) {
        error = "keys must be a list";
        return false;
    }
    std::vector<Keyframe> frames;
    // The short form leaves both tangents at 0: [0.2, 5] is a key at 0.2 s with value 5 that the
    // curve passes through flat, while [0.2, 5, 0, 40] leaves it rising at 40 per second. An empty
    // list is accepted and yields a curve without keys.
    for (const nlohmann::json& key : keys) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) {
            error = "a key is [time, value] or [time, value, inTangent, outTangent]";
            return false;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            if (!FiniteNumber(key[i])) {
                error = "a key's time and value must be numbers";
                return false;
            }
        }
        Keyframe k;
        k.time = key[0].get<float>();
        k.value = key[1].get<float>();
        if (key.size() == 4) {
            // An infinite tangent (a step) may be written as a very large number only.
            if (!key[2].is_number() || !key[3].is_number()) {
                error = "tangents must be numbers";
                return false;
            }
            k.inTangent = key[2].get<float>();
            k.outTangent = key[3].get<float>();
        }
        frames.push_back(k);
    }
    out = AnimationCurve(std::move(frames));
    return true;
}

// Stops at the first bad entry, leaving `clip` partly filled; the caller must discard it on false.
// One bad curve therefore costs the whole clip, not just that curve.
bool ReadClip(const nlohmann::json& data, vhWindowClips::Clip& clip, std::string& error) {
    if (!data.is_object()) {
        error = "a clip must be an object";
        return false;
    }
    for (const auto& [key, value] : data.items()) {
        if (key == "maxAnimTime") {
            if (!FiniteNumber(value) || value.get<double>() < 0.0) {
                error = "maxAnimTime must be a number not below 0";
                return false;
            }
            clip.maxAnimTime = value.get<float>();
            continue;
        }
        bool known = false;
        for (const CurveSlot& slot : kCurves) known = known || key == slot.name;
        if (!known) {
            error = "unknown curve \"" + key + "\"";
            return false;
        }
        AnimationCurve curve;
        if (!ReadCurve(value, curve, error)) {
            // Prefixed with the curve's name, since ReadCurve knows only the keys.
            error = key + ": " + error;
            return false;
        }
        clip.curves[key] = std::move(curve);
    }
    return true;
}

}  // namespace

vhWindowClips vhWindowClips::Parse(std::string_view text, std::string_view origin) {
    vhWindowClips out;
    out.loaded_ = true;
    const std::string where(origin);
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error(where + ": not a JSON object; windows show and hide without clips");
        out.loaded_ = false;
        return out;
    }
    // Clips must be read before windows, because each slot below is checked against the clips
    // already kept. A slot naming a clip that was rejected here is thus reported as missing too.
    if (const auto clips = doc.find("clips"); clips != doc.end() && clips->is_object()) {
        for (const auto& [name, data] : clips->items()) {
            Clip clip;
            std::string error;
            if (ReadClip(data, clip, error)) {
                out.clips_[name] = std::move(clip);
            } else {
                engine::Log::Error(where + ": clip \"" + name + "\" left out: " + error);
            }
        }
    } else {
        engine::Log::Error(where + ": no \"clips\" object");
    }
    if (const auto windows = doc.find("windows"); windows != doc.end() && windows->is_object()) {
        for (const auto& [name, data] : windows->items()) {
            if (!data.is_object()) {
                engine::Log::Error(where + ": window \"" + name + "\" left out: not an object");
                continue;
            }
            WindowSet set;
            for (const auto& [slot, clipName] : data.items()) {
                bool known = false;
                for (const WindowSlot& s : kSlots) known = known || slot == s.name;
                if (!known || !clipName.is_string()) {
                    engine::Log::Error(where + ": window \"" + name + "\": slot \"" + slot +
                                       "\" left out: not a slot name with a clip name");
                    continue;
                }
                const std::string clip = clipName.get<std::string>();
                if (!out.clips_.contains(clip)) {
                    engine::Log::Error(where + ": window \"" + name + "\": slot \"" + slot +
                                       "\" names the missing clip \"" + clip + "\"");
                    continue;
                }
                set[slot] = clip;
            }
            // Stored even when all its slots were dropped, so the window still counts as known:
            // Attach then adds nothing and returns true.
            out.windows_[name] = std::move(set);
        }
    } else {
        engine::Log::Error(where + ": no \"windows\" object");
    }
    return out;
}

const vhWindowClips& vhWindowClips::Shipped() {
    static std::string loadedFrom;
    static vhWindowClips shipped;
    static bool loaded = false;
    const std::filesystem::path path = engine::Paths::FindData(kFile);
    // The path is looked up on every call, but the file is read again only when that path changes.
    // A failed read is remembered as well, so it is logged once per path rather than on each call.
    if (loaded && loadedFrom == path.string()) return shipped;
    loaded = true;
    loadedFrom = path.string();
    if (const std::optional<std::string> text = engine::Files::ReadAll(path)) {
        // Overwrites the one shared object, so pointers that FindClip or FindWindow gave out
        // earlier do not survive a change of path.
        shipped = Parse(*text, path.string());
    } else {
        engine::Log::Message(path.string() +
                             ": cannot be read; windows show and hide without clips");
        shipped = vhWindowClips();
    }
    return shipped;
}

// The pointer leads into this object's own map and must not outlive it; null means there is no
// clip of that name.
const vhWindowClips::Clip* vhWindowClips::FindClip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

const vhWindowClips::WindowSet* vhWindowClips::FindWindow(std::string_view windowName) const {
    const auto it = windows_.find(windowName);
    return it == windows_.end() ? nullptr : &it->second;
}

void vhWindowClips::ApplyTo(const Clip& clip, vhCustomClip& target) {
    // Set before the curves, since their setters can only raise it. A stated 0.3 with a last key
    // at 0.5 s ends as 0.5, while a stated 1.0 stays 1.0 and holds the end pose for the remainder.
    target.maxAnimTime = clip.maxAnimTime;
    for (const CurveSlot& slot : kCurves) {
        // A curve the clip lacks is set to an empty one, so a target used before keeps nothing of
        // its former curves.
        const auto it = clip.curves.find(std::string_view(slot.name));
        (target.*slot.set)(it == clip.curves.end() ? AnimationCurve() : it->second);
    }
}

bool vhWindowClips::Attach(vhWindowCustomClip& window, std::string_view windowName) const {
    const WindowSet* set = FindWindow(windowName);
    engine::GameObject* go = window.gameObject();
    if (!set || !go) {
        if (!loaded_) return false;  // the missing file was reported once
        engine::Log::Error("No window clips for \"" + std::string(windowName) +
                           "\"; it shows and hides without animation");
        return false;
    }
    for (const WindowSlot& slot : kSlots) {
        const auto it = set->find(std::string_view(slot.name));
        // A slot the window does not name leaves its field as it was.
        if (it == set->end()) continue;
        const Clip* clip = FindClip(it->second);
        if (!clip) continue;
        // Each slot gets a component of its own, even when two slots name the same clip, so
        // changing one later does not affect the other.
        vhCustomClip* component = go->AddComponent<vhCustomClip>();
        if (!component) continue;
        ApplyTo(*clip, *component);
        window.*slot.field = component;
    }
    return true;
}

}  // namespace game
