/*
 * Tests the scene manager, prefabs and object lookups through a real Engine. Scene loads are
 * requested first and take effect in engine.Frame, so each test asks, runs a frame and then looks
 * at the result. Named components write their object's name to a shared log on creation and the
 * same name with a leading "~" on destruction. The fixture points the global gLog at its own
 * vector, and the order of that log is what several tests compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace {

// Null outside a running test body; the callbacks check it, so objects destroyed after TearDown
// write nothing.
std::vector<std::string>* gLog = nullptr;

class Named : public Component {
public:
    void OnCreate() override {
        if (gLog) gLog->push_back(gameObject()->name());
    }
    void OnDestroy() override {
        if (gLog) gLog->push_back("~" + gameObject()->name());
    }
};

// Builds one logged object. The parent is set before Named is added, so the object already has its
// place in the tree when the component arrives. Passing false keeps the local pose instead of the
// world pose.
GameObject* Make(const char* name, GameObject* parent = nullptr) {
    auto* g = GameObject::Create(name);
    if (parent) g->transform().SetParent(&parent->transform(), false);
    g->AddComponent<Named>();
    return g;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = &log;
        // The lambda is stored here and builds nothing yet; its objects appear when a load of "A"
        // completes. In the nested call the inner Make runs first, as an argument, so a-child1
        // exists before a-child2.
        SceneManager::RegisterScene("A", [] {
            auto* root = Make("a-root");
            Make("a-child2", Make("a-child1", root));
            Make("a-other");
        });
        SceneManager::RegisterScene("B", [] { Make("b-root"); });
        // The position in this list is the build index: "A" is 0 and "B" is 1, which LoadScene(1)
        // below relies on.
        SceneManager::SetBuildList({"A", "B"});
        SceneManager::SetSimulatedLoadFrames(1);
    }
    void TearDown() override { gLog = nullptr; }
    // Declared before engine, so it is destroyed after it.
    std::vector<std::string> log;
    Engine engine;
};

TEST_F(SceneTest, CreationCallbacksRunInTreeOrderAfterTheBuild) {
    SceneManager::LoadScene("A");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a-root", "a-child1", "a-child2", "a-other"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
}

TEST_F(SceneTest, SingleLoadReplacesEverythingButSurvivors) {
    SceneManager::LoadScene("A");
    engine.Frame(1 / 60.f);
    auto* keeper = Make("keeper");
    DontDestroyOnLoad(keeper);
    Handle<GameObject> k(keeper);
    // Drops the names logged while scene A and keeper were created, so the log then covers the
    // second load alone.
    log.clear();
    SceneManager::LoadScene(1);
    engine.Frame(1 / 60.f);
    // The handle turns false once its object is destroyed, so this checks survival without
    // touching a pointer that might dangle.
    EXPECT_TRUE(k);
    EXPECT_EQ(GameObject::Find("a-root"), nullptr);
    EXPECT_NE(GameObject::Find("b-root"), nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "~a-child2"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "~keeper"), log.end());
}

TEST_F(SceneTest, BackgroundLoadHoldsAtPointNineUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before any frame runs, so the load cannot activate early. One second is many more frames
    // than the simulated load needs, yet progress stays at 0.9 and b-root is not built.
    op->allowSceneActivation = false;
    engine.RunFor(1.f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_GE(op->progress(), 0.9f);  // the float compare the game relies on
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("b-root"), nullptr);
    op->allowSceneActivation = true;
    engine.Frame(1 / 60.f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_NE(GameObject::Find("b-root"), nullptr);
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
    // The build list has two entries, so index 7 is out of range. The async calls report refusal
    // with null; after LoadScene the starting scene "Untitled" simply stays active.
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    SceneManager::LoadScene("Nope");
    engine.Frame(1 / 60.f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Untitled");
}

TEST_F(SceneTest, TemplatesInstantiateFreshTreesWithTheirLocalPlacement) {
    Resources::RegisterPrefab("Prefabs/Test/Thing", [](GameObject& root) {
        root.transform().SetLocalPosition({1, 2, 3});
        root.AddComponent<Named>();
        auto* child = GameObject::Create("part");
        child->transform().SetParent(&root.transform(), false);
        child->AddComponent<Named>();
    });
    auto prefab = Resources::LoadPrefab("Prefabs/Test/Thing");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Test/Missing"), nullptr);
    auto* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    // The local position (1, 2, 3) is kept under the parent at (10, 0, 0), which gives the world
    // position (11, 2, 3). The copy without a parent has equal local and world positions.
    auto* a = Instantiate(prefab, &parent->transform());
    auto* b = Instantiate(prefab);
    EXPECT_EQ(a->name(), "Thing(Clone)");
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(a->transform().position(), Vector3(11, 2, 3));
    EXPECT_EQ(b->transform().position(), Vector3(1, 2, 3));
    EXPECT_NE(a->transform().Find("part"), b->transform().Find("part"));
    // Root before child, once per copy. The logged root name already ends in "(Clone)", so the
    // name is set before OnCreate runs, and loading the prefab logs nothing by itself.
    EXPECT_EQ(log, (std::vector<std::string>{"Thing(Clone)", "part", "Thing(Clone)", "part"}));
}

TEST_F(SceneTest, LookupsFindOnlyActiveLiveObjects) {
    auto* a = Make("x");
    auto* b = Make("y", a);
    EXPECT_EQ(GameObject::Find("x/y"), b);
    EXPECT_EQ(engine.FindObjectsOfType<Named>().size(), 2u);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("y"), nullptr);
    EXPECT_EQ(engine.FindObjectsOfType<Named>().size(), 1u);
    EXPECT_EQ(engine.FindObjectsOfType<Named>(true).size(), 2u);
    // The search starts at the object itself, so a finds its own component before looking at
    // children.
    EXPECT_EQ(a->GetComponentInChildren<Named>(), a->GetComponent<Named>());
    EXPECT_EQ(a->GetComponentsInChildren<Named>().size(), 1u);
    EXPECT_EQ(a->GetComponentsInChildren<Named>(true).size(), 2u);
    EXPECT_EQ(b->GetComponentInParent<Named>(), b->GetComponent<Named>());
}

// Made while a load destroys the old scene: it survives the load, and so must
// the scene its children point at.
class Spawner : public Component {
public:
    // Parents the second object only after creating it, so both are first made as separate objects
    // while the old scene is going away.
    void OnDestroy() override {
        GameObject* late = GameObject::Create("late");
        GameObject::Create("late-child")->transform().SetParent(&late->transform(), false);
    }
};

TEST_F(SceneTest, ObjectsMadeDuringALoadSurviveWithTheirWholeTree) {
    SceneManager::LoadScene("A");
    engine.Frame(1 / 60.f);
    // Lands in scene A, the active one, so loading B destroys it and triggers Spawner::OnDestroy
    // in the middle of the load.
    GameObject::Create("spawner")->AddComponent<Spawner>();
    SceneManager::LoadScene("B");
    engine.Frame(1 / 60.f);
    GameObject* late = GameObject::Find("late");
    GameObject* child = GameObject::Find("late/late-child");
    ASSERT_NE(late, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(late->scene(), engine.persistentScene());
    EXPECT_EQ(child->scene(), engine.persistentScene());
    child->transform().SetParent(nullptr);  // becomes a root of the scene it is in
    EXPECT_EQ(child->scene(), engine.persistentScene());
    // Kept in a local so that begin and end come from the same container.
    const auto roots = engine.persistentScene()->GetRootGameObjects();
    EXPECT_NE(std::find(roots.begin(), roots.end(), child), roots.end());
}

}  // namespace
