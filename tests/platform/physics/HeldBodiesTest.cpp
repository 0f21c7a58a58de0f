// A kinematic body with nothing attached and no joint to a dynamic body is
// held out of the simulated world; whatever it needs again brings it back.
#include <algorithm>

#include "PhysicsTestSupport.h"
#include "platform/physics/CharacterJoint.h"

namespace physics_test {
namespace {

bool Has(const EventList& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// A held ragdoll: a kinematic root without a collider and two parts hanging
// from it in a chain, kinematic with their colliders off.
struct Ragdoll {
    GameObject* root = nullptr;
    GameObject* parts[2] = {nullptr, nullptr};

    explicit Ragdoll(const Vector3& at) {
        root = GameObject::Create("root");
        root->transform().SetPosition(at);
        Rigidbody* previous = AddBody(root, BodyKind::Kinematic);
        Transform* parent = &root->transform();
        for (GameObject*& part : parts) {
            part = GameObject::Create("part");
            part->transform().SetParent(parent, false);
            part->transform().SetLocalPosition({0.f, -1.f, 0.f});
            auto* capsule = part->AddComponent<CapsuleCollider>();
            capsule->radius = 0.2f;
            capsule->height = 1.f;
            capsule->SetEnabled(false);
            Rigidbody* body = AddBody(part, BodyKind::Kinematic, true);
            auto* joint = part->AddComponent<CharacterJoint>();
            joint->connectedBody = previous;
            joint->anchor = {0.f, 0.5f, 0.f};
            joint->axis = Vec3::down;
            previous = body;
            parent = &part->transform();
        }
    }
    void Throw() {
        for (GameObject* part : parts) {
            part->GetComponent<Rigidbody>()->SetKinematic(false);
            part->GetComponent<CapsuleCollider>()->SetEnabled(true);
        }
    }
    void Hold() {
        for (GameObject* part : parts) {
            part->GetComponent<CapsuleCollider>()->SetEnabled(false);
            part->GetComponent<Rigidbody>()->SetKinematic(true);
        }
    }
    float Gap(int i) const {  // between a part's top and the point it hangs from
        const Transform& t = parts[i]->transform();
        const Transform& above = i == 0 ? root->transform() : parts[i - 1]->transform();
        return V3::Distance(t.TransformPoint({0.f, 0.5f, 0.f}), above.TransformPoint({0.f, -0.5f, 0.f}));
    }
};

TEST(HeldBodies, AHeldRagdollCostsNoWorldObjectsAndComesBackJoinedWhenThrown) {
    World w;
    Ragdoll doll({0.f, 5.f, 0.f});
    w.Step(3);
    EXPECT_EQ(w.physics.worldObjectCount(), 0);
    EXPECT_EQ(w.physics.jointCount(), 0);
    EXPECT_TRUE(w.physics.InWorld(doll.root->GetComponent<Rigidbody>()));  // still registered
    // Walked far while held: the joints keep the frames of the built pose.
    for (int i = 0; i < 10; ++i) {
        doll.root->transform().SetPosition({static_cast<float>(i), 5.f, 0.f});
        w.Step();
    }
    doll.Throw();
    w.Step();
    EXPECT_EQ(w.physics.worldObjectCount(), 3);  // the root holds the chain
    EXPECT_EQ(w.physics.jointCount(), 2);
    w.Step(50);
    for (int i = 0; i < 2; ++i) EXPECT_LT(doll.Gap(i), 0.1f) << "part " << i;
    EXPECT_LT(doll.parts[1]->transform().position().y, 4.f);  // they hang under gravity
    // Held again: out of the world, and back in one piece at the next throw.
    doll.Hold();
    w.Step();
    EXPECT_EQ(w.physics.worldObjectCount(), 0);
    EXPECT_EQ(w.physics.jointCount(), 0);
    doll.root->transform().SetPosition({-5.f, 5.f, 0.f});
    w.Step();
    doll.Throw();
    w.Step(50);
    EXPECT_EQ(w.physics.jointCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_LT(doll.Gap(i), 0.1f) << "part " << i;
    EXPECT_LT(V3::Distance(doll.parts[0]->transform().position(), {-5.f, 4.f, 0.f}), 0.6f);
}

TEST(HeldBodies, ABodyComesBackForEachReasonItIsNeeded) {
    struct Case {
        const char* what;
        std::function<void(GameObject& body, GameObject& other)> act;
    };
    const Case cases[] = {
        {"made dynamic", [](GameObject& b, GameObject&) { b.GetComponent<Rigidbody>()->SetKinematic(false); }},
        {"a collider enabled", [](GameObject& b, GameObject&) { b.GetComponent<BoxCollider>()->SetEnabled(true); }},
        {"a trigger on a child",
         [](GameObject& b, GameObject&) {
             auto* child = GameObject::Create("child");
             child->transform().SetParent(&b.transform(), false);
             child->AddComponent<SphereCollider>()->SetTrigger(true);
         }},
        {"a dynamic body joined to it",
         [](GameObject& b, GameObject& other) {
             AddBody(&other, BodyKind::Dynamic);
             other.AddComponent<CharacterJoint>()->connectedBody = b.GetComponent<Rigidbody>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        GameObject* body = GameObject::Create("body");
        body->AddComponent<BoxCollider>()->SetEnabled(false);
        AddBody(body, BodyKind::Kinematic);
        GameObject* other = GameObject::Create("other");
        other->transform().SetPosition({0.f, -1.f, 0.f});
        w.Step(2);
        ASSERT_EQ(w.physics.worldObjectCount(), 0);
        c.act(*body, *other);
        w.Step();
        int expected = std::string(c.what) == "a dynamic body joined to it" ? 2 : 1;
        EXPECT_GE(w.physics.worldObjectCount(), expected);
        if (expected == 2) {
            EXPECT_EQ(w.physics.jointCount(), 1);
        }
    }
}

TEST(HeldBodies, AColliderDisabledAndEnabledAgainEntersAgainAndAMovedHeldBodyTriggersOnItsReturn) {
    World w;
    EventList log;
    GameObject* a = Box(&log, "a", {0.f, 0.f, 0.f}, BodyKind::Kinematic);
    Box(&log, "zone", {0.f, 0.f, 0.f}, BodyKind::None, true, Vector3(3.f));
    w.Step(5);
    EXPECT_TRUE(Has(log, "1 a enter zone"));
    auto* box = a->GetComponent<BoxCollider>();
    box->SetEnabled(false);  // the body is held now: nothing attached
    EXPECT_TRUE(Has(log, "5 zone exit a"));
    w.Step(3);
    EXPECT_EQ(w.physics.worldObjectCount(), 1);  // the zone alone
    Take(log);
    // Moved away while held, then back into the zone with its collider on.
    a->transform().SetPosition({10.f, 0.f, 0.f});
    w.Step();
    a->transform().SetPosition({0.5f, 0.f, 0.f});
    box->SetEnabled(true);
    w.Step();
    int step = w.physics.stepCount();
    EXPECT_TRUE(Has(log, std::to_string(step) + " a enter zone")) << ::testing::PrintToString(log);
    EXPECT_TRUE(Has(log, std::to_string(step) + " zone enter a"));
    // And it still triggers once moved out and in while awake.
    a->transform().SetPosition({10.f, 0.f, 0.f});
    w.Step();
    EXPECT_TRUE(Has(log, std::to_string(step + 1) + " a exit zone"));
    a->transform().SetPosition({0.f, 0.f, 0.f});
    w.Step();
    EXPECT_TRUE(Has(log, std::to_string(step + 2) + " a enter zone"));
}

}  // namespace
}  // namespace physics_test
