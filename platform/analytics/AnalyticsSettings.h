#pragma once
// The game's registration with the analytics service. The secret signs the
// traffic; it is never logged and never kept in a record.
#include <string>

namespace platform {

struct AnalyticsSettings {
    std::string gameKey;
    std::string secretKey;
};

}  // namespace platform
