#pragma once
// Which cameras draw into a texture this frame: the enabled, active cameras
// whose target texture a picture of the canvas shows. A texture nobody shows
// is not drawn, so a preview camera costs nothing while its panel is closed.
#include <vector>

#include "platform/render/CanvasDrawList.h"

namespace platform {

class Camera;

// One camera per shown texture (the first found when several share one), in
// the order the canvas first shows their textures.
void TextureCameras(const std::vector<UiDrawCommand>& canvas, std::vector<Camera*>& out);

}  // namespace platform
