#pragma once
// A weak, typed reference to a component of a subsystem above this one: the
// registry's entries and the panel root's panels. Their types are only
// forward-declared here, so setting is a template that runs in the setter's
// own code, where the type is complete, and the liveness check goes through
// the component base.
#include <cstddef>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

template <class T>
class ComponentLink {
public:
    template <class U>
    void Set(U* component) {
        static_assert(std::is_base_of_v<platform::Component, U>, "only components are linked");
        ptr_ = component;
        handle_ = component;
    }
    void Reset() {
        ptr_ = nullptr;
        handle_ = nullptr;
    }
    template <class U>
    ComponentLink& operator=(U* component) {
        Set(component);
        return *this;
    }
    ComponentLink& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    // The component while it lives (it stays readable until freed at the end of its frame).
    T* get() const { return handle_.get() ? ptr_ : nullptr; }
    // The same as its component base, for code that does not know T.
    platform::Component* component() const { return handle_.get(); }
    // Set and not destroyed: what the registry's start check asks.
    bool present() const { return handle_.Valid(); }

private:
    T* ptr_ = nullptr;
    platform::Handle<platform::Component> handle_;
};

}  // namespace game
