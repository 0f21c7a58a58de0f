#pragma once
// The balloon panel under the panel root: button, game and end layers.
#include "platform/core/GameObject.h"

namespace content {

// Builds it under the canvas and hands it to the canvas's MainScene.
void BuildBalloonPanel(platform::Transform& canvas);

}  // namespace content
