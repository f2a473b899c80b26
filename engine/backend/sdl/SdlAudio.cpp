// Sound and music of the SDL backend through SDL_mixer: clips by name from the data folder's
// "Audio/", opened at the first sound; a clip that is not there plays nothing.
#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlImpl.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

std::filesystem::path ClipFile(const std::string& clip) {
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        const std::filesystem::path p =
            Paths::FindData(std::filesystem::path("Audio") / (clip + ext));
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

bool SdlBackend::Impl::OpenAudio() {
    if (audioTried) return audioOpen;
    audioTried = true;
    if (!audioWanted) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Message(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    subsystems |= SDL_INIT_AUDIO;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Message(std::string("No sound: ") + Mix_GetError());
        Mix_Quit();
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelOwner.assign(kChannels, 0);
    audioOpen = true;
    return true;
}

void SdlBackend::Impl::CloseAudio() {
    if (!audioOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, c] : chunks) {
        if (c != nullptr) Mix_FreeChunk(c);
    }
    for (auto& [name, m] : musics) {
        if (m != nullptr) Mix_FreeMusic(m);
    }
    chunks.clear();
    musics.clear();
    Mix_CloseAudio();
    Mix_Quit();
    audioOpen = false;
}

Mix_Chunk* SdlBackend::Impl::Chunk(const std::string& clip) {
    auto it = chunks.find(clip);
    if (it == chunks.end()) {
        const auto file = ClipFile(clip);
        Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
        if (c == nullptr) Log::Warning("Sound \"" + clip + "\" not found; it plays nothing");
        it = chunks.emplace(clip, c).first;
    }
    return it->second;
}

Mix_Music* SdlBackend::Impl::Music(const std::string& clip) {
    auto it = musics.find(clip);
    if (it == musics.end()) {
        const auto file = ClipFile(clip);
        Mix_Music* m = file.empty() ? nullptr : Mix_LoadMUS(file.c_str());
        if (m == nullptr) Log::Warning("Music \"" + clip + "\" not found; it plays nothing");
        it = musics.emplace(clip, m).first;
    }
    return it->second;
}

int SdlBackend::Impl::Play(const SoundRequest& request) {
    if (request.clip.empty() || !OpenAudio()) return 0;
    if (request.music) {
        Mix_Music* m = Music(request.clip);
        if (m == nullptr) return 0;
        Mix_VolumeMusic(MixVolume(request.volume));
        if (Mix_PlayMusic(m, request.loop ? -1 : 1) != 0) return 0;
        musicId = ++nextSoundId;
        return musicId;
    }
    Mix_Chunk* chunk = Chunk(request.clip);
    if (chunk == nullptr) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner.size())) return 0;
    Mix_Volume(channel, MixVolume(request.volume));
    channelOwner[static_cast<std::size_t>(channel)] = ++nextSoundId;
    return nextSoundId;
}

void SdlBackend::Impl::Stop(int id) {
    if (!audioOpen || id <= 0) return;
    if (id == musicId) {
        Mix_HaltMusic();
        musicId = 0;
        return;
    }
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] == id) {
            Mix_HaltChannel(static_cast<int>(c));
            channelOwner[c] = 0;
        }
    }
}

bool SdlBackend::Impl::Playing(int id) const {
    if (!audioOpen || id <= 0) return false;
    if (id == musicId) return Mix_PlayingMusic() != 0;
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] == id) return Mix_Playing(static_cast<int>(c)) != 0;
    }
    return false;
}

void SdlBackend::Impl::Volume(int id, float volume) {
    if (!audioOpen || id <= 0) return;
    if (id == musicId) {
        Mix_VolumeMusic(MixVolume(volume));
        return;
    }
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] == id) Mix_Volume(static_cast<int>(c), MixVolume(volume));
    }
}

void SdlBackend::Impl::Pause(int id, bool paused) {
    if (!audioOpen || id <= 0) return;
    if (id == musicId) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        return;
    }
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] != id) continue;
        paused ? Mix_Pause(static_cast<int>(c)) : Mix_Resume(static_cast<int>(c));
    }
}

float SdlBackend::Impl::Length(const std::string& clip, bool music) {
    if (clip.empty() || !OpenAudio()) return 0.0f;
    if (music) {
        Mix_Music* m = Music(clip);
        return m != nullptr ? static_cast<float>(std::max(0.0, Mix_MusicDuration(m))) : 0.0f;
    }
    Mix_Chunk* c = Chunk(clip);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (c == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0f;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytes > 0 && frequency > 0
               ? static_cast<float>(c->alen) / static_cast<float>(bytes * frequency)
               : 0.0f;
}

}  // namespace engine
