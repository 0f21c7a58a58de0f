/*
 * Plays the game from build index 0 on a headless engine and checks the state it settles in. Most
 * tests go through PlayToMain, which loads the first scene and runs frames until "Main" is active
 * and the loader is done. What happened on the way is read back from the fixture's recorded log
 * lines, by order through StoryLines and by time through TimeOf. Profile values written before the
 * load therefore act as a saved game, and values written after it test the live screen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/storage/SqliteKeyValueStore.h"
#include "platform/ui/Text.h"
#include "bus_journey/Bus.h"
#include "bus_journey/Camera_Bus.h"
#include "park/CameraCanival.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

using test::GameTest;

constexpr float kClockSlack = 1e-4f;  // float frame times summed

class StartUpTest : public GameTest {
protected:
    // The content has to be registered before a test loads a scene by index or name.
    StartUpTest() { content::RegisterAll(); }

    // What the headless runner does: build index 0, then frames.
    bool PlayToMain(float maxSeconds = 20.f) {
        platform::SceneManager::LoadScene(0);
        return RunUntil([&] { return InMainAndIdle(); }, maxSeconds);
    }
    bool InMainAndIdle() const {
        GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
        // The scene name alone would answer too early: "Main" becomes active while the loading
        // page still covers it. The loader is tested for null before its fields are read.
        return ActiveScene() == "Main" && loader && !loader->isLoading && !loader->loadingPage->activeSelf();
    }
    std::string ActiveScene() const { return platform::SceneManager::GetActiveScene()->name(); }
    std::vector<std::string> StoryLines() const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            // rfind with position 0 can match only at the start of the text, so this is a prefix
            // test. Other log lines are dropped, which leaves a sequence that can be compared
            // whole.
            if (l.text.rfind("scene loaded: ", 0) == 0 || l.text.rfind("loading page ", 0) == 0) out.push_back(l.text);
        }
        return out;
    }
};

TEST_F(StartUpTest, GoesThroughTheThreeScenesToMainBehindTheLoadingPage) {
    ASSERT_TRUE(PlayToMain());
    // A scene's line follows the creation of its objects, so the page that
    // "Init" shows comes first.
    EXPECT_EQ(StoryLines(), (std::vector<std::string>{"scene loaded: Start", "loading page shown", "scene loaded: Init",
                                                      "scene loaded: Main", "loading page hidden"}));
    EXPECT_GE(TimeOf("scene loaded: Init"), 5.f);  // the app-open protection time
    EXPECT_GE(TimeOf("loading page hidden") - TimeOf("loading page shown"), 1.7f - kClockSlack);

    GameLoading* loader = GameLoading::Instance();
    EXPECT_EQ(loader->progressBar->fillAmount(), 1.f);
    // The loader must live in the persistent scene, or it would go away with the scene that it is
    // replacing.
    EXPECT_EQ(loader->gameObject()->scene(), engine->persistentScene());

    auto registries = engine->FindObjectsOfType<GAMEManager>();
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(registries.size(), 1u);
    GAMEManager* registry = registries[0];
    EXPECT_EQ(registry->gameObject()->scene()->name(), "Main");
    EXPECT_FALSE(registry->CheatEnable);
    EXPECT_EQ(registry->DebugType, 0);
    ASSERT_TRUE(registry->debugPage);
    EXPECT_EQ(registry->debugPage->gameObject()->name(), "Debug");
    EXPECT_FALSE(registry->debugPage->cheatGroup->activeSelf());
    EXPECT_NE(registry->UI(), nullptr);
    // The park is part of "Main", so the finish step finds it.
    EXPECT_FALSE(Logged(platform::LogType::Warning, "GameLoading: no park registered"));
    EXPECT_NE(registry->Park(), nullptr);
}

TEST_F(StartUpTest, MoneyFromOneRunShowsUpAfterARestart) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("startup-restart-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / platform::SqliteKeyValueStore::kFileName).string();

    platform::Storage::Set(platform::SqliteKeyValueStore::Open(file));
    ASSERT_TRUE(PlayToMain());
    NewProfile::Instance()->Money(4321);

    // The first engine goes before the store is replaced, and the second store opens the same
    // file. The 4321 expected below thus has to survive a full teardown.
    engine.reset();
    platform::Storage::Set(platform::SqliteKeyValueStore::Open(file));
    engine = std::make_unique<platform::Engine>();
    ASSERT_TRUE(PlayToMain());
    EXPECT_EQ(NewProfile::Instance()->Money(), 4321);

    engine.reset();
    // Letting go of the store comes before the delete, since some systems refuse to remove a file
    // that is still open.
    platform::Storage::Set(nullptr);
    std::filesystem::remove_all(dir);
}

// The restart loads "Init", whose loader call replaces the restart's action:
// the reloaded "Main" keeps the scene's DebugType.
TEST_F(StartUpTest, DebugRestartReloadsMainWithAFreshRegistry) {
    ASSERT_TRUE(PlayToMain());
    GAMEManager* old = GAMEManager::Instance();
    old->DebugType = 2;
    // Drops the lines of the first start, so the counts and the story below cover the restart
    // alone.
    lines.clear();
    platform::Log::Error("something broke");
    // The test is already in an idle "Main" here, so InMainAndIdle by itself would hold at once.
    // Waiting for a newly logged load of "Main" makes sure that the restart really ran.
    ASSERT_TRUE(RunUntil([&] { return CountLines("scene loaded: Main") == 1 && InMainAndIdle(); }, 10.f));
    // The page is shown twice, by the restart and by the loader call of "Init", but hidden once at
    // the end.
    EXPECT_EQ(StoryLines(), (std::vector<std::string>{"loading page shown", "loading page shown", "scene loaded: Init",
                                                      "scene loaded: Main", "loading page hidden"}));
    auto registries = engine->FindObjectsOfType<GAMEManager>();
    ASSERT_EQ(registries.size(), 1u);
    EXPECT_EQ(registries[0]->DebugType, 0);
    EXPECT_EQ(GameLoading::Instance()->onLoaded, nullptr);
    // Two more seconds give a leftover restart action time to load "Main" again; the count must
    // stay at 1.
    RunFor(2.f);
    EXPECT_EQ(CountLines("scene loaded: Main"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StartUpTest, MainShowsTheProfileOnTheMoneyAndPassengerLabels) {
    NewProfile::Instance()->Money(12345);
    NewProfile::Instance()->PeopletotaltCount(7);
    ASSERT_TRUE(PlayToMain());
    auto* money = platform::GameObject::Find("MoneyLabel");
    auto* people = platform::GameObject::Find("PeopleLabel");
    ASSERT_TRUE(money && people);
    auto* moneyText = money->transform().Find("count")->gameObject()->GetComponent<platform::Text>();
    auto* peopleText = people->transform().Find("count")->gameObject()->GetComponent<platform::Text>();
    // Thousands are shortened to one decimal and a "k", so 12345 reads 12.3k, while 50 below stays
    // as it is.
    EXPECT_EQ(moneyText->text, "12.3k");
    EXPECT_EQ(peopleText->text, "7");
    // No frame runs between these setters and the checks, so the labels have to change within the
    // setter calls themselves.
    NewProfile::Instance()->Money(50);
    NewProfile::Instance()->PeopletotaltCount(8);
    EXPECT_EQ(moneyText->text, "50");
    EXPECT_EQ(peopleText->text, "8");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(StartUpTest, TheGameStartsWithABusLevelOrInThePark) {
    struct Case {
        bool inPark;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inPark);
        // Set before the load, because the start-up decides from this flag whether to build a bus
        // level or open the park.
        NewProfile::Instance()->InPark(c.inPark);
        ASSERT_TRUE(PlayToMain());
        EXPECT_EQ(Bus::Instance.get() != nullptr, !c.inPark);
        platform::Camera* camera = platform::Camera::main();
        ASSERT_NE(camera, nullptr);
        // Both camera scripts sit on the one main camera, and exactly one of them may be enabled,
        // or two would steer it.
        EXPECT_EQ(camera->gameObject()->GetComponent<Camera_Bus>()->enabled(), !c.inPark);
        EXPECT_EQ(camera->gameObject()->GetComponent<CameraCanival>()->enabled(), c.inPark);
        // In the park case Bus::Instance is null, so the target is compared only where there is a
        // bus.
        if (!c.inPark) {
            EXPECT_EQ(camera->gameObject()->GetComponent<Camera_Bus>()->target.get(), Bus::Instance->gameObject());
        }
        platform::SceneManager::LoadScene("Init");  // back through the loader for the next case
        // The condition never holds, so this just runs frames for 0.1 s; the false it returns is
        // expected and ignored.
        RunUntil([] { return false; }, 0.1f);
    }
}

}  // namespace
}  // namespace game
