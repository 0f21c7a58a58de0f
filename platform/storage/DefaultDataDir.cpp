/*
 * Settles on a per-user folder for an app's files, makes sure it exists and returns its path.
 * DefaultDataDir checks the name first, then takes the base from DataHome, which falls back on
 * HomeDir. The helpers report "nothing found" as an empty path and log nothing; DefaultDataDir
 * turns that into an error line and an empty string.
 */
#include "platform/storage/DefaultDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct DataDirNames {
    static constexpr const char* kDataHomeVar = "XDG_DATA_HOME";
    static constexpr const char* kHomeVar = "HOME";
    static constexpr const char* kDataHomeUnderHome = ".local/share";
};

// The name becomes one path component: it must not climb out or nest.
bool IsPlainFolderName(const std::string& name) {
    // An embedded NUL would end the path early in a system call, so "a\0b" would name folder "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Only absolute values count, as relative ones would depend on the working folder.
std::filesystem::path AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

// The password database is asked only when HOME is unset, empty or relative.
std::filesystem::path HomeDir() {
    std::filesystem::path home = AbsoluteEnv(DataDirNames::kHomeVar);
    if (!home.empty()) return home;
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') return entry->pw_dir;
    return {};
}

std::filesystem::path DataHome() {
    std::filesystem::path dataHome = AbsoluteEnv(DataDirNames::kDataHomeVar);
    if (!dataHome.empty()) return dataHome;
    std::filesystem::path home = HomeDir();
    // HOME=/home/u gives /home/u/.local/share. An empty home is passed on as it is, since
    // appending to it would give a relative path.
    return home.empty() ? home : home / DataDirNames::kDataHomeUnderHome;
}

}  // namespace

std::string DefaultDataDir(const std::string& appName) {
    if (!IsPlainFolderName(appName)) {
        Log::Error("storage: '" + appName + "' is not a usable data folder name");
        return {};
    }
    const std::filesystem::path base = DataHome();
    if (base.empty()) {
        Log::Error("storage: no data folder: neither XDG_DATA_HOME nor a home folder is known");
        return {};
    }
    const std::filesystem::path dir = base / appName;
    std::error_code createError;
    std::filesystem::create_directories(dir, createError);
    std::error_code checkError;
    // Success means the folder is there, whoever made it. A plain file of that name fails here,
    // and checkError supplies the reason when creation reported none.
    if (!std::filesystem::is_directory(dir, checkError)) {
        const std::error_code& error = createError ? createError : checkError;
        Log::Error("storage: cannot create data folder '" + dir.string() + "': " + error.message());
        return {};
    }
    return dir.string();
}

}  // namespace platform
