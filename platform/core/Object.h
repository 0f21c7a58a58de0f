#pragma once
// Objects, components and generation-checked weak handles.
#include <cstdint>
#include <string>
#include <type_traits>

namespace platform {

// Base of everything that can be destroyed: game objects and components.
// Each live object owns a slot in a process-wide table; a handle remembers the
// slot and its generation, so it reads as none once the object is freed.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Marked by Destroy; the object stays readable until the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    static bool IsAlive(uint32_t slot, uint32_t generation);

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;

protected:
    friend class Engine;
    // Last, so a derived class's small members fill the padding after it.
    bool destroyed_ = false;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {  // NOLINT: implicit on purpose, handles replace pointers
        if (p) {
            ptr_ = p;
            // Through the base: a component may have a field of the same name.
            const Object* o = p;
            slot_ = o->slot();
            gen_ = o->generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return ptr_ && Object::IsAlive(slot_, gen_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Alive and not marked for destruction.
    bool Valid() const {
        T* p = get();
        return p && !p->IsDestroyed();
    }
    void Reset() { ptr_ = nullptr; }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace platform
