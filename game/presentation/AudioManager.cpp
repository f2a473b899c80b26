/*
 * Plays sounds on pooled sources and music on two channels, one for the current track and one for
 * the track fading out. Requests look their clip up in the cached catalogue, so DoAwake has to
 * fill that before anything can be heard. Update drives the rest: it records scene changes, starts
 * delayed sounds, takes back sources whose clip time is over and advances the fades. PlayMusic
 * swaps the channels rather than copying a track, and the recorded scenes decide whether it may
 * switch at all. ButtonSound is a small client that turns a click into a sound request.
 */
#include "game/presentation/AudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/Player.h"
#include "toolkit/TouchItem.h"

namespace game {

namespace {

// Turns a percentage setting into a factor: 45 gives 0.45, and 130 is held at 1.
float PlayerShare(int percent) {
    return std::clamp(percent, 0, 100) / 100.0f;
}

}  // namespace

void AudioManager::DoAwake() {
    if (!subscribed_) {
        Player::I().event_music_volume_changed.Add(this, &AudioManager::HandleMusicVolumeChanged);
        subscribed_ = true;
    }
    current_.source = NewSource("Music", true);
    fadingOut_.source = NewSource("Music", true);
    musicSource = current_.source;
    // The default entries are made only when both lists are empty, so a catalogue filled
    // beforehand is kept as it is.
    if (soundAudioClipEntities.empty() && musicAudioClipEntities.empty()) {
        for (int i = 0; i < kAudioClipIdCount; ++i) {
            const auto id = static_cast<AudioClipId>(i);
            AudioClipEntity entry{id, std::string(AudioClipIdName(id)), 1.0f};
            (IsMusicClip(id) ? musicAudioClipEntities : soundAudioClipEntities).push_back(entry);
        }
    }
    RebuildCatalogue();
    // An entry before the last always exists, so the scene a request came from can be read.
    historylevels = {"first", "two"};
}

void AudioManager::DoDestroy() {
    if (subscribed_) {
        Player::I().event_music_volume_changed.Remove(this,
                                                      &AudioManager::HandleMusicVolumeChanged);
        subscribed_ = false;
    }
}

void AudioManager::RebuildCatalogue() {
    // The channels point into the map; an edit must not leave them pointing at a stale entry.
    const auto keep = [this](MusicChannel& ch) -> AudioClipId {
        // The fallback id is never looked up, since relink leaves a channel without an entry
        // alone.
        return ch.entry ? ch.entry->id : AudioClipId::music_main_menu;
    };
    const AudioClipId currentId = keep(current_);
    const AudioClipId outId = keep(fadingOut_);
    cachedAudioClipEntities.clear();
    for (const auto* list : {&soundAudioClipEntities, &musicAudioClipEntities}) {
        // emplace keeps the first entry for an id, so a duplicate later in the lists, or a music
        // entry repeating a sound's id, is ignored.
        for (const AudioClipEntity& e : *list) cachedAudioClipEntities.emplace(e.id, e);
    }
    const auto relink = [this](MusicChannel& ch, AudioClipId id) {
        if (!ch.entry) return;
        const auto found = cachedAudioClipEntities.find(id);
        ch.entry = found != cachedAudioClipEntities.end() ? &found->second : nullptr;
    };
    relink(current_, currentId);
    relink(fadingOut_, outId);
}

const AudioClipEntity* AudioManager::CurrentPlayingMusicClip() const {
    return current_.entry;
}

engine::AudioSource* AudioManager::NewSource(const char* name, bool music) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    if (holder == nullptr) return nullptr;
    holder->transform()->SetParent(transform(), false);
    auto* source = holder->AddComponent<engine::AudioSource>();
    source->loop = false;
    source->music = music;
    return source;
}

void AudioManager::PlaySound(AudioClipId soundId, float delay) {
    playedSounds.push_back(soundId);
    // Any other delay waits in the list for Update; a negative one is due at the next step.
    if (delay == 0.0f) {
        PlayNow(soundId);
        return;
    }
    delayed_.push_back({soundId, delay});
}

// Takes the source that has been free longest, or makes one when none is free, and lends it out
// for the clip's length. An id missing from the catalogue is silently skipped.
void AudioManager::PlayNow(AudioClipId soundId) {
    const auto found = cachedAudioClipEntities.find(soundId);
    if (found == cachedAudioClipEntities.end()) return;
    if (freeSoundSources.empty()) {
        engine::AudioSource* made = NewSource("Sound", false);
        if (made == nullptr) return;
        soundSources_.emplace_back(made);
        freeSoundSources.emplace_back(made);
    }
    engine::Ref<engine::AudioSource> taken = freeSoundSources.front();
    freeSoundSources.erase(freeSoundSources.begin());
    engine::AudioSource* source = taken.Get();
    if (source == nullptr) return;
    source->clip = found->second.targetAudioClip;
    // The level is set once, at the start, so a change of the player's sound volume is heard only
    // in later sounds. An entry at 0.8 with the setting at 50 plays at 0.4.
    source->SetVolume(found->second.volume * PlayerShare(Player::I().SoundVolume()));
    source->Play();
    busy_.push_back({taken, source->ClipLength()});
}

bool AudioManager::GameMusicForLevel(int level, AudioClipId& music) {
    struct Band {
        int last;
        AudioClipId track;
    };
    // Each band ends at its last level inclusive, and the first one that reaches the level wins,
    // so the list must stay in ascending order: level 13 gets music_01, 14 gets music_02, and 60
    // gets nothing.
    static constexpr Band kBands[] = {{13, AudioClipId::music_01},
                                      {25, AudioClipId::music_02},
                                      {37, AudioClipId::music_03},
                                      {49, AudioClipId::music_04},
                                      {59, AudioClipId::music_05}};
    if (level < 1) return false;
    for (const Band& band : kBands) {
        if (level <= band.last) {
            music = band.track;
            return true;
        }
    }
    return false;
}

void AudioManager::PlayGameMusic() {
    ++gameMusicRequests;
    AudioClipId music{};
    if (GameMusicForLevel(Player::I().CurrentLevel(), music)) PlayMusic(music);
}

// Going back and forth between the menu and the map keeps one track running, while entering the
// game scene may always change it. The map calls for its own music only when the player returns
// from the game.
bool AudioManager::SwitchesMusic(const std::string& current, const std::string& previous) {
    if (current == "Game_temp") return true;
    if (current == "MainMenu") return previous != "MetaMap";
    if (current == "MetaMap") return previous == "Game_temp";
    return false;
}

const std::string& AudioManager::PreviousScene(const std::string& current) const {
    // The loader sits between every two scenes, and the per-frame step may already have listed
    // the scene asking; neither is where the player came from.
    for (auto it = historylevels.rbegin(); it != historylevels.rend(); ++it) {
        // With "MetaMap", "Loader", "Game_temp" recorded and "Game_temp" asking, the answer is
        // "MetaMap". At the first menu it is the placeholder "two", which lets the menu music
        // start.
        if (*it != current && *it != "Loader") return *it;
    }
    static const std::string none;
    return none;
}

void AudioManager::PlayMusic(AudioClipId musicId) {
    const std::string& current = engine::SceneManager::activeSceneName();
    // A request that switches nothing leaves the running track looping as it was.
    if (!SwitchesMusic(current, PreviousScene(current))) return;
    const auto found = cachedAudioClipEntities.find(musicId);
    if (found == cachedAudioClipEntities.end()) return;
    const AudioClipEntity& entry = found->second;
    // The catalogue holds one entry per id, so equal addresses mean the same track.
    if (current_.entry == &entry) return;
    if (fadingOut_.entry == &entry) {
        // Asked back while fading out: it comes up again from where it is.
        std::swap(current_, fadingOut_);
        musicSource = current_.source;
        Fade(current_, 1.0f);
        Fade(fadingOut_, 0.0f);
        return;
    }
    if (current_.entry != nullptr) {
        // There are only two channels, so a third track arriving during a cross-fade cuts off the
        // one still fading to free its source.
        if (fadingOut_.entry != nullptr) {
            if (engine::AudioSource* s = fadingOut_.source.Get()) s->Stop();
            fadingOut_.entry = nullptr;
        }
        std::swap(current_, fadingOut_);
        musicSource = current_.source;
        Fade(fadingOut_, 0.0f);
    }
    StartTrack(current_, entry);
}

void AudioManager::StartTrack(MusicChannel& channel, const AudioClipEntity& entry) {
    channel.entry = &entry;
    channel.level = 0.0f;
    channel.position = 0.0f;
    engine::AudioSource* source = channel.source.Get();
    if (source == nullptr) return;
    source->clip = entry.targetAudioClip;
    // Silenced before Play so that the new track does not sound at the source's old volume before
    // the first fade step.
    source->SetVolume(0.0f);
    source->Play();
    // A track requested during a pause is started and held at once, so ResumeMusic can release it
    // like any other.
    if (musicPaused_) source->Pause();
    channel.length = source->ClipLength();
    Fade(channel, 1.0f);
}

void AudioManager::Fade(MusicChannel& channel, float to) {
    // Starting from the present level avoids a jump when a fade is reversed midway; the new fade
    // still takes the full time, however short the way.
    channel.fadeFrom = channel.level;
    channel.fadeTo = to;
    channel.fadeTime = 0.0f;
}

void AudioManager::ApplyMusicVolume(MusicChannel& channel) const {
    engine::AudioSource* source = channel.source.Get();
    if (source == nullptr || channel.entry == nullptr) return;
    // Three factors multiply: an entry at 0.8, the player's setting at 50 and a channel halfway
    // through its fade give 0.2.
    const float volume =
        channel.entry->volume * PlayerShare(Player::I().MusicVolume()) * channel.level;
    // Most frames change nothing; the backend need not hear of those.
    if (volume != source->volume()) source->SetVolume(volume);
}

// Update skips the channels while the music is paused, so this handler is what carries a change of
// the setting to them then.
void AudioManager::HandleMusicVolumeChanged() {
    ApplyMusicVolume(current_);
    ApplyMusicVolume(fadingOut_);
}

// Advances the fade first, then the clip position, and sets the volume last so it reflects both. A
// fading-out channel is emptied at silence, while the current one is looped.
void AudioManager::StepMusic(MusicChannel& channel, float dt, bool current) {
    if (channel.entry == nullptr) return;
    if (channel.fadeTime >= 0.0f) {
        channel.fadeTime += dt;
        const float t = std::min(1.0f, channel.fadeTime / FADE_TIME_SECONDS);
        // Linear between the two ends: a quarter of a second into a fade from 1 to 0, the level is
        // 0.75.
        channel.level = channel.fadeFrom + (channel.fadeTo - channel.fadeFrom) * t;
        if (t >= 1.0f) channel.fadeTime = -1.0f;
    }
    channel.position += dt;
    if (!current) {
        if (channel.fadeTime < 0.0f && channel.level <= 0.0f) {
            if (engine::AudioSource* s = channel.source.Get()) s->Stop();
            channel.entry = nullptr;
            return;
        }
    } else if (channel.length > 0.0f) {
        // The clip never loops by itself: it fades out over its last second and starts again.
        if (channel.position >= channel.length) {
            // A 60-second clip fades down from second 59, restarts silent at 60 and is back at
            // full level one second later.
            channel.position = 0.0f;
            channel.level = 0.0f;
            if (engine::AudioSource* s = channel.source.Get()) s->Play();
            Fade(channel, 1.0f);
        } else if (channel.position >= channel.length - FADE_TIME_SECONDS &&
                   channel.fadeTo > 0.0f) {
            // The check of fadeTo lets this fade begin only once; without it each frame of the
            // last second would start the fade anew and it would not reach silence in time.
            Fade(channel, 0.0f);
        }
    }
    ApplyMusicVolume(channel);
}

// The flag also stops Update from stepping the channels, so fades and positions stand still
// together with the sources.
void AudioManager::PauseMusic() {
    if (musicPaused_ || current_.entry == nullptr) return;
    musicPaused_ = true;
    for (MusicChannel* ch : {&current_, &fadingOut_}) {
        if (engine::AudioSource* s = ch->source.Get(); s && ch->entry) s->Pause();
    }
}

void AudioManager::ResumeMusic() {
    if (musicPaused_) {
        musicPaused_ = false;
        for (MusicChannel* ch : {&current_, &fadingOut_}) {
            if (engine::AudioSource* s = ch->source.Get(); s && ch->entry) s->UnPause();
        }
        return;
    }
    // When nothing was paused, this restarts a current track whose source has stopped, and resets
    // the position so the loop is timed from the clip's new start.
    engine::AudioSource* source = current_.source.Get();
    if (source && current_.entry && !source->clip.empty() && !source->isPlaying()) {
        source->Play();
        current_.position = 0.0f;
    }
}

void AudioManager::Update() {
    const std::string& scene = engine::SceneManager::activeSceneName();
    // Recorded only when the name changes, so a scene shown for many frames makes one entry.
    if (historylevels.empty() || historylevels.back() != scene) historylevels.push_back(scene);

    const float dt = engine::Time::deltaTime();
    // Sounds due this frame play after the list is walked: playing one may add to it.
    std::vector<AudioClipId> due;
    std::erase_if(delayed_, [&](Delayed& d) {
        d.remaining -= dt;
        if (d.remaining > 0.0f) return false;
        due.push_back(d.id);
        return true;
    });
    std::erase_if(busy_, [&](Busy& b) {
        b.remaining -= dt;
        if (b.remaining > 0.0f) return false;
        if (engine::AudioSource* s = b.source.Get()) {
            s->Stop();
            // Only a source that still exists goes back to the pool.
            freeSoundSources.push_back(b.source);
        }
        return true;
    });
    // Played after the busy list is walked, so these sounds can reuse sources freed this frame and
    // do not lose this frame's time from their own length.
    for (AudioClipId id : due) PlayNow(id);

    // Only music stops here; sounds and their delays have already been stepped and go on during a
    // music pause.
    if (musicPaused_) return;
    StepMusic(current_, dt, true);
    StepMusic(fadingOut_, dt, false);
}

void ButtonSound::Awake() {
    if (auto* item = gameObject()->GetComponent<toolkit::TouchItem>()) {
        item->OnClick.Add(this, &ButtonSound::OnClick);
        subscribed_ = true;
    }
}

void ButtonSound::OnDestroy() {
    // Without a touch item in Awake nothing was subscribed. The item is looked up again below
    // because it may be gone by now.
    if (!subscribed_) return;
    if (auto* item = gameObject()->GetComponent<toolkit::TouchItem>()) {
        item->OnClick.Remove(this, &ButtonSound::OnClick);
    }
}

void ButtonSound::OnClick() {
    // With no audio manager present the click simply stays silent.
    if (AudioManager* audio = AudioManager::I()) audio->PlaySound(AudioClipId::sound_btn_click);
}

}  // namespace game
