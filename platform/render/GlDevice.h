#pragma once
// The GL objects the renderer's passes share: programs, unit meshes, the
// stream buffer and the text cache. Internal (needs a current GL context).
#include <memory>

#include "platform/render/GlBuffers.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextCache.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

struct GlDevice {
    GlProgram mesh, world, ui;
    GlMesh cube, sphere, cylinder, plane;
    GlStream stream;
    GlTextCache text;

    // Compiles the programs and uploads the meshes; false (logged) on failure.
    bool Build();
    const GlMesh* Mesh(PrimitiveType shape) const;
};

}  // namespace platform
