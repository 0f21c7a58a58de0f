#include "platform/render/GlDevice.h"

#include "platform/render/GlShaders.h"
#include "platform/render/PrimitiveMeshes.h"

namespace platform {

bool GlDevice::Build() {
    if (!mesh.Build("mesh", glsl::kMeshVertex, glsl::kMeshFragment)) return false;
    if (!world.Build("world", glsl::kWorldVertex, glsl::kWorldFragment)) return false;
    if (!ui.Build("ui", glsl::kUiVertex, glsl::kUiFragment)) return false;
    cube.Upload(UnitTriangles(PrimitiveType::Cube));
    sphere.Upload(UnitTriangles(PrimitiveType::Sphere));
    cylinder.Upload(UnitTriangles(PrimitiveType::Cylinder));
    plane.Upload(UnitTriangles(PrimitiveType::Plane));
    return true;
}

const GlMesh* GlDevice::Mesh(PrimitiveType shape) const {
    switch (shape) {
        case PrimitiveType::Cube: return &cube;
        case PrimitiveType::Sphere: return &sphere;
        case PrimitiveType::Cylinder: return &cylinder;
        case PrimitiveType::Plane: return &plane;
        default: return nullptr;
    }
}

}  // namespace platform
