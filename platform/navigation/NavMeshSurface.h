#pragma once
// Builds the walkable area from the boxes under its object: its own box
// colliders are the ground, the static solid box colliders of its descendants
// are obstacles. It builds at its start, or earlier when an agent asks first,
// and the area goes when the surface does.
#include "platform/core/Component.h"
#include "platform/navigation/NavMesh.h"

namespace platform {

class NavMeshSurface : public Component {
public:
    static constexpr bool kAllowMultiple = false;

    NavMeshBuildSettings settings;

    // Builds (again) from what stands under the object now; false when nothing is walkable.
    bool BuildNavMesh();
    bool built() const { return built_; }

    // Builds the enabled surface that has not built yet, if any.
    static void BuildPending();

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<NavMeshBox> CollectBoxes() const;
    bool built_ = false;
};

}  // namespace platform
