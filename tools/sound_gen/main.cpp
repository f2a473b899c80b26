// Writes the game's sounds and music, synthesised here, as "Audio/<clip id>.wav" under --out.
// Every clip id gets a clip: a small sound that says what happens (a click, a chop, a coin, a
// tick) or, for the seven tracks, a loop of music in its own key and pace.
//
//   sound_gen --out build/generated
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/presentation/AudioClips.h"
#include "tools/sound_gen/Synth.h"

namespace {

using soundgen::Clip;
using soundgen::Midi;
using soundgen::Voice;
using soundgen::Wave;

// FNV-1a hash of the clip's name. The same name gives the same seed on each run, so a clip's noise
// does not depend on which clips were made before it. The cast to unsigned char keeps bytes above
// 127 from being sign-extended, which would change the hash between platforms.
std::uint32_t Seed(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// ---- pieces the sounds are made of ----

void Tick(Clip& c, float at, float freq, float gain = 0.6f) {
    // Designated initialisers have to follow the order in which Voice declares its fields. Fields
    // left out keep the defaults there, so this tone also gets the 0.02 s release.
    c.Add({.wave = Wave::Sine,
           .start = at,
           .length = 0.03f,
           .freq = freq,
           .gain = gain,
           .attack = 0.001f,
           .decay = 120.0f});
    // The default release of 0.02 s is longer than this 0.01 s burst, so the fade is already
    // running at the first sample: 0.01 / 0.02 halves the level from the start. Changing the
    // length therefore changes the loudness too.
    c.Add({.wave = Wave::Noise,
           .start = at,
           .length = 0.01f,
           .gain = gain * 0.4f,
           .attack = 0.0005f,
           .decay = 300.0f,
           .highPass = 3000.0f});
}

// Wood or flesh struck: a falling low tone and a burst of dull noise.
void Knock(Clip& c, float at, float freq, float gain = 0.7f) {
    // The pitch drops to freq over the whole 0.18 s: a knock at 90 Hz starts at 144 Hz. With a
    // decay of 22 the tone is down to about 2% by the end, so the upper part of the fall is what
    // is mostly heard.
    c.Add({.wave = Wave::Sine,
           .start = at,
           .length = 0.18f,
           .freq = freq * 1.6f,
           .freqEnd = freq,
           .gain = gain,
           .attack = 0.001f,
           .decay = 22.0f});
    c.Add({.wave = Wave::Noise,
           .start = at,
           .length = 0.08f,
           .gain = gain * 0.6f,
           .attack = 0.001f,
           .decay = 45.0f,
           .lowPass = 1800.0f});
}

// Metal struck: a short bell over a click.
void Clank(Clip& c, float at, float freq, float gain = 0.5f) {
    c.Bell(at, freq, gain, 0.35f);
    // The click sits at three times the bell's pitch, so it follows the note: a clank on 440 Hz
    // clicks at 1320 Hz.
    Tick(c, at, freq * 3.0f, gain * 0.5f);
}

// Noise through a fixed band with a sine gliding underneath. The filters do not move during the
// sound, so the sense of rising or falling comes from the sine alone. Attack and release scale
// with the length, which keeps the swell in proportion for short and long calls.
void Whoosh(Clip& c, float at, float length, float from, float to, float gain = 0.5f) {
    // The band runs from half the lower pitch to the mean of both, whichever way the sweep goes:
    // 400 to 4000 Hz gives 200 to 2200 Hz, and 2000 down to 200 Hz gives 100 to 1100 Hz.
    c.Add({.wave = Wave::Noise,
           .start = at,
           .length = length,
           .gain = gain,
           .attack = length * 0.4f,
           .decay = 3.0f,
           .release = length * 0.4f,
           .lowPass = (from + to) * 0.5f,
           .highPass = std::min(from, to) * 0.5f});
    c.Add({.wave = Wave::Sine,
           .start = at,
           .length = length,
           .freq = from,
           .freqEnd = to,
           .gain = gain * 0.3f,
           .attack = length * 0.3f,
           .decay = 1.0f,
           .release = length * 0.4f});
}

// Plays MIDI notes one after another, step seconds apart. Bells ring for 0.7 s whatever the step,
// so close notes blur into a chord; the triangle voice lasts 1.8 steps and overlaps just the next
// note. Anything that runs past the end of the clip is dropped by Add, so the clip's length has to
// leave room for the last note.
void Arpeggio(Clip& c, float at, std::initializer_list<float> notes, float step, float gain,
              bool bell = true) {
    float t = at;
    for (float n : notes) {
        if (bell) {
            c.Bell(t, Midi(n), gain, 0.7f);
        } else {
            c.Add({.wave = Wave::Triangle,
                   .start = t,
                   .length = step * 1.8f,
                   .freq = Midi(n),
                   .gain = gain,
                   .attack = 0.005f,
                   .decay = 5.0f});
        }
        t += step;
    }
}

// The low-pass takes the edge off the square wave, and the slow decay keeps it almost level: a
// 0.25 s buzz has lost only about 12% before its release.
void Buzz(Clip& c, float at, float length, float freq, float gain = 0.35f) {
    c.Add({.wave = Wave::Square,
           .start = at,
           .length = length,
           .freq = freq,
           .gain = gain,
           .attack = 0.005f,
           .decay = 0.5f,
           .release = 0.03f,
           .lowPass = 1200.0f});
}

// Scatters count ticks at random over the given length. The private generator fixes their times
// and pitches by seed alone, however much noise the clip has drawn already; the noise inside each
// tick still comes from the clip's own generator.
void Crackle(Clip& c, float at, float length, int count, std::uint32_t seed, float gain = 0.4f) {
    soundgen::Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Next() gives -1..1, and halving and shifting it gives 0..1. Time is drawn first and
        // pitch second, so swapping these two lines would change each crackle. A draw of 0 lands
        // the tick in the middle of the span, and the same draw for pitch gives 2750 Hz.
        const float t = at + (rng.Next() * 0.5f + 0.5f) * length;
        Tick(c, t, 1500.0f + 2500.0f * (rng.Next() * 0.5f + 0.5f), gain);
    }
}

// Noise cut at 220 Hz gives the body, and a sine sinking from 55 to 40 Hz adds weight at half the
// gain.
void Rumble(Clip& c, float at, float length, float gain = 0.6f) {
    c.Add({.wave = Wave::Noise,
           .start = at,
           .length = length,
           .gain = gain,
           .attack = 0.02f,
           .decay = 2.5f,
           .release = 0.1f,
           .lowPass = 220.0f});
    c.Add({.wave = Wave::Sine,
           .start = at,
           .length = length,
           .freq = 55.0f,
           .freqEnd = 40.0f,
           .gain = gain * 0.5f,
           .attack = 0.02f,
           .decay = 3.0f});
}

void Splash(Clip& c, float at, float gain = 0.6f) {
    c.Add({.wave = Wave::Noise,
           .start = at,
           .length = 0.5f,
           .gain = gain,
           .attack = 0.01f,
           .decay = 7.0f,
           .lowPass = 3000.0f,
           .highPass = 400.0f});
    // Three short rising blips, 50 ms apart, stand for droplets: 500 to 1400 Hz, 750 to 1700 Hz
    // and 1000 to 2000 Hz.
    for (int i = 0; i < 3; ++i) {
        c.Add({.wave = Wave::Sine,
               .start = at + 0.05f * i,
               .length = 0.08f,
               .freq = 500.0f + 250.0f * i,
               .freqEnd = 1400.0f + 300.0f * i,
               .gain = gain * 0.3f,
               .attack = 0.002f,
               .decay = 25.0f});
    }
}

// ---- sounds ----

using Recipe = std::function<void(Clip&)>;

// The name has to equal the clip id's name in full. The seconds fix the buffer before the recipe
// runs, so a longer sound needs a larger value here as well as longer voices.
struct SoundDef {
    const char* name;
    float seconds;
    Recipe make;
};

void Footsteps(Clip& c) {
    Knock(c, 0.0f, 90.0f, 0.5f);
    Knock(c, 0.18f, 100.0f, 0.45f);
}

// Searched before the families, so an exact name here takes precedence over a family prefix that
// would also fit.
const SoundDef kSounds[] = {
    {"sound_btn_click", 0.08f, [](Clip& c) { Tick(c, 0.0f, 1800.0f, 0.8f); }},
    {"sound_worker_start_walk", 0.45f,
     [](Clip& c) {
         Footsteps(c);
         c.Add({.wave = Wave::Triangle,
                .start = 0.02f,
                .length = 0.14f,
                .freq = Midi(62),
                .freqEnd = Midi(67),
                .gain = 0.35f,
                .decay = 4.0f});
     }},
    {"sound_fireman_start_walk", 0.5f,
     [](Clip& c) {
         Footsteps(c);
         c.Bell(0.05f, Midi(81), 0.25f, 0.4f);
     }},
    {"sound_druid_start_walk", 0.6f,
     [](Clip& c) {
         Footsteps(c);
         Arpeggio(c, 0.05f, {76, 79, 83, 88}, 0.07f, 0.18f);
     }},
    {"sound_humorist_start_walk", 0.6f,
     [](Clip& c) {
         // The glide passes about 306 Hz halfway, the geometric mean of its ends. The vibrato
         // swings two semitones either way around that moving pitch, 14 times a second, which
         // gives the wobble.
         c.Add({.wave = Wave::Sine,
                .length = 0.5f,
                .freq = 180.0f,
                .freqEnd = 520.0f,
                .gain = 0.6f,
                .attack = 0.005f,
                .decay = 3.0f,
                .vibrato = 2.0f,
                .vibratoRate = 14.0f});
     }},
    {"sound_resources_picked", 0.3f,
     [](Clip& c) {
         Tick(c, 0.0f, 900.0f, 0.4f);
         c.Add({.wave = Wave::Sine,
                .start = 0.02f,
                .length = 0.2f,
                .freq = Midi(72),
                .freqEnd = Midi(84),
                .gain = 0.5f,
                .decay = 10.0f});
     }},
    {"sound_no_enough_resources", 0.5f,
     [](Clip& c) {
         // The second buzz is five semitones lower and longer, after a gap of 0.04 s, so the pair
         // reads as a refusal.
         Buzz(c, 0.0f, 0.16f, Midi(50));
         Buzz(c, 0.2f, 0.25f, Midi(45));
     }},
    {"sound_farming_resources", 0.5f,
     [](Clip& c) {
         c.Add({.wave = Wave::Noise,
                .length = 0.35f,
                .gain = 0.3f,
                .attack = 0.05f,
                .decay = 4.0f,
                .lowPass = 5000.0f,
                .highPass = 1500.0f});
         // The pluck fills its string from the same generator the noise above has just used, so
         // reordering the two or changing the noise length alters the string's tone.
         c.Pluck(0.1f, Midi(67), 0.5f, 0.35f);
     }},
    {"sound_building", 0.6f,
     [](Clip& c) {
         Knock(c, 0.0f, 140.0f);
         Knock(c, 0.25f, 150.0f);
     }},
    {"sound_task_completed", 0.9f,
     [](Clip& c) {
         Arpeggio(c, 0.0f, {72, 76, 79}, 0.1f, 0.4f);
     }},
    {"sound_mission_completed", 1.6f,
     [](Clip& c) {
         // Plain triangle notes climb the triad, the last one starting at 0.28 s and ending near
         // 0.53 s. The held chord enters at 0.45 s on the same three notes an octave higher, so
         // the two parts overlap instead of leaving a hole.
         Arpeggio(c, 0.0f, {60, 64, 67}, 0.14f, 0.35f, false);
         for (float n : {72.0f, 76.0f, 79.0f}) {
             c.Add({.wave = Wave::Saw,
                    .start = 0.45f,
                    .length = 1.1f,
                    .freq = Midi(n),
                    .gain = 0.18f,
                    .attack = 0.02f,
                    .decay = 1.5f,
                    .vibrato = 0.1f,
                    .lowPass = 2500.0f});
         }
     }},
    {"sound_produce_food", 0.5f,
     [](Clip& c) {
         c.Add(
             {.wave = Wave::Sine, .length = 0.3f, .freq = Midi(67), .gain = 0.5f, .decay = 12.0f});
         c.Add({.wave = Wave::Sine,
                .start = 0.1f,
                .length = 0.3f,
                .freq = Midi(72),
                .gain = 0.5f,
                .decay = 12.0f});
     }},
    {"sound_produce_wood", 0.4f,
     [](Clip& c) {
         Knock(c, 0.0f, 220.0f, 0.6f);
         Knock(c, 0.12f, 260.0f, 0.5f);
     }},
    {"sound_produce_stone", 0.5f,
     [](Clip& c) {
         Knock(c, 0.0f, 70.0f, 0.7f);
         c.Add({.wave = Wave::Noise,
                .start = 0.02f,
                .length = 0.3f,
                .gain = 0.3f,
                .decay = 10.0f,
                .lowPass = 4000.0f,
                .highPass = 800.0f});
     }},
    {"sound_produce_crystal", 0.9f,
     [](Clip& c) {
         c.Bell(0.0f, Midi(88), 0.35f);
         c.Bell(0.08f, Midi(95), 0.25f);
     }},
    {"sound_tutorial_appear", 0.4f,
     [](Clip& c) {
         c.Add({.wave = Wave::Sine,
                .length = 0.3f,
                .freq = Midi(72),
                .freqEnd = Midi(84),
                .gain = 0.4f,
                .attack = 0.02f,
                .decay = 5.0f});
     }},
    {"sound_tutorial_disappear", 0.4f,
     [](Clip& c) {
         // The appearing sound with its ends swapped; keep the two in step when changing either.
         c.Add({.wave = Wave::Sine,
                .length = 0.3f,
                .freq = Midi(84),
                .freqEnd = Midi(72),
                .gain = 0.4f,
                .attack = 0.02f,
                .decay = 5.0f});
     }},
    {"sound_clocking", 0.5f,
     [](Clip& c) {
         Tick(c, 0.0f, 2400.0f, 0.7f);
         Tick(c, 0.25f, 1700.0f, 0.6f);
     }},
    {"sound_achievement_earn", 1.4f,
     [](Clip& c) {
         // The arpeggio starts at 0.3 s, inside the whoosh's fade, and the ticks spread over both.
         // The last bell starts at 0.54 s and ends at 1.24 s, within the clip's 1.4 s.
         Whoosh(c, 0.0f, 0.4f, 800.0f, 6000.0f, 0.3f);
         Arpeggio(c, 0.3f, {79, 84, 88, 91, 96}, 0.06f, 0.25f);
         Crackle(c, 0.35f, 0.8f, 14, 7u, 0.2f);
     }},
    {"sound_enemy_appear", 0.7f,
     [](Clip& c) {
         c.Add({.wave = Wave::Saw,
                .length = 0.6f,
                .freq = 90.0f,
                .freqEnd = 60.0f,
                .gain = 0.5f,
                .attack = 0.05f,
                .decay = 2.0f,
                .vibrato = 0.8f,
                .vibratoRate = 9.0f,
                .lowPass = 700.0f});
     }},
    {"sound_enemy", 0.6f,
     [](Clip& c) {
         c.Add({.wave = Wave::Saw,
                .length = 0.5f,
                .freq = 110.0f,
                .freqEnd = 80.0f,
                .gain = 0.5f,
                .attack = 0.03f,
                .decay = 2.5f,
                .vibrato = 1.2f,
                .vibratoRate = 12.0f,
                .lowPass = 900.0f});
     }},
    {"sound_druid_cast", 1.1f,
     [](Clip& c) {
         Whoosh(c, 0.0f, 0.9f, 300.0f, 3000.0f, 0.4f);
         Arpeggio(c, 0.3f, {81, 86, 90}, 0.12f, 0.2f);
     }},
    {"sound_fireman_horn", 1.0f,
     [](Clip& c) {
         // The second note starts at 0.4 s, while the first is in its 0.06 s release up to 0.45 s,
         // so the horn slides from one to the other without a gap.
         for (auto [at, n] : {std::pair{0.0f, 55.0f}, std::pair{0.4f, 60.0f}}) {
             c.Add({.wave = Wave::Saw,
                    .start = at,
                    .length = 0.45f,
                    .freq = Midi(n),
                    .gain = 0.4f,
                    .attack = 0.04f,
                    .decay = 0.8f,
                    .release = 0.06f,
                    .vibrato = 0.15f,
                    .lowPass = 900.0f});
         }
     }},
    {"sound_fireman_water", 0.9f,
     [](Clip& c) {
         c.Add({.wave = Wave::Noise,
                .length = 0.8f,
                .gain = 0.45f,
                .attack = 0.05f,
                .decay = 1.5f,
                .release = 0.2f,
                .lowPass = 5000.0f,
                .highPass = 1200.0f});
     }},
    {"sound_well", 0.8f,
     [](Clip& c) {
         Clank(c, 0.0f, Midi(64), 0.3f);
         Splash(c, 0.2f, 0.5f);
     }},
    {"sound_portal", 1.2f,
     [](Clip& c) {
         Whoosh(c, 0.0f, 1.1f, 2000.0f, 200.0f, 0.45f);
         c.Add({.wave = Wave::Sine,
                .length = 1.1f,
                .freq = Midi(48),
                .gain = 0.3f,
                .attack = 0.2f,
                .decay = 1.0f,
                .vibrato = 0.5f,
                .vibratoRate = 6.0f});
     }},
    {"sound_altar", 1.4f,
     [](Clip& c) {
         // The four voices at gain 0.2 sum to at most 0.8, and the slow attack and release make
         // the chord swell and fade instead of striking.
         for (float n : {60.0f, 64.0f, 67.0f, 72.0f}) {
             c.Add({.wave = Wave::Sine,
                    .length = 1.3f,
                    .freq = Midi(n),
                    .gain = 0.2f,
                    .attack = 0.3f,
                    .decay = 1.2f,
                    .release = 0.3f,
                    .vibrato = 0.12f});
         }
     }},
    {"sound_bonus_speed", 0.6f, [](Clip& c) { Whoosh(c, 0.0f, 0.5f, 400.0f, 4000.0f, 0.5f); }},
    {"sound_bonus_work", 0.7f,
     [](Clip& c) {
         Clank(c, 0.0f, Midi(69));
         Arpeggio(c, 0.15f, {76, 81}, 0.1f, 0.25f);
     }},
    {"sound_bonus_freeze", 1.0f,
     [](Clip& c) {
         Arpeggio(c, 0.0f, {100, 96, 93, 89}, 0.08f, 0.2f);
     }},
    {"sound_bonus_ready", 0.8f,
     [](Clip& c) {
         c.Bell(0.0f, Midi(84), 0.35f, 0.5f);
         c.Bell(0.15f, Midi(91), 0.35f, 0.6f);
     }},
    {"sound_worker_build", 0.8f,
     [](Clip& c) {
         // Three hammer blows, each a semitone below the one before. The last starts at 0.44 s and
         // rings for 0.35 s, ending at 0.79 s in a 0.8 s clip, so a fourth blow would need more
         // seconds.
         for (int i = 0; i < 3; ++i) Clank(c, 0.22f * i, Midi(70 - i), 0.4f);
     }},
    {"sound_worker_cut", 0.5f,
     [](Clip& c) {
         c.Add({.wave = Wave::Noise,
                .length = 0.05f,
                .gain = 0.5f,
                .attack = 0.001f,
                .decay = 40.0f,
                .highPass = 2000.0f});
         Knock(c, 0.02f, 180.0f, 0.8f);
     }},
    {"sound_worker_mine", 0.6f,
     [](Clip& c) {
         Clank(c, 0.0f, Midi(86), 0.45f);
         c.Add({.wave = Wave::Noise,
                .start = 0.01f,
                .length = 0.25f,
                .gain = 0.25f,
                .decay = 14.0f,
                .lowPass = 3500.0f,
                .highPass = 600.0f});
     }},
    {"sound_firework", 1.8f,
     [](Clip& c) {
         c.Add({.wave = Wave::Sine,
                .length = 0.6f,
                .freq = 600.0f,
                .freqEnd = 2200.0f,
                .gain = 0.25f,
                .attack = 0.05f,
                .decay = 1.0f});
         // The burst starts at 0.6 s, exactly when the rising whistle ends. The crackle then
         // covers 0.7 to 1.7 s, leaving room for the last tick in the 1.8 s clip.
         c.Add({.wave = Wave::Noise,
                .start = 0.6f,
                .length = 0.6f,
                .gain = 0.8f,
                .attack = 0.002f,
                .decay = 8.0f,
                .lowPass = 1500.0f});
         Crackle(c, 0.7f, 1.0f, 30, 11u, 0.25f);
     }},
    {"sound_chest_die", 0.6f,
     [](Clip& c) {
         c.Add({.wave = Wave::Noise,
                .length = 0.4f,
                .gain = 0.6f,
                .attack = 0.005f,
                .decay = 9.0f,
                .lowPass = 1200.0f});
         c.Add({.wave = Wave::Sine,
                .length = 0.3f,
                .freq = 400.0f,
                .freqEnd = 90.0f,
                .gain = 0.4f,
                .decay = 8.0f});
     }},
    {"sound_chest_click", 0.25f,
     [](Clip& c) {
         Tick(c, 0.0f, 1200.0f, 0.6f);
         Knock(c, 0.05f, 300.0f, 0.4f);
     }},
    {"sound_fern_opened", 1.0f,
     [](Clip& c) {
         c.Add({.wave = Wave::Noise,
                .length = 0.4f,
                .gain = 0.25f,
                .attack = 0.05f,
                .decay = 5.0f,
                .lowPass = 6000.0f,
                .highPass = 2000.0f});
         Arpeggio(c, 0.2f, {84, 88, 91}, 0.1f, 0.22f);
     }},
    {"sound_lantern", 0.9f,
     [](Clip& c) {
         c.Add({.wave = Wave::Sine,
                .length = 0.8f,
                .freq = Midi(76),
                .gain = 0.35f,
                .attack = 0.15f,
                .decay = 2.5f,
                .vibrato = 0.2f});
         Tick(c, 0.0f, 2500.0f, 0.2f);
     }},
    {"sound_jack_lantern_build", 0.8f,
     [](Clip& c) {
         Knock(c, 0.0f, 160.0f);
         Knock(c, 0.2f, 120.0f);
         c.Add({.wave = Wave::Triangle,
                .start = 0.35f,
                .length = 0.4f,
                .freq = Midi(57),
                .freqEnd = Midi(52),
                .gain = 0.3f,
                .decay = 4.0f});
     }},
    {"sound_jack_lantern_enable", 0.9f,
     [](Clip& c) {
         Whoosh(c, 0.0f, 0.4f, 300.0f, 1500.0f, 0.35f);
         c.Add({.wave = Wave::Square,
                .start = 0.3f,
                .length = 0.5f,
                .freq = Midi(45),
                .gain = 0.2f,
                .decay = 3.0f,
                .vibrato = 0.6f,
                .lowPass = 800.0f});
     }},
    {"sound_christmas_tree", 1.2f,
     [](Clip& c) {
         soundgen::Rng rng(5u);
         // The pitch wanders up to three semitones either side of note 93 and may fall between
         // semitones. The tenth bell starts at 0.9 s and ends at 1.2 s, the length of the clip.
         for (int i = 0; i < 10; ++i) c.Bell(0.1f * i, Midi(93 + 3 * rng.Next()), 0.12f, 0.3f);
     }},
    {"sound_christmas_toy", 0.8f, [](Clip& c) { c.Bell(0.0f, Midi(98), 0.4f, 0.7f); }},
};

// The sounds of particular buildings and creatures, made from their family's recipe with the
// index in the name changing the pitch.
struct FamilyDef {
    const char* prefix;
    float seconds;
    std::function<void(Clip&, int)> make;
};

// Joins the digits it finds into one decimal number and skips other characters: "_12" gives 12,
// "1_2" also gives 12, and a name without digits gives 0. Recipes therefore have to sound right
// with index 0.
int IndexIn(std::string_view name) {
    int n = 0;
    for (char ch : name) {
        if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    }
    return n;
}

// The first prefix that fits wins, so a longer prefix has to stand above a shorter one it begins
// with: mithril_mines_exp before mithril_mines, and healer_house before healer. In the other order
// the longer entry would not be reached.
const FamilyDef kFamilies[] = {
    {"walls", 1.0f,
     [](Clip& c, int i) {
         Rumble(c, 0.0f, 0.8f);
         Knock(c, 0.1f, 60.0f + 8.0f * i);
     }},
    {"tear_tissue", 0.6f,
     [](Clip& c, int i) {
         c.Add({.wave = Wave::Noise,
                .length = 0.45f,
                .gain = 0.5f,
                .attack = 0.02f,
                .decay = 3.0f,
                .lowPass = 7000.0f,
                .highPass = 1500.0f + 300.0f * i});
         // The index goes into the seed, so each member of the family gets its own pattern of
         // ticks rather than the same one at another pitch.
         Crackle(c, 0.0f, 0.4f, 12, 3u + i, 0.15f);
     }},
    {"rock_passage", 1.0f,
     [](Clip& c, int i) {
         Rumble(c, 0.0f, 0.9f);
         Crackle(c, 0.1f, 0.6f, 8, 9u + i, 0.2f);
     }},
    {"pitcher_trap", 0.6f,
     [](Clip& c, int i) {
         c.Add({.wave = Wave::Sine,
                .length = 0.25f,
                .freq = 300.0f + 40.0f * i,
                .freqEnd = 120.0f,
                .gain = 0.6f,
                .decay = 6.0f});
         Splash(c, 0.15f, 0.3f);
     }},
    {"mithril_mines_exp", 1.2f,
     [](Clip& c, int) {
         c.Add({.wave = Wave::Noise,
                .length = 1.0f,
                .gain = 0.8f,
                .attack = 0.002f,
                .decay = 4.0f,
                .lowPass = 900.0f});
         Rumble(c, 0.05f, 1.0f, 0.5f);
     }},
    {"mithril_mines", 0.8f,
     [](Clip& c, int) {
         Clank(c, 0.0f, Midi(84), 0.4f);
         Clank(c, 0.3f, Midi(86), 0.35f);
     }},
    {"magic_crystals", 1.0f,
     [](Clip& c, int) {
         Arpeggio(c, 0.0f, {88, 92, 95, 100}, 0.06f, 0.2f);
     }},
    {"Hull_flying_ship", 1.2f,
     [](Clip& c, int i) {
         // The end pitch is fixed while the start depends on the index: indices 0 to 2 rise
         // towards 95 Hz, and from 3 on, starting at 100 Hz, the engine sinks to it.
         c.Add({.wave = Wave::Saw,
                .length = 0.5f,
                .freq = 70.0f + 10.0f * i,
                .freqEnd = 95.0f,
                .gain = 0.3f,
                .attack = 0.05f,
                .decay = 2.0f,
                .lowPass = 500.0f});
         Whoosh(c, 0.3f, 0.8f, 300.0f, 900.0f, 0.35f);
     }},
    {"heaven_forge", 1.0f,
     [](Clip& c, int) {
         Clank(c, 0.0f, Midi(76), 0.5f);
         c.Add({.wave = Wave::Sine,
                .length = 0.9f,
                .freq = Midi(64),
                .gain = 0.25f,
                .attack = 0.1f,
                .decay = 2.0f});
     }},
    {"defensive_towers", 0.7f,
     [](Clip& c, int i) {
         Knock(c, 0.0f, 90.0f + 10.0f * i);
         Clank(c, 0.12f, Midi(62), 0.3f);
     }},
    {"ancient_obelisk", 1.4f,
     [](Clip& c, int) {
         c.Add({.wave = Wave::Sine,
                .length = 1.3f,
                .freq = Midi(36),
                .gain = 0.5f,
                .attack = 0.3f,
                .decay = 1.0f,
                .release = 0.3f,
                .vibrato = 0.3f});
         c.Add({.wave = Wave::Sine,
                .length = 1.3f,
                .freq = Midi(43),
                .gain = 0.3f,
                .attack = 0.4f,
                .decay = 1.0f,
                .release = 0.3f});
     }},
    {"ifrit", 0.9f,
     [](Clip& c, int i) {
         // Both ends of the sweep rise with the index, and the noise band follows: index 2 glides
         // from 360 to 1140 Hz through a band of 180 to 750 Hz.
         Whoosh(c, 0.0f, 0.8f, 200.0f + 80.0f * i, 900.0f + 120.0f * i, 0.5f);
         Crackle(c, 0.1f, 0.6f, 10, 21u + i, 0.15f);
     }},
    {"healer_house", 1.2f,
     [](Clip& c, int) {
         for (float n : {65.0f, 69.0f, 72.0f}) {
             c.Add({.wave = Wave::Sine,
                    .length = 1.1f,
                    .freq = Midi(n),
                    .gain = 0.22f,
                    .attack = 0.2f,
                    .decay = 1.5f,
                    .release = 0.2f});
         }
     }},
    {"healer", 0.8f,
     [](Clip& c, int i) {
         // The index moves the whole triad up by semitones, so the intervals stay the same: index
         // 2 plays 79, 83 and 86.
         Arpeggio(c, 0.0f, {77.0f + i, 81.0f + i, 84.0f + i}, 0.09f, 0.22f);
     }},
    {"angry_guse", 0.6f,
     [](Clip& c, int) {
         for (float at : {0.0f, 0.25f}) {
             c.Add({.wave = Wave::Square,
                    .start = at,
                    .length = 0.2f,
                    .freq = Midi(64),
                    .freqEnd = Midi(60),
                    .gain = 0.3f,
                    .decay = 3.0f,
                    .vibrato = 0.5f,
                    .vibratoRate = 25.0f,
                    .lowPass = 1800.0f});
         }
     }},
    {"crash_builds", 1.2f,
     [](Clip& c, int i) {
         c.Add({.wave = Wave::Noise,
                .length = 0.9f,
                .gain = 0.7f,
                .attack = 0.002f,
                .decay = 4.0f,
                .lowPass = 2000.0f + 300.0f * i});
         // The index turns the order of the three pitches: index 0 gives 120, 150, 180, 120 Hz and
         // index 1 gives 150, 180, 120, 150 Hz. Indices three apart share the same knocks and
         // differ in the noise above.
         for (int k = 0; k < 4; ++k) Knock(c, 0.15f + 0.15f * k, 120.0f + 30.0f * ((k + i) % 3));
     }},
    {"workshop", 0.8f,
     [](Clip& c, int) {
         for (int k = 0; k < 6; ++k) Tick(c, 0.1f * k, 1100.0f + 80.0f * (k % 2), 0.45f);
     }},
    {"meduse", 1.0f,
     [](Clip& c, int) {
         soundgen::Rng rng(13u);
         for (int k = 0; k < 8; ++k) {
             // Next() + 1 lies in 0..2, so each bubble starts between 300 and 700 Hz and rises to
             // 1.8 times that. The fixed seed gives the same run of pitches for the whole family.
             const float f = 300.0f + 200.0f * (rng.Next() + 1.0f);
             c.Add({.wave = Wave::Sine,
                    .start = 0.1f * k,
                    .length = 0.08f,
                    .freq = f,
                    .freqEnd = f * 1.8f,
                    .gain = 0.3f,
                    .decay = 20.0f});
         }
     }},
};

// ---- music ----

struct TrackDef {
    const char* name;
    int root;  // MIDI note of the key
    bool minor;
    float bpm;
    std::array<int, 4> chords;  // scale degrees (0-based) of the four bars' chords
    // Triangle and Sine both select the plucked string in MakeTrack; the other waves are played as
    // oscillator voices.
    Wave lead;
};

const TrackDef kTracks[] = {
    {"music_main_menu", 60, false, 96, {0, 5, 3, 4}, Wave::Triangle},
    {"music_comics", 62, true, 84, {0, 3, 6, 4}, Wave::Sine},
    {"music_01", 65, false, 108, {0, 3, 4, 0}, Wave::Triangle},
    {"music_02", 67, false, 112, {0, 4, 5, 3}, Wave::Square},
    {"music_03", 57, true, 100, {0, 5, 2, 6}, Wave::Triangle},
    {"music_04", 64, true, 116, {0, 6, 5, 4}, Wave::Saw},
    {"music_05", 62, false, 120, {0, 4, 5, 3}, Wave::Square},
};

// Turns a scale degree into a MIDI note, with seven degrees to the octave. Degree 9 on root 60 in
// major is octave 1, step 2, so 60 + 12 + 4 = 76; in minor it is 75.
int ScaleNote(const TrackDef& t, int degree) {
    static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division rounds towards zero, so negative degrees are shifted first to round down.
    // Degree -1 gives octave -1 and step 6, the seventh just below the root; without the shift the
    // step would be a negative index.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return t.root + 12 * octave + (t.minor ? kMinor : kMajor)[step];
}

// Eight bars: the four chords twice, bass on the beats, a pad, and a melody walked over the
// chord's notes, the second time an octave up. It loops on the bar line.
Clip MakeTrack(const TrackDef& t) {
    const float beat = 60.0f / t.bpm;
    const float bar = beat * 4.0f;
    // At 96 bpm a beat is 0.625 s and a bar 2.5 s, so the clip lasts 20 s. The length has to stay
    // a whole number of bars for the loop to keep time.
    Clip c(bar * 8.0f, Seed(t.name));
    // Separate from the clip's generator although it has the same seed: the noise in ticks and
    // plucks does not use up its draws, so the melody stays the same when those sounds change.
    soundgen::Rng rng(Seed(t.name));
    for (int b = 0; b < 8; ++b) {
        const int degree = t.chords[static_cast<std::size_t>(b % 4)];
        const float at = b * bar;
        for (int k = 0; k < 4; ++k) {
            c.Add({.wave = Wave::Triangle,
                   .start = at + k * beat,
                   .length = beat * 0.9f,
                   .freq = Midi(static_cast<float>(ScaleNote(t, degree) - 24)),
                   .gain = 0.35f,
                   .attack = 0.01f,
                   .decay = 2.0f,
                   .release = 0.05f});
        }
        // Stacking every second scale degree builds the triad on the chord's root, major or minor
        // as the key dictates: degree 5 on root 60 in major gives 69, 72 and 76 before the octave
        // drop. The pad fades out at each bar line, including the one where the loop wraps.
        for (int k = 0; k < 3; ++k) {
            c.Add({.wave = Wave::Saw,
                   .start = at,
                   .length = bar,
                   .freq = Midi(static_cast<float>(ScaleNote(t, degree + 2 * k) - 12)),
                   .gain = 0.06f,
                   .attack = 0.3f,
                   .decay = 0.3f,
                   .release = 0.3f,
                   .vibrato = 0.08f,
                   .lowPass = 900.0f});
        }
        int walk = degree + 7;
        for (int k = 0; k < 8; ++k) {
            // The cast drops the fraction, so the line moves by -2 to 2 scale steps and stays put
            // for draws between -0.4 and 0.4, about two times in five.
            if (k > 0) walk += static_cast<int>(rng.Next() * 2.5f);
            // Keeps the line between the chord's fifth and the fifth an octave above, so it
            // neither sinks into the pad nor drifts away over the bar.
            walk = std::clamp(walk, degree + 4, degree + 11);
            // Only the half-beats between beats can rest, at about three in ten. The walk has
            // already moved by then, so a rest hides a step but does not undo it.
            if (k % 2 == 1 && rng.Next() > 0.4f) continue;  // rests keep it breathing
            // The generator runs on across all eight bars, so the second half is a new melody over
            // the same chords and not a copy raised by an octave.
            const float note = static_cast<float>(ScaleNote(t, walk) + (b >= 4 ? 12 : 0));
            if (t.lead == Wave::Triangle || t.lead == Wave::Sine) {
                c.Pluck(at + k * beat * 0.5f, Midi(note), 0.25f, beat * 0.9f);
            } else {
                c.Add({.wave = t.lead,
                       .start = at + k * beat * 0.5f,
                       .length = beat * 0.45f,
                       .freq = Midi(note),
                       .gain = 0.08f,
                       .attack = 0.01f,
                       .decay = 3.0f,
                       .release = 0.03f,
                       .lowPass = 2500.0f});
            }
        }
        // A soft tick on the off-beats, the pace of the map.
        for (int k = 0; k < 4; ++k) Tick(c, at + (k + 0.5f) * beat, 5000.0f, 0.06f);
    }
    // Music peaks at 0.6 against the default 0.8 of the sounds, leaving them room to stand out
    // over it.
    c.Normalise(0.6f);
    return c;
}

// A clip for an id no recipe names: a short neutral blip, so nothing is ever silent by mistake.
void Fallback(Clip& c) {
    Tick(c, 0.0f, 1000.0f, 0.5f);
}

}  // namespace

// Exit codes: 0 when each clip was written, 1 when a file could not be written, 2 when no output
// folder was given.
int main(int argc, char** argv) {
    std::filesystem::path out;
    // Stopping one short of the end guarantees that a value follows the flag. If the flag is
    // repeated the last one counts, and other arguments are ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sound_gen --out DIR\n");
        return 2;
    }
    const std::filesystem::path folder = out / "Audio";
    std::error_code ec;
    // The error code form does not throw, and the result is not checked here: if the folder cannot
    // be made, the first WriteWav fails to open its file and ends the run.
    std::filesystem::create_directories(folder, ec);
    int written = 0;
    for (int i = 0; i < game::kAudioClipIdCount; ++i) {
        const auto id = static_cast<game::AudioClipId>(i);
        const std::string name(game::AudioClipIdName(id));
        // An empty placeholder, since Clip has no default constructor. One of the branches below
        // replaces it with a clip of the right length and seed.
        Clip clip(0.0f);
        bool made = false;
        // Sources are tried in order: track, exact sound, family, blip. A music id without a track
        // is not an error here; it goes on through the other tables.
        if (game::IsMusicClip(id)) {
            for (const TrackDef& t : kTracks) {
                if (name == t.name) {
                    // MakeTrack has already scaled the clip to its own peak; a second Normalise
                    // here would bring music up to the level of the sounds.
                    clip = MakeTrack(t);
                    made = true;
                }
            }
        }
        for (const SoundDef& s : kSounds) {
            if (made || name != s.name) continue;
            clip = Clip(s.seconds, Seed(name));
            s.make(clip);
            clip.Normalise();
            made = true;
        }
        for (const FamilyDef& f : kFamilies) {
            if (made || !std::string_view(name).starts_with(f.prefix)) continue;
            clip = Clip(f.seconds, Seed(name));
            // The prefix is cut off first, so only digits after it count towards the index.
            f.make(clip, IndexIn(std::string_view(name).substr(std::strlen(f.prefix))));
            clip.Normalise();
            made = true;
        }
        // A missing recipe is reported but does not fail the run, so watch the error output after
        // adding an id.
        if (!made) {
            std::fprintf(stderr, "sound_gen: no recipe for %s; it gets a blip\n", name.c_str());
            clip = Clip(0.1f, Seed(name));
            Fallback(clip);
            clip.Normalise();
        }
        // Stops at the first file that fails; clips written before it stay in the folder.
        if (!clip.WriteWav(folder / (name + ".wav"))) {
            std::fprintf(stderr, "sound_gen: cannot write %s\n", (folder / name).c_str());
            return 1;
        }
        ++written;
    }
    std::printf("sound_gen: %d clips in %s\n", written, folder.c_str());
    return 0;
}
