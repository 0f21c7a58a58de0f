#pragma once
// Resource registry: path -> asset. Templates are builders that make a fresh
// object tree; other kinds (clips, materials, sprites, settings) are shared assets.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class GameObject;
class Transform;

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

private:
    std::string name_;
};

// A template: builds its tree under the given root object (already named
// after the template's last path part).
class Prefab : public Asset {
public:
    using Builder = std::function<void(GameObject& root)>;
    explicit Prefab(Builder b) : builder_(std::move(b)) {}
    const Builder& builder() const { return builder_; }

private:
    Builder builder_;
};

class Resources {
public:
    static void Register(const std::string& path, std::shared_ptr<Asset> asset);
    static void RegisterPrefab(const std::string& path, Prefab::Builder builder);
    static bool Exists(const std::string& path);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Find(path));
    }
    static std::shared_ptr<Prefab> LoadPrefab(const std::string& path) { return Load<Prefab>(path); }

    // Every asset of type T directly or deeper under a folder ("GameAudios/Audio").
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : FindAll(folder)) {
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(t);
        }
        return out;
    }
    static void Clear();

private:
    static std::shared_ptr<Asset> Find(const std::string& path);
    static std::vector<std::shared_ptr<Asset>> FindAll(const std::string& folder);
};

// Instantiates a template keeping its local placement, under parent or at the top.
// Creation callbacks run in tree order once the whole tree is built.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace platform
