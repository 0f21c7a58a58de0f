#pragma once
// A marker component placed in scenes; it has no settings and no behaviour.
#include "platform/core/Component.h"

namespace game {

class LocalPath : public platform::Component {
public:
    ~LocalPath() override;
};

}  // namespace game
