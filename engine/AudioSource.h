// A sound on a scene object: a clip by name from the data folder's "Audio/", played, paused and
// stopped through the backend. A clip that is not there plays nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    std::string clip;
    bool loop = false;
    // Music streams and plays one at a time; sounds mix.
    bool music = false;
    // Plays when the source starts.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // 0..1, applied to what is playing at once.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Starts the clip from its beginning (what was playing stops).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Another clip over whatever plays, at volume x volumeScale, not tracked.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    // Seconds the clip lasts; 0 when unknown.
    float ClipLength() const;

protected:
    void Start() override;
    // A source that stops being active stops its sound, as one destroyed does.
    void OnDisable() override { Stop(); }

private:
    float Loudness() const { return mute_ ? 0.0f : volume_; }

    int id_ = 0;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool paused_ = false;
};

}  // namespace engine
