/*
 * Passes creation, lookup, activation and destruction on to the engine that Engine::Current()
 * returns at the time of the call. Without an engine, Create and the lookups give nullptr and the
 * destroy calls do nothing. SetActive and Attach first change the object's own state and then tell
 * the engine, so that half is skipped when there is none.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/detail/EngineAccess.h"
#include "platform/core/Log.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("GameObject::Create without an engine");
        return nullptr;
    }
    return detail::EngineAccess::NewObject(*e, std::move(name));
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* e = Engine::Current();
    return e ? e->FindGameObject(name) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    return e ? e->FindGameObjectWithTag(tag) : nullptr;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again returns here, so the engine hears only of real changes.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Engine* e = Engine::Current()) detail::EngineAccess::OnActiveChanged(*e, this);
}

void GameObject::Attach(std::unique_ptr<Component> c, uint32_t typeIndex) {
    // Taken before the move below, which leaves c empty.
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    // Comes last, so the component already has its owner and its place in components_ when the
    // engine is told.
    if (Engine* e = Engine::Current()) detail::EngineAccess::OnComponentAdded(*e, raw, typeIndex);
}

void Destroy(Object* object) {
    if (Engine* e = Engine::Current(); e && object) detail::EngineAccess::MarkDestroyed(*e, object, 0.f);
}

void Destroy(Object* object, float delaySeconds) {
    if (Engine* e = Engine::Current(); e && object) detail::EngineAccess::MarkDestroyed(*e, object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (Engine* e = Engine::Current(); e && object) detail::EngineAccess::DestroyNow(*e, object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (Engine* e = Engine::Current(); e && object) detail::EngineAccess::MakePersistent(*e, object);
}

}  // namespace platform
