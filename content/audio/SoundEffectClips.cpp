/*
 * Builds short feedback sounds as sample buffers. Every builder opens a Synth of fixed length,
 * adds tones and noise bursts at start times in seconds, and lets Finish scale the sum to one
 * shared peak. Amplitudes therefore set the balance inside a clip, not its final loudness. The
 * buffers do not loop, so a part that ran past the end would be cut off; lengthen the Synth
 * together with its latest part.
 */
#include "content/audio/SoundEffectClips.h"

#include "content/audio/Synth.h"

namespace content {
namespace {

struct Levels {
    static constexpr float kPeak = 0.9f;  // headroom for overlapping one-shots
};

// One fixed seed per clip keeps its noise identical from run to run and independent of the other
// clips. CheckIn and Win are built from tones alone and draw no noise, so their seeds have no
// audible effect.
struct Seeds {
    static constexpr uint32_t kUnlocked = 11, kMoney = 12, kTicket = 13, kCheckIn = 14, kPump = 15, kWin = 16,
                              kHit = 17, kCrash = 18, kGetIn = 19, kGiveOut = 20;
};

}  // namespace

std::vector<float> SoundEffectClips::Unlocked() {
    struct Step {
        float at;
        int note;
    };
    // Start times and MIDI notes of a C major chord climbing an octave, from 72 (about 523 Hz) to
    // 84 (about 1047 Hz). Each note rings for 0.55 s, so the four overlap, and the last ends at
    // 0.79 s, inside the 0.85 s buffer.
    constexpr Step kArpeggio[] = {{0.f, 72}, {0.08f, 76}, {0.16f, 79}, {0.24f, 84}};
    Synth s(0.85f, Seeds::kUnlocked, false);
    for (const Step& step : kArpeggio) {
        s.Add(Tone{.start = step.at, .length = 0.55f, .hz = Synth::MidiHz(step.note), .amp = 0.5f,
                   .attack = 0.004f, .decay = 0.2f, .wave = Wave::Bell});
    }
    s.Add(Noise{.start = 0.24f, .length = 0.4f, .amp = 0.08f, .attack = 0.01f, .decay = 0.12f, .highpass = 0.3f});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::MoneyExplode() {
    Synth s(0.45f, Seeds::kMoney, false);
    s.Add(Tone{.start = 0.f, .length = 0.3f, .hz = Synth::MidiHz(83), .amp = 0.45f, .decay = 0.1f, .wave = Wave::Bell});
    s.Add(Tone{.start = 0.06f, .length = 0.38f, .hz = Synth::MidiHz(88), .amp = 0.5f, .decay = 0.13f,
               .wave = Wave::Bell});
    s.Add(Noise{.start = 0.f, .length = 0.04f, .amp = 0.25f, .decay = 0.012f, .highpass = 0.2f});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::CutTicket() {
    // The snips start 55 ms apart and last at most 40 ms, so a short silence separates them.
    constexpr float kSnips[] = {0.f, 0.055f};
    Synth s(0.16f, Seeds::kTicket, false);
    for (float at : kSnips) {
        s.Add(Noise{.start = at, .length = 0.04f, .amp = 0.6f, .attack = 0.001f, .decay = 0.01f, .highpass = 0.35f});
        s.Add(Tone{.start = at, .length = 0.03f, .hz = 2200.f, .endHz = 1800.f, .amp = 0.2f, .attack = 0.001f,
                   .decay = 0.01f});
    }
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::CheckIn() {
    Synth s(0.6f, Seeds::kCheckIn, false);
    s.Add(Tone{.start = 0.f, .length = 0.3f, .hz = Synth::MidiHz(79), .amp = 0.5f, .decay = 0.14f, .wave = Wave::Bell});
    s.Add(Tone{.start = 0.12f, .length = 0.48f, .hz = Synth::MidiHz(84), .amp = 0.5f, .decay = 0.18f,
               .wave = Wave::Bell});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::BalloonPumpPush() {
    Synth s(0.36f, Seeds::kPump, false);
    // The slow 70 ms attack swells the noise in like breath; an attack of a few milliseconds would
    // turn it into a click.
    s.Add(Noise{.start = 0.f, .length = 0.34f, .amp = 0.7f, .attack = 0.07f, .decay = 0.12f, .lowpass = 0.25f,
                .highpass = 0.02f});
    s.Add(Tone{.start = 0.f, .length = 0.3f, .hz = 320.f, .endHz = 190.f, .amp = 0.15f, .attack = 0.05f,
               .decay = 0.12f, .wave = Wave::Triangle});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::Win() {
    constexpr int kRun[] = {72, 76, 79};
    constexpr int kChord[] = {72, 76, 79, 84};
    constexpr float kStep = 0.12f;
    Synth s(1.4f, Seeds::kWin, false);
    for (int i = 0; i < 3; ++i) {
        // Each run note lasts 0.16 s against a step of 0.12 s, so neighbours overlap by 0.04 s and
        // the line has no gaps; the last one also runs into the chord at 0.36 s.
        s.Add(Tone{.start = i * kStep, .length = 0.16f, .hz = Synth::MidiHz(kRun[i]), .amp = 0.4f, .attack = 0.006f,
                   .decay = 0.12f, .wave = Wave::Triangle});
    }
    for (int note : kChord) {
        s.Add(Tone{.start = 3 * kStep, .length = 1.0f, .hz = Synth::MidiHz(note), .amp = 0.25f, .attack = 0.01f,
                   .decay = 0.45f, .wave = Wave::Triangle, .vibratoHz = 5.f, .vibratoDepth = 0.004f});
    }
    s.Add(Tone{.start = 3 * kStep, .length = 0.7f, .hz = Synth::MidiHz(96), .amp = 0.15f, .decay = 0.2f,
               .wave = Wave::Bell});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::CarHit() {
    Synth s(0.35f, Seeds::kHit, false);
    s.Add(Tone{.start = 0.f, .length = 0.3f, .hz = 160.f, .endHz = 50.f, .amp = 0.8f, .attack = 0.002f,
               .decay = 0.08f});
    s.Add(Noise{.start = 0.f, .length = 0.12f, .amp = 0.5f, .attack = 0.001f, .decay = 0.035f, .lowpass = 0.15f});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::CrashCar() {
    constexpr float kMetal[] = {523.f, 1187.f, 1731.f};  // out of tune on purpose: bent panels
    Synth s(1.0f, Seeds::kCrash, false);
    // Two noises share the start: a dull one that lingers as rumble and a short unfiltered one on
    // top for the crunch.
    s.Add(Noise{.start = 0.f, .length = 0.95f, .amp = 0.6f, .attack = 0.002f, .decay = 0.28f, .lowpass = 0.2f});
    s.Add(Noise{.start = 0.f, .length = 0.2f, .amp = 0.5f, .attack = 0.001f, .decay = 0.06f});
    s.Add(Tone{.start = 0.f, .length = 0.8f, .hz = 90.f, .endHz = 35.f, .amp = 0.7f, .decay = 0.25f});
    for (float hz : kMetal) {
        s.Add(Tone{.start = 0.02f, .length = 0.6f, .hz = hz, .amp = 0.12f, .decay = 0.2f, .wave = Wave::Bell});
    }
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::MoneyGetIn() {
    Synth s(0.12f, Seeds::kGetIn, false);
    s.Add(Noise{.start = 0.f, .length = 0.08f, .amp = 0.55f, .attack = 0.001f, .decay = 0.02f, .lowpass = 0.6f,
                .highpass = 0.1f});
    s.Add(Tone{.start = 0.f, .length = 0.1f, .hz = Synth::MidiHz(91), .amp = 0.18f, .decay = 0.03f, .wave = Wave::Bell});
    return s.Finish(Levels::kPeak);
}

std::vector<float> SoundEffectClips::MoneyGiveOut() {
    constexpr float kFlicks[] = {0.f, 0.05f, 0.1f, 0.15f};
    Synth s(0.3f, Seeds::kGiveOut, false);
    for (float at : kFlicks) {
        // Each flick lasts 10 ms longer than the gap to the next, but decays fast enough (to 1/e
        // in 15 ms) to stay distinct.
        s.Add(Noise{.start = at, .length = 0.06f, .amp = 0.45f, .attack = 0.002f, .decay = 0.015f, .highpass = 0.25f});
    }
    return s.Finish(Levels::kPeak);
}

}  // namespace content
