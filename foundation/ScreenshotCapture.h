#pragma once
// The developer's screenshot key: P saves the main camera's picture alone
// (no panels over it) as a PNG in the data folder's "Screenshots" folder,
// named after the local date and time.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/input/KeyCode.h"

namespace game {

class ScreenshotCapture : public platform::Component {
public:
    struct Constants {
        static constexpr platform::KeyCode kKey = platform::KeyCode::P;
        static constexpr const char* kFolder = "/Screenshots/";
        static constexpr const char* kPrefix = "Screenshot_";
        static constexpr const char* kTimePattern = "%Y-%m-%d_%H-%M-%S";
        static constexpr const char* kExtension = ".png";
        // Later pictures of one second get "_2", "_3", ... up to this many in all.
        static constexpr int kMaxPerSecond = 1000;
        static constexpr const char* kSavedLog = "Transparent screenshot captured and saved to: ";
    };

    std::string captureFolder;  // set at creation

    void OnCreate() override;
    void OnFrame() override;

    // Saves the picture now; the path written, or empty (logged).
    std::string Capture();
    // A path in captureFolder for that local time (seconds since 1970 of the
    // device's local clock) that no file has yet; empty when every name of
    // that second is taken. Only our own digits make up the name.
    std::string FreePath(int64_t localSeconds) const;
    // "2027-01-01_01-02-03" for that local time.
    static std::string TimeText(int64_t localSeconds);
};

}  // namespace game
