// A tiny additive and subtractive synthesiser for the game's own clips: oscillators, noise,
// envelopes and one-pole filters mixed into a mono buffer, written as 16-bit PCM WAV.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

struct Rng {
    std::uint32_t state;
    explicit Rng(std::uint32_t seed) : state(seed ? seed : 1u) {}
    // -1..1
    float Next();
};

// A note or noise burst laid into the buffer.
struct Voice {
    Wave wave = Wave::Sine;
    float start = 0.0f;    // seconds into the clip
    float length = 0.2f;   // seconds
    float freq = 440.0f;   // Hz at the start
    float freqEnd = 0.0f;  // Hz at the end (0: no glide); the glide is exponential
    float gain = 0.5f;
    float attack = 0.005f;  // seconds
    float decay = 6.0f;     // exponential decay rate per second after the attack (0: held)
    float release = 0.02f;  // seconds of fade at the very end
    float vibrato = 0.0f;   // depth in semitones
    float vibratoRate = 5.0f;
    float lowPass = 0.0f;   // Hz; 0 leaves it open
    float highPass = 0.0f;  // Hz; 0 leaves it open
};

class Clip {
public:
    explicit Clip(float seconds, std::uint32_t seed = 1);
    void Add(const Voice& v);
    // A bell: a few inharmonic partials that die away at their own rates.
    void Bell(float start, float freq, float gain, float length = 0.8f);
    // A plucked string (Karplus-Strong), as the music's melodies use.
    void Pluck(float start, float freq, float gain, float length = 0.5f);
    // Scales so that the loudest sample reaches `peak`.
    void Normalise(float peak = 0.8f);
    bool WriteWav(const std::filesystem::path& path) const;
    float Seconds() const { return static_cast<float>(samples_.size()) / kRate; }
    std::vector<float>& samples() { return samples_; }

private:
    std::vector<float> samples_;
    Rng rng_;
};

// Equal-tempered pitch of a MIDI note number.
float Midi(float note);

}  // namespace soundgen
