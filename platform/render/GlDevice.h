#pragma once
// The GL objects the renderer's passes share: programs, unit meshes, the
// stream buffer and the text cache. Internal (needs a current GL context).
#include <array>
#include <memory>
#include <vector>

#include "platform/render/GlBuffers.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

struct GlDevice {
    static constexpr int kMeshShapes = 4;  // cube, sphere, cylinder, plane

    GlProgram mesh, world, ui;
    std::array<GlMesh, kMeshShapes> meshes;
    GlStream stream;
    GlTextCache text;
    // The copies of each shape one draw takes, kept across frames.
    // Mirrored copies (a negative scale) turn their faces the other way.
    std::array<std::vector<MeshInstance>, kMeshShapes> batches, mirrored;

    // Compiles the programs and uploads the meshes; false (logged) on failure.
    bool Build();
    // The slot of a drawable unit shape in meshes and batches, or -1.
    static int Slot(PrimitiveType shape);
};

}  // namespace platform
