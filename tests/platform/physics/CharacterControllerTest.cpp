// The walking capsule: it moves by what it is given, is stopped and slid by
// walls, stands on the floor, falls where there is none, and triggers meet
// it as a kinematic body.
#include "PhysicsTestSupport.h"

#include "platform/physics/CharacterController.h"

using namespace physics_test;

namespace {

// Plain pointers for reaching the objects in a test; the struct doesn't own them.
struct Walker {
    GameObject* go;
    CharacterController* controller;
};

// log may be null, and then no events are recorded. The radius of 0.5 sets how near the walker's
// centre gets to a wall, which the limits in the tests rely on.
Walker MakeWalker(EventList* log, const Vector3& at) {
    GameObject* go = GameObject::Create("walker");
    go->transform().SetPosition(at);
    auto* c = go->AddComponent<CharacterController>();
    c->radius = 0.5f;
    c->height = 2.f;
    if (log) go->AddComponent<EventLog>(log);
    return {go, c};
}

// The centre at -0.5 and height of 1 put the top at y 0, where the walker's feet belong.
GameObject* Floor() {
    GameObject* floor = GameObject::Create("floor");
    floor->transform().SetPosition({0.f, -0.5f, 0.f});
    floor->AddComponent<BoxCollider>()->size = {100.f, 1.f, 100.f};
    return floor;
}

GameObject* Wall(const Vector3& at, const Vector3& size) {
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition(at);
    wall->AddComponent<BoxCollider>()->size = size;
    return wall;
}

TEST(CharacterController, WalksWallsAndFloors) {
    struct Case {
        const char* label;
        bool floor;
        bool wall;
        // Units per second. At 4 the walker covers 4 in the open. The wall's face at z 2 less the
        // radius of 0.5 stops it at 1.5, hence the limit of 1.55.
        Vector3 speed;
        // After one second of walking.
        float minX, maxX, minZ, maxZ;
        bool grounded;
        // Picks the height check: below -1 after falling, otherwise within 0.01 of the floor.
        bool fell;
    } cases[] = {
        {"open floor: goes the whole way", true, false, {0.f, 0.f, 4.f}, -0.01f, 0.01f, 3.9f, 4.1f, true, false},
        {"straight at a wall: stops in front of it", true, true, {0.f, 0.f, 4.f}, -0.01f, 0.01f, 0.f, 1.55f, true, false},
        {"at a wall on a slant: slides along it", true, true, {3.f, 0.f, 3.f}, 2.9f, 3.1f, 0.f, 1.55f, true, false},
        {"no floor: falls", false, false, {0.f, 0.f, 0.f}, -0.01f, 0.01f, -0.01f, 0.01f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Made inside the loop and before the objects, so each case starts with its own world.
        World w;
        if (c.floor) Floor();
        if (c.wall) Wall({0.f, 1.f, 2.5f}, {20.f, 2.f, 1.f});  // its near face at z 2
        Walker walker = MakeWalker(nullptr, {0.f, 0.f, 0.f});
        w.Step();
        // Each move is followed by one step. Fifty of them make up the second, so speed 4 gives
        // 0.08 a step.
        for (int i = 0; i < 50; ++i) {
            walker.controller->SimpleMove(c.speed);
            w.Step();
        }
        Vector3 p = walker.go->transform().position();
        EXPECT_GE(p.x, c.minX);
        EXPECT_LE(p.x, c.maxX);
        EXPECT_GE(p.z, c.minZ);
        EXPECT_LE(p.z, c.maxZ);
        EXPECT_EQ(walker.controller->isGrounded(), c.grounded);
        if (c.fell) {
            EXPECT_LT(p.y, -1.f);
        } else {
            EXPECT_NEAR(p.y, 0.f, 0.01f);
        }
    }
}

TEST(CharacterController, ATeleportSticksAndTheFeetFindTheFloorThere) {
    World w;
    Floor();
    Walker walker = MakeWalker(nullptr, {0.f, 0.f, 0.f});
    w.Step();
    // The target is 0.2 above the floor. x and z must come through the step unchanged, and the
    // move with no speed brings the feet down.
    walker.controller->Teleport({10.f, 0.2f, -7.f});
    w.Step();
    walker.controller->SimpleMove({0.f, 0.f, 0.f});
    Vector3 p = walker.go->transform().position();
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.z, -7.f, 1e-4f);
    EXPECT_NEAR(p.y, 0.f, 0.01f);  // snapped down onto the floor
}

TEST(CharacterController, ATriggerHearsItEnterAndLeaveOnceEach) {
    // Declared before the world, so the log outlives it and can still be written to while the
    // world is torn down.
    EventList log;
    World w;
    Floor();
    Box(&log, "pad", {0.f, 1.f, 5.f}, BodyKind::None, true);
    Walker walker = MakeWalker(&log, {0.f, 0.f, 0.f});
    w.Step();
    // 150 moves of 0.08 carry the walker 12 units, in at one side of the pad at z 5 and out at the
    // other.
    for (int i = 0; i < 150; ++i) {
        walker.controller->SimpleMove({0.f, 0.f, 4.f});
        w.Step();
    }
    int enters = 0, exits = 0;
    for (const std::string& line : log) {
        // The pad and the walker write to the same log, so only the lines told from the pad's side
        // are counted.
        if (line.find("pad enter walker") != std::string::npos) ++enters;
        if (line.find("pad exit walker") != std::string::npos) ++exits;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

}  // namespace
