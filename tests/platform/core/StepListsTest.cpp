#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Routine.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Counts its frames; may act on another object during its first one.
class Stepper : public Component {
public:
    int frames = 0;
    std::function<void()> onFirstFrame;
    std::vector<int>* order = nullptr;
    int id = 0;
    void OnFrame() override {
        if (order) order->push_back(id);
        if (frames++ == 0 && onFirstFrame) onFirstFrame();
    }
};

Stepper* MakeStepper(const std::string& name, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    return go->AddComponent<Stepper>();
}

// Four steppers in a row; during its first frame one of them destroys another
// at once. Everyone else still gets that frame.
TEST(StepLists, ADestructionAtOnceInsideAFrameSkipsNoOneElse) {
    struct Case {
        int destroyer, target;
        std::vector<int> framesAfter;  // of the four, -1 for the destroyed one
    };
    const std::vector<Case> cases = {
        {1, 0, {-1, 1, 1, 1}},  // an earlier one: the later ones must not shift past
        {1, 2, {1, 1, -1, 1}},  // a later one: it does not run, the one after it does
        {2, 2, {1, 1, -1, 1}},  // itself
        {0, 3, {1, 1, 1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("destroyer " + std::to_string(c.destroyer) + ", target " + std::to_string(c.target));
        Engine engine;
        std::vector<Stepper*> s;
        for (int i = 0; i < 4; ++i) s.push_back(MakeStepper("s" + std::to_string(i)));
        Handle<GameObject> target(s[static_cast<size_t>(c.target)]->gameObject());
        s[static_cast<size_t>(c.destroyer)]->onFirstFrame = [target] { DestroyImmediate(target.get()); };
        engine.Frame(kFrame);
        EXPECT_FALSE(target);
        for (int i = 0; i < 4; ++i) {
            if (c.framesAfter[static_cast<size_t>(i)] < 0) continue;
            EXPECT_EQ(s[static_cast<size_t>(i)]->frames, c.framesAfter[static_cast<size_t>(i)]) << "stepper " << i;
        }
    }
}

// One change between two frames, and whether the next frame reaches the component.
TEST(StepLists, StepsFollowEveryChangeOfEnabledActiveParentAndDestruction) {
    struct Case {
        const char* name;
        std::function<void(Stepper* s, GameObject* parent, GameObject* inactive)> change;
        bool steps;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Stepper*, GameObject*, GameObject*) {}, true},
        {"disabled", [](Stepper* s, GameObject*, GameObject*) { s->SetEnabled(false); }, false},
        {"disabled and enabled", [](Stepper* s, GameObject*, GameObject*) {
             s->SetEnabled(false);
             s->SetEnabled(true);
         }, true},
        {"own object deactivated", [](Stepper* s, GameObject*, GameObject*) { s->gameObject()->SetActive(false); },
         false},
        {"parent deactivated", [](Stepper*, GameObject* p, GameObject*) { p->SetActive(false); }, false},
        {"parent deactivated and activated", [](Stepper*, GameObject* p, GameObject*) {
             p->SetActive(false);
             p->SetActive(true);
         }, true},
        {"moved under an inactive object",
         [](Stepper* s, GameObject*, GameObject* off) { s->transform().SetParent(&off->transform()); }, false},
        {"moved under an inactive object and back to the top", [](Stepper* s, GameObject*, GameObject* off) {
             s->transform().SetParent(&off->transform());
             s->transform().SetParent(nullptr);
         }, true},
        {"inactive object it was moved under activated", [](Stepper* s, GameObject*, GameObject* off) {
             s->transform().SetParent(&off->transform());
             off->SetActive(true);
         }, true},
        {"component destroyed", [](Stepper* s, GameObject*, GameObject*) { Destroy(s); }, false},
        {"parent destroyed", [](Stepper*, GameObject* p, GameObject*) { Destroy(p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* parent = GameObject::Create("parent");
        GameObject* inactive = GameObject::Create("inactive");
        inactive->SetActive(false);
        Stepper* s = MakeStepper("s", parent);
        std::vector<int> order;  // outlives a destroyed stepper
        s->order = &order;
        engine.Frame(kFrame);
        ASSERT_EQ(order.size(), 1u);
        c.change(s, parent, inactive);
        engine.Frame(kFrame);
        EXPECT_EQ(order.size(), c.steps ? 2u : 1u);
    }
}

// A change made by an earlier component in the same walk counts at once.
TEST(StepLists, AChangeMadeEarlierInTheSameFrameCounts) {
    Engine engine;
    Stepper* first = MakeStepper("first");
    Stepper* disabled = MakeStepper("disabled");
    Stepper* deactivated = MakeStepper("deactivated");
    engine.Frame(kFrame);
    first->frames = 0;  // the next frame is its first again
    first->onFirstFrame = [&] {
        disabled->SetEnabled(false);
        deactivated->gameObject()->SetActive(false);
    };
    engine.Frame(kFrame);
    EXPECT_EQ(disabled->frames, 1);
    EXPECT_EQ(deactivated->frames, 1);
}

// Thousands of objects, a third destroyed each frame: the survivors keep one
// frame each in the order they were made, and the lookups by name and the
// scene's roots stay right as the engine's lists close their holes.
TEST(StepLists, ManyDestructionsOverManyFramesLeaveTheOthersInOrder) {
    constexpr int kCount = 3000;
    Engine engine;
    std::vector<int> order;
    std::vector<Handle<Stepper>> all;
    for (int i = 0; i < kCount; ++i) {
        Stepper* s = MakeStepper("s" + std::to_string(i));
        s->id = i;
        s->order = &order;
        all.emplace_back(s);
    }
    engine.Frame(kFrame);
    for (int round = 0; round < 5; ++round) {
        int seen = 0;
        for (auto& h : all) {
            if (h && seen++ % 3 == round % 3) Destroy(h->gameObject());
        }
        engine.Frame(kFrame);  // the marked ones still step in this frame
        order.clear();
        engine.Frame(kFrame);
        std::vector<int> alive;
        for (auto& h : all) {
            if (h) alive.push_back(h->id);
        }
        ASSERT_EQ(order, alive) << "round " << round;
        EXPECT_EQ(engine.objectCount(), alive.size());
        const std::string last = "s" + std::to_string(alive.back());
        ASSERT_NE(GameObject::Find(last), nullptr);
        EXPECT_EQ(GameObject::Find(last)->GetComponent<Stepper>()->id, alive.back());
        std::vector<int> roots;
        for (GameObject* g : SceneManager::GetActiveScene()->GetRootGameObjects()) {
            roots.push_back(g->GetComponent<Stepper>()->id);
        }
        EXPECT_EQ(roots, alive);
    }
}

// Runs while its object is active; some routines end on their own.
class Looper : public Component {
public:
    int loops = 0;
    Routine Forever() {
        for (;;) {
            co_await NextFrame{};
            ++loops;
        }
    }
    Routine Short() { co_await NextFrame{}; }
};

// However a component's other routines ended, deactivating it still ends the last one.
TEST(StepLists, DeactivationEndsTheRoutineLeftAfterOthersEnded) {
    struct Case {
        const char* name;
        std::function<void(Looper* l, RoutineHandle other)> endOther;
    };
    const std::vector<Case> cases = {
        {"ended on its own", [](Looper*, RoutineHandle) {}},
        {"stopped by handle", [](Looper* l, RoutineHandle other) { l->StopRoutine(other); }},
        {"stopped twice", [](Looper* l, RoutineHandle other) {
             l->StopRoutine(other);
             l->StopRoutine(other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        auto* looper = GameObject::Create("l")->AddComponent<Looper>();
        RoutineHandle other = looper->StartRoutine(looper->Short());
        RoutineHandle forever = looper->StartRoutine(looper->Forever());
        c.endOther(looper, other);
        engine.RunFor(0.1f, kFrame);
        EXPECT_FALSE(other.IsRunning());
        ASSERT_TRUE(forever.IsRunning());
        looper->gameObject()->SetActive(false);
        const int loops = looper->loops;
        engine.RunFor(0.1f, kFrame);
        EXPECT_FALSE(forever.IsRunning());
        EXPECT_EQ(looper->loops, loops);
    }
}

}  // namespace
