/*
 * Describes nine buses as table rows and registers a prefab for each through a builder callback.
 * BuildBus assembles wheels, lights and a body holding the visible model, the seats, the door and
 * the boarding point, then gives the root its physics. In the bus's own space the origin lies on
 * the ground under the centre, x runs across with the door on the positive side, y is up and z
 * points to the front. Part sizes and places follow from the row's length, width and height,
 * combined with BusLook and the style table.
 */
#include "bus_journey/JourneyNames.h"
#include "content/bus/BusTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/bus/BusAnimations.h"
#include "content/bus/BusParts.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content::bus {

using game::JourneyNames;
namespace {

// A row's position is its model number counted from BusPaths::kFirstModel, so the order matters
// and the range up to kLastModel must stay within the table. The three sizes are length, width and
// height; the last number is the axle count.
constexpr std::array<BusLayout, 9> kBuses{{
    {BusStyle::City, 0xE84A4A, 7.0f, 2.5f, 2.6f, 2},          // 0: the red city bus everyone starts with
    {BusStyle::DoubleDecker, 0xC0392B, 7.5f, 2.5f, 4.0f, 2},  // 1
    {BusStyle::Mini, 0x2FB67C, 4.6f, 2.1f, 2.2f, 2},          // 2
    {BusStyle::School, 0xFFC933, 7.8f, 2.4f, 2.4f, 2},        // 3
    {BusStyle::Coach, 0x3C8DDE, 9.0f, 2.5f, 2.9f, 3},         // 4
    {BusStyle::Articulated, 0xFF8A3D, 11.0f, 2.5f, 2.6f, 3},  // 5
    {BusStyle::Trolley, 0x8B5CF6, 8.0f, 2.5f, 2.7f, 2},       // 6
    {BusStyle::Van, 0x20B2AA, 5.2f, 2.2f, 2.6f, 2},           // 7
    {BusStyle::Retro, 0xF36FAE, 6.5f, 2.4f, 2.5f, 2},         // 8
}};

struct BusLook {
    static constexpr float kClearance = 0.35f;  // body above the ground; the wheels fill the gap
    static constexpr float kWheelRadius = 0.45f;
    static constexpr float kWheelWidth = 0.35f;
    static constexpr float kWheelInset = 0.9f;  // first and last axle from the ends
    static constexpr float kWheelRoll = 90.f;   // a cylinder on its side
    static constexpr uint32_t kWheel = 0x2B2B2B;
    static constexpr uint32_t kGlass = 0x2B3A55;
    static constexpr uint32_t kRoof = 0xF2F2F2;
    static constexpr uint32_t kLight = 0xFFF4C2;
    static constexpr uint32_t kTrim = 0x1E2430;
    static constexpr float kLowerShare = 0.55f;  // of the body height, below the windows
    static constexpr float kGlassShare = 0.3f;
    static constexpr float kRoofThickness = 0.15f;
    static constexpr float kRoofWidthShare = 0.9f;
    static constexpr float kRoofLengthShare = 0.85f;
    static constexpr float kGlassWidthShare = 0.98f;  // the window band sits a hair inside the body
    static constexpr float kGlassLengthShare = 0.96f;
    // Must match the depth of the Bellows row in kStylePieces, which fills this gap; change both
    // together.
    static constexpr float kBellowsGap = 0.8f;        // between the two cars of an articulated bus
    static constexpr float kSeatsBack = 0.1f;         // share of the length behind the centre
    static constexpr float kDoorProud = 0.02f;        // the door stands off the side
    static constexpr float kLightSide = 0.35f;        // share of the width from the middle
    static constexpr float kLightHeight = 0.2f;       // share of the body height
    static constexpr float kLightDepth = 0.05f;
    static constexpr float kHeadAbove = 2.f;     // head point over the roof (and the trolley poles)
    static constexpr float kHeadForward = 0.3f;  // share of the length ahead of the centre
    static constexpr float kDoorForward = 0.3f;
    static constexpr float kDoorDepth = 0.06f;
    static constexpr float kDoorWidth = 1.0f;
    static constexpr float kDoorShare = 0.65f;   // of the body height
    static constexpr float kGetoffOut = 1.0f;    // boarding point beyond the side
    static constexpr float kSeatInset = 0.6f;
    static constexpr float kSeatShare = 0.7f;    // of the length
    static constexpr float kSeatThickness = 0.2f;
    static constexpr float kSeatFloor = 0.3f;
    static constexpr float kLightSize = 0.3f;
};

float BodyBase() { return BusLook::kClearance; }

// A piece of the body model: it shows the shape and, switched on, flies off in a crash.
platform::GameObject* AddPiece(platform::Transform& model, const char* name, platform::PrimitiveType shape,
                               const platform::Vector3& at, const platform::Vector3& size, uint32_t rgb) {
    platform::GameObject* piece = AddShapeChild(model, name, shape, at, size, rgb);
    // The box starts disabled, so until it is switched on, the single box that BuildBus puts on
    // the root stands for the bus in collisions.
    auto* box = piece->AddComponent<platform::BoxCollider>();
    box->size = size;
    box->SetEnabled(false);
    return piece;
}

void AddBodyBlock(platform::Transform& model, const char* name, const BusLayout& bus, float length, float z,
                  float height) {
    // Three slabs are stacked from the bottom of the body. For the city bus, 2.6 high, they
    // measure 1.43, 0.78 and 0.39, and their tops lie 1.78, 2.56 and 2.95 above the ground.
    float lower = height * BusLook::kLowerShare;
    float glass = height * BusLook::kGlassShare;
    float base = BodyBase();
    AddPiece(model, name, platform::PrimitiveType::Cube, {0.f, base + lower * 0.5f, z}, {bus.width, lower, length},
             bus.color);
    std::string windows = std::string(name) + "Windows";
    AddPiece(model, windows.c_str(), platform::PrimitiveType::Cube, {0.f, base + lower + glass * 0.5f, z},
             {bus.width * BusLook::kGlassWidthShare, glass, length * BusLook::kGlassLengthShare}, BusLook::kGlass);
    std::string upper = std::string(name) + "Top";
    // The top slab takes whatever remains, so the three fill the height exactly as long as the two
    // shares add up to less than 1.
    float rest = height - lower - glass;
    AddPiece(model, upper.c_str(), platform::PrimitiveType::Cube, {0.f, base + lower + glass + rest * 0.5f, z},
             {bus.width, rest, length}, bus.color);
}

// The extra pieces that give a style its shape. Places and sizes are shares of
// the body's width, height and length plus fixed amounts; heights count from
// the bottom of the body.
enum class PieceColor { Body, Glass, Trim };

struct StylePiece {
    BusStyle style;
    const char* name;
    platform::PrimitiveType shape;
    PieceColor color;
    platform::Vector3 atShare, atAdd;
    platform::Vector3 sizeShare, sizeAdd;
};

// In the School row the hood's centre lies at 0.5 * 7.8 + 0.6 = 4.5 and the hood is 1.2 long, so
// it begins at the body's front, 3.9, and reaches 5.1. Its height share is twice the share of its
// centre, 0.44 against 0.22, which rests it on the bottom of the body.
constexpr StylePiece kStylePieces[] = {
    {BusStyle::DoubleDecker, "UpperDeckWindows", platform::PrimitiveType::Cube, PieceColor::Glass,
     {0.f, 0.8f, 0.f}, {}, {1.01f, 0.15f, 0.92f}, {}},
    {BusStyle::School, "Hood", platform::PrimitiveType::Cube, PieceColor::Body,
     {0.f, 0.22f, 0.5f}, {0.f, 0.f, 0.6f}, {0.85f, 0.44f, 0.f}, {0.f, 0.f, 1.2f}},
    {BusStyle::Van, "Hood", platform::PrimitiveType::Cube, PieceColor::Body,
     {0.f, 0.22f, 0.5f}, {0.f, 0.f, 0.6f}, {0.85f, 0.44f, 0.f}, {0.f, 0.f, 1.2f}},
    {BusStyle::Coach, "Luggage", platform::PrimitiveType::Cube, PieceColor::Trim,
     {}, {0.f, 0.35f, 0.f}, {1.02f, 0.f, 0.6f}, {0.f, 0.3f, 0.f}},
    {BusStyle::Articulated, "Bellows", platform::PrimitiveType::Cube, PieceColor::Trim,
     {0.f, 0.5f, 0.f}, {}, {0.9f, 0.9f, 0.f}, {0.f, 0.f, 0.8f}},
    {BusStyle::Trolley, "PoleLeft", platform::PrimitiveType::Cylinder, PieceColor::Trim,
     {0.f, 1.f, -0.15f}, {-0.4f, 0.6f, 0.f}, {}, {0.08f, 1.8f, 0.08f}},
    {BusStyle::Trolley, "PoleRight", platform::PrimitiveType::Cylinder, PieceColor::Trim,
     {0.f, 1.f, -0.15f}, {0.4f, 0.6f, 0.f}, {}, {0.08f, 1.8f, 0.08f}},
    {BusStyle::Retro, "Nose", platform::PrimitiveType::Sphere, PieceColor::Body,
     {0.f, 0.4f, 0.5f}, {}, {1.f, 0.8f, 0.f}, {0.f, 0.f, 1.6f}},
};

uint32_t ColorOf(PieceColor color, const BusLayout& bus) {
    switch (color) {
        case PieceColor::Glass: return BusLook::kGlass;
        case PieceColor::Trim: return BusLook::kTrim;
        case PieceColor::Body: break;
    }
    return bus.color;
}

void AddStyleParts(platform::Transform& model, const BusLayout& bus) {
    platform::Vector3 dims(bus.width, bus.height, bus.length);
    platform::Vector3 base(0.f, BodyBase(), 0.f);
    // Every matching row is added, so a style may have several pieces, like the trolley's two
    // poles, or none, like the city bus.
    for (const StylePiece& piece : kStylePieces) {
        if (piece.style != bus.style) continue;
        AddPiece(model, piece.name, piece.shape, base + piece.atShare * dims + piece.atAdd,
                 piece.sizeShare * dims + piece.sizeAdd, ColorOf(piece.color, bus));
    }
    AddPiece(model, "Roof", platform::PrimitiveType::Cube,
             {0.f, BodyBase() + bus.height + BusLook::kRoofThickness * 0.5f, 0.f},
             {bus.width * BusLook::kRoofWidthShare, BusLook::kRoofThickness, bus.length * BusLook::kRoofLengthShare},
             BusLook::kRoof);
}

void BuildModel(platform::Transform& body, const BusLayout& bus) {
    platform::GameObject* model = AddChild(body, "Model", platform::Vec3::zero);
    platform::Transform& m = model->transform();
    if (bus.style == BusStyle::Articulated) {
        // With a length of 11, each car is 5.1 long and centred 2.95 from the middle, so the front
        // one covers 0.4 to 5.5 and the pair leaves 0.8 free for the bellows.
        float half = (bus.length - BusLook::kBellowsGap) * 0.5f;
        AddBodyBlock(m, "FrontCar", bus, half, (bus.length - half) * 0.5f, bus.height);
        AddBodyBlock(m, "RearCar", bus, half, -(bus.length - half) * 0.5f, bus.height);
    } else {
        AddBodyBlock(m, "Body", bus, bus.length, 0.f, bus.height);
    }
    AddStyleParts(m, bus);
}

void BuildBody(platform::Transform& root, const BusLayout& bus) {
    platform::GameObject* body = AddChild(root, JourneyNames::kBusBody, platform::Vec3::zero);
    // The first animator in the bus's tree: the door's.
    auto* door = body->AddComponent<platform::Animator>();
    // The controller is found by its path, so RegisterBusAnimations must have run before a bus is
    // built.
    door->SetRuntimeAnimatorController(platform::Resources::Load<platform::AnimatorController>(AnimationPaths::kBusDoor));
    platform::Transform& t = body->transform();
    BuildModel(t, bus);
    float side = bus.width * 0.5f;
    float doorZ = bus.length * BusLook::kDoorForward;
    platform::GameObject* seats = AddChild(t, JourneyNames::kSeats, {0.f, BodyBase() + BusLook::kSeatFloor, -bus.length * BusLook::kSeatsBack});
    auto* area = seats->AddComponent<platform::BoxCollider>();
    area->size = {bus.width - BusLook::kSeatInset, BusLook::kSeatThickness, bus.length * BusLook::kSeatShare};
    // Disabled, the box takes no part in collisions but still carries the size of the seating
    // area: 1.9 wide and 4.9 long for the city bus.
    area->SetEnabled(false);
    float doorHeight = bus.height * BusLook::kDoorShare;
    // Centred 0.02 outside the side and 0.06 thick, the door sinks 0.01 into the body and stands
    // out by 0.05, which keeps its face clear of the wall.
    AddShapeChild(t, JourneyNames::kDoor, platform::PrimitiveType::Cube, {side + BusLook::kDoorProud, BodyBase() + doorHeight * 0.5f, doorZ},
                  {BusLook::kDoorDepth, doorHeight, BusLook::kDoorWidth}, BusLook::kGlass);
    AddChild(t, JourneyNames::kGetoff, {side + BusLook::kGetoffOut, 0.f, doorZ});
}

void BuildWheels(platform::Transform& root, const BusLayout& bus) {
    platform::GameObject* wheels = AddChild(root, "Wheels", platform::Vec3::zero);
    float first = bus.length * 0.5f - BusLook::kWheelInset;
    // Axles are spread evenly between the two insets: the coach, 9 long with three axles, gets
    // them at 3.6, 0 and -3.6. A single axle would divide by zero here, so its step is 0 and it
    // stays at the front.
    float step = bus.axles > 1 ? 2.f * first / static_cast<float>(bus.axles - 1) : 0.f;
    // The cylinder's axis is y, so the wheel's width is given as its y size and the roll turns
    // that axis across the bus.
    platform::Quaternion sideways = platform::Euler(0.f, 0.f, BusLook::kWheelRoll);
    platform::Vector3 size(BusLook::kWheelRadius * 2.f, BusLook::kWheelWidth, BusLook::kWheelRadius * 2.f);
    for (int axle = 0; axle < bus.axles; ++axle) {
        float z = first - step * static_cast<float>(axle);
        for (float x : {-bus.width * 0.5f, bus.width * 0.5f}) {
            AddShapeChild(wheels->transform(), "Wheel", platform::PrimitiveType::Cylinder,
                          {x, BusLook::kWheelRadius, z}, size, BusLook::kWheel, sideways);
        }
    }
}

void BuildLights(platform::Transform& root, const BusLayout& bus) {
    platform::GameObject* lights = AddChild(root, "Lights", platform::Vec3::zero);
    // Half the light's depth is 0.025, just more than this offset of 0.02, so the lights touch the
    // front instead of floating ahead of it.
    float front = bus.length * 0.5f + BusLook::kDoorProud;
    float y = BodyBase() + bus.height * BusLook::kLightHeight;
    platform::Vector3 size(BusLook::kLightSize, BusLook::kLightSize, BusLook::kLightDepth);
    for (float x : {-bus.width * BusLook::kLightSide, bus.width * BusLook::kLightSide}) {
        AddShapeChild(lights->transform(), "Light", platform::PrimitiveType::Cube, {x, y, front}, size, BusLook::kLight);
    }
}

void BuildBus(const BusLayout& bus, platform::GameObject& root) {
    platform::Transform& t = root.transform();
    AddChild(t, "HeadPoint", {0.f, BodyBase() + bus.height + BusLook::kHeadAbove, bus.length * BusLook::kHeadForward});
    BuildWheels(t, bus);
    BuildLights(t, bus);
    BuildBody(t, bus);
    auto* body = root.AddComponent<platform::Rigidbody>();
    // Kinematic and without gravity, the bus is moved by code and is neither pushed nor dropped by
    // the physics.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* box = root.AddComponent<platform::BoxCollider>();
    box->size = {bus.width, bus.height, bus.length};
    // The box is centred on the body, not on the origin: for the city bus at a height of 1.65,
    // covering 0.35 to 2.95. The roof, the lower part of the wheels and style pieces that stick
    // out are not covered.
    box->center = {0.f, BodyBase() + bus.height * 0.5f, 0.f};
}

}  // namespace

// A model number outside the range gives the first or last bus instead of reading past the table.
// The returned reference points into the constant table, so it stays valid for the whole run.
const BusLayout& BusLayoutOf(int model) {
    int index = std::clamp(model, BusPaths::kFirstModel, BusPaths::kLastModel) - BusPaths::kFirstModel;
    return kBuses[static_cast<size_t>(index)];
}

void RegisterBuses() {
    for (int model = BusPaths::kFirstModel; model <= BusPaths::kLastModel; ++model) {
        const BusLayout& bus = BusLayoutOf(model);
        // The builder may run long after this loop has moved on. Capturing bus by reference still
        // works because it refers to a row of kBuses; if bus were a local copy, the builder would
        // be left with a dangling reference.
        platform::Resources::RegisterPrefab(BusPaths::kFolder + std::to_string(model),
                                            [&bus](platform::GameObject& root) { BuildBus(bus, root); });
    }
}

}  // namespace content::bus
