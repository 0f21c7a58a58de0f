/*
 * Builds the player character and what it needs around it: the on-screen stick, the camera's
 * offset and yaw, the exit pad, the money box's trigger and the indoor sound volumes. BuildPlayer
 * makes the parts first and then gives a Player component the references to them. One yaw,
 * kViewYaw, is shared by the character, the camera and the stick's up direction, so that walking,
 * looking and steering agree. BuildPlayerPlaces and AddIndoorVolume are called later, while the
 * park is being put together.
 */
#include "content/park/PlayerObjects.h"

#include <array>
#include <memory>

#include "content/audio/AudioContent.h"
#include "content/bus/BusParts.h"
#include "content/park/ParkAnimations.h"
#include "content/ui/UiShapes.h"
#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "park/BuildingMusic.h"
#include "park/CameraCanival.h"
#include "park/ExitRegion.h"
#include "park/Joystick.h"
#include "park/MoneyBox.h"
#include "park/Park.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace content::park {
namespace {

using bus::AddChild;
using bus::AddShapeChild;
using platform::PrimitiveType;
using platform::Vector3;

struct PlayerLook {
    static constexpr float kRadius = 0.45f, kHeight = 1.8f;
    // Half the height of 1.8, so the capsule's foot is at the character's origin, on the ground.
    static constexpr Vector3 kBodyAt{0.f, 0.9f, 0.f};
    static constexpr Vector3 kBodySize{0.9f, 1.8f, 0.9f};
    static constexpr Vector3 kNoseAt{0.f, 1.4f, 0.45f};  // shows which way it faces
    static constexpr Vector3 kNoseSize{0.3f, 0.2f, 0.3f};
    static constexpr Vector3 kMoneyAt{0.f, 0.9f, -0.6f};  // on the back
    static constexpr Vector3 kTipAt{0.f, 3.f, 0.f};
    static constexpr Vector3 kTipSize{0.6f, 0.6f, 0.6f};
    static constexpr uint32_t kBody = 0x2F7DE1;
    static constexpr uint32_t kNose = 0xFFFFFF;
    static constexpr uint32_t kTip = 0xFFB52E;
    // The park runs toward -z from the gate: the view and the stick look that way.
    static constexpr float kViewYaw = 180.f;
    // With the view toward -z, +14 in z puts the camera behind the character, and +14 in y makes
    // it as high as it is far, a look down at 45 degrees. The sign of z goes with kViewYaw; change
    // them together.
    static constexpr Vector3 kCameraOffset{0.f, 14.f, 14.f};
};

struct PlacesLook {
    static constexpr Vector3 kExitPad{14.f, 0.f, 12.f};  // park-local, clear of queues and piles
    static constexpr float kExitRadius = 1.8f;
    static constexpr Vector3 kExitTrigger{3.f, 2.f, 3.f};
    static constexpr uint32_t kExitRing = 0x4FC3F7;
    static constexpr Vector3 kBoxTrigger{1.6f, 2.f, 1.6f};
    // Placed at kIndoorAt, it covers x from -4.5 to 4.5, y from 0 to 4 and z from -5.5 to 3.5 in
    // the facility's frame: the whole ride body and the queue heads in front of it.
    static constexpr Vector3 kIndoorVolume{9.f, 4.f, 9.f};
    static constexpr Vector3 kIndoorAt{0.f, 2.f, -1.f};
    static constexpr std::array<int, 2> kIndoorRides{6, 10};
};

struct JoystickLook {
    static constexpr float kRing = 320.f;  // 160 px radius
    static constexpr float kKnob = 120.f;
    static constexpr uint32_t kColour = 0xFFFFFF;
    static constexpr float kRingAlpha = 0.25f, kKnobAlpha = 0.6f;
};

// Fills in the root it is given, as a prefab builder; RegisterPlayerAssets registers it. It has
// the same shape, size and colour as the tip above the character.
void BuildTip(platform::GameObject& root) {
    root.AddComponent<platform::MeshRenderer>(PrimitiveType::Sphere, PlayerLook::kTipSize,
                                             platform::Color::Hex(PlayerLook::kTip));
}

// One source per sound, so "is it playing" asks about that sound alone.
platform::AudioSource* AddSource(platform::Transform& parent, const char* name, const char* clip) {
    platform::GameObject* go = AddChild(parent, name, Vector3(0.f));
    auto* source = go->AddComponent<platform::AudioSource>();
    source->clip = platform::Resources::Load<platform::AudioClip>(game::FoundationNames::InFolder(AudioPaths::kClipFolder, clip));
    return source;
}

// Does nothing when the UI root or its MainScene is not there, so the UI has to be built before
// the player for the stick to exist. BuildPlayer carries on either way.
void BuildJoystick() {
    platform::GameObject* rootObject = platform::GameObject::Find(game::FoundationNames::kPanelRoot);
    game::MainScene* ui = rootObject ? rootObject->GetComponent<game::MainScene>() : nullptr;
    if (!ui) return;
    // A corner radius of half the side turns the square into a circle: 320 / 2 = 160. The knob
    // does the same with 60.
    platform::GameObject* ring = AddRoundedRect(rootObject->transform(), "Joystick", {0.f, 0.f},
                                                {JoystickLook::kRing, JoystickLook::kRing}, JoystickLook::kColour,
                                                JoystickLook::kRing / 2.f, JoystickLook::kRingAlpha);
    platform::GameObject* knob = AddRoundedRect(ring->transform(), "Stick", {0.f, 0.f},
                                                {JoystickLook::kKnob, JoystickLook::kKnob}, JoystickLook::kColour,
                                                JoystickLook::kKnob / 2.f, JoystickLook::kKnobAlpha);
    auto* stick = ring->AddComponent<game::Joystick>();
    stick->stick = knob;
    // Hidden after it is wired up; ui->joystick, set next, lets the UI reach it while it is
    // inactive.
    ring->SetActive(false);
    ui->joystick = stick;
}

// Both offsets get the same vector, so the view does not jump between them. Without a main camera
// that carries CameraCanival nothing is changed.
void SetUpCamera() {
    platform::Camera* main = platform::Camera::main();
    auto* camera = main ? main->gameObject()->GetComponent<game::CameraCanival>() : nullptr;
    if (!camera) return;
    camera->targetInitOffset = PlayerLook::kCameraOffset;
    camera->followOffset = PlayerLook::kCameraOffset;
    camera->viewYaw = PlayerLook::kViewYaw;
}

}  // namespace

// Each asset is registered only while its name is still free, so repeated calls change nothing and
// one registered earlier is kept.
void RegisterPlayerAssets() {
    if (!platform::Resources::Exists(game::ParkNames::kFillMaterial)) {
        auto fill = std::make_shared<platform::Material>();
        fill->SetFloat(game::ParkNames::kArcProperty, platform::SpriteRendererDefaults::kFullArc);
        platform::Resources::Register(game::ParkNames::kFillMaterial, fill);
    }
    if (!platform::Resources::Exists(game::ParkNames::kTipTemplate)) {
        platform::Resources::RegisterPrefab(game::ParkNames::kTipTemplate, BuildTip);
    }
}

game::Player* BuildPlayer(const Vector3& worldPosition) {
    RegisterPlayerAssets();
    BuildJoystick();
    SetUpCamera();
    auto* go = platform::GameObject::Create("Player");
    go->SetTag(game::ParkNames::kPlayerTag);
    go->transform().SetPosition(worldPosition);
    go->transform().SetRotation(platform::Euler(0.f, PlayerLook::kViewYaw, 0.f));
    // Its one collider: two would double every trigger enter and exit.
    auto* controller = go->AddComponent<platform::CharacterController>();
    controller->radius = PlayerLook::kRadius;
    controller->height = PlayerLook::kHeight;
    platform::GameObject* body = AddShapeChild(go->transform(), "Body", PrimitiveType::Capsule, PlayerLook::kBodyAt,
                                               PlayerLook::kBodySize, PlayerLook::kBody);
    // A child of the body, so the body's own offset is taken off: (0, 1.4, 0.45) less (0, 0.9, 0)
    // is (0, 0.5, 0.45).
    AddShapeChild(body->transform(), "Nose", PrimitiveType::Cube, PlayerLook::kNoseAt - PlayerLook::kBodyAt,
                  PlayerLook::kNoseSize, PlayerLook::kNose);
    platform::GameObject* money = AddChild(go->transform(), "moneyNode", PlayerLook::kMoneyAt);
    platform::GameObject* tip = AddShapeChild(go->transform(), "tip", PrimitiveType::Sphere, PlayerLook::kTipAt,
                                              PlayerLook::kTipSize, PlayerLook::kTip);
    tip->SetActive(false);
    auto* animator = go->AddComponent<platform::Animator>();
    // RegisterParkAnimations must have run by now, since this path is filled there.
    animator->SetRuntimeAnimatorController(platform::Resources::Load<platform::AnimatorController>(ParkAnimationPaths::kPlayer));
    platform::AudioSource* getIn = AddSource(go->transform(), "moneygetInAudio", AudioPaths::kMoneyGetIn);
    platform::AudioSource* giveOut = AddSource(go->transform(), "moneygiveOutAudio", AudioPaths::kMoneyGiveOut);
    auto* player = go->AddComponent<game::Player>();
    player->character = controller;
    player->animatior = animator;
    player->moneygetInAudio = getIn;
    player->moneygiveOutAudio = giveOut;
    player->moneyNode = money;
    player->playerbody = body;
    player->tip = tip;
    // The same yaw as the camera's, so pushing the stick up walks the character away from the
    // viewer, toward -z.
    player->screenUpYaw = PlayerLook::kViewYaw;
    return player;
}

void BuildPlayerPlaces(game::Park& park, platform::Transform& root) {
    platform::GameObject* pad = AddChild(root, "ExitRegion", PlacesLook::kExitPad);
    auto* trigger = pad->AddComponent<platform::BoxCollider>();
    trigger->size = PlacesLook::kExitTrigger;
    trigger->center = Vector3(0.f, PlacesLook::kExitTrigger.y / 2.f, 0.f);
    trigger->SetTrigger(true);
    // The height of 0.03 keeps the ring just above the 0.02 used for the park's other ground
    // markers.
    platform::GameObject* ringObject = AddChild(pad->transform(), "Ring", {0.f, 0.03f, 0.f}, platform::Euler(90.f, 0.f, 0.f));
    auto* ring = ringObject->AddComponent<platform::SpriteRenderer>(
        platform::SpriteShape::Ring, platform::Vector2(PlacesLook::kExitRadius * 2.f), platform::Color::Hex(PlacesLook::kExitRing));
    auto* exit = pad->AddComponent<game::ExitRegion>();
    exit->SetProgressBar(ring);
    // The trigger goes on the object BuildMoneyBox made, so that has to run first. With no box
    // this part is skipped and the exit pad still stands.
    if (game::MoneyBox* box = park.moneyBox.get()) {
        auto* boxTrigger = box->gameObject()->AddComponent<platform::BoxCollider>();
        boxTrigger->size = PlacesLook::kBoxTrigger;
        boxTrigger->SetTrigger(true);
    }
}

// Called for each facility, but only indices 6 and 10 get a volume. It hangs on the facility and
// so turns with its yaw, and it is an object of its own, which keeps this trigger apart from the
// body's solid collider.
void AddIndoorVolume(platform::Transform& facility, int index) {
    bool indoor = false;
    for (int i : PlacesLook::kIndoorRides) indoor = indoor || i == index;
    if (!indoor) return;
    platform::GameObject* volume = AddChild(facility, "BuildingMusic", PlacesLook::kIndoorAt);
    auto* box = volume->AddComponent<platform::BoxCollider>();
    box->size = PlacesLook::kIndoorVolume;
    box->SetTrigger(true);
    volume->AddComponent<game::BuildingMusic>();
}

}  // namespace content::park
