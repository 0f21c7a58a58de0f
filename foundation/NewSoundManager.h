#pragma once
// Plays the game's short sounds by name, overlapping, on one audio source.
// Silent while the sound switch is off. Clips are loaded from the resource
// folder on first use and kept for the rest of the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/GameSingleton.h"
#include "platform/audio/AudioSource.h"

namespace platform {
class AudioClip;
}

namespace game {

// The sounds the game plays, with the volume each caller uses.
struct SoundNames {
    static constexpr const char* unlocked = "unlocked";
    static constexpr const char* money_explode = "money_explode";
    static constexpr const char* cut_ticket = "cut_ticket";
    static constexpr const char* checkIn = "checkIn";
    static constexpr const char* balloonpump_push = "balloonpump_push";
    static constexpr const char* win = "win";
    static constexpr const char* car_hit = "car_hit";
    static constexpr const char* crash_car = "crash_car";
    static constexpr float kFullVolume = 1.f;
    static constexpr float kCutTicketVolume = 0.8f;
};

class NewSoundManager : public GameSingleton<NewSoundManager> {
public:
    static constexpr const char* kTypeName = "NewSoundManager";
    static constexpr const char* kDefaultFolder = "GameAudios/Audio";

    // Scene settings.
    platform::Handle<platform::AudioSource> _sfxAS;  // none: the manager's own source
    std::string _resourceFolder = kDefaultFolder;
    std::vector<std::string> _list;  // kept for the scene data; nothing reads it

    void PlayAudioSFX(const std::string& name, float volume);

    void OnCreate() override;

private:
    // The cached clip, or the freshly loaded one; none (logged) when missing.
    std::shared_ptr<platform::AudioClip> ClipFor(const std::string& name);

    std::map<std::string, std::shared_ptr<platform::AudioClip>> _clipCache;
};

}  // namespace game
