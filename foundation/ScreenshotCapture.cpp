/*
 * Saves the camera picture to a new file when the key goes down. OnCreate settles the folder,
 * OnFrame polls the key, and Capture makes the folder, gets an unused name from FreePath and
 * writes the picture. A step that fails ends Capture with an empty path.
 */
#include "foundation/ScreenshotCapture.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/Input.h"
#include "platform/render/Screenshot.h"

namespace game {

void ScreenshotCapture::OnCreate() {
    std::string data = platform::Application::persistentDataPath();
    // An empty data path must not put the folder at the root of the file system.
    if (data.empty()) data = ".";
    // kFolder brings both slashes, so the fallback gives "./Screenshots/".
    captureFolder = data + Constants::kFolder;
}

void ScreenshotCapture::OnFrame() {
    if (platform::Input::GetKeyDown(Constants::kKey)) Capture();
}

std::string ScreenshotCapture::TimeText(int64_t localSeconds) {
    // The local clock already holds the zone's offset: read it as UTC.
    const std::time_t t = static_cast<std::time_t>(localSeconds);
    std::tm parts{};
    // gmtime_r fails when the year does not fit its field; the fallback text keeps the same shape.
    if (!gmtime_r(&t, &parts)) return "0000-00-00_00-00-00";
    char text[32] = {};
    std::strftime(text, sizeof text, Constants::kTimePattern, &parts);
    return text;
}

std::string ScreenshotCapture::FreePath(int64_t localSeconds) const {
    const std::string stem = captureFolder + Constants::kPrefix + TimeText(localSeconds);
    for (int n = 1; n <= Constants::kMaxPerSecond; ++n) {
        // For n = 1 the name ends in "01-02-03.png", for n = 2 in "01-02-03_2.png".
        const std::string path = stem + (n == 1 ? "" : "_" + std::to_string(n)) + Constants::kExtension;
        std::error_code ec;
        // A path that cannot be checked counts as taken, so an existing picture is not overwritten
        // on a guess.
        if (!std::filesystem::exists(path, ec) && !ec) return path;
    }
    return {};
}

std::string ScreenshotCapture::Capture() {
    std::error_code ec;
    std::filesystem::create_directories(captureFolder, ec);
    if (ec) {
        platform::Log::Warning("ScreenshotCapture: cannot make the folder " + captureFolder);
        return {};
    }
    const std::string path = FreePath(platform::DeviceInfo::LocalSecondsSinceEpoch());
    if (path.empty()) {
        platform::Log::Warning("ScreenshotCapture: every file name of this second is taken");
        return {};
    }
    if (!platform::Screenshot::CaptureCamera(path, platform::Screen::width(), platform::Screen::height())) return {};
    platform::Log::Info(Constants::kSavedLog + path);
    return path;
}

}  // namespace game
