// The catalogue's record of a clip and the clip ids as text. Kept free of the engine so the
// build-time sound generator can share the names with the game.
#pragma once

#include <string>
#include <string_view>

#include "game/presentation/PresentationTypes.h"

namespace game {

inline constexpr int kAudioClipIdCount = 93;

// Empty for a value outside the enumeration.
std::string_view AudioClipIdName(AudioClipId id);
// False, leaving `id` alone, for a name that is no clip id.
bool AudioClipIdFromName(std::string_view name, AudioClipId& id);
// The seven music tracks; every other id is a sound.
bool IsMusicClip(AudioClipId id);

struct AudioClipEntity {
    AudioClipId id = AudioClipId::music_main_menu;
    // The clip's file under "Audio/", without extension.
    std::string targetAudioClip;
    // The clip's own level, 0..1.
    float volume = 1.0f;

    AudioClipId Id() const { return id; }
    const std::string& TargetAudioClip() const { return targetAudioClip; }
    float Volume() const { return volume; }
};

}  // namespace game
