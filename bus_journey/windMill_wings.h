#pragma once
// Marks a windmill's wings; the WindMill beside it turns them.
#include "platform/core/Component.h"

namespace game {

class windMill_wings : public platform::Component {};

}  // namespace game
