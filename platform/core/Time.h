#pragma once
// The virtual clock. Inside fixed-step callbacks deltaTime is the fixed step.
namespace platform {

struct TimeConstants {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;  // caps the fixed steps of one long frame
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();             // scaled seconds since start
    static float unscaledTime();
    static float realtimeSinceStartup();  // same as unscaledTime on the virtual clock
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);
    static bool isPlaying();
    // Asks the loop to stop after this frame; quit callbacks run then.
    static void Quit();
    static bool quitRequested();
    // Folder for the game's files (screenshots); set by the app.
    static const char* persistentDataPath();
    static void SetPersistentDataPath(const char* path);
};

}  // namespace platform
