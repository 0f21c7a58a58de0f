#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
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
    return e->NewObject(std::move(name));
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
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (Engine* e = Engine::Current()) e->OnActiveChanged(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (Engine* e = Engine::Current()) e->OnComponentAdded(raw);
}

void Destroy(Object* object) {
    if (Engine* e = Engine::Current(); e && object) e->MarkDestroyed(object, 0.f);
}

void Destroy(Object* object, float delaySeconds) {
    if (Engine* e = Engine::Current(); e && object) e->MarkDestroyed(object, delaySeconds);
}

void DestroyImmediate(Object* object) {
    if (Engine* e = Engine::Current(); e && object) e->DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (Engine* e = Engine::Current(); e && object) e->MakePersistent(object);
}

}  // namespace platform
