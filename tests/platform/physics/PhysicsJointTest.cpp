// Character joints hold ragdoll parts together, to another body or to the
// world, and go when either body leaves.
#include "PhysicsTestSupport.h"
#include "platform/physics/CharacterJoint.h"

using namespace physics_test;

namespace {

class PhysicsJoint : public ::testing::Test {
protected:
    World w;
    GameObject* anchor = nullptr;
    GameObject* arm = nullptr;
    CharacterJoint* joint = nullptr;

    // A kinematic anchor at y 5 and a capsule arm hanging below it, joined at
    // the arm's top end.
    void SetUp() override {
        anchor = Ball(nullptr, "anchor", {0.f, 5.f, 0.f}, BodyKind::Kinematic, false, 0.2f);
        arm = GameObject::Create("arm");
        arm->transform().SetPosition({0.f, 4.f, 0.f});
        auto* cap = arm->AddComponent<CapsuleCollider>();
        cap->radius = 0.2f;
        cap->height = 1.6f;
        AddBody(arm, BodyKind::Dynamic, true);
        joint = arm->AddComponent<CharacterJoint>();
        joint->connectedBody = anchor->GetComponent<Rigidbody>();
        joint->anchor = {0.f, 1.f, 0.f};
        joint->axis = Vec3::down;
    }

    float TopToAnchor() const { return V3::Distance(arm->transform().TransformPoint({0.f, 1.f, 0.f}), {0.f, 5.f, 0.f}); }
};

TEST_F(PhysicsJoint, HoldsTheArmAtItsAnchorUnderGravityAndAPush) {
    w.Step(10);
    EXPECT_EQ(w.physics.jointCount(), 1);
    arm->GetComponent<Rigidbody>()->AddForce({3.f, 0.f, 0.f}, ForceMode::Impulse);
    w.Step(100);
    EXPECT_LT(TopToAnchor(), 0.05f);
    EXPECT_GT(arm->transform().position().y, 3.8f);  // it hangs, it did not fall
}

TEST_F(PhysicsJoint, SwingStopsNearTheConeLimit) {
    joint->swing1Limit = joint->swing2Limit = 20.f;
    w.Step();
    arm->GetComponent<Rigidbody>()->SetAngularVelocity({0.f, 0.f, 20.f});
    float widest = 0.f;
    for (int i = 0; i < 50; ++i) {
        w.Step();
        widest = std::max(widest, V3::Angle(arm->transform().up(), Vec3::up));
    }
    EXPECT_LT(widest, 40.f);  // the limits are soft, but far from free swinging
    EXPECT_GT(widest, 5.f);
}

TEST_F(PhysicsJoint, JoinsTheWorldWithoutAConnectedBody) {
    joint->connectedBody = nullptr;
    anchor->SetActive(false);
    w.Step(100);
    EXPECT_EQ(w.physics.jointCount(), 1);
    EXPECT_LT(TopToAnchor(), 0.05f);
}

TEST_F(PhysicsJoint, GoesWhenTheConnectedBodyLeavesAndComesBackWithIt) {
    w.Step(5);
    anchor->SetActive(false);
    EXPECT_EQ(w.physics.jointCount(), 0);
    w.Step(25);
    EXPECT_LT(arm->transform().position().y, 3.f);  // free fall
    anchor->SetActive(true);
    w.Step();
    EXPECT_EQ(w.physics.jointCount(), 1);
    arm->SetActive(false);
    EXPECT_EQ(w.physics.jointCount(), 0);
}

TEST_F(PhysicsJoint, RagdollThrowLeavesKinematicPartsAndTakesTheDynamicOnes) {
    // The passenger: the ragdoll root's body has no collider; parts are
    // kinematic with their colliders off until the throw.
    Rigidbody* armBody = arm->GetComponent<Rigidbody>();
    armBody->SetKinematic(true);
    arm->GetComponent<CapsuleCollider>()->SetEnabled(false);
    w.Step(10);
    EXPECT_EQ(arm->transform().position(), Vector3(0.f, 4.f, 0.f));
    armBody->SetKinematic(false);
    arm->GetComponent<CapsuleCollider>()->SetEnabled(true);
    armBody->SetVelocity({0.f, 0.f, 10.f});
    w.Step(20);
    EXPECT_LT(TopToAnchor(), 0.1f);
    EXPECT_GT(arm->transform().position().z, 0.3f);
}

}  // namespace
