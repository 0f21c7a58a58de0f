/*
 * Compiles a vertex and a fragment shader, links them into one program and writes uniforms to it
 * by name. Build has to succeed first, because the setters find their uniform through Location,
 * which asks the linked program once per name and keeps the answer. The glUniform calls write to
 * the program in use, not to id_, so Use has to come before Set.
 */
#include "platform/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr GLsizei kLogSize = 2048;

GLuint Compile(const char* name, GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[kLogSize] = {};
        glGetShaderInfoLog(shader, kLogSize, nullptr, log);
        Log::Error(std::string("GlRenderer: shader '") + name + "' does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both shaders have been compiled by now, so one Build logs the errors of both; whichever did
    // compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only flagged for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[kLogSize] = {};
        glGetProgramInfoLog(id_, kLogSize, nullptr, log);
        Log::Error(std::string("GlRenderer: program '") + name + "' does not link: " + log);
        glDeleteProgram(id_);
        // Zero keeps the destructor from deleting the program again.
        id_ = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    GLint at = glGetUniformLocation(id_, uniform);
    // A name the program lacks gives -1, which is cached as well; GL ignores writes to location
    // -1, so setting such a uniform does nothing.
    locations_.emplace(uniform, at);
    return at;
}

void GlProgram::Set(const char* u, int v) { glUniform1i(Location(u), v); }
void GlProgram::Set(const char* u, float v) { glUniform1f(Location(u), v); }
void GlProgram::Set(const char* u, const Vector2& v) { glUniform2fv(Location(u), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* u, const Vector3& v) { glUniform3fv(Location(u), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* u, const Vector4& v) { glUniform4fv(Location(u), 1, glm::value_ptr(v)); }
void GlProgram::Set(const char* u, const Color& c) { glUniform4f(Location(u), c.r, c.g, c.b, c.a); }
void GlProgram::Set(const char* u, const Matrix4& m) { glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m)); }

}  // namespace platform
