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
    float widest = 0.f;  // it swings out on its joint and back
    for (int i = 0; i < 20; ++i) {
        w.Step();
        widest = std::max(widest, arm->transform().position().z);
    }
    EXPECT_LT(TopToAnchor(), 0.1f);
    EXPECT_GT(widest, 0.3f);
}

// A ragdoll struck by something heavy: a chain hanging free, hit in its
// middle by a kinematic block at a train's speed.
TEST(PhysicsJointChain, AChainStruckByAHeavyBlockKeepsItsLinksTogether) {
    World w;
    constexpr int kLinks = 5;
    constexpr float kSpacing = 0.5f;
    std::vector<GameObject*> links;
    for (int i = 0; i < kLinks; ++i) {
        GameObject* link = Ball(nullptr, "link", {0.f, 5.f - kSpacing * static_cast<float>(i), 0.f}, BodyKind::Dynamic,
                                false, 0.2f);
        if (i > 0) {
            auto* joint = link->AddComponent<CharacterJoint>();
            joint->connectedBody = links.back()->GetComponent<Rigidbody>();
            joint->anchor = {0.f, kSpacing * 0.5f, 0.f};
        }
        links.push_back(link);
    }
    GameObject* block = Box(nullptr, "block", {-2.f, 4.f, 0.f}, BodyKind::Kinematic, false, {1.f, 0.6f, 3.f});
    auto stray = [&] {
        float worst = 0.f;
        for (int i = 1; i < kLinks; ++i) {
            float d = V3::Distance(links[i]->transform().position(), links[i - 1]->transform().position());
            worst = std::max(worst, std::abs(d - kSpacing));
        }
        return worst;
    };
    float worst = 0.f;
    for (int i = 0; i < 40; ++i) {
        block->transform().Translate({0.3f, 0.f, 0.f});  // 15 units a second
        w.Step();
        worst = std::max(worst, stray());
    }
    w.Step(50);
    EXPECT_GT(links[2]->transform().position().x, 1.f) << "the block carried it off";
    EXPECT_LT(worst, 0.12f) << "the links were pulled apart as it was struck";
    EXPECT_LT(stray(), 0.04f) << "they fly apart as they spin";
}

}  // namespace
