#pragma once
// A weak reference to a component registered with the scene registry. The
// registry lives below the subsystems whose components register, so it may
// know their types only by name: Set is a template that runs in the
// registering component's own code, where the type is complete, and the
// liveness check goes through the component base.
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

template <class T>
class RegistryEntry {
public:
    template <class U>
    void Set(U* component) {
        static_assert(std::is_base_of_v<platform::Component, U>, "only components register");
        ptr_ = component;
        handle_ = component;
    }
    void Reset() {
        ptr_ = nullptr;
        handle_ = nullptr;
    }

    // The component while it lives (it stays readable until freed at the end of its frame).
    T* get() const { return handle_.get() ? ptr_ : nullptr; }
    // Set and not destroyed: what the registry's start check asks.
    bool present() const { return handle_.Valid(); }

private:
    T* ptr_ = nullptr;
    platform::Handle<platform::Component> handle_;
};

}  // namespace game
