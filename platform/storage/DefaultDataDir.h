#pragma once
#include <string>

namespace platform {

// The folder for the app's persistent files, created when missing:
// $XDG_DATA_HOME/<appName>, or $HOME/.local/share/<appName> when that is unset
// or not absolute. Returns "" (and logs) for an app name that is not a single
// plain folder name, or when the folder cannot be found or created.
std::string DefaultDataDir(const std::string& appName);

}  // namespace platform
