#pragma once
// The short feedback sounds, each made from scratch.
#include <vector>

namespace content {

struct SoundEffectClips {
    static std::vector<float> Unlocked();       // rising bell arpeggio
    static std::vector<float> MoneyExplode();   // coin chime
    static std::vector<float> CutTicket();      // paper snip
    static std::vector<float> CheckIn();        // ding-dong
    static std::vector<float> BalloonPumpPush();  // puff of air
    static std::vector<float> Win();            // little fanfare
    static std::vector<float> CarHit();         // dull thud
    static std::vector<float> CrashCar();       // crunch and rumble
    static std::vector<float> MoneyGetIn();     // a bill slapped onto the stack
    static std::vector<float> MoneyGiveOut();   // bills riffled off the stack
};

}  // namespace content
