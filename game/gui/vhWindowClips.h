// The window clips as data: named clips of curves, and for each window the clip of each of its
// eight slots, read from "GUI/window_clips.json" of the data folder.
//
//   { "clips":   { "drop_in": { "positionY": [[0, 800], [0.3, -20], [0.42, 0]],
//                               "alphaValue": [[0, 0], [0.15, 1]] } },
//     "windows": { "StartPanel": { "show": "drop_in", "hide": "rise_out" } } }
//
// A key is [time, value] (flat tangents) or [time, value, inTangent, outTangent]; a clip may set
// "maxAnimTime". Slots: "show", "hide", "showReverse", "hideReverse", "altShow", "altHide",
// "altShowReverse", "altHideReverse". A damaged clip or window entry is logged and left out, so
// its window shows and hides at once.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/gui/vhCustomClip.h"

namespace game {

class vhWindowCustomClip;

class vhWindowClips {
public:
    static constexpr const char* kFile = "GUI/window_clips.json";

    struct Clip {
        // By the clip's curve names ("positionX" .. "alphaValue").
        std::map<std::string, AnimationCurve, std::less<>> curves;
        float maxAnimTime = 0.0f;
    };
    // Slot name to clip name.
    using WindowSet = std::map<std::string, std::string, std::less<>>;

    // What of the text is sound; every problem is logged with `origin`.
    static vhWindowClips Parse(std::string_view text, std::string_view origin);
    // The data folder's clips, read once per data folder; empty when unreadable (a message: a
    // data folder without the interface's data, as the rules' test levels are, plays every
    // window without animation).
    static const vhWindowClips& Shipped();

    const Clip* FindClip(std::string_view name) const;
    const WindowSet* FindWindow(std::string_view windowName) const;
    const std::map<std::string, WindowSet, std::less<>>& windows() const { return windows_; }
    // False for the empty library of a file that could not be read.
    bool IsLoaded() const { return loaded_; }

    // Puts one clip component per slot of the window's set on the window's object and assigns
    // it to the slot; false when the data has no set of that name (an error in the log, unless
    // the file itself was missing).
    bool Attach(vhWindowCustomClip& window, std::string_view windowName) const;
    static void ApplyTo(const Clip& clip, vhCustomClip& target);

private:
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, WindowSet, std::less<>> windows_;
    bool loaded_ = false;
};

}  // namespace game
