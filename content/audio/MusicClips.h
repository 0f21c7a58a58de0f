#pragma once
// The looping beds: music for the bus journey and the park, and the murmur
// of a crowd. Each loops without a seam.
#include <vector>

namespace content {

struct MusicClips {
    static std::vector<float> BusMusic();   // 120 bpm, four bars in C major
    static std::vector<float> ParkMusic();  // a carousel waltz in F major, eight bars
    static std::vector<float> Crowd();      // many far-off voices
};

}  // namespace content
