#pragma once
// The game's clips, synthesised in the background from the first call (or on
// first use, whichever comes first) and registered under
// "GameAudios/Audio/<name>", plus the main mixer under "GameAudios/Mixer/MainMixer"
// with its snapshots "Normal" and "Building".
#include <string>
#include <vector>

#include "foundation/FoundationNames.h"

namespace content {

struct AudioPaths {
    static constexpr const char* kClipFolder = game::FoundationNames::kSoundFolder;
    // The music clips, set on the music sources by the scene.
    static constexpr const char* kBusMusic = "bus_music";
    static constexpr const char* kParkMusic = "park_music";
    static constexpr const char* kCrowd = "crowd";
    // The park character's two sources: a bill arriving, bills leaving.
    static constexpr const char* kMoneyGetIn = "money_getin";
    static constexpr const char* kMoneyGiveOut = "money_giveout";
    static constexpr const char* kMixer = "GameAudios/Mixer/MainMixer";
    static constexpr const char* kNormalSnapshot = "Normal";
    static constexpr const char* kBuildingSnapshot = "Building";
    // The mixer level the snapshots move; "volume" stays with the sound switch.
    static constexpr const char* kAmbience = "ambience";
    static constexpr float kNormalDb = 0.f;
    static constexpr float kBuildingDb = -8.f;  // indoors the park sounds muffled and far
};

// Returns the names of the clips (the last part of their paths), in a fixed
// order. Later calls register the same clips again, and a fresh mixer.
std::vector<std::string> RegisterAudio();

}  // namespace content
