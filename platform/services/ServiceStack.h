#pragma once
// The services the frame loop drives (input, physics, audio, renderer), made,
// added to the engine and torn down in one place, for the app, the tests and
// the benchmarks alike:
//
//   auto services = platform::ServiceStack::Headless({.finger = &script, .buttonsClick = true});
//   services->engine().Frame(1.f / 60.f);
//
// The order is the stack's business: the input, audio and renderer outlive
// the engine, so the objects it destroys last still find their output;
// physics goes before it, so the colliders destroyed with it find no world
// to leave. Systems run input, physics, audio, renderer.
#include <cstdint>
#include <memory>

namespace platform {

class AdsInputFilter;
class AudioOutput;
class AudioSystem;
class Engine;
class InputSource;
class InputSystem;
class ManualInput;
class PhysicsSystem;
class RecordingAudioOutput;
class Renderer;
class SdlInputSource;
class SdlWindow;
class UiInputFilter;

struct ServiceOptions {
    // Where the pointer comes from; none: a hand-driven source (headless) or
    // the window's mouse and touch screen.
    InputSource* finger = nullptr;
    // Presses on buttons click them and never reach the game, as a finger's would.
    bool buttonsClick = false;
    // The ads' banner and full-screen overlays take the touches that are theirs
    // before the buttons and the game see them.
    bool adTouches = false;
    bool input = true;
    bool physics = true;
    bool audio = true;
    bool render = true;
    // Headless: the recording output logs every play.
    bool logPlays = false;
    // An engine made elsewhere that outlives the stack (a test fixture's);
    // none: the stack makes and owns one.
    Engine* engine = nullptr;
};

class ServiceStack {
public:
    // Recording audio output, null renderer.
    static std::unique_ptr<ServiceStack> Headless(const ServiceOptions& options = {});
    // GL renderer on the window, its mouse and touch screen, the audio device
    // (none: no sound, logged). None when the renderer cannot start; the
    // window must outlive the stack.
    static std::unique_ptr<ServiceStack> Window(SdlWindow& window, const ServiceOptions& options = {});

    ~ServiceStack();
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;

    Engine& engine() const { return *engine_; }
    // Each is none when the options left it out.
    InputSystem* input() const { return input_.get(); }
    ManualInput* hand() const { return hand_.get(); }
    SdlInputSource* windowInput() const { return windowInput_.get(); }
    PhysicsSystem* physics() const { return physics_.get(); }
    AudioSystem* audio() const { return audio_.get(); }
    AudioOutput* output() const { return output_.get(); }
    RecordingAudioOutput* recording() const;
    Renderer* renderer() const { return renderer_.get(); }

private:
    ServiceStack() = default;
    void Build(const ServiceOptions& options, InputSource* defaultFinger);

    // Declared in the order they are made; the destructor undoes it in its own order.
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ManualInput> hand_;
    std::unique_ptr<SdlInputSource> windowInput_;
    std::unique_ptr<AdsInputFilter> adTouches_;
    std::unique_ptr<UiInputFilter> buttons_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<AudioOutput> output_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Engine> ownEngine_;
    Engine* engine_ = nullptr;
    uint64_t engineSerial_ = 0;
    std::unique_ptr<PhysicsSystem> physics_;
};

}  // namespace platform
