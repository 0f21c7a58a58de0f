/*
 * Answers time queries from the current engine's clock, and keeps the application settings in a
 * separate static that does not depend on an engine. With no engine, elapsed times and frame count
 * read 0, the time scale reads 1 and SetTimeScale does nothing.
 */
#include "platform/core/Time.h"

#include <string>

#include "platform/core/Engine.h"

namespace platform {
namespace {

struct AppState {
    int targetFrameRate = -1;
    bool development = true;
    bool quit = false;
    std::string dataPath = ".";
};

AppState& App() {
    static AppState s;
    return s;
}

const Engine::Clock* ClockOf() {
    // The clock lives inside the engine, so the pointer is fetched for each query and not stored.
    Engine* e = Engine::Current();
    return e ? &e->clock : nullptr;
}

}  // namespace

float Time::deltaTime() {
    auto* c = ClockOf();
    if (!c) return 0.f;
    return c->inFixedStep ? TimeConstants::kFixedDeltaTime : c->deltaTime;
}
float Time::unscaledDeltaTime() {
    auto* c = ClockOf();
    return c ? c->unscaledDeltaTime : 0.f;
}
float Time::fixedDeltaTime() { return TimeConstants::kFixedDeltaTime; }
float Time::time() {
    auto* c = ClockOf();
    // Narrowed from double: past 131072 seconds, about 36 hours, a float can only step by 1/64
    // second, so long runs need timeAsDouble.
    return c ? static_cast<float>(c->time) : 0.f;
}
double Time::timeAsDouble() {
    auto* c = ClockOf();
    return c ? c->time : 0.0;
}
float Time::unscaledTime() {
    auto* c = ClockOf();
    return c ? static_cast<float>(c->unscaledTime) : 0.f;
}
double Time::unscaledTimeAsDouble() {
    auto* c = ClockOf();
    return c ? c->unscaledTime : 0.0;
}
float Time::realtimeSinceStartup() { return unscaledTime(); }
float Time::timeScale() {
    auto* c = ClockOf();
    return c ? c->timeScale : 1.f;
}
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0.
    if (Engine* e = Engine::Current()) e->clock.timeScale = scale < 0.f ? 0.f : scale;
}
int Time::frameCount() {
    auto* c = ClockOf();
    return c ? c->frameCount : 0;
}

int Application::targetFrameRate() { return App().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { App().targetFrameRate = fps; }
bool Application::isDevelopmentBuild() { return App().development; }
void Application::SetDevelopmentBuild(bool development) { App().development = development; }
bool Application::isPlaying() { return Engine::Current() != nullptr; }
void Application::Quit() { App().quit = true; }
bool Application::quitRequested() { return App().quit; }
// The pointer refers to the stored string and may dangle after the next SetPersistentDataPath.
const char* Application::persistentDataPath() { return App().dataPath.c_str(); }
// Null must be replaced here, as a std::string cannot be assigned from a null pointer.
void Application::SetPersistentDataPath(const char* path) { App().dataPath = path ? path : "."; }

}  // namespace platform
