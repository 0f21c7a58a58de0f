#pragma once
// A linked GLSL program with its uniform locations looked up once. Internal
// to the GL renderer (needs a current GL context).
#include <epoxy/gl.h>

#include <map>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; logs the compiler's message and returns false on failure.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(id_); }

    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const Vector2& v);
    void Set(const char* uniform, const Vector3& v);
    void Set(const char* uniform, const Vector4& v);
    void Set(const char* uniform, const Color& c);
    void Set(const char* uniform, const Matrix4& m);

private:
    GLint Location(const char* uniform);

    GLuint id_ = 0;
    std::map<std::string, GLint> locations_;
};

}  // namespace platform
