/*
 * Writes two tunes and a crowd murmur into a Synth as timed tones and noises, and returns the
 * finished samples. The tunes come from tables of MIDI notes: a bar function lays down the
 * accompaniment from a given start time, and its caller walks the chord table bar by bar. The
 * crowd has no score; its timings and pitches are drawn from the Synth itself.
 */
#include "content/audio/MusicClips.h"

#include "content/audio/Synth.h"

namespace content {
namespace {

struct Levels {
    static constexpr float kMusicPeak = 0.6f;  // music sits under the effects
    static constexpr float kCrowdPeak = 0.45f;
};

// MIDI note numbers, where 60 is middle C: bass 36 under 60, 64 and 67 is a C major chord.
struct Chord {
    int bass;
    int notes[3];
};

// Four bars of four beats at 0.5 s make 8 s. The motif's entries index Chord::notes, so they must
// stay within 0 to 2 or be negative for a rest.
struct BusTune {
    static constexpr float kBeat = 0.5f;  // 120 bpm
    static constexpr int kBeatsPerBar = 4;
    static constexpr int kBars = 4;
    static constexpr uint32_t kSeed = 21;
    // C, G, Am, F.
    static constexpr Chord kChords[kBars] = {
        {36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}};
    // The tune in eighths: index into the bar's chord an octave up; -1 rests.
    static constexpr int kMotif[8] = {0, 1, 2, 1, 2, 1, 0, -1};
};

// Eight bars of three beats at 0.4 s make 9.6 s, which is 24 beats for the melody to fill.
struct ParkTune {
    static constexpr float kBeat = 0.4f;  // 150 bpm in three
    static constexpr int kBeatsPerBar = 3;
    static constexpr int kBars = 8;
    static constexpr uint32_t kSeed = 22;
    // F, C, Dm, Bb, F, C, Bb, F.
    static constexpr Chord kChords[kBars] = {{41, {57, 60, 65}}, {36, {55, 60, 64}}, {38, {57, 62, 65}},
                                             {34, {58, 62, 65}}, {41, {57, 60, 65}}, {36, {55, 60, 64}},
                                             {34, {58, 62, 65}}, {41, {57, 60, 65}}};
    struct Note {
        float beat;   // from the start of the tune
        float beats;
        int note;
    };
    // Each note starts where the one before ends, and the last, at beat 21 for 3 beats, closes
    // exactly on beat 24. A changed length has to be made up elsewhere to keep this.
    static constexpr Note kMelody[] = {
        {0, 2, 81},  {2, 1, 84},  {3, 1, 79},  {4, 1, 76},  {5, 1, 72},  {6, 2, 77},
        {8, 1, 81},  {9, 1, 77},  {10, 1, 74}, {11, 1, 70}, {12, 1, 72}, {13, 1, 77},
        {14, 1, 81}, {15, 2, 79}, {17, 1, 76}, {18, 1, 74}, {19, 1, 77}, {20, 1, 76},
        {21, 3, 77}};
};

struct CrowdMix {
    static constexpr float kSeconds = 6.f;
    static constexpr uint32_t kSeed = 23;
    static constexpr int kSyllables = 90;
    static constexpr int kHums = 30;
    static constexpr int kSwells = 3;
    static constexpr float kSwellDepth = 0.35f;
};

void AddBusBar(Synth& s, const Chord& chord, float barStart) {
    constexpr float b = BusTune::kBeat;
    for (int beat = 0; beat < BusTune::kBeatsPerBar; ++beat) {
        float at = barStart + beat * b;
        // Odd beats go up a fifth, 7 semitones: bass 36 plays 36, 43, 36, 43 across the bar.
        int bass = chord.bass + (beat % 2 ? 7 : 0);
        s.Add(Tone{.start = at, .length = 0.45f, .hz = Synth::MidiHz(bass), .amp = 0.45f, .attack = 0.004f,
                   .decay = 0.22f, .wave = Wave::Triangle});
        for (int note : chord.notes) {
            // The chord falls half a beat after the bass, at 0.25, 0.75, 1.25 and 1.75 s into the
            // bar.
            s.Add(Tone{.start = at + b / 2, .length = 0.2f, .hz = Synth::MidiHz(note), .amp = 0.1f,
                       .attack = 0.004f, .decay = 0.09f, .wave = Wave::Triangle});
        }
    }
    for (int eighth = 0; eighth < 8; ++eighth) {
        float at = barStart + eighth * b / 2;
        // Added before the rest check, so the tick sounds on all eight eighths, even where the
        // tune is silent.
        s.Add(Noise{.start = at, .length = 0.05f, .amp = 0.05f, .attack = 0.001f, .decay = 0.012f, .highpass = 0.5f});
        int pick = BusTune::kMotif[eighth];
        if (pick < 0) continue;
        // Twelve semitones lift the chord note an octave: in the C bar, pick 1 is 64 and sounds as
        // 76.
        s.Add(Tone{.start = at, .length = 0.3f, .hz = Synth::MidiHz(chord.notes[pick] + 12), .amp = 0.2f,
                   .decay = 0.14f, .wave = Wave::Bell});
    }
}

void AddParkBar(Synth& s, const Chord& chord, float barStart) {
    constexpr float b = ParkTune::kBeat;
    // Bass alone on the first beat; the loop below starts at beat 1 to put the chord on the other
    // two, as in a waltz.
    s.Add(Tone{.start = barStart, .length = 0.38f, .hz = Synth::MidiHz(chord.bass), .amp = 0.5f, .attack = 0.004f,
               .decay = 0.2f, .wave = Wave::Triangle});
    for (int beat = 1; beat < ParkTune::kBeatsPerBar; ++beat) {
        for (int note : chord.notes) {
            s.Add(Tone{.start = barStart + beat * b, .length = 0.22f, .hz = Synth::MidiHz(note), .amp = 0.1f,
                       .attack = 0.004f, .decay = 0.1f, .wave = Wave::Triangle});
        }
    }
}

}  // namespace

std::vector<float> MusicClips::BusMusic() {
    constexpr float kBar = BusTune::kBeat * BusTune::kBeatsPerBar;
    Synth s(kBar * BusTune::kBars, BusTune::kSeed, true);
    for (int bar = 0; bar < BusTune::kBars; ++bar) AddBusBar(s, BusTune::kChords[bar], bar * kBar);
    return s.Finish(Levels::kMusicPeak);
}

std::vector<float> MusicClips::ParkMusic() {
    constexpr float kBar = ParkTune::kBeat * ParkTune::kBeatsPerBar;
    constexpr float b = ParkTune::kBeat;
    Synth s(kBar * ParkTune::kBars, ParkTune::kSeed, true);
    for (int bar = 0; bar < ParkTune::kBars; ++bar) AddParkBar(s, ParkTune::kChords[bar], bar * kBar);
    for (const ParkTune::Note& n : ParkTune::kMelody) {
        // Beats become seconds here: the note at beat 6 lasting 2 beats starts at 2.4 s and lasts
        // 0.8 s.
        s.Add(Tone{.start = n.beat * b, .length = n.beats * b, .hz = Synth::MidiHz(n.note), .amp = 0.22f,
                   .attack = 0.02f, .decay = 0.6f, .wave = Wave::Reed, .vibratoHz = 5.5f, .vibratoDepth = 0.006f});
    }
    return s.Finish(Levels::kMusicPeak);
}

std::vector<float> MusicClips::Crowd() {
    Synth s(CrowdMix::kSeconds, CrowdMix::kSeed, true);
    s.AddBed(Noise{.amp = 1.f, .lowpass = 0.06f, .highpass = 0.01f}, CrowdMix::kSwells, CrowdMix::kSwellDepth);
    for (int i = 0; i < CrowdMix::kSyllables; ++i) {
        // Braced initialisers run in the order written, so start is drawn before length, then amp,
        // then lowpass. Moving a draw changes which value each field receives.
        s.Add(Noise{.start = s.Uniform(0.f, CrowdMix::kSeconds), .length = s.Uniform(0.08f, 0.25f),
                    .amp = s.Uniform(0.6f, 1.2f), .attack = 0.03f, .decay = 0.08f,
                    .lowpass = s.Uniform(0.08f, 0.16f), .highpass = 0.02f});
    }
    for (int i = 0; i < CrowdMix::kHums; ++i) {
        // Drawn once and kept, because the end pitch is a share of it: a hum at 200 Hz glides to
        // somewhere between 180 and 220 Hz.
        float hz = s.Uniform(110.f, 260.f);
        s.Add(Tone{.start = s.Uniform(0.f, CrowdMix::kSeconds), .length = s.Uniform(0.15f, 0.35f), .hz = hz,
                   .endHz = hz * s.Uniform(0.9f, 1.1f), .amp = 0.04f, .attack = 0.04f, .decay = 0.1f,
                   .wave = Wave::Reed});
    }
    return s.Finish(Levels::kCrowdPeak);
}

}  // namespace content
