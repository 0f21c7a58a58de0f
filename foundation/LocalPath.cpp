#include "foundation/LocalPath.h"

namespace game {

LocalPath::~LocalPath() = default;

}  // namespace game
