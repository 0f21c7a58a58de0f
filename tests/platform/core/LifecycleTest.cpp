/*
 * Pins down when components get their callbacks and when destroyed objects really go away. Most
 * tests add a component that writes each callback to a shared log, step the engine by chosen frame
 * times and compare the log. Activation, enabling and destruction act on the log at different
 * moments: some during the call itself, others at the next frame or its end. The frame lengths are
 * picked against a fixed step of 0.02 s, so they also decide whether a fixed callback is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// Records every callback with the object's name.
class Recorder : public Component {
public:
    // Keeps only the pointer, so the log must live longer than the component, including its
    // destroy callback.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnCreate() override { Add("create"); }
    void OnEnable() override { Add("enable"); }
    void OnStart() override { Add("start"); }
    void OnFixedStep() override { Add("fixed"); }
    void OnFrame() override { Add("frame"); }
    void OnLateFrame() override { Add("late"); }
    void OnDisable() override { Add("disable"); }
    void OnDestroy() override { Add("destroy"); }

private:
    void Add(const char* what) { log_->push_back(gameObject()->name() + ":" + what); }
    std::vector<std::string>* log_;
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // outlives the engine, whose teardown still reports
    Engine engine;
};

TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log);
    // Both callbacks run inside AddComponent, before any frame; start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
    log.clear();
    engine.Frame(0.02f);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:fixed", "a:frame", "a:late"}));
    log.clear();
    go->SetActive(false);
    Destroy(go);
    // Disabling is reported at once. Destroying an object that is already inactive adds no second
    // disable, and the destroy callback waits for the frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable"}));
    engine.Frame(0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilFirstActivation) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>(&log);
    engine.Frame(0.02f);
    // Even a whole frame does not create the component while its object is inactive.
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable"}));
}

TEST_F(LifecycleTest, ChildOfInactiveParentIsInactiveInHierarchy) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    child->AddComponent<Recorder>(&log);
    // Lets the start callback happen now, so that the cleared log holds only what the parent's
    // change causes.
    engine.Frame(0.01f);
    log.clear();
    parent->SetActive(false);
    // The child's own flag is untouched; it is inactive only through its parent, and so comes back
    // with it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
    engine.Frame(0.02f);
    EXPECT_EQ(log.size(), 1u);  // no steps while inactive
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "c:enable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStepsAndStartWaitsForEnable) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&log);
    r->SetEnabled(false);
    engine.Frame(0.02f);
    // Adding the component had already created and enabled it, so switching it off is reported as
    // a disable. Start is missing because no frame had run by then.
    EXPECT_EQ(log, (std::vector<std::string>{"a:create", "a:enable", "a:disable"}));
    log.clear();
    r->SetEnabled(true);
    engine.Frame(0.01f);
    // Start comes after the second enable, in the next frame. No fixed step is due, as 0.01 s is
    // shorter than the step of 0.02 s.
    EXPECT_EQ(log, (std::vector<std::string>{"a:enable", "a:start", "a:frame", "a:late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesGoDead) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("b");
    child->transform().SetParent(&go->transform());
    child->AddComponent<Recorder>(&log);
    Handle<GameObject> h(go);
    // A handle to a component of the child, to show that destroying the parent takes its children
    // and their components along.
    Handle<Recorder> hc(child->GetComponent<Recorder>());
    Destroy(go);
    EXPECT_TRUE(h);  // readable until the end of the frame
    EXPECT_TRUE(h->IsDestroyed());
    EXPECT_EQ(GameObject::Find("a"), nullptr);  // lookups skip marked objects
    engine.Frame(0.01f);
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(log.back(), "b:destroy");
    Destroy(h.get());  // a dead handle is nothing to destroy
    engine.Frame(0.01f);
}

TEST_F(LifecycleTest, SlotReuseDoesNotReviveOldHandles) {
    Handle<GameObject> old(GameObject::Create("a"));
    // Frees the object during the call, without a frame, so its place can be taken by the next
    // object created.
    DestroyImmediate(old.get());
    auto* fresh = GameObject::Create("b");
    // The old handle must stay dead even if the new object sits in the same slot.
    EXPECT_FALSE(old);
    EXPECT_TRUE(Handle<GameObject>(fresh));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForTheDelay) {
    Handle<GameObject> h(GameObject::Create("a"));
    Destroy(h.get(), 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s carry the clock past it.
    engine.RunFor(0.4f);
    EXPECT_TRUE(h);
    engine.RunFor(0.2f);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, ComponentDestroyKeepsObject) {
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>(&log);
    Destroy(r);
    // The lookup skips the component as soon as it is marked, while the object's own component
    // list is checked after the frame has freed it.
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    engine.Frame(0.01f);
    EXPECT_EQ(log.back(), "a:destroy");
    EXPECT_TRUE(go->components().empty());
    EXPECT_EQ(GameObject::Find("a"), go);
}

// Removes itself at its start (as a one-shot placing component does) after
// arming a repeating call; counts what still reaches it.
class SelfRemover : public Component {
public:
    explicit SelfRemover(std::vector<std::string>* log) : log_(log) {}
    void OnStart() override {
        // With a delay of 0 the call is due at once, so nothing but the destruction mark can keep
        // it from running.
        InvokeRepeating("tick", [this] { log_->push_back("tick"); }, 0.f, 0.01f);
        // Only marks the component, so its members can still be used on the next line.
        Destroy(this);
        log_->push_back(IsDestroyed() ? "marked" : "not marked");
    }
    void OnFixedStep() override { log_->push_back("fixed"); }
    void OnFrame() override { log_->push_back("frame"); }
    void OnLateFrame() override { log_->push_back("late"); }
    void OnDestroy() override { log_->push_back("destroy"); }

private:
    std::vector<std::string>* log_;
};

class Watcher : public Component {
public:
    Handle<SelfRemover> watched;
    std::vector<std::string>* log = nullptr;
    // Tells three states apart: usable, marked but still readable, and gone. A handle is true in
    // the first two, and Valid() only in the first.
    void OnLateFrame() override { log->push_back(watched ? (watched.Valid() ? "alive" : "readable") : "none"); }
};

TEST_F(LifecycleTest, AComponentRemovedAtRunTimeGoesAtTheEndOfTheFrameAndHearsNothingMore) {
    auto* go = GameObject::Create("a");
    auto* watcher = go->AddComponent<Watcher>();
    // Has to be set before the first frame, because the late callback writes through it without a
    // null check.
    watcher->log = &log;
    watcher->watched = go->AddComponent<SelfRemover>(&log);
    engine.Frame(0.02f);
    // Marked inside its start: no step, frame or repeating call after that;
    // readable (but no longer valid) until the frame ends, then gone.
    EXPECT_EQ(log, (std::vector<std::string>{"marked", "readable", "destroy"}));
    EXPECT_FALSE(watcher->watched);
    EXPECT_EQ(go->GetComponent<SelfRemover>(), nullptr);
    log.clear();
    engine.RunFor(0.1f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "none"), static_cast<long>(log.size()));
    // Needed beside the count, which an empty log would also satisfy.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(GameObject::Find("a"), go);  // the object stays
}

class Single : public Component {
public:
    static constexpr bool kAllowMultiple = false;
};

TEST_F(LifecycleTest, AddComponentMayRefuse) {
    auto* go = GameObject::Create("a");
    EXPECT_NE(go->AddComponent<Single>(), nullptr);
    // A type that forbids duplicates gives null on the second add, so callers have to check the
    // result.
    EXPECT_EQ(go->AddComponent<Single>(), nullptr);
}

// A component that destroys its own object from its frame callback.
class SelfDestroyer : public Component {
public:
    void OnFrame() override { Destroy(gameObject()); }
};

TEST_F(LifecycleTest, DestroyFromOwnCallbackIsSafe) {
    auto* go = GameObject::Create("a");
    // Added before the recorder, so its frame callback runs first and marks the object before the
    // recorder's turn.
    go->AddComponent<SelfDestroyer>();
    go->AddComponent<Recorder>(&log);
    Handle<GameObject> h(go);
    engine.Frame(0.01f);
    EXPECT_FALSE(h);
    // The second component was marked before its frame callback.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:frame"), 0);
    EXPECT_EQ(log.back(), "a:destroy");
}

TEST_F(LifecycleTest, FixedStepsFollowTheClock) {
    int fixed = 0;
    struct Counter : Component {
        int* n;
        explicit Counter(int* c) : n(c) {}
        void OnFixedStep() override {
            ++*n;
            // Inside a fixed step the delta is the step length, not the 1/60 s of the frame around
            // it.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    GameObject::Create("a")->AddComponent<Counter>(&fixed);
    engine.RunFor(1.f, 1.f / 60.f);
    // One second of 0.02 s steps gives 1 / 0.02 = 50. At half speed only 0.5 s of game time
    // passes, which gives 25.
    EXPECT_EQ(fixed, 50);
    Time::SetTimeScale(0.5f);
    fixed = 0;
    engine.RunFor(1.f, 1.f / 60.f);
    EXPECT_EQ(fixed, 25);
    // Game time is 1 + 0.5 = 1.5 s, while unscaled time counts both seconds in full.
    EXPECT_NEAR(Time::time(), 1.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.f, 1e-4f);
}

TEST_F(LifecycleTest, PauseFreezesGameTimeAndNotifies) {
    struct Pauser : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = GameObject::Create("a")->AddComponent<Pauser>();
    engine.RunFor(0.5f);
    engine.SetApplicationPaused(true);
    // Taken after the pause began, so the full second run afterwards must add nothing to it.
    float t = Time::time();
    engine.RunFor(1.f);
    EXPECT_FLOAT_EQ(Time::time(), t);
    engine.SetApplicationPaused(false);
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
