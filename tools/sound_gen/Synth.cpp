/*
 * Renders single-channel audio into a float buffer and saves it as a 16-bit WAV. Voices are mixed
 * in by addition, each sample passing from oscillator through low-pass, high-pass and envelope;
 * bells are built from several such voices, while plucked strings run their own feedback ring.
 * Noise and string excitation draw from one generator held by the clip, so the order of calls
 * affects the result. The sum may exceed full scale, so levelling belongs after the last voice and
 * before the file is written.
 */
#include "tools/sound_gen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Phase counts cycles, not radians, and only its fraction matters: 2.25 gives p = 0.25, where the
// sine peaks and the triangle crosses zero. Noise ignores it and takes one draw per sample.
float Oscillate(Wave wave, float phase, Rng& rng) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
        case Wave::Triangle:
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::Noise:
            return rng.Next();
    }
    return 0.0f;
}

// Smoothing factor of a one-pole filter at that corner frequency.
float PoleFactor(float hz) {
    return 1.0f - std::exp(-kTwoPi * hz / kRate);
}

}  // namespace

float Rng::Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits divide down to 0..2, so the result can be exactly -1 but stays just below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

Clip::Clip(float seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * kRate), 0.0f), rng_(seed) {}

void Clip::Add(const Voice& v) {
    const int first = static_cast<int>(v.start * kRate);
    const int count = static_cast<int>(v.length * kRate);
    float phase = 0.0f;
    float low = 0.0f, highState = 0.0f;
    const float lowK = v.lowPass > 0.0f ? PoleFactor(v.lowPass) : 1.0f;
    const float highK = v.highPass > 0.0f ? PoleFactor(v.highPass) : 0.0f;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0) continue;
        if (at >= static_cast<int>(samples_.size())) break;
        const float t = static_cast<float>(i) / kRate;
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        float freq = v.freq;
        // The glide moves by equal ratios, so it needs a non-zero start pitch: 440 to 880 Hz
        // passes 622 Hz halfway.
        if (v.freqEnd > 0.0f) freq = v.freq * std::pow(v.freqEnd / v.freq, along);
        if (v.vibrato > 0.0f) {
            freq *= std::pow(2.0f, v.vibrato / 12.0f * std::sin(kTwoPi * v.vibratoRate * t));
        }
        // Summing the advance per sample keeps the wave continuous while glide and vibrato change
        // the pitch; freq * t would jump.
        phase += freq / kRate;
        float s = Oscillate(v.wave, phase, rng_);
        low += (s - low) * lowK;
        s = low;
        if (highK > 0.0f) {
            highState += (s - highState) * highK;
            s -= highState;
        }
        float env = v.attack > 0.0f && t < v.attack ? t / v.attack : 1.0f;
        if (t >= v.attack && v.decay > 0.0f) env *= std::exp(-v.decay * (t - v.attack));
        const float left = v.length - t;
        if (v.release > 0.0f && left < v.release) env *= std::max(0.0f, left / v.release);
        samples_[static_cast<std::size_t>(at)] += s * env * v.gain;
    }
}

void Clip::Bell(float start, float freq, float gain, float length) {
    static constexpr float kPartials[][3] = {
        {1.0f, 1.0f, 3.0f}, {2.76f, 0.5f, 5.0f}, {5.40f, 0.25f, 8.0f}, {8.93f, 0.12f, 12.0f}};
    for (const auto& p : kPartials) {
        Voice v;
        v.freq = freq * p[0];
        v.gain = gain * p[1];
        v.decay = p[2];
        v.start = start;
        v.length = length;
        v.attack = 0.002f;
        Add(v);
    }
}

void Clip::Pluck(float start, float freq, float gain, float length) {
    // The ring holds one cycle: 440 Hz gives 22050 / 440 = 50 samples. The minimum of 2 leaves a
    // neighbour to average with at very high pitches.
    const int period = std::max(2, static_cast<int>(kRate / freq));
    std::vector<float> ring(static_cast<std::size_t>(period));
    for (float& r : ring) r = rng_.Next();
    const int first = static_cast<int>(start * kRate);
    const int count = static_cast<int>(length * kRate);
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0 || at >= static_cast<int>(samples_.size())) break;
        const std::size_t k = static_cast<std::size_t>(i % period);
        const std::size_t next = (k + 1) % ring.size();
        const float s = ring[k];
        // Averaging neighbours dulls the tone on each pass and 0.996 drains its energy, which
        // makes the string die away.
        ring[k] = 0.996f * 0.5f * (ring[k] + ring[next]);
        const float fade = std::min(1.0f, static_cast<float>(count - i) / (0.02f * kRate));
        samples_[static_cast<std::size_t>(at)] += s * gain * fade;
    }
}

void Clip::Normalise(float peak) {
    float most = 0.0f;
    for (float s : samples_) most = std::max(most, std::fabs(s));
    // An empty or silent buffer has no peak to divide by.
    if (most <= 0.0f) return;
    for (float& s : samples_) s *= peak / most;
}

bool Clip::WriteWav(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data header.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : samples_) {
        const auto v = static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        out.write(reinterpret_cast<const char*>(&v), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
