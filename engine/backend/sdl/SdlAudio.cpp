// Sound and music of the SDL backend through SDL_mixer: clips by name from the data folder's
// "Audio/", the device opened when the backend starts; a clip that is not there plays nothing.
// Music is mixed on channels like any sound, since the game cross-fades two tracks and the
// mixer's own music stream holds only one.
#include <algorithm>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/backend/sdl/SdlImpl.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

// Tries the extensions in this order, so an .ogg wins over a .wav of the same name. The error code
// keeps exists from throwing; an empty path means no file was found.
std::filesystem::path ClipFile(const std::string& clip) {
    std::error_code ec;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        const std::filesystem::path p =
            Paths::FindData(std::filesystem::path("Audio") / (clip + ext));
        if (std::filesystem::exists(p, ec)) return p;
    }
    return {};
}

// Clamps to 0..1, then rounds to the mixer's 0..128 scale: 0.7 gives 89.6 and so 90.
int MixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

// Only the first call tries to open the device; later ones repeat its outcome, so a failure is
// logged once and sound stays off.
bool SdlBackend::Impl::OpenAudio() {
    if (audioTried) return audioOpen;
    audioTried = true;
    if (!audioWanted) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return false;
    }
    subsystems |= SDL_INIT_AUDIO;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound: ") + Mix_GetError());
        // Undoes the steps above in reverse, and clears the bit so subsystems matches what is
        // still initialised.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystems &= ~static_cast<Uint32>(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // One entry per mixer channel, holding the id of the sound last started there; 0 means none.
    channelOwner.assign(kChannels, 0);
    audioOpen = true;
    return true;
}

void SdlBackend::Impl::CloseAudio() {
    if (!audioOpen) return;
    // Channels halt before their chunks are freed, and chunks are freed while the device is still
    // open.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks) {
        if (c != nullptr) Mix_FreeChunk(c);
    }
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    audioOpen = false;
}

// Loads a clip on first use and keeps it until CloseAudio. A missing clip is stored as null, so it
// is searched for and warned about once.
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

int SdlBackend::Impl::Play(const SoundRequest& request) {
    if (request.clip.empty() || !OpenAudio()) return 0;
    Mix_Chunk* chunk = Chunk(request.clip);
    if (chunk == nullptr) return 0;
    // Channel -1 picks a free one; with all 32 busy the call fails and the sound is dropped with
    // id 0.
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwner.size())) return 0;
    // A channel keeps its volume from the sound before, so it is set on each play.
    Mix_Volume(channel, MixVolume(request.volume));
    // Overwriting the owner also retires the id of the ended sound that used this channel.
    channelOwner[static_cast<std::size_t>(channel)] = ++nextSoundId;
    played.push_back(request.clip);
    return nextSoundId;
}

void SdlBackend::Impl::Stop(int id) {
    if (!audioOpen || id <= 0) return;
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] == id) {
            Mix_HaltChannel(static_cast<int>(c));
            channelOwner[c] = 0;
        }
    }
}

bool SdlBackend::Impl::Playing(int id) const {
    if (!audioOpen || id <= 0) return false;
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        // The owner entry outlives a sound that ends by itself, so the mixer has to be asked as
        // well. A paused channel still counts as playing.
        if (channelOwner[c] == id) return Mix_Playing(static_cast<int>(c)) != 0;
    }
    return false;
}

void SdlBackend::Impl::Volume(int id, float volume) {
    if (!audioOpen || id <= 0) return;
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] == id) Mix_Volume(static_cast<int>(c), MixVolume(volume));
    }
}

void SdlBackend::Impl::Pause(int id, bool paused) {
    if (!audioOpen || id <= 0) return;
    for (std::size_t c = 0; c < channelOwner.size(); ++c) {
        if (channelOwner[c] != id) continue;
        paused ? Mix_Pause(static_cast<int>(c)) : Mix_Resume(static_cast<int>(c));
    }
}

// Needs the open device because loading converts clips to its format, which the arithmetic relies
// on: 16-bit stereo at 44100 Hz is 4 bytes per sample frame, so 176400 bytes last 1 second.
float SdlBackend::Impl::Length(const std::string& clip, bool /*music*/) {
    if (clip.empty() || !OpenAudio()) return 0.0f;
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
