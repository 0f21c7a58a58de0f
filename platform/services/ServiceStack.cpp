/*
 * Assembles input, physics, audio and rendering around an engine and takes them apart again.
 * Headless and Window each pick the concrete backends, then share Build, which wraps the input
 * source in filters, creates or borrows the engine and registers the systems. The stack owns what
 * it creates, while a finger or engine passed in the options stays the caller's. The destructor
 * unregisters the systems from a live engine before freeing them.
 */
#include "platform/services/ServiceStack.h"

#include "platform/ads/AdsInputFilter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ManualInput.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/UiInputFilter.h"

namespace platform {

std::unique_ptr<ServiceStack> ServiceStack::Headless(const ServiceOptions& options) {
    std::unique_ptr<ServiceStack> stack(new ServiceStack());
    if (options.render) stack->renderer_ = std::make_unique<NullRenderer>();
    if (options.input && !options.finger) stack->hand_ = std::make_unique<ManualInput>();
    if (options.audio) {
        auto recording = std::make_unique<RecordingAudioOutput>();
        recording->SetLogPlays(options.logPlays);
        stack->output_ = std::move(recording);
    }
    // The hand is null when input is off or the options bring a finger; Build dereferences it in
    // neither case.
    stack->Build(options, stack->hand_.get());
    return stack;
}

std::unique_ptr<ServiceStack> ServiceStack::Window(SdlWindow& window, const ServiceOptions& options) {
    std::unique_ptr<ServiceStack> stack(new ServiceStack());
    if (options.render) {
        auto gl = std::make_unique<GlRenderer>(window);
        if (!gl->ok()) return nullptr;
        stack->renderer_ = std::move(gl);
    }
    // Pumped even when another finger plays, for closing the window and Escape.
    stack->windowInput_ = std::make_unique<SdlInputSource>(&window);
    if (options.audio) {
        auto device = std::make_unique<SdlAudioOutput>();
        device->Open();  // no device: no sound, logged
        stack->output_ = std::move(device);
    }
    stack->Build(options, stack->windowInput_.get());
    return stack;
}

void ServiceStack::Build(const ServiceOptions& options, InputSource* defaultFinger) {
    if (options.input) {
        // Each filter wraps the finger chosen so far, so with both on the chain runs from source
        // to ad filter to button filter to input system.
        InputSource* finger = options.finger ? options.finger : defaultFinger;
        if (options.adTouches) {
            adTouches_ = std::make_unique<AdsInputFilter>(*finger);
            finger = adTouches_.get();
        }
        if (options.buttonsClick) {
            buttons_ = std::make_unique<UiInputFilter>(*finger);
            finger = buttons_.get();
        }
        input_ = std::make_unique<InputSystem>(*finger);
    }
    if (output_) audio_ = std::make_unique<AudioSystem>(*output_);
    if (options.engine) {
        engine_ = options.engine;
    } else {
        ownEngine_ = std::make_unique<Engine>();
        engine_ = ownEngine_.get();
    }
    // The serial lets the destructor tell this engine from a later one that happens to sit at the
    // same address.
    engineSerial_ = engine_->serial();
    // Made after the engine: it picks up what the engine already holds.
    if (options.physics) physics_ = std::make_unique<PhysicsSystem>();
    if (input_) engine_->AddSystem(input_.get());
    if (physics_) engine_->AddSystem(physics_.get());
    if (audio_) engine_->AddSystem(audio_.get());
    if (renderer_) engine_->AddSystem(renderer_.get());
}

ServiceStack::~ServiceStack() {
    // An engine lent by the caller may already be gone; only a live one is told.
    Engine* live = Engine::Current();
    if (live != engine_ || live->serial() != engineSerial_) live = nullptr;
    // Removal runs in the reverse of the order Build added them; systems that were never made are
    // null and skipped.
    for (EngineSystem* s : {static_cast<EngineSystem*>(renderer_.get()), static_cast<EngineSystem*>(audio_.get()),
                            static_cast<EngineSystem*>(physics_.get()), static_cast<EngineSystem*>(input_.get())}) {
        if (s && live) live->RemoveSystem(s);
    }
    // Users go before what they use: the input system before its filters, the button filter before
    // the ad filter it may wrap, both before the input sources, and the audio system before its
    // output.
    physics_.reset();
    ownEngine_.reset();
    input_.reset();
    buttons_.reset();
    adTouches_.reset();
    audio_.reset();
    output_.reset();
    windowInput_.reset();
    hand_.reset();
    renderer_.reset();
}

// Null for a sound device as well as for a stack without audio, since the cast fails in both
// cases.
RecordingAudioOutput* ServiceStack::recording() const { return dynamic_cast<RecordingAudioOutput*>(output_.get()); }

}  // namespace platform
