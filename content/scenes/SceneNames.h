#pragma once
// The game's scenes by name, and the build list order the start-up relies on.
namespace content {

struct SceneNames {
    static constexpr const char* kStart = "Start";  // build index 0
    static constexpr const char* kInit = "Init";    // build index 1: hand-over to the loader
    static constexpr const char* kMain = "Main";
};

}  // namespace content
