/*
 * Builds the park's joker with its stage, and a monster in a far corner, out of primitive shapes.
 * BuildJoker is the single entry point: it lays the stage, assembles the figure, its trigger,
 * animator and Joker component, gives the park its pointer, and finally adds the monster. Each
 * figure has a small two-state animator controller made in code, whose parameter names come from
 * the game class that goes with it. Positions are local to the park root or to the figure's own
 * root.
 */
#include "content/park/JokerObjects.h"

#include <memory>

#include "content/bus/BusParts.h"
#include "park/Joker.h"
#include "park/MonsterBehavior.h"
#include "park/Park.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace content::park {
namespace {

using bus::AddChild;
using bus::AddShapeChild;
using platform::PrimitiveType;
using platform::Vector3;

// Heights count from the feet and the parts overlap a little so no gaps show. The body spans 0 to
// 2; the hat, 0.5 high around 2.2, starts at 1.95; the bobble, 0.2 across around 2.5, starts at
// 2.4, inside the hat's top at 2.45. Moving one part means checking its neighbours.
struct JokerLook {
    static constexpr Vector3 kBodyAt{0.f, 1.f, 0.f};
    static constexpr Vector3 kBodySize{0.8f, 2.f, 0.8f};
    static constexpr Vector3 kRuffAt{0.f, 1.55f, 0.f};
    static constexpr Vector3 kRuffSize{1.2f, 0.15f, 1.2f};
    // The body's radius is 0.4, so at 0.42 forward the nose's centre lies just outside the surface
    // and a little more than half of it shows.
    static constexpr Vector3 kNoseAt{0.f, 1.75f, 0.42f};
    static constexpr float kNose = 0.22f;
    static constexpr Vector3 kHatAt{0.f, 2.2f, 0.f};
    static constexpr Vector3 kHatSize{0.55f, 0.5f, 0.55f};
    static constexpr Vector3 kBobbleAt{0.f, 2.5f, 0.f};
    static constexpr float kBobble = 0.2f;
    static constexpr Vector3 kMoneyAt{0.f, 0.9f, -0.55f};  // on the back, like the player's
    static constexpr Vector3 kTriggerAt{0.f, 1.f, 0.f};
    static constexpr float kTriggerRadius = 1.1f;
    static constexpr float kStage = 6.f;  // diameter of the flat stage
    static constexpr float kWalkFrom = 0.5f;
};

struct MonsterLook {
    // Fixed, unlike the joker's place, which the caller passes in: moving the joker leaves the
    // monster where it is.
    static constexpr Vector3 kAt{38.f, 0.f, -58.f};  // park-local, a far corner
    static constexpr Vector3 kBodyAt{0.f, 0.9f, 0.f};
    static constexpr float kBody = 1.8f;
    static constexpr float kEyeSide = 0.35f, kEyeY = 1.25f, kEyeFront = 0.72f;
    static constexpr float kEye = 0.42f, kPupil = 0.2f;
    static constexpr float kHornSide = 0.5f, kHornY = 1.75f;
    static constexpr Vector3 kHornSize{0.18f, 0.45f, 0.18f};
};

struct JokerColours {
    static constexpr uint32_t kBody = 0xBB6BD9;
    static constexpr uint32_t kRuff = 0xFFFFFF;
    static constexpr uint32_t kNose = 0xF25A5A;
    static constexpr uint32_t kHat = 0xFFB52E;
    static constexpr uint32_t kStage = 0x9B51E0;
    static constexpr uint32_t kStageRim = 0xFFB52E;
    static constexpr uint32_t kMonster = 0x27AE60;
    static constexpr uint32_t kEye = 0xFFFFFF;
    static constexpr uint32_t kPupil = 0x1E2430;
    static constexpr uint32_t kHorn = 0xF2F2F2;
};

// One threshold serves both directions: a speed of 0.6 leads from Idle to Walk and 0.4 leads back.
// Both comparisons are strict, so at exactly 0.5 the current state stays.
std::shared_ptr<platform::AnimatorController> JokerController() {
    using platform::AnimatorConditionMode;
    const char* speed = game::Joker::Names::kSpeed;
    auto c = std::make_shared<platform::AnimatorController>("Joker");
    c->AddParameter(speed, platform::AnimatorParameterType::Float)
        .AddState("Idle")
        .AddState("Walk")
        .AddTransition({"Idle", "Walk", {{AnimatorConditionMode::Greater, speed, JokerLook::kWalkFrom}}})
        .AddTransition({"Walk", "Idle", {{AnimatorConditionMode::Less, speed, JokerLook::kWalkFrom}}});
    return c;
}

// Uses one trigger for each direction instead of a shared flag, so MonsterBehavior has to fire
// kCalm to undo an earlier kAlert; no transition happens by time alone.
std::shared_ptr<platform::AnimatorController> MonsterController() {
    using Names = game::MonsterBehavior::Names;
    using platform::AnimatorConditionMode;
    auto c = std::make_shared<platform::AnimatorController>("Monster");
    c->AddParameter(Names::kAlert, platform::AnimatorParameterType::Trigger)
        .AddParameter(Names::kCalm, platform::AnimatorParameterType::Trigger)
        .AddState("Calm")
        .AddState("Alert")
        .AddTransition({"Calm", "Alert", {{AnimatorConditionMode::If, Names::kAlert}}})
        .AddTransition({"Alert", "Calm", {{AnimatorConditionMode::If, Names::kCalm}}});
    return c;
}

// The disc is 0.04 thick and centred 0.03 above the given point, so it spans 0.01 to 0.05. Its
// underside stays off the ground, which avoids flickering, and it is low enough to look walkable.
void BuildStage(platform::Transform& parkRoot, const Vector3& centre) {
    // Flat and without a collider: the walkable area and the crowd stay as they are.
    platform::GameObject* stage = AddShapeChild(parkRoot, "JokerStage", PrimitiveType::Cylinder,
                                                centre + Vector3(0.f, 0.03f, 0.f), {JokerLook::kStage, 0.04f, JokerLook::kStage},
                                                JokerColours::kStage);
    platform::GameObject* rim = AddChild(stage->transform(), "Rim", {0.f, 0.03f, 0.f}, platform::Euler(90.f, 0.f, 0.f));
    // The ring is 0.4 wider than the stage, so it reaches 0.2 past the disc's edge all round.
    rim->AddComponent<platform::SpriteRenderer>(platform::SpriteShape::Ring, platform::Vector2(JokerLook::kStage + 0.4f),
                                                platform::Color::Hex(JokerColours::kStageRim))
        ->ringThickness = 0.25f;
}

// Body, eyes and horns are separate children of an unscaled root, so their offsets are plain
// distances from the feet. The sphere, 1.8 across around 0.9, just touches the ground.
void BuildMonster(platform::Transform& parkRoot) {
    using L = MonsterLook;
    platform::GameObject* go = AddChild(parkRoot, "Monster", L::kAt, platform::Euler(0.f, 200.f, 0.f));
    platform::GameObject* body = AddShapeChild(go->transform(), "Body", PrimitiveType::Sphere, L::kBodyAt, Vector3(L::kBody),
                                               JokerColours::kMonster);
    // Mirrors the face: side flips the x offsets, while heights and depths are the same for both
    // halves.
    for (float side : {-1.f, 1.f}) {
        AddShapeChild(go->transform(), "Eye", PrimitiveType::Sphere, {side * L::kEyeSide, L::kEyeY, L::kEyeFront},
                      Vector3(L::kEye), JokerColours::kEye);
        // Moved forward by 0.4 of the eye's size, 0.168. With its own radius of 0.1 the pupil
        // reaches 0.268, past the eye's radius of 0.21; much less and it would vanish inside the
        // eye.
        AddShapeChild(go->transform(), "Pupil", PrimitiveType::Sphere,
                      {side * L::kEyeSide, L::kEyeY, L::kEyeFront + L::kEye * 0.4f}, Vector3(L::kPupil), JokerColours::kPupil);
        // The sign of the tilt follows the side: at +1 the turn is -20 degrees, which leans the
        // top toward +x, so both horns point outward.
        AddShapeChild(go->transform(), "Horn", PrimitiveType::Cylinder, {side * L::kHornSide, L::kHornY, 0.f}, L::kHornSize,
                      JokerColours::kHorn, platform::Euler(0.f, 0.f, -side * 20.f));
    }
    // The animator sits on the body, and the eyes and horns are its siblings, so moving the body's
    // transform does not carry them along.
    auto* animator = body->AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(MonsterController());
    go->AddComponent<game::MonsterBehavior>()->animator = animator;
}

}  // namespace

// The centre is taken in the park root's space and used for both stage and joker. Meant to run
// once per park: another call adds a second set, and park.joker then points to the newer joker.
void BuildJoker(game::Park& park, platform::Transform& parkRoot, const Vector3& centre) {
    using L = JokerLook;
    BuildStage(parkRoot, centre);
    platform::GameObject* go = AddChild(parkRoot, "Joker", centre);
    AddShapeChild(go->transform(), "Body", PrimitiveType::Capsule, L::kBodyAt, L::kBodySize, JokerColours::kBody);
    AddShapeChild(go->transform(), "Ruff", PrimitiveType::Cylinder, L::kRuffAt, L::kRuffSize, JokerColours::kRuff);
    AddShapeChild(go->transform(), "Nose", PrimitiveType::Sphere, L::kNoseAt, Vector3(L::kNose), JokerColours::kNose);
    AddShapeChild(go->transform(), "Hat", PrimitiveType::Cylinder, L::kHatAt, L::kHatSize, JokerColours::kHat);
    AddShapeChild(go->transform(), "Bobble", PrimitiveType::Sphere, L::kBobbleAt, Vector3(L::kBobble), JokerColours::kNose);
    // The sphere, radius 1.1 around height 1, spans -0.1 to 2.1 and so encloses the body from feet
    // to top. As a trigger it reports contact without blocking the way.
    auto* trigger = go->AddComponent<platform::SphereCollider>();
    trigger->center = L::kTriggerAt;
    trigger->radius = L::kTriggerRadius;
    trigger->SetTrigger(true);
    go->AddComponent<platform::Animator>()->SetRuntimeAnimatorController(JokerController());
    auto* joker = go->AddComponent<game::Joker>();
    joker->moneyNode = AddChild(go->transform(), "moneyNode", L::kMoneyAt);
    park.joker = joker;
    BuildMonster(parkRoot);
}

}  // namespace content::park
