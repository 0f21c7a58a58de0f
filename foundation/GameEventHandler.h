#pragma once
// A listener of the event bus: one receiver component and one of its methods.
// Two listeners made from the same receiver and method compare equal, which is
// how a component unsubscribes. A listener whose receiver is gone (destroyed
// without unsubscribing) is a null entry: it is never called.
#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "foundation/GameEventType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class GameEventHandler {
public:
    template <class R>
    using Method = void (R::*)(GameEventType id, platform::Component* sender, const std::any& payload);

    GameEventHandler() = default;  // the null listener

    template <class R>
    GameEventHandler(R* receiver, Method<R> method) {
        static_assert(std::is_base_of_v<platform::Component, R>, "a listener's receiver is a component");
        if (receiver && method) binding_ = std::make_shared<const MethodBinding<R>>(receiver, method);
    }

    // No binding, or the receiver was destroyed.
    bool IsNull() const { return !binding_ || !binding_->Alive(); }

    // Calls the method unless the listener is null.
    void operator()(GameEventType id, platform::Component* sender, const std::any& payload) const {
        if (binding_) binding_->Call(id, sender, payload);
    }

    friend bool operator==(const GameEventHandler& a, const GameEventHandler& b) {
        if (!a.binding_ || !b.binding_) return !a.binding_ && !b.binding_;
        return a.binding_->Same(*b.binding_);
    }

private:
    struct Binding {
        virtual ~Binding() = default;
        virtual bool Alive() const = 0;
        virtual void Call(GameEventType id, platform::Component* sender, const std::any& payload) const = 0;
        virtual bool Same(const Binding& other) const = 0;
    };

    template <class R>
    struct MethodBinding final : Binding {
        MethodBinding(R* r, Method<R> m) : receiver(r), slot(static_cast<const platform::Object*>(r)->slot()),
              generation(static_cast<const platform::Object*>(r)->generation()), method(m) {}

        bool Alive() const override { return receiver.Valid(); }
        void Call(GameEventType id, platform::Component* sender, const std::any& payload) const override {
            if (!receiver.Valid()) return;
            (receiver.get()->*method)(id, sender, payload);
        }
        // Identity by slot and generation, so it still holds once the receiver is gone.
        bool Same(const Binding& other) const override {
            auto* o = dynamic_cast<const MethodBinding<R>*>(&other);
            return o && o->slot == slot && o->generation == generation && o->method == method;
        }

        platform::Handle<R> receiver;
        uint32_t slot;
        uint32_t generation;
        Method<R> method;
    };

    std::shared_ptr<const Binding> binding_;
};

}  // namespace game
