/*
 * Keeps assets in one map sorted by path and builds object trees from templates. The sorted keys
 * turn a folder query into a scan of neighbouring entries. Both building forms of Instantiate
 * create the root, run the builder and attach the parent between BeginBuild and EndBuild, so
 * EndBuild receives a finished tree.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"
#include "platform/core/detail/EngineAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::map<std::string, std::shared_ptr<Asset>>& Registry() {
    static std::map<std::string, std::shared_ptr<Asset>> r;
    return r;
}

std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Resources::Register(const std::string& path, std::shared_ptr<Asset> asset) {
    // Only an empty name is filled in, so an asset registered under a second path keeps its first
    // name; "Audio/Click" yields "Click".
    if (asset && asset->name().empty()) asset->SetName(LastPart(path));
    Registry()[path] = std::move(asset);
}

void Resources::RegisterPrefab(const std::string& path, Prefab::Builder builder) {
    Register(path, std::make_shared<Prefab>(std::move(builder)));
}

bool Resources::Exists(const std::string& path) { return Registry().count(path) > 0; }

std::shared_ptr<Asset> Resources::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Asset>> Resources::FindAll(const std::string& folder) {
    std::vector<std::shared_ptr<Asset>> out;
    // The added slash keeps "Audio" from matching "AudioOld/x"; an empty folder stays an empty
    // prefix and matches every path.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (auto it = Registry().lower_bound(prefix); it != Registry().end(); ++it) {
        // Paths with a common prefix are adjacent in sorted order, so the first mismatch ends the
        // scan.
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        out.push_back(it->second);
    }
    return out;
}

void Resources::Clear() { Registry().clear(); }

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    detail::EngineAccess::BeginBuild(*e);
    GameObject* root = GameObject::Create(prefab.name() + "(Clone)");
    if (prefab.builder()) prefab.builder()(*root);
    if (parent) root->transform().SetParent(parent, false);
    detail::EngineAccess::EndBuild(*e, root);
    return root;
}

GameObject* Instantiate(const std::shared_ptr<Prefab>& prefab, Transform* parent) {
    if (!prefab) {
        Log::Error("Instantiate of a missing template");
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    detail::EngineAccess::BeginBuild(*e);
    GameObject* root = GameObject::Create(prefab.name() + "(Clone)");
    if (prefab.builder()) prefab.builder()(*root);
    if (parent) root->transform().SetParent(parent, false);
    // Must follow SetParent: the world pose is converted through the parent, whereas a pose set
    // earlier would be kept as local values and shift with the parent.
    root->transform().SetPositionAndRotation(position, rotation);
    detail::EngineAccess::EndBuild(*e, root);
    return root;
}

}  // namespace platform
