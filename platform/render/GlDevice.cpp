/*
 * Builds the GL objects the passes share, stopping at the first program that fails, and turns a
 * shape into its index with the same table that set the upload order.
 */
#include "platform/render/GlDevice.h"

#include "platform/render/GlShaders.h"
#include "platform/render/PrimitiveMeshes.h"

namespace platform {
namespace {

// Entry i names both the mesh uploaded to meshes[i] and the shape Slot answers i for, so
// reordering the table moves both together.
constexpr PrimitiveType kShapes[GlDevice::kMeshShapes] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                                          PrimitiveType::Cylinder, PrimitiveType::Plane};

}  // namespace

bool GlDevice::Build() {
    if (!mesh.Build("mesh", glsl::kMeshVertex, glsl::kMeshFragment)) return false;
    if (!world.Build("world", glsl::kWorldVertex, glsl::kWorldFragment)) return false;
    if (!ui.Build("ui", glsl::kUiVertex, glsl::kUiFragment)) return false;
    for (int i = 0; i < kMeshShapes; ++i) meshes[i].Upload(UnitTriangles(kShapes[i]));
    return true;
}

int GlDevice::Slot(PrimitiveType shape) {
    for (int i = 0; i < kMeshShapes; ++i) {
        if (kShapes[i] == shape) return i;
    }
    return -1;
}

}  // namespace platform
