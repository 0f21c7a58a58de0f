#pragma once
// A tiny offline synthesiser for the game's clips: enveloped tones (with
// glides and vibrato) and filtered noise, summed into one mono buffer and
// normalised at the end. A looping buffer wraps whatever runs past its end
// back to the start, so loops have no seam.
#include <cstdint>
#include <vector>

namespace content {

enum class Wave { Sine, Triangle, Bell, Reed };

struct Tone {
    float start = 0.f;     // seconds
    float length = 0.2f;   // seconds, including the release
    float hz = 440.f;
    float endHz = 0.f;     // glides to this pitch over the length; 0: none
    float amp = 0.5f;
    float attack = 0.005f;
    float decay = 0.f;     // seconds to fall to 1/e after the attack; 0: held
    Wave wave = Wave::Sine;
    float vibratoHz = 0.f;
    float vibratoDepth = 0.f;  // fraction of the pitch
};

struct Noise {
    float start = 0.f;
    float length = 0.1f;
    float amp = 0.3f;
    float attack = 0.002f;
    float decay = 0.05f;   // 0: held
    float lowpass = 1.f;   // one-pole coefficient in (0, 1]; 1 lets everything through
    float highpass = 0.f;  // coefficient of a one-pole lowpass that is taken away; 0: none
};

struct SynthLimits {
    static constexpr float kRelease = 0.01f;        // fade at every note's end, against clicks
    static constexpr float kMinimumAttack = 0.002f;
};

class Synth {
public:
    Synth(float seconds, uint32_t seed, bool looping);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // A steady noise bed over the whole buffer that swells swellCycles times;
    // it is periodic, so a loop stays seamless.
    void AddBed(const Noise& colour, int swellCycles, float swellDepth);

    // Scales the buffer so its largest sample is peak and hands it over.
    std::vector<float> Finish(float peak);

    static float MidiHz(int note);
    // Uniform in [lo, hi] from the synth's own seeded sequence.
    float Uniform(float lo, float hi);

private:
    void Put(long index, float value);
    float WhiteNoise();
    static float Oscillator(Wave wave, double cycles);

    std::vector<float> buffer_;
    uint32_t state_;
    bool looping_;
};

}  // namespace content
