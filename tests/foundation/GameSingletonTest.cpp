/*
 * Checks the lifetime rules behind Instance(). The first request in a run makes a host that
 * outlives scene loads, unless a scene already brought its own manager, which then dies with that
 * scene. An ordinary manager that has been destroyed stays gone until a new engine starts, whereas
 * the GAMEManager registry is made again on request. Destruction takes effect at the end of a
 * frame, so the tests call Step() between destroying a host and expecting it gone.
 */
#include <gtest/gtest.h>

#include "foundation/GAMEManager.h"
#include "foundation/GameSingleton.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace game {
namespace {

using test::GameTest;

// Counts its OnCreate calls, which reveals a second creation even where the returned pointer looks
// right. The counter is static and outlives a test, so the fixture resets it.
class CountedManager : public GameSingleton<CountedManager> {
public:
    static constexpr const char* kTypeName = "CountedManager";
    static inline int created = 0;
    void OnCreate() override { ++created; }
};

// Asks for itself while it is being created.
class SelfAskingManager : public GameSingleton<SelfAskingManager> {
public:
    static constexpr const char* kTypeName = "SelfAskingManager";
    SelfAskingManager* seenInCreate = nullptr;
    // The instance must already be known when OnCreate runs. Otherwise this call would start
    // another creation from inside the first.
    void OnCreate() override { seenInCreate = Instance(); }
};

class GameSingletonTest : public GameTest {
protected:
    GameSingletonTest() {
        CountedManager::created = 0;
        platform::SceneManager::RegisterScene("Other", [] { platform::GameObject::Create("thing"); });
        platform::SceneManager::RegisterScene("WithManager", [] {
            platform::GameObject::Create("placed")->AddComponent<CountedManager>();
        });
    }
    // Requests the scene and steps one frame so that the change has taken effect when the caller
    // goes on.
    void Load(const char* scene) {
        platform::SceneManager::LoadScene(scene);
        Step();
    }
};

TEST_F(GameSingletonTest, FirstRequestMakesAHostThatSurvivesSceneLoads) {
    CountedManager* first = CountedManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "CountedManager (Manager)");
    EXPECT_EQ(CountedManager::created, 1);
    Load("Other");
    EXPECT_EQ(CountedManager::Instance(), first);
    EXPECT_EQ(CountedManager::created, 1);
}

TEST_F(GameSingletonTest, ManagerPlacedInASceneIsFoundAndDiesWithIt) {
    // No Instance() call comes before this load, so the component placed by the scene is the first
    // manager of the run and is adopted under its own host name.
    Load("WithManager");
    CountedManager* placed = CountedManager::Instance();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name(), "placed");
    Load("Other");
    EXPECT_EQ(CountedManager::Instance(), nullptr);  // gone for the rest of the run
}

TEST_F(GameSingletonTest, DestroyedHostOrQuitLeavesNothing) {
    platform::Destroy(NewProfile::Instance()->gameObject());
    Step();
    EXPECT_EQ(NewProfile::Instance(), nullptr);

    ASSERT_NE(CountedManager::Instance(), nullptr);
    // After the quit notice a request gives null even though the host was not destroyed, so code
    // running at shutdown has to expect null.
    engine->NotifyQuit();
    EXPECT_EQ(CountedManager::Instance(), nullptr);
}

TEST_F(GameSingletonTest, NewRunStartsFresh) {
    // Leaves the manager in its gone state first, so the test proves that a new engine clears that
    // state.
    platform::Destroy(CountedManager::Instance()->gameObject());
    Step();
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    EXPECT_NE(CountedManager::Instance(), nullptr);
}

TEST_F(GameSingletonTest, RequestDuringCreationGetsTheOneBeingMade) {
    SelfAskingManager* m = SelfAskingManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->seenInCreate, m);
    EXPECT_EQ(engine->FindObjectsOfType<SelfAskingManager>().size(), 1u);
}

// The registry is the exception to the rule that a destroyed manager stays gone: the next request
// makes a working one, and just one.
TEST_F(GameSingletonTest, RegistryComesBackAfterItsHostIsDestroyed) {
    GAMEManager* first = GAMEManager::Instance();
    ASSERT_NE(first, nullptr);
    platform::Destroy(first->gameObject());
    Step();
    GAMEManager* again = GAMEManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->gameObject() != nullptr && !again->IsDestroyed());
    EXPECT_EQ(engine->FindObjectsOfType<GAMEManager>().size(), 1u);
}

// A host marked for destruction answers for itself until the end of its
// frame; asking again in that frame must not make a second host.
TEST_F(GameSingletonTest, HostMarkedForDestructionAnswersUntilItIsGone) {
    CountedManager* counted = CountedManager::Instance();
    GAMEManager* registry = GAMEManager::Instance();
    ASSERT_NE(counted, nullptr);
    ASSERT_NE(registry, nullptr);
    platform::Destroy(counted->gameObject());
    platform::Destroy(registry->gameObject());

    EXPECT_EQ(CountedManager::Instance(), counted);
    EXPECT_EQ(GAMEManager::Instance(), registry);
    // Existing() also answers with the marked host. Its result alone does not tell that the object
    // will last beyond this frame.
    EXPECT_EQ(CountedManager::Existing(), counted);
    EXPECT_EQ(CountedManager::created, 1);
    Step();

    // Gone now: the manager stays gone, the registry is made afresh, once.
    EXPECT_EQ(CountedManager::Instance(), nullptr);
    EXPECT_TRUE(engine->FindObjectsOfType<CountedManager>(true).empty());
    // The request that returned null must not have run a creation on the side.
    EXPECT_EQ(CountedManager::created, 1);
    GAMEManager* again = GAMEManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->IsDestroyed());
    EXPECT_EQ(engine->FindObjectsOfType<GAMEManager>(true).size(), 1u);
}

}  // namespace
}  // namespace game
