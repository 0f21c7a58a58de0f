/*
 * Wraps the OpenGL objects used for drawing: a static mesh drawn in many copies, a buffer refilled
 * for each draw, and an offscreen target for the frame. GlMesh and GlStream record their vertex
 * layout once in a vertex array, and later draws only bind it and send data. GlFrameTarget is used
 * in the order Begin, drawing, then Resolve or Finish, after which Read can fetch the pixels. A
 * current GL context is needed throughout, destructors included.
 */
#include "platform/render/GlBuffers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <map>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct TargetSettings {
    // On a GPU multisampling is nearly free; a software rasteriser pays about
    // half its frame rate for it, while the canvas, sprites and text smooth
    // their own edges in their shaders. So only GPUs get it.
    static constexpr int kWantedSamples = 4;
    static constexpr const char* kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "swrast"};
    static constexpr size_t kFirstStreamVertices = 1024;
};

constexpr int kRgba = 4;

}  // namespace

// ---- GlMesh ----

GlMesh::~GlMesh() {
    // GL ignores the name 0 when deleting, so a mesh that was not uploaded can be destroyed too.
    const GLuint buffers[] = {vbo_, ebo_, instanceVbo_};
    glDeleteBuffers(3, buffers);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

namespace {

struct SharedCorners {
    std::vector<Vector3> points;
    std::vector<GLuint> indices;
};

// A software rasteriser shades each index once per draw, not each triangle corner.
SharedCorners ShareCorners(const std::vector<Vector3>& triangles) {
    SharedCorners out;
    std::map<std::array<float, 3>, GLuint> seen;
    for (const Vector3& p : triangles) {
        // The index offered is the place the point would take if new; for a known point the stored
        // index is kept. Triangles A B C and A C D become four points with indices 0 1 2 0 2 3.
        // Only exactly equal coordinates are merged.
        auto [it, added] = seen.try_emplace({p.x, p.y, p.z}, static_cast<GLuint>(out.points.size()));
        if (added) out.points.push_back(p);
        out.indices.push_back(it->second);
    }
    return out;
}

// Model matrix (four columns) and colour of each copy, one set per instance.
void InstanceAttributes() {
    // Location 0 holds the vertex position, so the matrix columns take 1 to 4 and the colour 5,
    // which the shaders must match. The mesh's vertex array and its instance buffer must be bound
    // when this runs.
    constexpr GLuint kFirst = 1, kColumns = 4;
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    for (GLuint c = 0; c < kColumns; ++c) {
        glEnableVertexAttribArray(kFirst + c);
        glVertexAttribPointer(kFirst + c, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(MeshInstance, model) + c * sizeof(Vector4)));
        // A divisor of 1 moves on once per copy instead of once per vertex.
        glVertexAttribDivisor(kFirst + c, 1);
    }
    glEnableVertexAttribArray(kFirst + kColumns);
    glVertexAttribPointer(kFirst + kColumns, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(kFirst + kColumns, 1);
}

}  // namespace

// Generates new GL names on each call, so it expects a mesh that has not been uploaded yet.
void GlMesh::Upload(const std::vector<Vector3>& triangles) {
    const SharedCorners shared = ShareCorners(triangles);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glGenBuffers(1, &instanceVbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shared.points.size() * sizeof(Vector3)),
                 shared.points.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
    // The element buffer binding is stored in the vertex array, so vao_ must be bound here and
    // this buffer must not be unbound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shared.indices.size() * sizeof(GLuint)),
                 shared.indices.data(), GL_STATIC_DRAW);
    // glVertexAttribPointer captures the array buffer bound at that moment, so this bind has to
    // come before InstanceAttributes. The positions keep pointing at vbo_.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    InstanceAttributes();
    glBindVertexArray(0);
    count_ = static_cast<GLsizei>(shared.indices.size());
    vertices_ = shared.points.size();
}

void GlMesh::DrawInstances(const std::vector<MeshInstance>& instances) {
    // count_ is zero when the mesh was uploaded from an empty list.
    if (!count_ || instances.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    // Growing to twice the need avoids a new size for each small increase: 10 copies against a
    // capacity of 8 raise it to 20.
    if (instances.size() > instanceCapacity_) instanceCapacity_ = instances.size() * 2;
    // Fresh storage each draw, so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                    instances.data());
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
}

// ---- GlStream ----

GlStream::GlStream() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    capacity_ = TargetSettings::kFirstStreamVertices;
    // Reserves space without data; Draw fills it. The layout set below stays valid when the
    // storage is replaced, because the buffer name does not change.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(StreamVertex)), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                          reinterpret_cast<const void*>(offsetof(StreamVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                          reinterpret_cast<const void*>(offsetof(StreamVertex, extra)));
    glBindVertexArray(0);
}

GlStream::~GlStream() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GlStream::Draw(const std::vector<StreamVertex>& triangles) {
    if (triangles.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(triangles.size() * sizeof(StreamVertex));
    // 3000 vertices exceed the first 1024 and raise the capacity to 6000, so a later draw of 5000
    // fits without growing.
    if (triangles.size() > capacity_) capacity_ = triangles.size() * 2;
    // Fresh storage each draw, so the driver need not wait for the last one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(StreamVertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, triangles.data());
    // Draws only the vertices just sent; the rest of the storage is undefined.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

// ---- GlFrameTarget ----

namespace {

bool SoftwareRasteriser() {
    const GLubyte* name = glGetString(GL_RENDERER);
    // GL returns null when it cannot answer, for instance after an error; this then counts as a
    // GPU.
    if (!name) return false;
    const std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* soft : TargetSettings::kSoftwareRasterisers) {
        if (renderer.find(soft) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

GlFrameTarget::GlFrameTarget() {
    if (SoftwareRasteriser()) return;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::min(TargetSettings::kWantedSamples, static_cast<int>(maxSamples));
    // One sample would smooth nothing, so 0 marks drawing without multisampling. A limit of 8
    // gives 4 samples, a limit of 1 gives 0.
    if (samples_ < 2) samples_ = 0;
}

GlFrameTarget::~GlFrameTarget() { Release(); }

// Leaves samples_ alone, because Make calls this first and must still see a fallback to 0. Zeroing
// the size makes the next Begin build the target again, and clearing drawn_ stops Read from using
// lost contents.
void GlFrameTarget::Release() {
    const GLuint fbos[] = {drawFbo_, frameFbo_};
    const GLuint buffers[] = {drawColor_, drawDepth_, frameColor_, frameDepth_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(4, buffers);
    drawFbo_ = drawColor_ = drawDepth_ = frameFbo_ = frameColor_ = frameDepth_ = 0;
    width_ = height_ = 0;
    drawn_ = false;
}

namespace {

GLuint Storage(int samples, GLenum format, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    }
    return rb;
}

// Leaves the new framebuffer bound, which Complete relies on when it checks the current binding.
GLuint Framebuffer(GLuint color, GLuint depth) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return fbo;
}

bool Complete() { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

}  // namespace

bool GlFrameTarget::Make(int w, int h) {
    Release();
    // The single-sampled frame is made in either case: it receives the resolved picture, or is
    // drawn into directly when there is no multisampling, which is why it has its own depth
    // buffer.
    frameColor_ = Storage(0, GL_RGBA8, w, h);
    frameDepth_ = Storage(0, GL_DEPTH_COMPONENT24, w, h);
    frameFbo_ = Framebuffer(frameColor_, frameDepth_);
    bool ok = Complete();
    if (ok && samples_ > 0) {
        drawColor_ = Storage(samples_, GL_RGBA8, w, h);
        drawDepth_ = Storage(samples_, GL_DEPTH_COMPONENT24, w, h);
        drawFbo_ = Framebuffer(drawColor_, drawDepth_);
        if (!Complete()) {
            Log::Warning("GlRenderer: no multisampled target; edges stay hard");
            samples_ = 0;
            // The inner call releases the half-built target first. With samples_ now 0 it skips
            // this branch, so it goes only one level deep.
            return Make(w, h);
        }
    }
    if (!ok) {
        Log::Error("GlRenderer: the frame target is incomplete");
        Release();
        return false;
    }
    // The size is stored only on success, so after a failure the next Begin tries again.
    width_ = w;
    height_ = h;
    return true;
}

bool GlFrameTarget::Begin(int w, int h) {
    if (w <= 0 || h <= 0) return false;
    // Storage is rebuilt only when the size changes. Old contents are not cleared here, so
    // clearing is left to the caller.
    if ((w != width_ || h != height_) && !Make(w, h)) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_ ? drawFbo_ : frameFbo_);
    glViewport(0, 0, w, h);
    return true;
}

void GlFrameTarget::Resolve() {
    // Blitting merges the samples into frameFbo_, which is needed because glReadPixels cannot read
    // a multisampled framebuffer. Without drawFbo_ the picture is already there. Only colour is
    // copied, not depth.
    if (drawFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    drawn_ = true;
}

void GlFrameTarget::Finish() {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    // Framebuffer 0 is the window. The copy is one to one from the bottom left, with no scaling to
    // the window's size.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawn_ = true;
}

bool GlFrameTarget::Read(PixelImage& out) const {
    // False until the first Resolve and again after a resize, in which case out is left untouched.
    if (!drawn_) return false;
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * kRgba);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo_);
    // Packs rows without padding, to match the row size computed below. The setting stays in force
    // for later reads.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    out.width = width_;
    out.height = height_;
    out.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width_) * kRgba;
    for (int y = 0; y < height_; ++y) {
        // GL delivers the bottom row first, while the output starts at the top. With height 3,
        // output row 0 comes from source row 2.
        std::memcpy(&out.rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height_ - 1 - y) * row], row);
    }
    return true;
}

}  // namespace platform
