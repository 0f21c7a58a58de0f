/*
 * Builds the analytics settings from two environment variables; an unset one becomes an empty
 * string, since a std::string must not be built from null.
 */
#include "ads/AnalyticsKeys.h"

#include <cstdlib>

namespace game {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

platform::AnalyticsSettings AnalyticsKeys::FromEnvironment() {
    platform::AnalyticsSettings settings;
    settings.gameKey = Variable(kGameKeyVariable);
    settings.secretKey = Variable(kSecretKeyVariable);
    return settings;
}

}  // namespace game
