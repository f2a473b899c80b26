/*
 * Keeps at most one tracked sound per source, through the backend of the current world. Play
 * stores the backend's handle in id_, where 0 means no sound; pausing, stopping and volume changes
 * act through that handle. PlayOneShot bypasses it. Without a world, the backend calls are
 * skipped.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/detail/World.h"

namespace engine {

namespace {
Backend* Sound() {
    detail::World* w = detail::TryWorld();
    return w ? &w->backend : nullptr;
}
}  // namespace

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // While muted this sends 0, but volume_ keeps the new value for when the mute is lifted.
    if (Backend* b = Sound(); b && id_ != 0) b->SetSoundVolume(id_, Loudness());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (Backend* b = Sound(); b && id_ != 0) b->SetSoundVolume(id_, Loudness());
}

void AudioSource::Play() {
    // Must precede the new sound: overwriting id_ would leave the old one with no handle to stop
    // it. An empty clip therefore still silences the source.
    Stop();
    Backend* b = Sound();
    if (!b || clip.empty()) return;
    SoundRequest r;
    r.clip = clip;
    r.volume = Loudness();
    r.loop = loop;
    r.music = music;
    id_ = b->PlaySound(r);
}

void AudioSource::Stop() {
    paused_ = false;
    if (id_ == 0) return;
    if (Backend* b = Sound()) b->StopSound(id_);
    id_ = 0;
}

void AudioSource::Pause() {
    if (id_ == 0 || paused_) return;
    paused_ = true;
    if (Backend* b = Sound()) b->PauseSound(id_, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (Backend* b = Sound(); b && id_ != 0) b->PauseSound(id_, false);
}

bool AudioSource::isPlaying() const {
    const Backend* b = Sound();
    return b && id_ != 0 && !paused_ && b->IsSoundPlaying(id_);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    Backend* b = Sound();
    if (!b || clipName.empty()) return;
    SoundRequest r;
    r.clip = std::string(clipName);
    // A volume of 0.5 with scale 3 gives 1.5, clamped to 1.
    r.volume = std::clamp(Loudness() * volumeScale, 0.0f, 1.0f);
    b->PlaySound(r);
}

float AudioSource::ClipLength() const {
    Backend* b = Sound();
    return b && !clip.empty() ? b->ClipLength(clip, music) : 0.0f;
}

}  // namespace engine
