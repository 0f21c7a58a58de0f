/*
 * Drives GameLoading frame by frame through whole scene loads and watches the page, the bar, the
 * scene builders and the finish action. LoadToScene shows the page at once, the load begins some
 * frames later, the bar fills behind both a timer and the real progress, and a delayed finish step
 * hides the page and runs the action. Several tests place a second call between these steps, where
 * the newer call must win. The fixture registers the page template and the scenes before it asks
 * for the loader, because the loader builds its page when it is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/InitScene.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "foundation/support/RegistryFakes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace game {
namespace {

using test::GameTest;

// The clock sums float frame times; this covers their rounding, not a frame.
constexpr float kClockSlack = 1e-4f;

// Count how often each scene's builder ran. They live outside the fixture, so its constructor must
// set them back to zero for each test.
int gBuiltA = 0;
int gBuiltB = 0;

// Builds background, progress and Bar as a chain, each the child of the one before. After the loop
// the parent is Bar, which therefore gets the Image.
void RegisterPageTemplate() {
    platform::Resources::RegisterPrefab(GameLoading::Constants::kPagePath, [](platform::GameObject& root) {
        platform::Transform* parent = &root.transform();
        for (const char* name : {"background", "progress", "Bar"}) {
            auto* go = platform::GameObject::Create(name);
            go->transform().SetParent(parent, false);
            parent = &go->transform();
        }
        parent->gameObject()->AddComponent<platform::Image>();
    });
}

class GameLoadingTest : public GameTest {
protected:
    GameLoadingTest() {
        gBuiltA = gBuiltB = 0;
        // Has to come before Instance() below. Without a registered template the loader logs a
        // warning while it is being created.
        RegisterPageTemplate();
        platform::SceneManager::RegisterScene("A", [] { ++gBuiltA; });
        platform::SceneManager::RegisterScene("B", [] { ++gBuiltB; });
        loader = GameLoading::Instance();
    }

    // A park that outlives the scene loads, registered with a registry that does too.
    Park* RegisterPark() {
        auto* host = platform::GameObject::Create("park");
        platform::DontDestroyOnLoad(host);
        auto* park = host->AddComponent<Park>();
        // Instance() creates the registry if there is none. Tests that skip this helper run
        // without one.
        GAMEManager::Instance()->Park(park);
        return park;
    }
    // Reads the bar without a null check, so it is for tests where the page template was
    // registered.
    float Fill() const { return loader->progressBar->fillAmount(); }
    bool PageShown() const { return loader->loadingPage->activeSelf(); }

    GameLoading* loader = nullptr;
    int actions = 0;
};

TEST_F(GameLoadingTest, CreationPutsTheNamedPageUnderTheManager) {
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject()->name(), "GameLoading (Manager)");
    ASSERT_TRUE(loader->loadingPage);
    EXPECT_EQ(loader->loadingPage->name(), "GameLoading");
    EXPECT_EQ(loader->loadingPage->transform().parent(), &loader->transform());
    ASSERT_TRUE(loader->progressBar);
    EXPECT_EQ(Fill(), 0.f);
}

TEST_F(GameLoadingTest, QuickLoadStillShowsThePageForAtLeastOnePointSevenSeconds) {
    Park* park = RegisterPark();
    NewProfile::Instance()->InPark(true);
    const float start = platform::Time::time();
    loader->LoadToScene("A", [this] { ++actions; });
    EXPECT_TRUE(PageShown());

    // The 10 s limit turns a load that never finishes into a failure instead of an endless loop.
    ASSERT_TRUE(RunUntil([&] { return actions > 0; }, 10.f));
    const float shownFor = platform::Time::time() - start;
    EXPECT_GE(shownFor, 1.7f - kClockSlack);
    // The upper bound keeps the delay from growing unnoticed. At 60 frames a second, 0.1 s leaves
    // room for about six frames.
    EXPECT_LT(shownFor, 1.8f);
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(Fill(), 1.f);
    EXPECT_EQ(gBuiltA, 1);
    // Exactly one entry, with the value given to InPark above: the park is told once per load.
    EXPECT_EQ(park->initMusic, (std::vector<bool>{true}));
    EXPECT_LT(TimeOf("loading page shown"), TimeOf("loading page hidden"));
    // Keeps running after the finish to catch an action or a scene load that would happen twice.
    RunFor(3.f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(gBuiltA, 1);
}

TEST_F(GameLoadingTest, BarNeverRunsAheadOfTheLoadNorMovesBack) {
    platform::SceneManager::SetSimulatedLoadFrames(150);  // a slow load: 2.5 s
    loader->LoadToScene("A", nullptr);
    float last = 0.f;
    int frames = 0;
    // The frame cap ends the loop if loading hangs, and the isLoading check after it then fails.
    while (loader->isLoading && frames < 1000) {
        Step();
        ++frames;
        EXPECT_GE(Fill(), last);
        // There can be frames without a load operation while isLoading is already set, hence the
        // guard.
        if (loader->loadOperation) {
            EXPECT_LE(Fill(), loader->loadOperation->progress());
        }
        // The bar is held under two limits, the load's progress above and the timer here, so the
        // slower of them decides.
        EXPECT_LE(Fill(), loader->timedProgress + 1e-6f);
        last = Fill();
    }
    EXPECT_FALSE(loader->isLoading);
    EXPECT_GE(frames, 150);
}

TEST_F(GameLoadingTest, SecondCallBeforeTheStartStepLoadsOnceAndDropsTheFirstAction) {
    int first = 0;
    loader->LoadToScene("A", [&] { ++first; });
    // Three frames are too few for the load of "A" to begin. The second call can still replace
    // both scene and action, so "A" is never built.
    Step(3);
    loader->LoadToScene("B", [this] { ++actions; });
    RunFor(4.f);
    EXPECT_EQ(gBuiltA, 0);
    EXPECT_EQ(gBuiltB, 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(actions, 1);
}

TEST_F(GameLoadingTest, SecondCallDuringTheFinishDelayRunsOnlyTheNewAction) {
    int first = 0;
    loader->LoadToScene("A", [&] { ++first; });
    // isLoading turns false before the action runs, and the second call lands in that gap. "A" is
    // already built by then, but its action is dropped and its pending finish step must not hide
    // the page that now belongs to "B".
    ASSERT_TRUE(RunUntil([&] { return !loader->isLoading; }, 5.f));  // bar full, finish step pending
    loader->LoadToScene("B", [this] { ++actions; });
    RunFor(4.f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(gBuiltA, 1);
    EXPECT_EQ(gBuiltB, 1);
    EXPECT_EQ(CountLines("loading page hidden"), 1);
}

TEST_F(GameLoadingTest, EmptyNameWithoutAnEarlierLoadLeavesThePageUp) {
    // With no name and no earlier load there is no progress to follow, so the bar stays at 0 and
    // the finish step is not reached.
    loader->LoadToScene("", [this] { ++actions; });
    RunFor(5.f);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(Fill(), 0.f);
    EXPECT_EQ(actions, 0);
}

TEST_F(GameLoadingTest, EmptyNameAfterALoadFillsAgainstThatLoad) {
    loader->LoadToScene("A", nullptr);
    RunFor(3.f);
    const float start = platform::Time::time();
    // The finished load of "A" serves as the progress to follow. The bar starts again from 0 and
    // completes after about 1.5 s, sooner than the 1.7 s of a named load, and no scene is built
    // again.
    loader->LoadToScene("", [this] { ++actions; });
    EXPECT_EQ(Fill(), 0.f);
    ASSERT_TRUE(RunUntil([&] { return actions > 0; }, 5.f));
    const float took = platform::Time::time() - start;
    EXPECT_GE(took, 1.5f - kClockSlack);
    EXPECT_LT(took, 1.6f);
    EXPECT_EQ(gBuiltA, 1);
}

TEST_F(GameLoadingTest, FinishWithoutAParkIsLoggedAndStillHidesThePage) {
    loader->LoadToScene("A", [this] { ++actions; });
    RunFor(3.f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GameLoading: no registry or profile"));
    // Looks through the engine because GAMEManager::Instance() would create the registry and spoil
    // the check.
    EXPECT_EQ(engine->FindObjectOfType<GAMEManager>(), nullptr);  // none was made to ask
}

TEST_F(GameLoadingTest, UnknownSceneIsLoggedAndThePageStays) {
    loader->LoadToScene("Nowhere", [this] { ++actions; });
    RunFor(3.f);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GameLoading: scene 'Nowhere' cannot be loaded"));
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(actions, 0);
}

TEST_F(GameLoadingTest, InitSceneAsksTheLoaderForMain) {
    platform::SceneManager::RegisterScene("Main", [] { ++gBuiltB; });
    // A scene whose single object carries InitScene, so loading it is enough to trigger the
    // request for "Main".
    platform::SceneManager::RegisterScene("Hand-over", [] {
        platform::GameObject::Create("InitScene")->AddComponent<InitScene>();
    });
    platform::SceneManager::LoadScene("Hand-over");
    Step();
    EXPECT_EQ(loader->sceneName, "Main");
    EXPECT_EQ(loader->onLoaded, nullptr);
    RunFor(3.f);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_EQ(gBuiltB, 1);

    // Once destroyed, the loader does not come back in this run. The second hand-over therefore
    // finds none and has to log that instead of crashing.
    platform::Destroy(loader->gameObject());
    Step();
    platform::SceneManager::LoadScene("Hand-over");
    Step();
    EXPECT_TRUE(Logged(platform::LogType::Warning, "InitScene: no GameLoading"));
}

TEST_F(GameLoadingTest, MissingPageTemplateIsLoggedAndLoadingStillWorks) {
    // The old run ends before the new engine is made, and clearing the resources removes the
    // template. The scene registrations stay, so "A" can still load. The fixture's loader belongs
    // to the old run and must not be used from here on.
    engine.reset();
    engine = std::make_unique<platform::Engine>();
    platform::Resources::Clear();
    GameLoading* bare = GameLoading::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GameLoading: no template at Prefabs/UI/LoadingPage"));
    bare->LoadToScene("A", [this] { ++actions; });
    RunFor(3.f);
    EXPECT_EQ(gBuiltA, 1);
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace game
