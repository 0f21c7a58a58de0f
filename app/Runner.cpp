#include "app/Runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/audio/AudioContent.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/storage/DefaultDataDir.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/storage/Storage.h"

namespace app {
namespace {

constexpr const char* kAppName = "bus-to-park";

void PrintLine(platform::LogType type, const std::string& text) {
    std::FILE* out = type == platform::LogType::Log ? stdout : stderr;
    if (type == platform::LogType::Log) {
        std::fprintf(out, "[%7.2fs] %s\n", platform::Time::time(), text.c_str());
    } else {
        std::fprintf(out, "[%7.2fs] %s: %s\n", platform::Time::time(), platform::LogTypeName(type), text.c_str());
    }
}

// The profile lives in one SQLite file; a store that cannot be opened leaves
// the game playable on a memory store for this run.
void WireStorage(const Options& options) {
    std::string dir = options.dataDir.empty() ? platform::DefaultDataDir(kAppName) : options.dataDir;
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (dir.empty() || ec) {
        platform::Log::Error("No data folder; the profile is kept in memory for this run");
        return;
    }
    auto store = platform::SqliteKeyValueStore::Open(dir + "/" + platform::SqliteKeyValueStore::kFileName);
    if (!store->IsOpen()) {
        platform::Log::Error("The profile store cannot be opened; it is kept in memory for this run");
        return;
    }
    platform::Application::SetPersistentDataPath(dir.c_str());
    platform::Storage::Set(std::move(store));
}

// The headless run's finger: a script file and/or one hold from the options.
bool WireInput(const Options& options, platform::ScriptedInput& input) {
    input.SetLogSteps(true);
    if (!options.inputScript.empty() && !input.LoadScriptFile(options.inputScript)) {
        platform::Log::Error("The input script '" + options.inputScript + "' has errors; the run does not start");
        return false;
    }
    if (options.holdFrom) {
        double release = options.releaseAt ? *options.releaseAt : options.seconds + options.frameSeconds;
        input.AddHold(*options.holdFrom, std::max<double>(release, *options.holdFrom));
    }
    if (input.actionCount() > 0) {
        platform::Log::Info("scripted input: " + std::to_string(input.actionCount()) + " actions");
    }
    return true;
}

}  // namespace

int RunHeadless(const Options& options) {
    platform::Log::SetSink(PrintLine);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    platform::Random::InitState(options.seed);
    platform::ScriptedInput input;
    if (!WireInput(options, input)) return 2;
    WireStorage(options);
    {
        platform::InputSystem inputSystem(input);
        // Output and system before the engine, so the engine's sources go first.
        platform::RecordingAudioOutput sound;
        sound.SetLogPlays(true);
        platform::AudioSystem audio(sound);
        platform::Engine engine;
        content::RegisterAll();
        audio.SetMixer(platform::Resources::Load<platform::AudioMixer>(content::AudioPaths::kMixer));
        engine.AddSystem(&inputSystem);
        engine.AddSystem(&audio);
        platform::Log::Info("headless run: " + std::to_string(options.seconds) + " s, seed " +
                            std::to_string(options.seed));
        platform::SceneManager::LoadScene(0);
        double end = engine.clock.unscaledTime + options.seconds - 1e-6;
        while (engine.clock.unscaledTime < end && !platform::Application::quitRequested()) {
            engine.Frame(options.frameSeconds);
        }
        engine.NotifyQuit();
        platform::Log::Info("headless run ended");
    }
    platform::Storage::Set(nullptr);
    return 0;
}

}  // namespace app
