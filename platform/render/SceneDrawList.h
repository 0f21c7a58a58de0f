#pragma once
// What the 3D pass draws this frame, gathered from the scene without any
// graphics API: the window renderer executes it, tests read it.
//
// Unit shapes: the cube spans -0.5..0.5 on each axis, the sphere has radius
// 0.5, the cylinder radius 0.5 and height 1 along Y, the plane is 1 x 1 in XZ.
// Capsules arrive as a cylinder and two spheres.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace platform {

struct MeshDraw {
    PrimitiveType shape = PrimitiveType::Cube;  // never Capsule or Quad
    Matrix4 model{1.f};
    Color color;
};

struct LineDraw {
    std::vector<Vector3> points;  // world space; a loop repeats the first point at the end
    float width = 0.f;
    Color color;
};

// A unit quad (-0.5..0.5 in local XY) through model.
struct SpriteDraw {
    Matrix4 model{1.f};
    SpriteShape shape = SpriteShape::Square;
    Color color;
    float arcDegrees = 360.f;
    float ringThickness = 0.f;
    int sortingOrder = 0;
};

struct TextDraw {
    Matrix4 model{1.f};  // origin at the anchor point; one unit is one line height
    std::string text;
    TextAlignment anchor = TextAlignment::MiddleCenter;
    Color color;
    bool bold = true;
};

struct ParticleDraw {
    Vector3 center{0.f};
    float size = 0.f;  // edge of the camera-facing quad
    Color color;
};

struct SceneDrawList {
    bool hasCamera = false;
    Color clearColor = Color::Hex(0x9FD8F5);
    Matrix4 view{1.f}, projection{1.f};
    Vector3 cameraPosition{0.f}, cameraRight{1.f, 0.f, 0.f}, cameraUp{0.f, 1.f, 0.f};
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparent;  // back to front
    std::vector<LineDraw> lines;
    std::vector<SpriteDraw> sprites;  // in drawing order
    std::vector<TextDraw> texts;
    std::vector<ParticleDraw> particles;
};

class Camera;

// Everything active and enabled in the loaded scenes, seen through Camera::main().
// Without a main camera only the clear colour is set.
SceneDrawList BuildSceneDrawList(float aspect);
// The same into a list kept from frame to frame: its storage is reused.
void BuildSceneDrawList(float aspect, SceneDrawList& list);
// The same seen through another camera (one that draws into a texture); none
// sets only the clear colour.
void BuildSceneDrawList(const Camera* camera, float aspect, SceneDrawList& list);

// The draws of one renderer (a capsule makes three).
void AppendMeshDraws(const MeshRenderer& renderer, std::vector<MeshDraw>& out);

}  // namespace platform
