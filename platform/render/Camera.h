#pragma once
// A perspective camera. The main camera is the enabled one on an object tagged
// "MainCamera". A camera with a target texture draws into that texture instead
// of the screen, and only in frames where a RawImage shows it (nobody looks
// otherwise); the headless renderer draws nothing at all.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RenderTexture.h"

namespace platform {

class Camera : public Component {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Color backgroundColor = Color::Hex(0x9FD8F5);
    int depth = 0;
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix(float aspect) const;
    // World point to screen pixels (origin bottom left); z is the distance ahead.
    Vector3 WorldToScreenPoint(const Vector3& p, float screenWidth, float screenHeight) const;
};

}  // namespace platform
