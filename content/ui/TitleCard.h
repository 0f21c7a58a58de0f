#pragma once
// The game's title card, shared by the start-up scene and the loading page:
// the sky, a bus front built from rounded shapes, the title in white with a
// soft shadow, and a spinner of accent dots.
#include "platform/core/GameObject.h"

namespace content {

struct TitleCardLayout {
    static constexpr const char* kTitle = "Bus to Park";
    static constexpr float kEmblemY = 380.f;   // from the middle of the screen, up
    static constexpr float kTitleY = 60.f;
    static constexpr float kSpinnerY = -260.f;
};

// A full-screen sky rect named "background" under parent.
platform::GameObject* AddSkyBackground(platform::Transform& parent);
// Centred horizontally, at y reference pixels above the screen's middle.
void AddEmblem(platform::Transform& parent, float y);
void AddTitle(platform::Transform& parent, float y);
// Eight dots that swell in turn for as long as they live.
void AddSpinner(platform::Transform& parent, float y);

}  // namespace content
