#pragma once
// Where the game's analytics registration comes from: the environment of the
// process, so no key is built into the game. Missing keys leave the service
// uninitialised (the service logs it).
#include "platform/analytics/AnalyticsSettings.h"

namespace game {

struct AnalyticsKeys {
    static constexpr const char* kGameKeyVariable = "GAME_ANALYTICS_GAME_KEY";
    static constexpr const char* kSecretKeyVariable = "GAME_ANALYTICS_SECRET_KEY";

    static platform::AnalyticsSettings FromEnvironment();
};

}  // namespace game
