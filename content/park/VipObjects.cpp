/*
 * Builds two separate groups of objects under the park host from fixed layouts and leaves the root
 * of each in a field of the park. One is a small stage hung below its own camera; the other is a
 * parking place with a car, a marker that rides on the car, and a trigger zone next to it. The
 * parts are linked by pointers during the build: the car receives its seat and marker, the zone
 * receives the car.
 */
#include "content/park/VipObjects.h"

#include "content/bus/BusParts.h"
#include "park/Park.h"
#include "park/VIPCar.h"
#include "park/VIPSlot.h"
#include "park/VIPTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace content::park {
namespace {

using bus::AddChild;
using bus::AddShapeChild;
using platform::PrimitiveType;
using platform::Vector3;

// Park-local; +z points back toward the road. The car comes in from the road
// side: its local +x, where it starts, points along the park's +z.
struct VipPlaces {
    static constexpr Vector3 kParking{-12.f, 0.f, 17.f};
    static constexpr float kParkingYaw = -90.f;
    // The parking's yaw of -90 turns its local -z into the park's +x, so the zone's centre lies at
    // x = -12 + 2.5 = -9.5, z = 17. With the 7 by 7 footprint below it reaches from x -13 to -6. A
    // centre at y 1 and a height of 2 put its bottom on the ground.
    static constexpr Vector3 kZoneAt{0.f, 1.f, -2.5f};  // parking-local, on the park side
    static constexpr Vector3 kZoneSize{7.f, 2.f, 7.f};
    static constexpr Vector3 kMarkerAt{0.f, 0.f, -2.6f};  // car-local, beside the door
    static constexpr float kMarkerSize = 1.6f;
    static constexpr Vector3 kMarkerTriggerSize{1.4f, 2.f, 1.4f};
    static constexpr Vector3 kSeatAt{-0.4f, 0.45f, 0.f};
    // The preview stage, out of the park camera's sight (the fog hides it).
    static constexpr Vector3 kCamera{200.f, 1.05f, 2.4f};
    // The camera stands 2.4 in front of the stage and is turned by 180 degrees to look along -z.
    // Four degrees downward lower its aim by about 0.17 over that distance, from 1.05 to about
    // 0.88 above the stage.
    static constexpr float kCameraPitch = 4.f;
    static constexpr Vector3 kPreviewAt{200.f, 0.f, 0.f};
};

// An open-top car, long along its local x.
struct CarLook {
    static constexpr Vector3 kBodyAt{0.f, 0.45f, 0.f};
    static constexpr Vector3 kBodySize{4.4f, 0.6f, 2.f};
    static constexpr Vector3 kBonnetAt{1.5f, 0.85f, 0.f};
    static constexpr Vector3 kBonnetSize{1.4f, 0.25f, 1.9f};
    static constexpr Vector3 kScreenAt{0.75f, 1.15f, 0.f};
    static constexpr Vector3 kScreenSize{0.08f, 0.55f, 1.8f};
    static constexpr float kTrimY = 0.78f, kTrimZ = 0.98f;  // a gold line along each side
    // A little longer than the body, and reaching z 1.03 where the body ends at 1.0, so the gold
    // stands out instead of sharing a face with the paint and flickering.
    static constexpr Vector3 kTrimSize{4.45f, 0.07f, 0.1f};
    // The wheel's centre height is half its 0.7 diameter, which rests it on the ground; change the
    // two together.
    static constexpr float kWheelX = 1.45f, kWheelZ = 1.f, kWheelY = 0.35f;
    static constexpr Vector3 kWheelSize{0.7f, 0.25f, 0.7f};
};

struct VipColours {
    static constexpr uint32_t kCar = 0x1E2430;
    static constexpr uint32_t kGold = 0xF2C94C;
    static constexpr uint32_t kWheel = 0x555B66;
    static constexpr uint32_t kScreen = 0x9FD8F5;
    static constexpr uint32_t kMarker = 0xFFFFFF;
    static constexpr uint32_t kGrass = 0x7CC96B;
    static constexpr uint32_t kCarpet = 0xF25A5A;
};

platform::BoxCollider* AddTriggerBox(platform::GameObject& go, const Vector3& size, const Vector3& centre) {
    auto* box = go.AddComponent<platform::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->SetTrigger(true);
    return box;
}

void AddCarBody(platform::Transform& car) {
    using L = CarLook;
    AddShapeChild(car, "Body", PrimitiveType::Cube, L::kBodyAt, L::kBodySize, VipColours::kCar);
    AddShapeChild(car, "Bonnet", PrimitiveType::Cube, L::kBonnetAt, L::kBonnetSize, VipColours::kCar);
    AddShapeChild(car, "Windscreen", PrimitiveType::Cube, L::kScreenAt, L::kScreenSize, VipColours::kScreen);
    for (float z : {-L::kTrimZ, L::kTrimZ}) {
        AddShapeChild(car, "Trim", PrimitiveType::Cube, {0.f, L::kTrimY, z}, L::kTrimSize, VipColours::kGold);
    }
    for (float x : {-L::kWheelX, L::kWheelX}) {
        for (float z : {-L::kWheelZ, L::kWheelZ}) {
            // A cylinder stands along y; the quarter turn about x lays its axis across the car.
            AddShapeChild(car, "Wheel", PrimitiveType::Cylinder, {x, L::kWheelY, z}, L::kWheelSize, VipColours::kWheel,
                          platform::Euler(90.f, 0.f, 0.f));
        }
    }
}

// The marker: a circle on the ground that tints while the player stands on it.
platform::GameObject* AddMarker(platform::Transform& car) {
    platform::GameObject* marker = AddChild(car, "VIPSlot", VipPlaces::kMarkerAt);
    // The centre is at half the height, 1 for a height of 2, so the box stands on the ground
    // instead of being half buried.
    AddTriggerBox(*marker, VipPlaces::kMarkerTriggerSize, {0.f, VipPlaces::kMarkerTriggerSize.y * 0.5f, 0.f});
    platform::GameObject* disc = AddChild(marker->transform(), "circle", {0.f, 0.03f, 0.f}, platform::Euler(90.f, 0.f, 0.f));
    auto* circle = disc->AddComponent<platform::SpriteRenderer>(platform::SpriteShape::Circle,
                                                                platform::Vector2(VipPlaces::kMarkerSize),
                                                                platform::Color::Hex(VipColours::kMarker));
    // The rim lies 0.01 below the disc and is 1.92 wide against 1.6, so 0.16 of it shows all round
    // and the two never share a plane.
    platform::GameObject* rim = AddChild(marker->transform(), "rim", {0.f, 0.02f, 0.f}, platform::Euler(90.f, 0.f, 0.f));
    rim->AddComponent<platform::SpriteRenderer>(platform::SpriteShape::Ring, platform::Vector2(VipPlaces::kMarkerSize * 1.2f),
                                                platform::Color::Hex(VipColours::kGold))
        ->ringThickness = 0.15f;
    auto* slot = marker->AddComponent<game::VIPSlot>();
    slot->circle = circle;
    marker->SetActive(false);
    return marker;
}

void BuildParking(game::Park& park, platform::Transform& root) {
    platform::GameObject* parking = AddChild(root, "vipCarNode", VipPlaces::kParking,
                                             platform::Euler(0.f, VipPlaces::kParkingYaw, 0.f));
    platform::GameObject* carObject = AddChild(parking->transform(), "VIPCar", platform::Vec3::zero);
    AddCarBody(carObject->transform());
    auto* car = carObject->AddComponent<game::VIPCar>();
    car->sit = AddChild(carObject->transform(), "sit", VipPlaces::kSeatAt);
    car->trigger = AddMarker(carObject->transform());
    // The car is inactive in its own right, so activating the parking place brings up the zone but
    // not the car. A zone placed below the car would be switched off with it and could not be
    // entered.
    carObject->SetActive(false);
    // The zone is the car's sibling: it hides itself once it has called the car.
    platform::GameObject* zone = AddChild(parking->transform(), "VIPTrigger", platform::Vec3::zero);
    AddTriggerBox(*zone, VipPlaces::kZoneSize, VipPlaces::kZoneAt);
    zone->AddComponent<game::VIPTrigger>()->car = car;
    parking->SetActive(false);
    park.vipCarNode = parking;
}

// The camera is vipNode's parent: the park finds it from there.
void BuildPreviewStage(game::Park& park, platform::Transform& root) {
    platform::GameObject* eye = AddChild(root, "VipCamera", VipPlaces::kCamera,
                                         platform::Euler(VipPlaces::kCameraPitch, 180.f, 0.f));
    eye->AddComponent<platform::Camera>();
    platform::GameObject* stage = AddChild(eye->transform(), "vipNode", platform::Vec3::zero);
    const Vector3 at = root.TransformPoint(VipPlaces::kPreviewAt);
    // Position and rotation are set in world space after parenting. As a child of the camera the
    // stage would otherwise sit at the lens and take over its turn and pitch; this way it stands
    // level at its park-local place.
    stage->transform().SetPosition(at);
    stage->transform().SetRotation(root.rotation());  // the guest faces the camera
    AddShapeChild(stage->transform(), "Floor", PrimitiveType::Cylinder, {0.f, -0.03f, 0.f}, {3.f, 0.05f, 3.f},
                  VipColours::kGrass);
    AddShapeChild(stage->transform(), "Carpet", PrimitiveType::Cylinder, platform::Vec3::zero, {1.6f, 0.06f, 1.6f},
                  VipColours::kCarpet);
    park.vipNode = stage;
}

}  // namespace

void BuildVip(game::Park& park, platform::Transform& parkRoot) {
    BuildPreviewStage(park, parkRoot);
    BuildParking(park, parkRoot);
}

}  // namespace content::park
