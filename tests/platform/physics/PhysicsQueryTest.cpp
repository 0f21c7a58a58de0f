// Overlap and ray queries see the world as the next step will simulate it:
// exact shapes, layer masks, triggers on request, compound parts by collider.
#include <algorithm>
#include <functional>

#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// Places boxes and balls at known positions and asks the static Physics queries what is there,
// mostly before any step has run. The fixture gives each test a fresh world, so names and layers
// from one test cannot show up in the results of another. The pose test builds its own world for
// each case instead, and the last test has an engine but no physics system. Steps appear only
// where the world must first see objects at rest or where events are expected.
class PhysicsQuery : public ::testing::Test {
protected:
    World w;
};

// Keeps the order of the query result, so comparing with a list checks order as well as
// membership. The lists expected below follow the order in which the objects were created.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs) out.push_back(c->gameObject()->name());
    return out;
}

TEST_F(PhysicsQuery, OverlapSphereUsesTheExactShapesNotTheirBoxes) {
    Box(nullptr, "box", Vec3::zero);
    Ball(nullptr, "ball", {3.f, 0.f, 0.f});
    // Inside the box's bounding cube corner region, but outside the ball.
    EXPECT_TRUE(Physics::OverlapSphere({3.45f, 0.45f, 0.45f}, 0.05f).empty());
    // The nearest box edge is at {0.5, 0.5}, about 0.07 from the probe's centre and so within its
    // radius of 0.1.
    EXPECT_EQ(Names(Physics::OverlapSphere({0.55f, 0.55f, 0.f}, 0.1f)), (std::vector<std::string>{"box"}));
    // The probe spans x 0.4 to 2.6 and so just reaches the box face at 0.5 and the ball at 2.5.
    // With radius 0.4, as in the last check, it spans 1.1 to 1.9 and fits in the gap.
    EXPECT_EQ(Names(Physics::OverlapSphere({1.5f, 0.f, 0.f}, 1.1f)), (std::vector<std::string>{"box", "ball"}));
    EXPECT_TRUE(Physics::CheckSphere({2.6f, 0.f, 0.f}, 0.2f));
    EXPECT_FALSE(Physics::CheckSphere({1.5f, 0.f, 0.f}, 0.4f));
}

TEST_F(PhysicsQuery, FiltersByLayerAndTrigger) {
    GameObject* a = Box(nullptr, "solid", Vec3::zero);
    Box(nullptr, "trigger", Vec3::zero, BodyKind::None, true);
    GameObject* c = Box(nullptr, "kinematic", Vec3::zero, BodyKind::Kinematic);
    a->SetLayer(3);
    c->SetLayer(5);
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3::zero, 0.2f)), (std::vector<std::string>{"solid", "trigger", "kinematic"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3::zero, 0.2f, PhysicsLayers::kAllLayers, false)),
              (std::vector<std::string>{"solid", "kinematic"}));
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3::zero, 0.2f, 1u << 5)), (std::vector<std::string>{"kinematic"}));
    // The trigger was never given a layer and sits on layer 0, which is bit 1u. The mask therefore
    // picks layers 3 and 0 and leaves out the kinematic box on 5.
    EXPECT_EQ(Names(Physics::OverlapSphere(Vec3::zero, 0.2f, (1u << 3) | 1u)),
              (std::vector<std::string>{"solid", "trigger"}));
}

TEST_F(PhysicsQuery, SeesChangesMadeSinceTheLastStep) {
    GameObject* a = Box(nullptr, "a", Vec3::zero);
    EXPECT_EQ(Physics::OverlapSphere(Vec3::zero, 0.1f).size(), 1u);  // added, no step yet
    a->transform().SetPosition({5.f, 0.f, 0.f});
    EXPECT_TRUE(Physics::OverlapSphere(Vec3::zero, 0.1f).empty());  // moved
    // Finding it at the new place shows that the collider was moved, not merely dropped from the
    // old one.
    EXPECT_EQ(Physics::OverlapSphere({5.f, 0.f, 0.f}, 0.1f).size(), 1u);
    a->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({5.f, 0.f, 0.f}, 0.1f).empty());
}

// The world skips colliders whose transforms did not change since it last
// looked; every way a pose can change, also from above, must still reach it.
TEST(PhysicsQueryPoses, ChangesFromAboveReachTheWorld) {
    struct Case {
        const char* what;
        std::function<void(Transform& grand, Transform& parent, Transform& other)> change;
        Vector3 expected;  // where the box's centre is afterwards
    };
    // The box starts at 1 + 1 = 2 on x. Turning the parent by 180 degrees points the box's offset
    // back, 1 - 1 = 0; tripling the grandparent's scale triples both offsets, 3 * (1 + 1) = 6;
    // under the other parent both offsets are kept and start from z -6.
    const std::vector<Case> cases = {
        {"the grandparent moves", [](Transform& g, Transform&, Transform&) { g.SetPosition({0.f, 0.f, 5.f}); },
         {2.f, 0.f, 5.f}},
        {"the parent turns", [](Transform&, Transform& p, Transform&) { p.SetLocalEulerAngles({0.f, 180.f, 0.f}); },
         {0.f, 0.f, 0.f}},
        {"the grandparent scales", [](Transform& g, Transform&, Transform&) { g.SetLocalScale({3.f, 3.f, 3.f}); },
         {6.f, 0.f, 0.f}},
        {"the parent is reparented keeping its local pose",
         [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }, {2.f, 0.f, -6.f}},
        {"the moved parent is read before the step", [](Transform& g, Transform& p, Transform&) {
             g.SetPosition({0.f, 4.f, 0.f});
             (void)p.position();  // a reader validates the pose in between
         },
         {2.f, 4.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        auto* grand = GameObject::Create("grand");
        auto* parent = GameObject::Create("parent");
        parent->transform().SetParent(&grand->transform(), false);
        parent->transform().SetLocalPosition({1.f, 0.f, 0.f});
        auto* other = GameObject::Create("other");
        other->transform().SetPosition({0.f, 0.f, -6.f});
        GameObject* box = Box(nullptr, "box", Vec3::zero, BodyKind::None, false, {0.5f, 0.5f, 0.5f});
        box->transform().SetParent(&parent->transform(), false);
        box->transform().SetLocalPosition({1.f, 0.f, 0.f});
        world.Step(3);  // seen at rest, more than once
        // Confirms the common starting place, without which the later check that the box has left
        // it would prove nothing.
        ASSERT_TRUE(Physics::CheckSphere({2.f, 0.f, 0.f}, 0.1f));
        c.change(grand->transform(), parent->transform(), other->transform());
        world.Step();
        EXPECT_TRUE(Physics::CheckSphere(c.expected, 0.1f));
        // Looks for a stale copy at the old place; a case whose expected centre equals the start
        // would have to skip this.
        if (c.expected != Vector3(2.f, 0.f, 0.f)) {
            EXPECT_FALSE(Physics::CheckSphere({2.f, 0.f, 0.f}, 0.1f));
        }
    }
}

TEST_F(PhysicsQuery, CompoundPartsAreFoundAsTheirOwnColliders) {
    GameObject* bus = Box(nullptr, "bus", Vec3::zero, BodyKind::Kinematic);
    auto* rear = bus->AddComponent<SphereCollider>();
    rear->center = {0.f, 0.f, -3.f};
    // This probe spans z 0.4 to 0.8 and touches only the front face of the box at 0.5. The other
    // one ends at z -3.2, far behind the box, so each can find just one part although both belong
    // to one body.
    auto front = Physics::OverlapSphere({0.f, 0.f, 0.6f}, 0.2f);
    auto back = Physics::OverlapSphere({0.f, 0.f, -3.4f}, 0.2f);
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(front[0], bus->GetComponent<BoxCollider>());
    EXPECT_EQ(back[0], rear);
    EXPECT_EQ(back[0]->attachedRigidbody(), bus->GetComponent<Rigidbody>());
}

TEST_F(PhysicsQuery, OverlapBoxHonoursItsRotation) {
    Ball(nullptr, "ball", {1.2f, 0.f, 1.2f}, BodyKind::None, false, 0.3f);
    Vector3 half{2.f, 0.5f, 0.1f};
    EXPECT_TRUE(Physics::OverlapBox(Vec3::zero, half).empty());
    // Unrotated, the box reaches only z 0.1 and the ball begins at 0.9. Turning by -45 degrees
    // about up swings the long x axis toward +z, through the ball's centre about 1.7 away and
    // within the half length of 2. The opposite sign would swing it away from the ball.
    EXPECT_EQ(Physics::OverlapBox(Vec3::zero, half, AngleAxis(-45.f, Vec3::up)).size(), 1u);
}

TEST_F(PhysicsQuery, RaycastReturnsTheNearestHit) {
    Box(nullptr, "near", {0.f, 0.f, 5.f});
    Box(nullptr, "far", {0.f, 0.f, 10.f})->SetLayer(2);
    Box(nullptr, "zone", {0.f, 0.f, 2.f}, BodyKind::None, true);
    RaycastHit hit;
    // Triggers count by default, so the zone's face at z 1.5 comes before the solid box at 4.5.
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, 100.f, &hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "zone");
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, 100.f, &hit, PhysicsLayers::kAllLayers, false));
    EXPECT_EQ(hit.collider->gameObject()->name(), "near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hit.transform(), &GameObject::Find("near")->transform());
    // The mask removes the two closer boxes before the nearest hit is chosen; they do not block
    // the ray.
    ASSERT_TRUE(Physics::Raycast(Vec3::zero, Vec3::forward, 100.f, &hit, 1u << 2));
    EXPECT_EQ(hit.collider->gameObject()->name(), "far");
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::forward, 1.f, &hit));  // too short
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::back, 100.f, &hit));
    // A ray without a direction is answered with no hit.
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::zero, 100.f, &hit));
}

TEST_F(PhysicsQuery, IgnoredLayersNeitherTouchNorReport) {
    EventList log;
    GameObject* a = Box(&log, "a", Vec3::zero, BodyKind::Kinematic);
    GameObject* b = Box(&log, "b", {0.5f, 0.f, 0.f}, BodyKind::None, true);
    a->SetLayer(8);
    b->SetLayer(9);
    Physics::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) but read and later cleared as (9, 8): the rule belongs to the pair, whichever
    // layer is named first.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    w.Step(2);
    EXPECT_TRUE(log.empty());
    Physics::IgnoreLayerCollision(9, 8, false);
    w.Step();
    // Neither object moved, so lifting the rule alone must start the pair: enter and stay, on both
    // sides.
    EXPECT_EQ(log.size(), 4u);
}

TEST(PhysicsQueryWithoutSystem, AnswersNothingAndLogs) {
    Engine engine;
    EXPECT_EQ(PhysicsSystem::Current(), nullptr);
    EXPECT_TRUE(Physics::OverlapSphere(Vec3::zero, 1.f).empty());
    EXPECT_FALSE(Physics::Raycast(Vec3::zero, Vec3::up, 1.f));
    // Gravity, unlike the queries, still has a value to give when no system exists.
    EXPECT_EQ(Physics::gravity(), Vector3(0.f, -9.81f, 0.f));
}

}  // namespace
