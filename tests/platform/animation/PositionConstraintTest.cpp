/*
 * Checks that a constrained object is placed at its source's position plus a fixed world offset
 * when a frame runs. Moving the source alone changes nothing until that frame.
 */
#include <gtest/gtest.h>

#include "platform/animation/PositionConstraint.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {
namespace {

struct MarkOverHead : ::testing::Test {
    static constexpr float kFrame = 1.f / 60.f;
    Engine engine;
    GameObject* head = GameObject::Create("head");
    GameObject* mark = GameObject::Create("mark");
    PositionConstraint* over = mark->AddComponent<PositionConstraint>();

    MarkOverHead() {
        over->source = head;
        over->translationOffset = {0.f, 0.5f, 0.f};
    }
};

TEST_F(MarkOverHead, SitsAtTheSourcePlusTheOffsetAtTheEndOfEachFrame) {
    head->transform().SetPosition({3.f, 1.f, -2.f});
    head->transform().SetRotation(Euler(0.f, 0.f, 180.f));  // upside down: the offset stays world up
    engine.Frame(kFrame);
    EXPECT_EQ(mark->transform().position(), Vector3(3.f, 1.5f, -2.f));
}

TEST_F(MarkOverHead, StaysWhereItWasWhenHiddenOrWhenTheSourceIsGone) {
    // Puts the mark at (0, 0.5, 0), the position it must keep while hidden.
    engine.Frame(kFrame);
    mark->SetActive(false);
    head->transform().SetPosition({5.f, 0.f, 0.f});
    engine.Frame(kFrame);
    EXPECT_EQ(mark->transform().position(), Vector3(0.f, 0.5f, 0.f));
    mark->SetActive(true);
    // Shown again, the mark jumps to where the source is now: x = 5, and 0 + 0.5 in y.
    engine.Frame(kFrame);
    EXPECT_EQ(mark->transform().position(), Vector3(5.f, 0.5f, 0.f));
    Destroy(head);
    // One frame for the source to go and another with it gone; the constraint must survive its
    // source and hold the last position.
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    EXPECT_EQ(mark->transform().position(), Vector3(5.f, 0.5f, 0.f));
}

}  // namespace
}  // namespace platform
