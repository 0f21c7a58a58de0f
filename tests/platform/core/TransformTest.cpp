/*
 * Checks rotation math, the transform hierarchy and which step callbacks the engine runs. The math
 * tests need no Engine, while the others create one first because their objects live in it.
 * Expected positions follow from applying local scale, then rotation, then translation, one parent
 * at a time. Vectors are compared per axis with a tolerance, since rotations leave rounding
 * errors.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerConventionAndRange) {
    // Fixes the signs: 90 degrees about y turns forward to right, about x tips forward down, and
    // about z lifts right to up.
    ExpectNear(Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    ExpectNear(Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    ExpectNear(Euler(0, 0, 90) * Vec3::right, Vec3::up);
    // Angles come back in the range from 0 up to 360, so -90 reads as 270, -10 as 350 and 370 as
    // 10. The tolerance is wider here because the values are degrees that went through a
    // quaternion and back.
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{0, -90, 0}, {0, 270, 0}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},
    };
    for (auto& c : cases) ExpectNear(ToEuler(Euler(c.in)), c.out, 1e-2f);
}

TEST(MathTest, LookRotationAndVectorSlerp) {
    ExpectNear(LookRotation(Vec3::right) * Vec3::forward, Vec3::right);
    ExpectNear(LookRotation(Vec3::up) * Vec3::forward, Vec3::up);  // degenerate up still valid
    // Direction and length are blended separately. Halfway between two vectors of length 10 at a
    // right angle is length 10 at 45 degrees, 10 * 0.7071 per axis. With lengths 1 and 3 the
    // middle length is 2, so each axis gets 1.4142.
    ExpectNear(V3::Slerp({10, 0, 0}, {0, 0, 10}, 0.5f), Vector3(7.0711f, 0, 7.0711f));
    ExpectNear(V3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f), Vector3(1.4142f, 0, 1.4142f));
}

TEST(TransformTest, ParentingWithAndWithoutKeepingTheWorldPose) {
    Engine engine;
    auto* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("c");
    child->transform().SetPosition({10, 0, 5});
    // Keeping the world pose means solving for the local one. The offset from the parent is (0, 0,
    // 5); undoing the 90 degree turn gives (-5, 0, 0), and dividing by the scale 2 gives (-2.5, 0,
    // 0).
    child->transform().SetParent(&parent->transform(), true);
    ExpectNear(child->transform().position(), {10, 0, 5});
    ExpectNear(child->transform().localPosition(), {-2.5f, 0, 0});
    ExpectNear(child->transform().lossyScale(), {1, 1, 1});
    ExpectNear(child->transform().forward(), Vec3::forward);
    auto* other = GameObject::Create("o");
    other->transform().SetLocalPosition({1, 0, 0});
    // Here the local pose is kept and the world pose changes: (1, 0, 0) scales to (2, 0, 0), turns
    // to (0, 0, -2) and moves by 10 along x.
    other->transform().SetParent(&parent->transform(), false);
    ExpectNear(other->transform().position(), {10, 0, -2});
    ExpectNear(parent->transform().TransformPoint({1, 0, 0}), {10, 0, -2});
    ExpectNear(parent->transform().InverseTransformPoint({10, 0, -2}), {1, 0, 0});
    // Children are indexed in the order they were attached, and an index past the end gives null.
    EXPECT_EQ(parent->transform().GetChild(1), &other->transform());
    EXPECT_EQ(parent->transform().GetChild(5), nullptr);
}

TEST(TransformTest, ChildOrderAndPaths) {
    Engine engine;
    auto* root = GameObject::Create("background");
    auto* a = GameObject::Create("progress");
    auto* b = GameObject::Create("Bar");
    a->transform().SetParent(&root->transform());
    b->transform().SetParent(&a->transform());
    auto* page = GameObject::Create("page");
    root->transform().SetParent(&page->transform());
    EXPECT_EQ(page->transform().Find("background/progress/Bar"), &b->transform());
    EXPECT_EQ(page->transform().Find("background/missing"), nullptr);
    EXPECT_EQ(page->transform().Find("progress"), nullptr);  // direct children only
    auto* c = GameObject::Create("c");
    c->transform().SetParent(&root->transform());
    // c was attached last, at index 1; moving it to 0 pushes a from 0 to 1.
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    // A cycle is refused.
    root->transform().SetParent(&b->transform());
    // b hangs below root through a, so accepting the call would close a loop. The old parent stays
    // in place.
    EXPECT_EQ(root->transform().parent(), &page->transform());
}

TEST(TransformTest, LookAtFacesTheTarget) {
    Engine engine;
    auto* g = GameObject::Create("g");
    g->transform().SetPosition({0, 0, 0});
    g->transform().LookAt(Vector3(0, 0, -5));
    ExpectNear(g->transform().forward(), Vec3::back);
    // Turning from forward to back could also be done by flipping over; up must stay up, so the
    // turn is about the y axis.
    ExpectNear(g->transform().up(), Vec3::up);
}

}  // namespace

namespace {

// Each read of c's position between changes refills the caches, so every later change has to
// invalidate a pose that was already computed. Reading only at the end would let a missed
// invalidation go unnoticed.
TEST(TransformTest, CachedWorldPosesFollowEveryChangeAbove) {
    Engine engine;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* c = GameObject::Create("c");
    b->transform().SetParent(&a->transform(), false);
    c->transform().SetParent(&b->transform(), false);
    c->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(c->transform().position(), {0, 0, 1});  // fills the caches
    a->transform().SetPosition({5, 0, 0});
    ExpectNear(c->transform().position(), {5, 0, 1});
    // c sits one unit along b's forward axis, which now points right: 5 + 1 = 6 on x. Doubling a's
    // scale next stretches that offset to 2, hence 7.
    b->transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(c->transform().position(), {6, 0, 0});
    a->transform().SetLocalScale({2, 2, 2});
    ExpectNear(c->transform().position(), {7, 0, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 2});
    auto* d = GameObject::Create("d");
    d->transform().SetPosition({0, 10, 0});
    // b keeps its local turn but loses the scale inherited from a, so c is one unit to the right
    // of d.
    b->transform().SetParent(&d->transform(), false);
    ExpectNear(c->transform().position(), {1, 10, 0});
    d->transform().Rotate({0, 0, 90});
    ExpectNear(c->transform().forward(), Euler(0, 0, 90) * Euler(0, 90, 0) * Vec3::forward);
}

struct FrameOnly : Component {
    int frames = 0;
    void OnFrame() override { ++frames; }
};
struct StartOnly : Component {
    int starts = 0;
    void OnStart() override { ++starts; }
};
class HiddenFrame : public Component {
public:
    int frames = 0;

private:
    void OnFrame() override { ++frames; }  // not visible to the engine's check: still called
};

TEST(StepCallbackTest, OnlyOverriddenStepsRunAndStartStillComes) {
    Engine engine;
    auto* go = GameObject::Create("a");
    auto* f = go->AddComponent<FrameOnly>();
    auto* s = go->AddComponent<StartOnly>();
    auto* h = go->AddComponent<HiddenFrame>();
    engine.RunFor(0.1f);
    // 0.1 seconds at the default step makes six frames of 1/60 s; OnStart runs once however many
    // frames follow.
    EXPECT_EQ(f->frames, 6);
    EXPECT_EQ(s->starts, 1);
    EXPECT_EQ(h->frames, 6);
}

}  // namespace
