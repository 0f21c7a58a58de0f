// World bounds of each shape under rotation and scale, readable while the
// collider is disabled; shape fields that changed reach the world.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// Checks collider geometry from two sides: the bounds computed from a shape's fields and its
// transform, and what sphere queries find once those fields change. The bounds tests run on a bare
// Engine, while the query and attached-body tests use a World. None of them steps the simulation,
// so every changed field, scale or parent has to be picked up by the next read or query itself.
// Expected vectors are compared axis by axis within 1e-4, which absorbs the rounding left by
// rotation.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(ColliderShape, BoundsFollowRotationScaleAndCentre) {
    Engine engine;
    auto* parent = GameObject::Create("parent");
    parent->transform().SetLocalScale({2.f, 2.f, 2.f});
    auto* go = GameObject::Create("box");
    go->transform().SetParent(&parent->transform(), false);
    go->transform().SetPosition({1.f, 0.f, 0.f});
    go->transform().SetRotation(AngleAxis(90.f, Vec3::up));
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {1.f, 2.f, 3.f};
    box->center = {0.f, 0.f, 1.f};  // local +z turns into world +x
    // The scale of 2 comes from the parent alone. It stretches the centre offset to 2, so the
    // centre lands at 1 + 2 = 3, and the size to {2, 4, 6}; the quarter turn then swaps x and z.
    Bounds b = box->bounds();
    ExpectNear(b.center, {3.f, 0.f, 0.f});
    ExpectNear(b.size, {6.f, 4.f, 2.f});
    box->SetEnabled(false);
    ExpectNear(box->bounds().size, {6.f, 4.f, 2.f});
}

TEST(ColliderShape, SphereAndCapsuleBounds) {
    Engine engine;
    auto* go = GameObject::Create("s");
    go->transform().SetLocalScale({1.f, 3.f, 1.f});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    ExpectNear(sphere->bounds().size, {3.f, 3.f, 3.f});  // the largest axis wins

    auto* cap = GameObject::Create("c")->AddComponent<CapsuleCollider>();
    cap->radius = 0.5f;
    cap->height = 4.f;
    cap->direction = 0;
    // Direction 0 lays the capsule along x. The height of 4 already includes the round caps, and
    // the other axes span 2 * 0.5 = 1.
    ExpectNear(cap->bounds().size, {4.f, 1.f, 1.f});
    cap->height = 0.5f;  // shorter than its caps: a sphere
    ExpectNear(cap->bounds().size, {1.f, 1.f, 1.f});
}

TEST(ColliderShape, ChangedSizeAndScaleReachTheWorld) {
    World w;
    GameObject* go = Box(nullptr, "box", Vec3::zero);
    EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0.f, 0.f}, 0.1f).empty());
    go->GetComponent<BoxCollider>()->size = {4.f, 1.f, 1.f};
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0.f, 0.f}, 0.1f).size(), 1u);
    // Half the width of 4 is 2, which covered x 1.5. The scale halves it to 1, so the same probe,
    // reaching down to 1.4, now misses.
    go->transform().SetLocalScale({0.5f, 1.f, 1.f});
    EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0.f, 0.f}, 0.1f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0.9f, 0.f, 0.f}, 0.05f).size(), 1u);
}

TEST(ColliderShape, CapsuleTouchesAlongItsAxisOnly) {
    World w;
    auto* go = GameObject::Create("cap");
    auto* cap = go->AddComponent<CapsuleCollider>();
    cap->radius = 0.25f;
    cap->height = 2.f;
    cap->direction = 2;
    // Direction 2 is z: the tip lies at 1, while sideways the capsule reaches only 0.25.
    EXPECT_EQ(Physics::OverlapSphere({0.f, 0.f, 0.9f}, 0.05f).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0.f, 0.9f, 0.f}, 0.05f).empty());
}

TEST(ColliderShape, AttachedBodyIsTheNearestActiveOneUpTheTree) {
    World w;
    auto* root = GameObject::Create("root");
    Rigidbody* rootBody = root->AddComponent<Rigidbody>();
    auto* mid = GameObject::Create("mid");
    mid->transform().SetParent(&root->transform());
    auto* leaf = GameObject::Create("leaf");
    leaf->transform().SetParent(&mid->transform());
    auto* c = leaf->AddComponent<SphereCollider>();
    EXPECT_EQ(c->attachedRigidbody(), rootBody);
    Rigidbody* midBody = mid->AddComponent<Rigidbody>();
    EXPECT_EQ(c->attachedRigidbody(), midBody);
    // A disabled body is passed over, not treated as the end of the search, so the root's body is
    // found again.
    midBody->SetEnabled(false);
    EXPECT_EQ(c->attachedRigidbody(), rootBody);
    leaf->transform().SetParent(nullptr);
    EXPECT_EQ(c->attachedRigidbody(), nullptr);
}

}  // namespace
