/*
 * Instantiates each registered passenger prefab and checks the parts and starting states that the
 * journey relies on, from the hidden mark to the ragdoll that is held still. The fixture registers
 * the bus animations ahead of the passengers, and each animator built must come with a controller.
 * The second test builds nothing: it compares the layout data from which the passengers differ.
 */
#include "content/bus/PassengerTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/bus/BusAnimations.h"
#include "foundation/support/GameTestFixture.h"
#include "park/Tourist.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

class BusPassengerTemplatesTest : public game::test::GameTest {
protected:
    BusPassengerTemplatesTest() {
        content::bus::RegisterBusAnimations();
        content::bus::RegisterPassengers();
    }
};

TEST_F(BusPassengerTemplatesTest, EveryPassengerHasTheMarkTheRagdollTheAnimatorAndAnIdleTourist) {
    for (int n = content::bus::PassengerPaths::kFirst; n <= content::bus::PassengerPaths::kLast; ++n) {
        SCOPED_TRACE("passenger " + std::to_string(n));
        platform::GameObject* p = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/PeoPleBus/" + std::to_string(n)));
        ASSERT_NE(p, nullptr);
        // The mark is reached by position, first child of the first child, so the order of
        // children is part of the template's contract.
        platform::Transform* mark = p->transform().GetChild(0)->GetChild(0);
        EXPECT_FALSE(mark->gameObject()->activeSelf());
        auto* animator = p->GetComponentInChildren<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
        EXPECT_NE(animator->runtimeAnimatorController()->FindParameter("speed"), nullptr);
        auto* tourist = p->GetComponent<game::Tourist>();
        ASSERT_NE(tourist, nullptr);
        // The tourist must be there but switched off, as must the navigation agent below; a
        // passenger starts with neither of them running.
        EXPECT_FALSE(tourist->enabled());
        auto* agent = p->GetComponent<platform::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_FALSE(agent->enabled());
        // The argument true takes in inactive objects too. The first body found is the one the
        // limbs hang from, and it must carry no collider of its own.
        auto* first = p->GetComponentInChildren<platform::Rigidbody>(true);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject()->GetComponent<platform::Collider>(), nullptr) << "the ragdoll's root body";
        auto joints = p->GetComponentsInChildren<platform::CharacterJoint>(true);
        EXPECT_GE(joints.size(), 5u);
        for (auto* joint : joints) {
            auto* collider = joint->gameObject()->GetComponent<platform::Collider>();
            ASSERT_NE(collider, nullptr);
            // Until the passenger is thrown, the limbs must neither collide nor fall: colliders
            // are off and bodies are kinematic. The connected body is what ties a limb to the rest
            // once they are released.
            EXPECT_FALSE(collider->enabled()) << "held as built";
            EXPECT_TRUE(joint->gameObject()->GetComponent<platform::Rigidbody>()->isKinematic());
            EXPECT_NE(joint->connectedBody.get(), nullptr);
        }
    }
}

TEST_F(BusPassengerTemplatesTest, NoTwoPassengersLookAlike) {
    // Equal looks fall together in the set, so its final size is the number of different ones. Two
    // passengers that differ in height alone still count as two.
    std::set<std::tuple<int, int, float, bool>> looks;
    for (int n = content::bus::PassengerPaths::kFirst; n <= content::bus::PassengerPaths::kLast; ++n) {
        const auto& l = content::bus::PassengerLayoutOf(n);
        looks.insert({l.shirt, l.skin, l.height, l.hat});
        EXPECT_GE(l.shirt, 0);
        EXPECT_LT(l.shirt, 8);
    }
    // Must follow the number of passengers from kFirst to kLast when that changes.
    EXPECT_EQ(looks.size(), 23u);
}

}  // namespace
