// Uncapped frames per second of the window at level 1's start, at the default
// window (540 x 960) and at the canvas reference (1080 x 1920): the game's own
// GL renderer, and beside it, in the same run and the same window, a plain
// SDL2 + GL loop that draws the same scene list one mesh at a time (no
// instancing, no multisampling, no canvas). Needs a display: run it through
// bench/window/run.sh (Xvfb); without one every case is skipped.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "content/Content.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/SceneDrawList.h"
#include "platform/render/SdlWindow.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/storage/Storage.h"

namespace {

// Measures whole frames of one shared game, drawn either by the game's renderer or by a plain
// mesh-by-mesh loop. TheGame builds and warms up the world once; each case then opens its own
// window, drives that world frame by frame, and reports the frame rate and the size of the scene.
// GL objects need the window's context, so a window is opened before the renderer or
// PlainSceneLoop and outlives it. The game outlives them all, so nothing tied to a window may stay
// registered with its engine.
struct WindowBenchSettings {
    static constexpr float kFrame = 1.f / 60.f;
    static constexpr float kWarmUpSeconds = 9.f;  // start-up scene, loading page, level 1 shown
    static constexpr uint32_t kSeed = 3;
};

// The game from its first scene up to level 1 waiting for the first press;
// lives across every case so all of them draw the same world.
struct Game {
    // Declared before the systems that hold references to them: finger before input, sound before
    // audio. Nothing here presses the finger, so the level keeps waiting at its start.
    platform::ManualInput finger;
    platform::InputSystem input{finger};
    platform::RecordingAudioOutput sound;
    platform::AudioSystem audio{sound};
    // Held by pointer so that they are created in the constructor body, after storage, the random
    // seed and the content are in place.
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::PhysicsSystem> physics;

    Game() {
        platform::Log::SetSinkEnabled(false);
        platform::Storage::Set(std::make_unique<platform::MemoryKeyValueStore>());
        platform::Random::InitState(WindowBenchSettings::kSeed);
        content::RegisterAll();
        engine = std::make_unique<platform::Engine>();
        physics = std::make_unique<platform::PhysicsSystem>();
        // The engine receives plain pointers; Game keeps ownership of the three systems.
        for (platform::EngineSystem* s : {static_cast<platform::EngineSystem*>(&input),
                                          static_cast<platform::EngineSystem*>(physics.get()),
                                          static_cast<platform::EngineSystem*>(&audio)}) {
            engine->AddSystem(s);
        }
        platform::SceneManager::LoadScene(0);
        // Nine seconds at 1/60 s is about 540 frames, spent once and outside any timed loop.
        engine->RunFor(WindowBenchSettings::kWarmUpSeconds, WindowBenchSettings::kFrame);
    }
};

Game& TheGame() {
    // Built on the first call and shared afterwards, so each case carries on from where the
    // previous one left the world.
    static Game game;
    return game;
}

// The window of one case at its size, with the game's screen set to it; none
// (and the case skipped) without a display.
std::unique_ptr<platform::SdlWindow> OpenWindow(benchmark::State& state) {
    platform::WindowSettings s;
    s.width = static_cast<int>(state.range(0));
    s.height = static_cast<int>(state.range(1));
    s.resizable = false;
    s.title = "window bench";
    auto window = platform::SdlWindow::Open(s);
    if (!window) {
        state.SkipWithError("no display with OpenGL 3.3 (run under xvfb-run)");
        return nullptr;
    }
    // Set only once a window exists, so the game's idea of the screen matches what is drawn.
    platform::Screen::SetSize(s.width, s.height);
    return window;
}

// Both sizes give 0.5625, so the cases share a camera shape and differ in pixels, 1080 x 1920
// having four times as many.
float Aspect(const benchmark::State& state) { return static_cast<float>(state.range(0)) / static_cast<float>(state.range(1)); }

// Waits for GL work still queued, so it needs the window's context to be current. The rate counter
// divides iterations by the measured time: 300 frames in 3 s read as 100.
void ReportFrames(benchmark::State& state) {
    glFinish();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The plain loop: one program, one buffer per unit shape, one draw per mesh.
class PlainSceneLoop {
public:
    // Needs a current GL context. If linking fails, program_ stays 0 and ok() tells the caller;
    // the destructor still works, since GL ignores deleting program 0.
    PlainSceneLoop() {
        program_ = Link();
        for (platform::PrimitiveType t : {platform::PrimitiveType::Cube, platform::PrimitiveType::Sphere,
                                          platform::PrimitiveType::Cylinder, platform::PrimitiveType::Plane}) {
            Upload(t, platform::UnitTriangles(t));
        }
    }
    ~PlainSceneLoop() {
        for (const Shape& s : shapes_) {
            glDeleteBuffers(1, &s.vbo);
            glDeleteVertexArrays(1, &s.vao);
        }
        glDeleteProgram(program_);
    }
    bool ok() const { return program_ != 0; }

    void Draw(const platform::SceneDrawList& list, int width, int height) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glUseProgram(program_);
        // Projection times view, so a vertex is multiplied by the view first. The matrices go to
        // GL untransposed, in column order.
        const platform::Matrix4 vp = list.projection * list.view;
        glUniformMatrix4fv(glGetUniformLocation(program_, "uViewProjection"), 1, GL_FALSE, &vp[0][0]);
        const GLint model = glGetUniformLocation(program_, "uModel");
        const GLint color = glGetUniformLocation(program_, "uColor");
        // Opaque meshes are drawn before transparent ones, each with its own uniforms and draw
        // call, which is the cost the plain loop stands for.
        for (const auto* draws : {&list.opaque, &list.transparent}) {
            for (const platform::MeshDraw& m : *draws) {
                const Shape* s = Find(m.shape);
                // A shape that was not uploaded in the constructor is skipped.
                if (!s) continue;
                glUniformMatrix4fv(model, 1, GL_FALSE, &m.model[0][0]);
                glUniform4f(color, m.color.r, m.color.g, m.color.b, m.color.a);
                glBindVertexArray(s->vao);
                glDrawArrays(GL_TRIANGLES, 0, s->count);
            }
        }
        glDisable(GL_DEPTH_TEST);
    }

private:
    struct Shape {
        platform::PrimitiveType type;
        GLuint vao = 0, vbo = 0;
        GLsizei count = 0;
    };

    static GLuint Link() {
        static const char* vs = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
void main() { vec4 w = uModel * vec4(aPosition, 1.0); vWorld = w.xyz; gl_Position = uViewProjection * w; })";
        // The normal comes from screen-space derivatives of the world position, so the buffers
        // need positions only and faces look flat. Light depends on its vertical part: a level
        // face gets 0.6 + 0.4 = 1, an upright wall 0.6.
        static const char* fs = R"(#version 330 core
in vec3 vWorld;
uniform vec4 uColor;
out vec4 outColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    outColor = vec4(uColor.rgb * (0.6 + 0.4 * abs(n.y)), uColor.a);
})";
        GLuint p = glCreateProgram();
        for (auto [kind, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
            GLuint sh = glCreateShader(kind);
            glShaderSource(sh, 1, &src, nullptr);
            glCompileShader(sh);
            glAttachShader(p, sh);
            // Deleting an attached shader only marks it; GL frees it when the program goes.
            glDeleteShader(sh);
        }
        glLinkProgram(p);
        GLint linked = 0;
        // Compile results are not read separately, because a shader that failed to compile also
        // makes the link fail.
        glGetProgramiv(p, GL_LINK_STATUS, &linked);
        if (!linked) {
            glDeleteProgram(p);
            return 0;
        }
        return p;
    }

    void Upload(platform::PrimitiveType type, const std::vector<platform::Vector3>& points) {
        Shape s{type};
        glGenVertexArrays(1, &s.vao);
        glGenBuffers(1, &s.vbo);
        glBindVertexArray(s.vao);
        glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(platform::Vector3)), points.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Attribute 0 matches the location in the vertex shader. The vertex array remembers this
        // buffer and layout, so Draw only has to bind the array.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(platform::Vector3), nullptr);
        glBindVertexArray(0);
        // Counts points, not triangles, as glDrawArrays expects; three points make one triangle.
        s.count = static_cast<GLsizei>(points.size());
        shapes_.push_back(s);
    }

    // The pointer leads into shapes_, which grows only during construction, so it stays valid
    // while drawing.
    const Shape* Find(platform::PrimitiveType type) const {
        for (const Shape& s : shapes_) {
            if (s.type == type) return &s;
        }
        return nullptr;
    }

    GLuint program_ = 0;
    std::vector<Shape> shapes_;
};

// Builds the list once more after the timed loop, so the counting costs no frame time and
// describes the scene as the last frame left it.
void ReportScene(benchmark::State& state, float aspect) {
    const platform::SceneDrawList list = platform::BuildSceneDrawList(aspect);
    double triangles = 0;
    for (const auto* draws : {&list.opaque, &list.transparent}) {
        for (const platform::MeshDraw& m : *draws) {
            triangles += static_cast<double>(platform::UnitTriangles(m.shape).size() / 3);
        }
    }
    state.counters["meshes"] = static_cast<double>(list.opaque.size() + list.transparent.size());
    state.counters["triangles"] = triangles;
}

// Whole game frames: the engine's frame with the GL renderer drawing scene and canvas.
void BM_WindowGameFrame(benchmark::State& state) {
    Game& game = TheGame();
    auto window = OpenWindow(state);
    if (!window) return;
    auto renderer = std::make_unique<platform::GlRenderer>(*window);
    if (!renderer->ok()) {
        state.SkipWithError("the GL renderer could not start");
        return;
    }
    // From here Frame also runs the renderer, so the loop below needs no draw or swap of its own.
    game.engine->AddSystem(renderer.get());
    for (auto _ : state) game.engine->Frame(WindowBenchSettings::kFrame);
    ReportFrames(state);
    // The engine lives on in TheGame while the renderer ends with this case; left registered, it
    // would be a dangling pointer in the next case's frames.
    game.engine->RemoveSystem(renderer.get());
    ReportScene(state, Aspect(state));
}

// The same frames with the plain loop in place of the renderer.
void BM_WindowPlainLoop(benchmark::State& state) {
    Game& game = TheGame();
    auto window = OpenWindow(state);
    if (!window) return;
    // Declared after the window, so its GL objects are deleted while the context still exists.
    PlainSceneLoop plain;
    if (!plain.ok()) {
        state.SkipWithError("the plain loop's shaders do not build");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    for (auto _ : state) {
        game.engine->Frame(WindowBenchSettings::kFrame);
        // Building the draw list is timed along with drawing it, as part of the frame.
        plain.Draw(platform::BuildSceneDrawList(Aspect(state)), w, h);
        window->Swap();
    }
    ReportFrames(state);
    ReportScene(state, Aspect(state));
}

void Sizes(benchmark::internal::Benchmark* b) {
    // Real time is used because waiting on the GPU or the swap takes no CPU time and would
    // otherwise inflate the frame rate.
    b->Args({540, 960})->Args({1080, 1920})->ArgNames({"w", "h"})->UseRealTime()->Unit(benchmark::kMillisecond);
    b->MinTime(3.0);
}

BENCHMARK(BM_WindowPlainLoop)->Apply(Sizes);
BENCHMARK(BM_WindowGameFrame)->Apply(Sizes);

}  // namespace
