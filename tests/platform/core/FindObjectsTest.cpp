/*
 * Checks that looking up components by type gives the right ones in the right order while objects
 * are added, switched off and destroyed. A table test applies one change to a small scene and
 * looks before and after a frame, so both marked and freed objects are covered. A churn test
 * compares the engine's answers with a slow walk over the test's own list. The lookup helper asks
 * the current engine, so an engine must be alive whenever it is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {

// The classes are empty because the tests turn on inheritance alone: a lookup for Shape must also
// find Box and Ball, and must leave out Other.
class Shape : public Component {};
class Box : public Shape {};
class Ball : public Shape {};
class Other : public Component {};

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (T* c : found) out.push_back(c->gameObject()->name());
    return out;
}

template <class T>
std::vector<std::string> Found(bool includeInactive = false) {
    return NamesOf(Engine::Current()->FindObjectsOfType<T>(includeInactive));
}

using Names = std::vector<std::string>;

// Three shapes a (box), b (ball), c (box) under a parent p, and what one change does to the lookups.
TEST(FindObjects, LookupsFollowAddsDestructionsAndActivation) {
    struct Case {
        const char* name;
        std::function<void(GameObject* p, GameObject* a, GameObject* b)> change;
        Names shapes, boxes, shapesWithInactive;
    };
    // The expected names are in the order the components were added, not grouped by object. In the
    // last case a has its box first and gains a ball after c exists, so it appears at both ends of
    // the shape list.
    const std::vector<Case> cases = {
        {"as added", [](GameObject*, GameObject*, GameObject*) {}, {"a", "b", "c"}, {"a", "c"}, {"a", "b", "c"}},
        {"object marked destroyed", [](GameObject*, GameObject* a, GameObject*) { Destroy(a); }, {"b", "c"}, {"c"},
         {"b", "c"}},
        {"component marked destroyed",
         [](GameObject*, GameObject*, GameObject* b) { Destroy(b->GetComponent<Ball>()); }, {"a", "c"}, {"a", "c"},
         {"a", "c"}},
        {"object deactivated", [](GameObject*, GameObject* a, GameObject*) { a->SetActive(false); }, {"b", "c"},
         {"c"}, {"a", "b", "c"}},
        {"parent deactivated", [](GameObject* p, GameObject*, GameObject*) { p->SetActive(false); }, {"c"}, {"c"},
         {"a", "b", "c"}},
        // Lookups do not look at the enabled flag; drawing and callers do.
        {"component disabled", [](GameObject*, GameObject* a, GameObject*) { a->GetComponent<Box>()->SetEnabled(false); },
         {"a", "b", "c"}, {"a", "c"}, {"a", "b", "c"}},
        {"one added later to an old object",
         [](GameObject*, GameObject* a, GameObject*) { a->AddComponent<Ball>(); }, {"a", "b", "c", "a"}, {"a", "c"},
         {"a", "b", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;  // one per case, so no registry is left over
        // Asking before anything exists must not leave the registry behind the scene.
        EXPECT_TRUE(Found<Box>().empty());
        GameObject* p = GameObject::Create("p");
        // Reads p when called, so the parent has to be created first.
        auto under = [p](const char* name) {
            GameObject* g = GameObject::Create(name);
            g->transform().SetParent(&p->transform(), false);
            return g;
        };
        GameObject* a = under("a");
        a->AddComponent<Box>();
        GameObject* b = under("b");
        b->AddComponent<Ball>();
        b->AddComponent<Other>();
        // Has no parent, which is why c is still found after p is deactivated.
        GameObject::Create("c")->AddComponent<Box>();
        c.change(p, a, b);
        // Checked before any frame runs: a destroyed object or component must drop out as soon as
        // it is marked, though it has not been freed yet.
        EXPECT_EQ(Found<Shape>(), c.shapes);
        EXPECT_EQ(Found<Box>(), c.boxes);
        EXPECT_EQ(Found<Shape>(true), c.shapesWithInactive);
        engine.Frame(1.f / 60.f);  // frees what was marked; the lookups stay the same
        EXPECT_EQ(Found<Shape>(), c.shapes);
        EXPECT_EQ(Found<Box>(), c.boxes);
    }
}

struct FindObjectsTest : ::testing::Test {
    Engine engine;
};

TEST_F(FindObjectsTest, FirstOfTypeIsTheOldestLiveOne) {
    GameObject* first = GameObject::Create("first");
    first->AddComponent<Ball>();
    GameObject::Create("second")->AddComponent<Ball>();
    EXPECT_EQ(engine.FindObjectOfType<Shape>()->gameObject()->name(), "first");
    // The mark alone is enough for the next lookup to move on to the second object; no frame is
    // needed.
    Destroy(first);
    EXPECT_EQ(engine.FindObjectOfType<Shape>()->gameObject()->name(), "second");
    EXPECT_EQ(engine.FindObjectOfType<Other>(), nullptr);
}

// Objects come and go over many frames; every lookup must equal a plain walk
// over what the test itself made, in the order it made it.
TEST_F(FindObjectsTest, LookupsMatchAPlainWalkThroughHeavyChurn) {
    struct Made {
        // A handle, because frames free components while this list keeps its entry; a plain
        // pointer would dangle. The name is stored beside it so it need not be read from the
        // object.
        Handle<Component> component;
        std::string name;
    };
    std::vector<Made> made;
    std::vector<Handle<GameObject>> objects;
    // A fixed seed makes the same objects come and go on each run, so a failing frame can be
    // reproduced.
    Random::InitState(11);
    int serial = 0;
    // The pointer argument only carries the type to look for. Callers pass a null cast to it, and
    // it is never read.
    auto expected = [&](auto* type, bool includeInactive) {
        using T = std::remove_pointer_t<decltype(type)>;
        Names out;
        for (const Made& m : made) {
            Component* c = m.component.get();
            // Skips what is already freed, what is marked but not freed, and what is of another
            // type. The null test must come first, as the others use the pointer.
            if (!c || c->IsDestroyed() || !dynamic_cast<T*>(c)) continue;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
            out.push_back(m.name);
        }
        return out;
    };
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = 0; i < 25; ++i) {
            auto* go = GameObject::Create("o" + std::to_string(serial++));
            // The upper bound is excluded, so the draw is 0 or 1 and about half the objects get a
            // box.
            Component* c = Random::Range(0, 2) == 0 ? static_cast<Component*>(go->AddComponent<Box>())
                                                    : go->AddComponent<Ball>();
            made.push_back({c, go->name()});
            objects.emplace_back(go);
        }
        // Goes over old and new objects alike, so some are destroyed in the same frame they were
        // made.
        for (auto& h : objects) {
            GameObject* go = h.get();
            if (!go || go->IsDestroyed()) continue;
            // Draws 0 to 9: three in ten objects are destroyed, and one in ten has its active
            // state flipped. A deactivated object can therefore come back later and must return to
            // its old place in the order.
            const int roll = Random::Range(0, 10);
            if (roll < 3) Destroy(go);
            if (roll == 3) go->SetActive(!go->activeSelf());
        }
        // These two look while destroyed objects are marked but still there; the one after the
        // frame looks once they have been freed.
        EXPECT_EQ(Found<Shape>(), expected(static_cast<Shape*>(nullptr), false));
        EXPECT_EQ(Found<Box>(true), expected(static_cast<Box*>(nullptr), true));
        engine.Frame(1.f / 60.f);
        ASSERT_EQ(Found<Ball>(), expected(static_cast<Ball*>(nullptr), false)) << "frame " << frame;
    }
}

}  // namespace
