#pragma once
// A fresh engine, memory storage and resource table per test, with every log
// line recorded together with the game time it was written at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/Storage.h"

namespace game::test {

struct LogLine {
    platform::LogType type;
    std::string text;
    float time;
};

// Process-wide state goes back to a known start before the engine exists.
struct CleanSlate {
    CleanSlate() {
        platform::Log::ResetForTests();
        platform::Resources::Clear();
        platform::SceneManager::SetSimulatedLoadFrames(1);
        platform::Application::SetDevelopmentBuild(true);
        platform::Analytics::Recording().Reset();
        // Each test draws the same numbers, alone or after any other.
        platform::Random::InitState(platform::Random::kDefaultSeed);
        auto memory = std::make_unique<platform::MemoryKeyValueStore>();
        store = memory.get();
        platform::Storage::Set(std::move(memory));
    }
    platform::MemoryKeyValueStore* store = nullptr;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() {
        hook_ = platform::Log::AddHook([this](const std::string& text, const std::string&, platform::LogType type) {
            lines.push_back({type, text, platform::Time::time()});
        });
    }
    ~GameTest() override {
        engine.reset();
        platform::Log::RemoveHook(hook_);
        platform::Log::SetEnabled(true);
        platform::Application::SetDevelopmentBuild(true);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Frame(kFrame);
    }
    void RunFor(float seconds) { engine->RunFor(seconds, kFrame); }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds = 30.f) {
        return engine->RunUntil(done, maxSeconds, kFrame);
    }

    bool Logged(platform::LogType type, const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
            return l.type == type && l.text.find(part) != std::string::npos;
        });
    }
    int CountLines(const std::string& exact) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == exact; }));
    }
    // Game time of the first line with that exact text, or -1.
    float TimeOf(const std::string& exact) const {
        for (const LogLine& l : lines) {
            if (l.text == exact) return l.time;
        }
        return -1.f;
    }

    static constexpr float kFrame = 1.f / 60.f;

    CleanSlate slate;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    std::vector<LogLine> lines;

private:
    int hook_ = 0;
};

}  // namespace game::test
