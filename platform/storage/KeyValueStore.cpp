/*
 * Defines the store interface's virtual destructor out of line, in one place.
 */
#include "platform/storage/KeyValueStore.h"

namespace platform {

KeyValueStore::~KeyValueStore() = default;

}  // namespace platform
