/*
 * Turns a sound name into a clip and plays it as a one-shot on a single audio source. PlayAudioSFX
 * checks play mode and the sound switch first, so nothing is loaded while sound is off, then asks
 * ClipFor, which keeps loaded clips in a cache by name. The source is checked last and has to be
 * set by the scene or by OnCreate.
 */
#include "foundation/NewSoundManager.h"

#include "foundation/GameUserSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace game {

void NewSoundManager::OnCreate() {
    if (_sfxAS) return;
    platform::AudioSource* own = gameObject()->GetComponent<platform::AudioSource>();
    _sfxAS = own ? own : gameObject()->AddComponent<platform::AudioSource>();
}

void NewSoundManager::PlayAudioSFX(const std::string& name, float volume) {
    if (!platform::Application::isPlaying()) return;
    GameUserSettings* settings = GameUserSettings::Instance();
    if (!settings || !settings->Voice()) return;
    std::shared_ptr<platform::AudioClip> clip = ClipFor(name);
    if (!clip) return;
    // A scene source can die with its scene; the sound is then skipped.
    if (!_sfxAS.Valid()) {
        platform::Log::Warning(std::string(kTypeName) + ": no audio source for " + name);
        return;
    }
    _sfxAS->PlayOneShot(clip, volume);
}

std::shared_ptr<platform::AudioClip> NewSoundManager::ClipFor(const std::string& name) {
    auto cached = _clipCache.find(name);
    if (cached != _clipCache.end()) return cached->second;
    const std::string path = FoundationNames::InFolder(_resourceFolder, name);
    auto clip = platform::Resources::Load<platform::AudioClip>(path);
    if (!clip) {
        // Not cached: the next call looks again.
        platform::Log::Error(path + " not exist");
        return nullptr;
    }
    // Keyed by the bare name, so changing _resourceFolder later does not affect names already
    // cached.
    _clipCache[name] = clip;
    return clip;
}

}  // namespace game
