/*
 * Instantiates each registered bus model and checks the layout that other code finds by child
 * index or by name: the head point, the body with its seats, door and exit, the animator and the
 * physics parts. Two further tests make sure that the models differ in colour and shape, and that
 * the door follows its animator parameter. The fixture registers the animations before the buses.
 * Each call of Build adds a new bus to the scene, so a test never sees one altered by an earlier
 * step.
 */
#include "content/bus/BusTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/bus/BusAnimations.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Vector3;

class BusTemplatesTest : public game::test::GameTest {
protected:
    BusTemplatesTest() {
        content::bus::RegisterBusAnimations();
        content::bus::RegisterBuses();
    }
    platform::GameObject* Build(int model) {
        return platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/Bus/" + std::to_string(model)));
    }
};

TEST_F(BusTemplatesTest, EveryModelHasTheLayoutTheBusAndItsPassengersLookFor) {
    for (int model = content::bus::BusPaths::kFirstModel; model <= content::bus::BusPaths::kLastModel; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        platform::GameObject* bus = Build(model);
        ASSERT_NE(bus, nullptr);
        platform::Transform& t = bus->transform();
        // Guards GetChild(3) below. The body must stay the fourth child and also be the one found
        // by the name "Bus", since both ways of reaching it have to agree.
        ASSERT_GE(t.childCount(), 4);
        platform::Transform* body = t.GetChild(3);
        EXPECT_EQ(body->gameObject()->name(), "Bus");
        EXPECT_EQ(t.Find("Bus"), body);
        float top = 0.f;
        platform::Transform* model0 = body->GetChild(0);
        auto pieces = model0->gameObject()->GetComponentsInChildren<platform::BoxCollider>();
        EXPECT_GE(pieces.size(), 3u);
        for (auto* piece : pieces) {
            EXPECT_FALSE(piece->enabled()) << "pieces fly only in a crash";
            // Ends as the highest point of the pieces in world space, against which the head
            // point, child 0, is compared.
            top = std::max(top, piece->bounds().max().y);
        }
        EXPECT_GT(t.GetChild(0)->position().y, top) << "the head point is above the body";
        platform::Transform* sits = body->Find("Sits");
        ASSERT_NE(sits, nullptr);
        auto* area = sits->gameObject()->GetComponent<platform::BoxCollider>();
        ASSERT_NE(area, nullptr);
        // The size of this box is the room for seated passengers, so it may not shrink to a point
        // or a line.
        EXPECT_GT(area->size.x, 0.5f);
        EXPECT_GT(area->size.z, 1.f);
        ASSERT_NE(body->Find("door"), nullptr);
        platform::Transform* getoff = body->Find("Getoff");
        ASSERT_NE(getoff, nullptr);
        // The exit lies at road height, y = 0, and further along +x than the door, so the door
        // side of a model has to be its +x side.
        EXPECT_NEAR(getoff->position().y, 0.f, 1e-4f);
        EXPECT_GT(getoff->position().x, body->Find("door")->position().x) << "outside the door";
        auto* animator = bus->GetComponentInChildren<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
        const auto* isOpen = animator->runtimeAnimatorController()->FindParameter("isOpen");
        ASSERT_NE(isOpen, nullptr);
        // The door is driven with SetBool, so a parameter of the same name but another type would
        // not do.
        EXPECT_EQ(isOpen->type, platform::AnimatorParameterType::Bool);
        auto* rigid = bus->GetComponent<platform::Rigidbody>();
        ASSERT_NE(rigid, nullptr);
        // Kinematic, so that forces and gravity do not move the bus.
        EXPECT_TRUE(rigid->isKinematic());
        auto* solid = bus->GetComponent<platform::BoxCollider>();
        ASSERT_NE(solid, nullptr);
        // Unlike the pieces, the box on the root is on from the start and solid; it is the
        // collider for the bus as a whole. Its underside stays above 0.05 so that it does not rub
        // on the ground at y = 0.
        EXPECT_TRUE(solid->enabled());
        EXPECT_FALSE(solid->isTrigger());
        EXPECT_GT(solid->bounds().min().y, 0.05f) << "clear of the ground";
        // With a root scale of exactly 1, lengths in the template are lengths in the world.
        EXPECT_EQ(bus->transform().localScale(), Vector3(1.f));
    }
}

TEST_F(BusTemplatesTest, EachModelHasItsOwnColourAndShape) {
    std::set<uint32_t> colours;
    // The number of rendered parts belongs to the key, so two models with the same length, width
    // and height still differ if one has more parts.
    std::set<std::tuple<float, float, float, size_t>> shapes;
    for (int model = content::bus::BusPaths::kFirstModel; model <= content::bus::BusPaths::kLastModel; ++model) {
        const auto& layout = content::bus::BusLayoutOf(model);
        colours.insert(layout.color);
        platform::GameObject* bus = Build(model);
        size_t parts = bus->transform().GetChild(3)->GetChild(0)->gameObject()->GetComponentsInChildren<platform::MeshRenderer>().size();
        shapes.insert({layout.length, layout.width, layout.height, parts});
        // The first renderer in hierarchy order must be the one with the layout's colour; a trim
        // piece put ahead of it would fail here.
        auto* first = bus->transform().GetChild(3)->GetChild(0)->gameObject()->GetComponentInChildren<platform::MeshRenderer>();
        EXPECT_EQ(first->color, platform::Color::Hex(layout.color)) << "model " << model;
    }
    // Repeated entries vanish in a set, so nine means that nine models are all different. Adding a
    // model changes both numbers.
    EXPECT_EQ(colours.size(), 9u);
    EXPECT_EQ(shapes.size(), 9u);
}

TEST_F(BusTemplatesTest, TheDoorOpensWithIsOpen) {
    platform::GameObject* bus = Build(0);
    auto* door = bus->GetComponentInChildren<platform::Animator>();
    EXPECT_EQ(door->currentState(), "Closed");
    door->SetBool("isOpen", true);
    // Setting the parameter alone does not change the state; the animator has to advance. One step
    // of 0.02 seconds must be enough in both directions.
    door->Advance(0.02f);
    EXPECT_EQ(door->currentState(), "Open");
    door->SetBool("isOpen", false);
    door->Advance(0.02f);
    EXPECT_EQ(door->currentState(), "Closed");
}

}  // namespace
