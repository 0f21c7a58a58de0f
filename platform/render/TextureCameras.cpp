/*
 * Matches the textures shown by canvas pictures to the enabled cameras that target them, in canvas
 * order.
 */
#include "platform/render/TextureCameras.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace platform {

void TextureCameras(const std::vector<UiDrawCommand>& canvas, std::vector<Camera*>& out) {
    out.clear();
    Engine* engine = Engine::Current();
    if (!engine) return;
    // Spares the scene search for cameras while no command carries a texture.
    if (std::none_of(canvas.begin(), canvas.end(), [](const UiDrawCommand& c) { return c.texture; })) return;
    static std::vector<Camera*> cameras;  // kept so a shown preview does not allocate every frame
    engine->FindObjectsOfType(cameras);
    for (const UiDrawCommand& c : canvas) {
        if (c.kind != UiDrawKind::Picture || !c.texture) continue;
        auto drawsIt = [&c](const Camera* cam) { return cam->enabled() && cam->targetTexture.get() == c.texture; };
        // When two pictures show one texture, the second finds its camera already in out, so it is
        // listed once.
        if (std::any_of(out.begin(), out.end(), drawsIt)) continue;
        auto it = std::find_if(cameras.begin(), cameras.end(), drawsIt);
        if (it != cameras.end()) out.push_back(*it);
    }
}

}  // namespace platform
