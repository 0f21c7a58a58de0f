#pragma once
// A manager that is still there, without making one. Asking GameSingleton for
// an instance from a destruction callback could create a fresh host while the
// scene is being torn down; unsubscribing only needs the live one, if any.
#include "platform/core/Engine.h"

namespace game {

template <class T>
T* ExistingManager() {
    if (T::applicationIsQuitting()) return nullptr;
    platform::Engine* engine = platform::Engine::Current();
    // Skips managers already marked for destruction.
    return engine ? engine->FindObjectOfType<T>(true) : nullptr;
}

}  // namespace game
