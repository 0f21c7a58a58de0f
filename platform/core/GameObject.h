#pragma once
// Scene objects with a transform, ordered children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/detail/TypeIndex.h"

namespace platform {

class GameObject;
class Scene;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    GameObject* gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        MarkDirty();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        MarkDirty();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        MarkDirty();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& dir);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vec3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up);
    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;

    Transform* parent() const { return parent_; }
    Transform* root();
    // With worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names such as "background/progress/Bar".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& children() const { return children_; }

    // Bumped each time the cached world pose goes stale (its own change, an
    // ancestor's, a reparenting). A reader that notes it while the pose is
    // valid sees any later change as a different number.
    uint32_t changeCount() const { return changeCount_; }
    // Validates the world pose and returns changeCount(), for such a reader.
    uint32_t NoteChangeCount() const {
        UpdateWorld();
        return changeCount_;
    }

private:
    friend class GameObject;
    friend class Engine;
    // The world pose is cached; a change invalidates the node and everything
    // below it (an invalid node never has a valid descendant).
    void MarkDirty();
    void UpdateWorld() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.f};
    Quaternion localRotation_{1.f, 0.f, 0.f, 0.f};
    Vector3 localScale_{1.f};
    mutable Matrix4 world_{1.f};
    mutable Quaternion worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vector3 worldScale_{1.f};
    mutable bool worldValid_ = false;
    uint32_t changeCount_ = 0;
};

class GameObject final : public Object {
public:
    // Creates an object at the top of the active scene (or of the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // First active object with that name in the loaded scenes; skips destroyed ones.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Scene* scene() const { return scene_; }

    // Adds a component; returns nullptr when the type refuses a second one.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        if constexpr (!T::kAllowMultiple) {
            if (GetComponent<T>()) return nullptr;
        }
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->stepCallbacks_ = StepCallbacksOf<T>();
        Attach(std::move(c), detail::TypeIndexOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        }
        return out;
    }
    // Depth-first from this object; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children_) {
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform_.parent_ ? g->transform_.parent_->gameObject() : nullptr) {
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(std::string name);

    // A type that does not override a callback names the base's member; one we
    // cannot inspect (a non-public override) counts as overriding.
    template <class T, class F>
    static constexpr bool Overrides(F) {
        return !std::is_same_v<F, void (Component::*)()>;
    }
    template <class T>
    static constexpr uint8_t StepCallbacksOf() {
        uint8_t mask = 0;
        if constexpr (requires { &T::OnFixedStep; }) {
            if (Overrides<T>(&T::OnFixedStep)) mask |= Component::kFixedStep;
        } else {
            mask |= Component::kFixedStep;
        }
        if constexpr (requires { &T::OnFrame; }) {
            if (Overrides<T>(&T::OnFrame)) mask |= Component::kFrame;
        } else {
            mask |= Component::kFrame;
        }
        if constexpr (requires { &T::OnLateFrame; }) {
            if (Overrides<T>(&T::OnLateFrame)) mask |= Component::kLateFrame;
        } else {
            mask |= Component::kLateFrame;
        }
        if constexpr (requires { &T::OnGUI; }) {
            if (Overrides<T>(&T::OnGUI)) mask |= Component::kGUI;
        } else {
            mask |= Component::kGUI;
        }
        return mask;
    }
    void Attach(std::unique_ptr<Component> c, uint32_t typeIndex);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        }
        for (Transform* child : transform_.children_) {
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    uint32_t objectSlot_ = UINT32_MAX;  // in the engine's object list
    uint32_t rootSlot_ = UINT32_MAX;    // in its scene's roots while it is a root
    Scene* scene_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Deferred to the end of the frame; destroying a dead or marked object does nothing.
void Destroy(Object* object);
void Destroy(Object* object, float delaySeconds);
// Destroys at once, with callbacks; for tests and teardown.
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace platform
