#pragma once
// The process-wide store the game reaches. The app wires the real one at start;
// until then (and in tests) a memory store stands in.
#include <memory>

#include "platform/storage/KeyValueStore.h"

namespace platform {

class Storage {
public:
    // The wired store, or a memory store created on first use when none is.
    // The reference stays valid for the rest of the process, even after Set.
    static KeyValueStore& Get();
    // Replaces the store; nullptr goes back to a fresh memory store.
    static void Set(std::unique_ptr<KeyValueStore> store);
};

}  // namespace platform
