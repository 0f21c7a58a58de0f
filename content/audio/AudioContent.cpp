#include "content/audio/AudioContent.h"

#include <map>
#include <memory>
#include <thread>

#include "content/audio/MusicClips.h"
#include "content/audio/SoundEffectClips.h"
#include "foundation/FoundationNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Resources.h"

namespace content {
namespace {

using Recipe = std::vector<float> (*)();

struct ClipRecipe {
    const char* name;
    Recipe make;
};

constexpr ClipRecipe kRecipes[] = {
    {game::SoundNames::unlocked, &SoundEffectClips::Unlocked},
    {game::SoundNames::money_explode, &SoundEffectClips::MoneyExplode},
    {game::SoundNames::cut_ticket, &SoundEffectClips::CutTicket},
    {game::SoundNames::checkIn, &SoundEffectClips::CheckIn},
    {game::SoundNames::balloonpump_push, &SoundEffectClips::BalloonPumpPush},
    {game::SoundNames::win, &SoundEffectClips::Win},
    {game::SoundNames::car_hit, &SoundEffectClips::CarHit},
    {game::SoundNames::crash_car, &SoundEffectClips::CrashCar},
    {AudioPaths::kMoneyGetIn, &SoundEffectClips::MoneyGetIn},
    {AudioPaths::kMoneyGiveOut, &SoundEffectClips::MoneyGiveOut},
    {AudioPaths::kBusMusic, &MusicClips::BusMusic},
    {AudioPaths::kParkMusic, &MusicClips::ParkMusic},
    {AudioPaths::kCrowd, &MusicClips::Crowd},
};

// Made once per process (tests register content many times). Synthesis is
// most of a cold start, so the first frame does not wait for it: a worker
// makes the clips in the background, and a clip wanted before the worker got
// to it is made by the caller. Either way the samples are the same.
class ClipStore {
public:
    ClipStore() {
        for (const ClipRecipe& r : kRecipes) clips_.push_back(platform::AudioClip::CreateLazy(r.name, r.make));
        worker_ = std::thread([this] {
            for (const auto& clip : clips_) clip->Prepare();
        });
    }
    // Joined before the clips go, at the process's end.
    ~ClipStore() {
        if (worker_.joinable()) worker_.join();
    }
    ClipStore(const ClipStore&) = delete;
    ClipStore& operator=(const ClipStore&) = delete;

    const std::vector<std::shared_ptr<platform::AudioClip>>& clips() const { return clips_; }

private:
    std::vector<std::shared_ptr<platform::AudioClip>> clips_;
    std::thread worker_;
};

const std::vector<std::shared_ptr<platform::AudioClip>>& Clips() {
    static const ClipStore store;
    return store.clips();
}

void RegisterMixer() {
    auto mixer = platform::AudioMixer::Create("MainMixer");
    mixer->AddSnapshot(AudioPaths::kNormalSnapshot, {{AudioPaths::kAmbience, AudioPaths::kNormalDb}});
    mixer->AddSnapshot(AudioPaths::kBuildingSnapshot, {{AudioPaths::kAmbience, AudioPaths::kBuildingDb}});
    platform::Resources::Register(AudioPaths::kMixer, mixer);
}

}  // namespace

std::vector<std::string> RegisterAudio() {
    std::vector<std::string> names;
    for (const auto& clip : Clips()) {
        platform::Resources::Register(game::FoundationNames::InFolder(AudioPaths::kClipFolder, clip->name()), clip);
        names.push_back(clip->name());
    }
    RegisterMixer();
    return names;
}

}  // namespace content
