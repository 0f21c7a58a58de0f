/*
 * Registers builder functions for the bus passengers and the park's VIP guests, and builds one
 * jointed figure when such a function runs. RegisterPassengers ties each template path to a row of
 * the look table. BuildPassenger then makes the root with its animator, visitor and path agent,
 * and BuildRagdoll hangs the body parts below the model. Parts are built from the hips outwards,
 * because each joint needs the rigid body it connects to. Bodies start kinematic and colliders
 * off, so physics leaves the figure alone until other code releases it.
 */
#include "content/bus/PassengerTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/bus/BusAnimations.h"
#include "content/bus/BusParts.h"
#include "content/park/ParkAnimations.h"
#include "park/Tourist.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/animation/PositionConstraint.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace content::bus {
namespace {

// Body measures are for a figure of height 1.00, and BuildRagdoll multiplies them by the
// passenger's own height. The mark, the VIP tag and the balloon keep their size for all figures;
// only how high they hang follows the height.
struct PassengerLook {
    static constexpr std::array<uint32_t, 8> kShirts{0xE85D5D, 0x4FA3E8, 0xF2C94C, 0x6FCF97,
                                                     0xBB6BD9, 0xF2994A, 0x56CCF2, 0xEB7BC0};
    static constexpr std::array<uint32_t, 4> kSkins{0xF1C27D, 0xE0AC69, 0xC68642, 0x8D5524};
    static constexpr uint32_t kPants = 0x3B4252;
    static constexpr uint32_t kHat = 0x1E2430;
    static constexpr uint32_t kMark = 0xF25A5A;
    static constexpr float kMarkHeight = 2.2f;
    static constexpr float kMarkSize = 0.35f;
    static constexpr float kHipHeight = 0.95f;
    static constexpr platform::Vector3 kHipSize{0.45f, 0.25f, 0.3f};
    static constexpr platform::Vector3 kSpineAt{0.f, 0.4f, 0.f};
    static constexpr platform::Vector3 kSpineSize{0.5f, 0.55f, 0.32f};
    static constexpr platform::Vector3 kHeadAt{0.f, 0.5f, 0.f};
    static constexpr float kHeadRadius = 0.2f;
    static constexpr float kArmSide = 0.33f;
    static constexpr float kShoulderShare = 0.4f;  // of the spine's height, above its middle
    static constexpr float kArmRadius = 0.08f;
    static constexpr float kArmLength = 0.55f;
    static constexpr float kLegSide = 0.12f;
    static constexpr float kLegDrop = -0.45f;
    static constexpr float kLegRadius = 0.1f;
    static constexpr float kLegLength = 0.9f;
    static constexpr platform::Vector3 kHatAt{0.f, 0.22f, 0.f};
    static constexpr platform::Vector3 kHatSize{0.36f, 0.15f, 0.36f};
    static constexpr float kPartMass = 1.f;
    static constexpr platform::Vector3 kVipTagSize{0.5f, 0.06f, 0.5f};
    static constexpr uint32_t kVipTag = 0xF2C94C;
    static constexpr float kBalloonSide = 0.35f;
    static constexpr platform::Vector3 kStringSize{0.02f, 1.2f, 0.02f};
    static constexpr uint32_t kString = 0xF2F2F2;
    static constexpr float kBalloonSize = 0.55f;
    static constexpr uint32_t kBalloon = 0xE85D5D;
};

// Shirt, skin, height and hat; no two alike.
constexpr std::array<PassengerLayout, 23> kPassengers{{
    {0, 0, 1.00f, false}, {1, 1, 0.95f, false}, {2, 2, 1.05f, false}, {3, 3, 0.90f, true},
    {4, 0, 1.10f, false}, {5, 1, 1.00f, true},  {6, 2, 0.95f, false}, {7, 3, 1.05f, false},
    {0, 2, 0.90f, true},  {1, 3, 1.10f, false}, {2, 0, 1.00f, true},  {3, 1, 0.95f, false},
    {4, 2, 1.05f, true},  {5, 3, 0.90f, false}, {6, 0, 1.10f, true},  {7, 1, 1.00f, false},
    {0, 1, 1.15f, false}, {1, 2, 0.85f, true},  {2, 3, 1.15f, false}, {3, 0, 0.85f, false},
    {4, 1, 0.95f, true},  {5, 2, 1.10f, false}, {6, 3, 1.00f, true},
}};

// A kinematic body is not moved by gravity or by its joints, so the part keeps its place in the
// figure. The body is returned because the parts further out are joined to it.
platform::Rigidbody* AddHeldBody(platform::GameObject& part) {
    auto* body = part.AddComponent<platform::Rigidbody>();
    body->SetMass(PassengerLook::kPartMass);
    body->SetKinematic(true);
    return body;
}

// C is the collider type to add. The typed pointer lets the caller set the size or radius straight
// away, while the collider is still off.
template <class C>
C* AddHeldCollider(platform::GameObject& part) {
    auto* collider = part.AddComponent<C>();
    collider->SetEnabled(false);
    return collider;
}

// The part must already have its own rigid body, so callers run AddHeldBody first. The other end
// is the body of the parent part: head and arms go to the spine, spine and legs to the hips.
void Join(platform::GameObject& part, platform::Rigidbody* to) {
    part.AddComponent<platform::CharacterJoint>()->connectedBody = to;
}

// The point given is the limb's upper end, the shoulder or the hip, not its middle. The capsule's
// centre goes half a length lower: a leg of 0.9 starting at y 0 is centred at -0.45 and ends at
// -0.9. The shape takes full widths, hence the doubled radius, while the collider takes the radius
// itself.
platform::GameObject* AddLimb(platform::Transform& parent, const char* name, const platform::Vector3& at, float radius,
                              float length, uint32_t rgb, platform::Rigidbody* joinTo) {
    platform::GameObject* limb = AddShapeChild(parent, name, platform::PrimitiveType::Capsule,
                                               {at.x, at.y - length * 0.5f, at.z}, {radius * 2.f, length, radius * 2.f}, rgb);
    AddHeldBody(*limb);
    auto* capsule = AddHeldCollider<platform::CapsuleCollider>(*limb);
    capsule->radius = radius;
    capsule->height = length;
    Join(*limb, joinTo);
    return limb;
}

void BuildRagdoll(platform::Transform& model, const PassengerLayout& look) {
    const float s = look.height;
    // Neither index is checked, so a new row in the passenger table has to keep its shirt within 0
    // to 7 and its skin within 0 to 3.
    uint32_t shirt = PassengerLook::kShirts[static_cast<size_t>(look.shirt)];
    uint32_t skin = PassengerLook::kSkins[static_cast<size_t>(look.skin)];
    platform::GameObject* hips = AddShapeChild(model, "Hips", platform::PrimitiveType::Cube,
                                               {0.f, PassengerLook::kHipHeight * s, 0.f}, PassengerLook::kHipSize * s,
                                               PassengerLook::kPants);
    // The hips are the root of the joints: they have no parent part to be joined to, and the spine
    // and both legs connect to this body.
    platform::Rigidbody* hipBody = AddHeldBody(*hips);
    platform::GameObject* spine = AddShapeChild(hips->transform(), "Spine", platform::PrimitiveType::Cube,
                                                PassengerLook::kSpineAt * s, PassengerLook::kSpineSize * s, shirt);
    platform::Rigidbody* spineBody = AddHeldBody(*spine);
    AddHeldCollider<platform::BoxCollider>(*spine)->size = PassengerLook::kSpineSize * s;
    Join(*spine, hipBody);
    platform::GameObject* head = AddShapeChild(spine->transform(), "Head", platform::PrimitiveType::Sphere,
                                               PassengerLook::kHeadAt * s, platform::Vector3(PassengerLook::kHeadRadius * 2.f * s),
                                               skin);
    AddHeldBody(*head);
    AddHeldCollider<platform::SphereCollider>(*head)->radius = PassengerLook::kHeadRadius * s;
    Join(*head, spineBody);
    if (look.hat) {
        AddShapeChild(head->transform(), "Hat", platform::PrimitiveType::Cylinder, PassengerLook::kHatAt * s,
                      PassengerLook::kHatSize * s, PassengerLook::kHat);
    }
    // Measured from the middle of the spine: 0.55 * 0.4 = 0.22 at height 1.00, and 0.187 at height
    // 0.85. Both arms start there, a little below the spine's upper end.
    float shoulder = PassengerLook::kSpineSize.y * PassengerLook::kShoulderShare * s;
    AddLimb(spine->transform(), "ArmLeft", {-PassengerLook::kArmSide * s, shoulder, 0.f}, PassengerLook::kArmRadius * s,
            PassengerLook::kArmLength * s, shirt, spineBody);
    AddLimb(spine->transform(), "ArmRight", {PassengerLook::kArmSide * s, shoulder, 0.f}, PassengerLook::kArmRadius * s,
            PassengerLook::kArmLength * s, shirt, spineBody);
    // The legs are children of the hips and joined to them, so they do not follow when the spine
    // bends.
    AddLimb(hips->transform(), "LegLeft", {-PassengerLook::kLegSide * s, 0.f, 0.f}, PassengerLook::kLegRadius * s,
            PassengerLook::kLegLength * s, PassengerLook::kPants, hipBody);
    AddLimb(hips->transform(), "LegRight", {PassengerLook::kLegSide * s, 0.f, 0.f}, PassengerLook::kLegRadius * s,
            PassengerLook::kLegLength * s, PassengerLook::kPants, hipBody);
}

// The order of children is part of the template. The mark is made before BuildRagdoll so that it
// is child 0 of the model and the hips child 1, and the tag and the balloon join the root after
// the model, which stays child 0 there.
void BuildPassenger(const PassengerLayout& look, platform::GameObject& root, bool vip = false) {
    auto* animator = root.AddComponent<platform::Animator>();
    // A VIP guest only ever walks the park: it moves, sits and idles as a visitor does.
    animator->SetRuntimeAnimatorController(platform::Resources::Load<platform::AnimatorController>(
        vip ? park::ParkAnimationPaths::kTourist : AnimationPaths::kPassenger));
    auto* visitor = root.AddComponent<game::Tourist>();
    visitor->SetEnabled(vip);  // a bus passenger becomes a visitor only in the park
    // The park's visitor walks with it; on the bus it stays off.
    root.AddComponent<platform::NavMeshAgent>()->SetEnabled(false);
    platform::GameObject* model = AddChild(root.transform(), "Model", platform::Vec3::zero);
    platform::GameObject* mark = AddShapeChild(model->transform(), "Mark", platform::PrimitiveType::Sphere,
                                               {0.f, PassengerLook::kMarkHeight * look.height, 0.f},
                                               platform::Vector3(PassengerLook::kMarkSize), PassengerLook::kMark);
    mark->SetActive(false);
    BuildRagdoll(model->transform(), look);
    // Shown when the passenger is thrown: it flies along over the head.
    if (platform::Transform* head = model->transform().Find("Hips/Spine/Head")) {
        // The mark is a child of the model, not of the head, so a falling ragdoll would leave it
        // behind. The constraint ties it to the head, which is found by the names BuildRagdoll
        // gives, so that call has to come first.
        auto* over = mark->AddComponent<platform::PositionConstraint>();
        over->source = head->gameObject();
        // Taken from the standing pose, before anything has moved, so this is the distance the
        // mark then keeps from the head.
        over->translationOffset = mark->transform().position() - head->position();
    }
    visitor->boneNode = model;
    // Above the head: the VIP marker and the balloon, both hidden until the park shows them.
    float top = PassengerLook::kMarkHeight * look.height;
    // At height 1.00 the tag hangs at 2.2 + 0.3 = 2.5. The quarter turn about x stands the flat
    // cylinder on its edge, so that its round face looks along the figure's forward.
    platform::GameObject* tag = AddShapeChild(root.transform(), "VipTag", platform::PrimitiveType::Cylinder,
                                              {0.f, top + 0.3f, 0.f}, PassengerLook::kVipTagSize, PassengerLook::kVipTag,
                                              platform::Euler(90.f, 0.f, 0.f));
    tag->SetActive(false);
    visitor->vipTag = tag;
    // One parent for string and ball, so a single switch shows both. At height 1.00 the string,
    // 1.2 long and centred at 2.2, covers 1.6 to 2.8, and the ball, 0.55 across and centred at
    // 3.1, begins just above it at 2.825.
    platform::GameObject* balloon = AddChild(root.transform(), "Balloon", {PassengerLook::kBalloonSide, 0.f, 0.f});
    AddShapeChild(balloon->transform(), "String", platform::PrimitiveType::Cylinder, {0.f, top, 0.f},
                  PassengerLook::kStringSize, PassengerLook::kString);
    AddShapeChild(balloon->transform(), "Ball", platform::PrimitiveType::Sphere, {0.f, top + 0.9f, 0.f},
                  platform::Vector3(PassengerLook::kBalloonSize), PassengerLook::kBalloon);
    balloon->SetActive(false);
    visitor->balloon = balloon;
}

}  // namespace

// Numbers count from 1 and are clamped to the table: 1 gives index 0, 0 gives index 0 as well, and
// 40 gives the last row, index 22. The reference points into a constant table, so it stays valid
// for the whole run.
const PassengerLayout& PassengerLayoutOf(int number) {
    int index = std::clamp(number, PassengerPaths::kFirst, PassengerPaths::kLast) - PassengerPaths::kFirst;
    return kPassengers[static_cast<size_t>(index)];
}

void RegisterPassengers() {
    for (int number = PassengerPaths::kFirst; number <= PassengerPaths::kLast; ++number) {
        const PassengerLayout& look = PassengerLayoutOf(number);
        // The builder can run long after this loop. Capturing by reference works because look
        // names a row of the constant table and not a local copy.
        platform::Resources::RegisterPrefab(PassengerPaths::kFolder + std::to_string(number),
                                            [&look](platform::GameObject& root) { BuildPassenger(look, root); });
    }
    // The VIP guests wear every other look, with a hat.
    for (int number = PassengerPaths::kVipFirst; number <= PassengerPaths::kVipLast; ++number) {
        // A copy, since the hat is changed below and the table must keep its own value. Guest 1
        // takes look 1, guest 2 look 3, guest 3 look 5.
        PassengerLayout look = PassengerLayoutOf(2 * number - 1);
        look.hat = true;
        // Captured by value, unlike above: this look is a local that ends with each turn of the
        // loop. The final argument switches the visitor on and selects the park's animator
        // controller.
        platform::Resources::RegisterPrefab(PassengerPaths::kVipFolder + std::to_string(number),
                                            [look](platform::GameObject& root) { BuildPassenger(look, root, true); });
    }
}

}  // namespace content::bus
