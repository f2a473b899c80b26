// The app-wide sound player. For now it only keeps what it was asked to play, so the level rules
// can be heard in tests; the clips and volumes come with the audio work.
#pragma once

#include <vector>

#include "game/core/Singletons.h"
#include "game/presentation/PresentationTypes.h"

namespace game {

class AudioManager : public vhGlobalSingletonBehaviour<AudioManager> {
public:
    void PlaySound(AudioClipId soundId, float delay = 0.0f);
    void PlayGameMusic() { ++gameMusicRequests; }

    // What was asked for, in order.
    std::vector<AudioClipId> playedSounds;
    int gameMusicRequests = 0;
};

}  // namespace game
