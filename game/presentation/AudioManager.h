// The app-wide sound and music player. Sounds play on a pool of sources that grows only when
// every source is busy; music plays one track at a time with one-second fades, looping by
// fading out before the clip's end and starting it again. Which scene changes switch the music
// is read off the short history of scenes shown, since every scene change passes the loader.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "game/core/Singletons.h"
#include "game/presentation/AudioClips.h"
#include "game/presentation/PresentationTypes.h"

namespace game {

class AudioManager : public vhGlobalSingletonBehaviour<AudioManager> {
public:
    static constexpr float FADE_TIME_SECONDS = 1.0f;

    // The catalogue; filled with a clip of the id's own name for every id at start, since the
    // clips are generated under those names. RebuildCatalogue takes later edits.
    std::vector<AudioClipEntity> soundAudioClipEntities;
    std::vector<AudioClipEntity> musicAudioClipEntities;
    std::map<AudioClipId, AudioClipEntity> cachedAudioClipEntities;
    void RebuildCatalogue();

    std::vector<engine::Ref<engine::AudioSource>> freeSoundSources;
    // The source of the current track (the other one only fades a track out).
    engine::Ref<engine::AudioSource> musicSource;
    // The entry of the current track; empty id field means none (see HasMusic).
    const AudioClipEntity* CurrentPlayingMusicClip() const;
    std::vector<std::string> historylevels;

    // Now when delay is 0, else after that many seconds of engine time, whatever the game's
    // time scale.
    void PlaySound(AudioClipId soundId, float delay = 0.0f);
    // Switches only on the scene changes that call for it; the track that already plays keeps
    // playing, another one cross-fades in.
    void PlayMusic(AudioClipId musicId);
    // The music of the current level's band of levels; nothing beyond the last band.
    void PlayGameMusic();
    void PauseMusic();
    void ResumeMusic();

    // The level's track; false for a level outside the bands.
    static bool GameMusicForLevel(int level, AudioClipId& music);
    // Whether a request made in `current`, coming from `previous`, switches the track.
    static bool SwitchesMusic(const std::string& current, const std::string& previous);

    // Every sound asked for, in order, at the time it was asked (tests read it).
    std::vector<AudioClipId> playedSounds;
    int gameMusicRequests = 0;
    // Sources made for sounds so far.
    int SoundSourceCount() const { return static_cast<int>(soundSources_.size()); }

    void DoAwake() override;
    void DoDestroy() override;

protected:
    void Update() override;

private:
    struct MusicChannel {
        engine::Ref<engine::AudioSource> source;
        const AudioClipEntity* entry = nullptr;
        float level = 0.0f;  // share of the full volume, 0..1
        float fadeFrom = 0.0f;
        float fadeTo = 0.0f;
        float fadeTime = -1.0f;  // seconds into the running fade; below 0 none
        float position = 0.0f;   // seconds played of the clip
        float length = 0.0f;     // 0: unknown, so it is never looped
    };

    void PlayNow(AudioClipId soundId);
    engine::AudioSource* NewSource(const char* name, bool music);
    void StartTrack(MusicChannel& channel, const AudioClipEntity& entry);
    static void Fade(MusicChannel& channel, float to);
    void StepMusic(MusicChannel& channel, float dt, bool current);
    void ApplyMusicVolume(MusicChannel& channel) const;
    void HandleMusicVolumeChanged();
    const std::string& PreviousScene(const std::string& current) const;

    struct Delayed {
        AudioClipId id;
        float remaining;
    };
    struct Busy {
        engine::Ref<engine::AudioSource> source;
        float remaining;
    };
    std::vector<Delayed> delayed_;
    std::vector<Busy> busy_;
    std::vector<engine::Ref<engine::AudioSource>> soundSources_;
    MusicChannel current_;
    MusicChannel fadingOut_;
    bool musicPaused_ = false;
    bool subscribed_ = false;
};

// Gives an interface button its click.
class ButtonSound : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    bool subscribed_ = false;
};

}  // namespace game
