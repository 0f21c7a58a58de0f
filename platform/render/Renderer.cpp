/*
 * Renderers nest: the newest becomes current, and destroying it while current brings back the one
 * before.
 */
#include "platform/render/Renderer.h"

namespace platform {
namespace {
Renderer* gCurrent = nullptr;
}  // namespace

Renderer::Renderer() : previous_(gCurrent) { gCurrent = this; }

Renderer::~Renderer() {
    if (gCurrent == this) gCurrent = previous_;
}

Renderer* Renderer::Current() { return gCurrent; }

}  // namespace platform
