/*
 * Sets up what a run needs around the engine, with or without a window. The log comes first so
 * that later steps can report, and the ads are made before the content is registered and the first
 * scene loads. Storage problems are of two kinds: a folder in use stops the run, while the others
 * leave it without the file store. AdsWiring sits in the engine as a system and turns the options'
 * times into one trip to the background and one back.
 */
#include "app/Wiring.h"

#include "foundation/NewProfile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "content/Content.h"
#include "content/scenes/MainSceneContent.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/MobileAds.h"
#include "platform/device/DeviceInfo.h"
#include "content/audio/AudioContent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/DefaultDataDir.h"
#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

void PrintLine(platform::LogType type, const std::string& text) {
    std::FILE* out = type == platform::LogType::Log ? stdout : stderr;
    if (type == platform::LogType::Log) {
        std::fprintf(out, "[%7.2fs] %s\n", platform::Time::time(), text.c_str());
    } else {
        std::fprintf(out, "[%7.2fs] %s: %s\n", platform::Time::time(), platform::LogTypeName(type), text.c_str());
    }
}

}  // namespace

void WireLog() {
    platform::Log::SetSink(PrintLine);
    // Line buffering keeps the lines flowing when stdout goes to a pipe or a file, where it would
    // otherwise be held back in blocks.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

bool WireStorage(const Options& options) {
    std::string dir = options.dataDir.empty() ? platform::DefaultDataDir(kAppName) : options.dataDir;
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // An empty dir and a folder that cannot be created end up here alike; returning true lets the
    // game go on without the file store.
    if (dir.empty() || ec) {
        platform::Log::Error("No data folder; the profile is kept in memory for this run");
        return true;
    }
    auto store = platform::SqliteKeyValueStore::Open(dir + "/" + platform::SqliteKeyValueStore::kFileName);
    // Asked before IsOpen because the two failures differ: a store in use must end the run, one
    // that cannot be opened must not.
    if (store->InUseElsewhere()) {
        platform::Log::Error("Another game is already running on the data folder '" + dir +
                             "'; this one exits so that no progress is lost");
        return false;
    }
    if (!store->IsOpen()) {
        platform::Log::Error("The profile store cannot be opened; it is kept in memory for this run");
        return true;
    }
    platform::Application::SetPersistentDataPath(dir.c_str());
    platform::Storage::Set(std::move(store));
    return true;
}

bool WireScriptedInput(const Options& options, platform::ScriptedInput& input) {
    input.SetLogSteps(true);
    if (!options.inputScript.empty() && !input.LoadScriptFile(options.inputScript)) {
        platform::Log::Error("The input script '" + options.inputScript + "' has errors; the run does not start");
        return false;
    }
    if (options.holdFrom) {
        // No release: held until the run ends, whichever way it ends.
        const double release = options.releaseAt ? *options.releaseAt : std::numeric_limits<double>::max();
        // A release before the hold is raised to the hold's start: a hold from 5 with a release at
        // 3 becomes 5 to 5, not a negative span.
        input.AddHold(*options.holdFrom, std::max<double>(release, *options.holdFrom));
    }
    if (input.actionCount() > 0) {
        platform::Log::Info("scripted input: " + std::to_string(input.actionCount()) + " actions");
    }
    return true;
}

void StartGame(platform::ServiceStack& services, const Options& options) {
    content::SetDebugSettings({.cheatEnable = options.cheats, .debugType = options.debugType});
    if (options.cheats || options.debugType != 0) {
        platform::Log::Info("debug page: cheats " + std::string(options.cheats ? "on" : "off") + ", debug type " +
                            std::to_string(options.debugType));
    }
    // Has to come before the mixer and scene 0 are loaded below, as both are part of the content.
    content::RegisterAll();
    if (platform::AudioSystem* audio = services.audio()) {
        audio->SetMixer(platform::Resources::Load<platform::AudioMixer>(content::AudioPaths::kMixer));
    }
    platform::SceneManager::LoadScene(0);
}

AdsWiring::AdsWiring(const Options& options, platform::Engine& engine, float closeAfter)
    : options_(options), engine_(engine) {
    platform::AdScript script = platform::AdScript::TestAds(closeAfter);
    if (!options.adsScript.empty()) {
        std::ifstream file(options.adsScript);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        auto parsed = file ? platform::AdScript::Parse(text.str(), &error, script) : std::nullopt;
        if (!parsed) {
            platform::Log::Error("The ads script '" + options.adsScript + "' cannot be used: " +
                                 (error.empty() ? "no such file" : error));
            // The constructor goes on with the test ads, so the destructor finds a complete
            // object; the caller has to check ok() before starting the game.
            ok_ = false;
        } else {
            script = *parsed;
        }
    }
    platform::DeviceInfo::SetLocalSecondsSinceEpoch(options.localTime);
    network_ = std::make_shared<platform::AdNetwork>(script, platform::AdNetwork::Mode::Lockstep);
    network_->SetLineSink([](const std::string& line) { platform::Log::Info(line); });
    platform::MobileAds::Set(network_);
    system_ = std::make_unique<platform::AdsSystem>(engine);
    engine_.AddSystem(this);
}

AdsWiring::~AdsWiring() {
    // Leaves the engine first, so that BeginFrame is no longer called once the ads system and the
    // network are taken down.
    engine_.RemoveSystem(this);
    system_.reset();
    platform::MobileAds::Set(nullptr);
    platform::DeviceInfo::SetLocalSecondsSinceEpoch(std::nullopt);
}

void AdsWiring::BeginFrame() {
    const double now = engine_.clock.unscaledTime;
    if (options_.backgroundAt && !wentBackground_ && now >= *options_.backgroundAt) {
        wentBackground_ = true;
        network_->SetAppState(platform::AppState::Background);
        engine_.SetApplicationPaused(true);
    }
    // Needs the trip out first, so a foreground time alone does nothing. With both times at 5,
    // both branches run in the same frame; the flags keep each branch to a single run.
    if (options_.foregroundAt && wentBackground_ && !cameBack_ && now >= *options_.foregroundAt) {
        cameBack_ = true;
        engine_.SetApplicationPaused(false);
        network_->SetAppState(platform::AppState::Foreground);
    }
}

bool ApplyLevel(int level) {
    if (level == 0) return true;
    game::NewProfile* profile = game::NewProfile::Instance();
    // False means ask again: the callers repeat this before each frame until the profile is there.
    if (!profile) return false;
    profile->Level(level);
    return true;
}

}  // namespace app
