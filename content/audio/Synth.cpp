/*
 * Renders tones and noise sample by sample and sums them into one buffer. Add steps an envelope
 * with an oscillator or a filter through the note and hands each sample to Put, which wraps or
 * drops positions outside the buffer; AddBed writes to the buffer directly. Finish gives the
 * buffer away, so it must be the last call. Noise and Uniform draw from one seeded sequence, so
 * reordering calls changes the random values that later ones get.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace content {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRate = static_cast<float>(platform::AudioFormat::kSampleRate);

// The bell's and the reed's overtones, as (multiple of the pitch, level).
struct Partial {
    double ratio;
    float level;
};
// The 4.2 partial is not a whole multiple of the pitch. The phase must therefore not be wrapped to
// one cycle before the ratio is applied, or this partial would jump at each wrap.
constexpr Partial kBellPartials[] = {{1.0, 1.f}, {2.0, 0.45f}, {3.0, 0.2f}, {4.2, 0.12f}};
constexpr Partial kReedPartials[] = {{1.0, 1.f}, {3.0, 0.3f}, {5.0, 0.15f}, {7.0, 0.07f}};

// A table is plenty for these clips and keeps start-up quick. Phases are in
// cycles (1 is a whole turn) and never negative.
struct SineTable {
    static constexpr int kSize = 4096;
    // One extra entry repeats the start, so interpolating from the last index, 4095, can still
    // read its neighbour.
    float values[kSize + 1];
    SineTable() {
        for (int i = 0; i <= kSize; ++i) values[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
};
const SineTable kSineTable;

float Sine(double cycles) {
    double at = (cycles - static_cast<double>(static_cast<int64_t>(cycles))) * SineTable::kSize;
    int i = static_cast<int>(at);
    float frac = static_cast<float>(at - i);
    return kSineTable.values[i] + (kSineTable.values[i + 1] - kSineTable.values[i]) * frac;
}

template <size_t N>
float Sum(const Partial (&partials)[N], double phase) {
    float s = 0.f;
    for (const Partial& p : partials) s += p.level * Sine(phase * p.ratio);
    return s / 1.6f;
}

// Attack, exponential decay and the closing fade, stepped sample by sample.
class Envelope {
public:
    Envelope(float length, float attack, float decay)
        : length_(length),
          attack_(std::max(attack, SynthLimits::kMinimumAttack)),
          step_(decay > 0.f ? std::exp(-1.f / (decay * kRate)) : 1.f) {}
    // Must be called once per sample and in order: the decay is a running product, not a function
    // of t. With a decay of 0.1 s it has shrunk to 1/e after 0.1 s worth of calls past the attack.
    float Next(float t) {
        float level = t < attack_ ? t / attack_ : (decayed_ *= step_);
        float left = length_ - t;
        if (left < SynthLimits::kRelease) level *= std::max(0.f, left / SynthLimits::kRelease);
        return level;
    }

private:
    float length_, attack_, step_;
    float decayed_ = 1.f;
};

// One-pole filter pair: a band between the two corners.
struct Band {
    float lowpass, highpass;
    float low = 0.f, removed = 0.f;
    // Subtracting a smoothed copy of the lowpassed signal takes out its slow part. With lowpass
    // 0.25, an input stepping from 0 to 1 moves low to 0.25, then to 0.4375.
    float Step(float x) {
        low += lowpass * (x - low);
        if (highpass <= 0.f) return low;
        removed += highpass * (low - removed);
        return low - removed;
    }
};

}  // namespace

// A zero seed becomes 1, because xorshift never leaves zero and the noise would be constant.
Synth::Synth(float seconds, uint32_t seed, bool looping)
    : buffer_(static_cast<size_t>(std::max(0.f, seconds) * kRate), 0.f), state_(seed ? seed : 1u), looping_(looping) {}

float Synth::MidiHz(int note) { return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f); }

void Synth::Put(long index, float value) {
    const long size = static_cast<long>(buffer_.size());
    if (size == 0) return;
    // Adding size before the second modulo handles negative positions: in a buffer of 100, -1
    // becomes 99 and 105 becomes 5.
    if (looping_) index = ((index % size) + size) % size;
    if (index < 0 || index >= size) return;
    buffer_[static_cast<size_t>(index)] += value;
}

float Synth::WhiteNoise() {
    // xorshift32: the clips come out the same on every run and the game's
    // own random source is left alone.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
}

float Synth::Uniform(float lo, float hi) { return lo + (hi - lo) * 0.5f * (WhiteNoise() + 1.f); }

float Synth::Oscillator(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine: return Sine(phase);
        case Wave::Triangle: {
            float x = static_cast<float>(phase - static_cast<double>(static_cast<int64_t>(phase)));
            return x < 0.25f ? 4.f * x : (x < 0.75f ? 2.f - 4.f * x : 4.f * x - 4.f);
        }
        case Wave::Bell: return Sum(kBellPartials, phase);
        case Wave::Reed: return Sum(kReedPartials, phase);
    }
    return 0.f;
}

void Synth::Add(const Tone& tone) {
    const long first = std::lround(tone.start * kRate);
    const long count = std::lround(tone.length * kRate);
    const float endHz = tone.endHz > 0.f ? tone.endHz : tone.hz;
    Envelope envelope(tone.length, tone.attack, tone.decay);
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = tone.hz + (endHz - tone.hz) * (t / tone.length);
        if (tone.vibratoHz > 0.f) hz *= 1.f + tone.vibratoDepth * Sine(tone.vibratoHz * t);
        // The phase is accumulated because the pitch changes. Computing it as hz times t for a
        // glide from 160 to 50 Hz would sweep down twice as fast and end at an effective -60 Hz.
        phase += hz / kRate;
        Put(first + i, tone.amp * envelope.Next(t) * Oscillator(tone.wave, phase));
    }
}

void Synth::Add(const Noise& noise) {
    const long first = std::lround(noise.start * kRate);
    const long count = std::lround(noise.length * kRate);
    Band band{noise.lowpass, noise.highpass};
    Envelope envelope(noise.length, noise.attack, noise.decay);
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kRate;
        Put(first + i, noise.amp * envelope.Next(t) * band.Step(WhiteNoise()));
    }
}

// Of colour, only the level and the two filter coefficients are read; its start, length, attack
// and decay are ignored.
void Synth::AddBed(const Noise& colour, int swellCycles, float swellDepth) {
    const size_t n = buffer_.size();
    std::vector<float> white(n);
    for (float& w : white) w = WhiteNoise();
    // Two passes over the same periodic noise: the second starts with the
    // filter state the first ended with, so the end joins the start.
    Band band{colour.lowpass, colour.highpass};
    for (size_t i = 0; i < n; ++i) band.Step(white[i]);
    for (size_t i = 0; i < n; ++i) {
        double cycle = swellCycles * static_cast<double>(i) / static_cast<double>(n);
        // Runs between 1 - swellDepth and 1: with a depth of 0.4 the bed starts at 0.8, dips to
        // 0.6 and rises to 1. A whole number of cycles brings it back to 0.8 where the loop joins.
        float swell = 1.f - swellDepth * 0.5f * (1.f + Sine(cycle));
        buffer_[i] += colour.amp * swell * band.Step(white[i]);
    }
}

std::vector<float> Synth::Finish(float peak) {
    float largest = 0.f;
    for (float s : buffer_) largest = std::max(largest, std::fabs(s));
    // A silent or empty buffer is left as it is, which avoids a division by zero.
    if (largest > 0.f) {
        float scale = peak / largest;
        for (float& s : buffer_) s *= scale;
    }
    return std::move(buffer_);
}

}  // namespace content
