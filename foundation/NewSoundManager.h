#pragma once
// Plays the game's short sounds by name, overlapping, on one audio source.
// Silent while the sound switch is off. Clips are loaded from the resource
// folder on first use and kept for the rest of the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationNames.h"
#include "foundation/GameSingleton.h"
#include "platform/audio/AudioSource.h"

namespace platform {
class AudioClip;
}

namespace game {

class NewSoundManager : public GameSingleton<NewSoundManager> {
public:
    static constexpr const char* kTypeName = "NewSoundManager";
    static constexpr const char* kDefaultFolder = FoundationNames::kSoundFolder;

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
