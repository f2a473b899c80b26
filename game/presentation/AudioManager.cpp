// The sound player's record of requests.
#include "game/presentation/AudioManager.h"

namespace game {

void AudioManager::PlaySound(AudioClipId soundId, float /*delay*/) {
    playedSounds.push_back(soundId);
}

}  // namespace game
