#pragma once
// Vertex buffers and the frame's render targets of the GL renderer. Internal
// (needs a current GL context).
#include <epoxy/gl.h>

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelImage.h"

namespace platform {

// One copy of a unit shape in the world.
struct MeshInstance {
    Matrix4 model{1.f};
    Vector4 color{1.f};
};

// A fixed unit shape, drawn as many copies at once as a frame has of it.
class GlMesh {
public:
    GlMesh() = default;
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    // Triangles three points each; equal corners are shared through an index.
    void Upload(const std::vector<Vector3>& triangles);
    void DrawInstances(const std::vector<MeshInstance>& instances);
    // Distinct corners kept after sharing.
    size_t vertexCount() const { return vertices_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, instanceVbo_ = 0;
    GLsizei count_ = 0;
    size_t vertices_ = 0;
    size_t instanceCapacity_ = 0;
};

struct StreamVertex {
    Vector3 position;
    Vector4 extra;  // uv, or offset from a rect's centre and uv
};

// Triangles rebuilt every draw: quads, ribbons, UI rects.
class GlStream {
public:
    GlStream();
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    void Draw(const std::vector<StreamVertex>& triangles);

private:
    GLuint vao_ = 0, vbo_ = 0;
    size_t capacity_ = 0;
};

// The frame is drawn into an offscreen target (multisampled on a GPU),
// resolved into a plain one that screenshots read, and copied to
// the window.
class GlFrameTarget {
public:
    GlFrameTarget();
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    // Binds the target for drawing, (re)made at that size; false if the GL refuses.
    bool Begin(int width, int height);
    // Resolves the drawing and copies it to the window's framebuffer.
    void Finish();
    // Resolves the drawing for Read only.
    void Resolve();
    bool Read(PixelImage& out) const;
    int samples() const { return samples_; }

private:
    void Release();
    bool Make(int width, int height);

    GLuint drawFbo_ = 0, drawColor_ = 0, drawDepth_ = 0;  // multisampled; 0 without MSAA
    GLuint frameFbo_ = 0, frameColor_ = 0, frameDepth_ = 0;
    int width_ = 0, height_ = 0;
    int samples_ = 0;
    bool drawn_ = false;
};

}  // namespace platform
