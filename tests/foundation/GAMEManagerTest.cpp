/*
 * Checks the registry that gathers the game's main objects and announces the start of the game
 * once the set is complete: six entries and a count of 14 attractions. Each setter call can be the
 * one that completes the set, so the tests fill the registry in varying order and count the start
 * events a listener receives. The rest covers the debug page the registry makes at creation and
 * the log handler that, depending on the debug type, ignores an error, shows it on that page or
 * restarts the game. The template for the page has to be registered before the registry is first
 * asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/MainScene.h"
#include "foundation/ObjectPoolManager.h"
#include "foundation/support/GameTestFixture.h"
#include "foundation/support/RegistryFakes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace game {
namespace {

using test::GameTest;

// Counts the start events and keeps the last sender, so a test can tell one post from two and see
// that the registry itself posted.
class StartListener : public platform::Component {
public:
    int starts = 0;
    platform::Component* sender = nullptr;
    void OnGameStart(GameEventType, platform::Component* from, const std::any&) {
        ++starts;
        sender = from;
    }
};

platform::GameObject* Child(platform::GameObject& parent, const char* name) {
    auto* go = platform::GameObject::Create(name);
    go->transform().SetParent(&parent.transform(), false);
    return go;
}

// The registry loads this template by its path while it is being created. The pop-up and the text
// are children of the info group, so switching that group off hides them as well.
void RegisterDebugTemplate() {
    platform::Resources::RegisterPrefab(GAMEManager::Constants::kDebugPagePath, [](platform::GameObject& root) {
        auto* page = root.AddComponent<DebugPage>();
        page->cheatGroup = Child(root, "cheatGroup");
        platform::GameObject* info = Child(root, "infoGroup");
        page->infoGroup = info;
        page->infoPop = Child(*info, "infoPop");
        page->logTxt = Child(*info, "logTxt")->AddComponent<platform::Text>();
    });
}

class GAMEManagerTest : public GameTest {
protected:
    // The order matters: Begin creates the registry, which looks for the template at that moment.
    GAMEManagerTest() {
        RegisterDebugTemplate();
        Begin();
    }

    // The registry and a listener for "OnGameStart" in the current engine.
    void Begin() {
        registry = GAMEManager::Instance();
        listener = platform::GameObject::Create("listener")->AddComponent<StartListener>();
        // Registered before any entry is filled in, so that even the earliest possible post is
        // counted.
        EventManager::Instance()->AddGameEventListener(GameEventType::OnGameStart,
                                                       GameEventHandler(listener, &StartListener::OnGameStart));
    }
    void Restart() {
        // The old engine has to be gone before the new one is built; assigning the new one
        // directly would construct it while the old one still lives. The registry and listener
        // pointers dangle until Begin sets them again.
        engine.reset();
        engine = std::make_unique<platform::Engine>();
        Begin();
    }

    template <class T>
    T* Add(const char* name) {
        return platform::GameObject::Create(name)->AddComponent<T>();
    }

    // Everything but the attractions; the pool manager registers itself when created.
    void RegisterSix(int leaveOut = -1) {
        // The position in this array is what the parameter refers to: 0 is the pool manager, 1 the
        // player, and so on up to 5 for the builder. The default of -1 matches none, so all six
        // run.
        const std::function<void()> steps[] = {
            [&] { Add<ObjectPoolManager>("pools"); },
            [&] { registry->Player(Add<Player>("player")); },
            [&] { registry->CameraPark(Add<CameraCanival>("camera")); },
            [&] { registry->UI(Add<MainScene>("ui")); },
            [&] { registry->Park(Add<Park>("park")); },
            [&] { registry->BusManager(Add<BusManager>("builder")); },
        };
        for (int i = 0; i < 6; ++i) {
            if (i != leaveOut) steps[i]();
        }
    }
    void CountFacilities(int n) {
        // Goes up one at a time through the setter, as attractions would when they register one by
        // one, so the registry can test for a complete set at each step.
        for (int i = 0; i < n; ++i) registry->FacilityCount(registry->FacilityCount() + 1);
    }

    GAMEManager* registry = nullptr;
    StartListener* listener = nullptr;
};

TEST_F(GAMEManagerTest, FourteenthAttractionCompletesTheSetAndPostsOnce) {
    RegisterSix();
    // With the six entries in place, 13 attractions are one short and post nothing; the 14th
    // posts. The 15th must not post a second time.
    CountFacilities(13);
    EXPECT_EQ(listener->starts, 0);
    CountFacilities(1);
    EXPECT_EQ(listener->starts, 1);
    EXPECT_EQ(listener->sender, registry);
    CountFacilities(1);
    EXPECT_EQ(listener->starts, 1);
}

TEST_F(GAMEManagerTest, RegisteringAgainAfterTheStartPostsAgain) {
    RegisterSix();
    CountFacilities(14);
    // Writes the same player back. The setter does not skip an unchanged value: the set is
    // complete, so this call posts again and the total is 2.
    registry->Player(registry->Player());
    EXPECT_EQ(listener->starts, 2);
}

TEST_F(GAMEManagerTest, EveryEntryIsNeeded) {
    for (int leaveOut = 0; leaveOut < 6; ++leaveOut) {
        // A fresh engine for each round, since entries and counts of the round before would
        // otherwise fill the gap under test.
        Restart();
        // Counting comes first here, so the attractions are already complete and the missing entry
        // is the sole reason for silence.
        CountFacilities(14);
        RegisterSix(leaveOut);
        EXPECT_EQ(listener->starts, 0) << "left out " << leaveOut;
    }
}

TEST_F(GAMEManagerTest, DestroyedEntryCountsAsAbsent) {
    CountFacilities(14);
    // Leaves out the player, so the player set below is the last piece.
    RegisterSix(1);
    auto* dying = Add<Player>("dying");
    // The object is marked but still in memory when it is registered, so a plain null test would
    // accept it. The registry must treat it as absent and post nothing.
    platform::Destroy(dying->gameObject());
    registry->Player(dying);
    EXPECT_EQ(listener->starts, 0);
    Step();
    EXPECT_EQ(registry->Player(), nullptr);  // freed: reads as none
    registry->Player(Add<Player>("player"));
    EXPECT_EQ(listener->starts, 1);
}

TEST_F(GAMEManagerTest, ClearEmptiesTheRegistryWithoutPosting) {
    RegisterSix();
    CountFacilities(14);
    registry->Clear();
    // The one start comes from filling the registry above; clearing adds none.
    EXPECT_EQ(listener->starts, 1);
    EXPECT_EQ(registry->Player(), nullptr);
    EXPECT_EQ(registry->Park(), nullptr);
    EXPECT_EQ(registry->UI(), nullptr);
    EXPECT_EQ(registry->ObjectPoolManager(), nullptr);
    EXPECT_EQ(registry->FacilityCount(), 0);
    EXPECT_FALSE(registry->PlayParkInitMusic(true));
}

TEST_F(GAMEManagerTest, ParkMusicGoesToTheRegisteredPark) {
    // The result tells whether there was a park to pass the call to: false before one is
    // registered, true with one, and false again once it has been freed.
    EXPECT_FALSE(registry->PlayParkInitMusic(true));
    auto* park = Add<Park>("park");
    registry->Park(park);
    EXPECT_TRUE(registry->PlayParkInitMusic(true));
    EXPECT_EQ(park->initMusic, (std::vector<bool>{true}));
    platform::Destroy(park->gameObject());
    Step();
    EXPECT_FALSE(registry->PlayParkInitMusic(false));
}

TEST_F(GAMEManagerTest, CreationMakesTheDebugPageAndTheVipTexture) {
    platform::Transform* page = registry->transform().Find(GAMEManager::Constants::kDebugPageName);
    ASSERT_NE(page, nullptr);
    // The registry keeps a handle to the same page that hangs below it as a child, not to a second
    // copy.
    EXPECT_EQ(registry->debugPage.get(), page->gameObject()->GetComponent<DebugPage>());
    EXPECT_FALSE(registry->debugPage->cheatGroup->activeSelf());  // CheatEnable false
    EXPECT_FALSE(registry->debugPage->infoGroup->activeSelf());
    ASSERT_NE(registry->VipRT, nullptr);
    EXPECT_EQ(registry->VipRT->width(), 384);
    EXPECT_EQ(registry->VipRT->height(), 384);
    EXPECT_EQ(registry->VipRT->depth(), 24);
}

TEST_F(GAMEManagerTest, SceneSettingShowsTheCheatsBeforeCreation) {
    platform::SceneManager::RegisterScene("Cheats", [] {
        // The flag is set while the scene is being built, before the registry's creation code runs
        // and reads it; setting it afterwards would not be what this test covers.
        platform::GameObject::Create("registry")->AddComponent<GAMEManager>()->CheatEnable = true;
    });
    // The registry from the fixture has to go, or it would be found in place of the one the scene
    // brings.
    platform::Destroy(registry->gameObject());
    platform::SceneManager::LoadScene("Cheats");
    Step();
    GAMEManager* placed = GAMEManager::Instance();
    ASSERT_NE(placed, nullptr);
    // The name proves that this is the object from the scene and not one made on demand.
    EXPECT_EQ(placed->gameObject()->name(), "registry");
    ASSERT_TRUE(placed->debugPage);
    EXPECT_TRUE(placed->debugPage->cheatGroup->activeSelf());
}

TEST_F(GAMEManagerTest, MissingDebugTemplateIsLoggedNotFollowed) {
    platform::Destroy(registry->gameObject());
    Step();
    // Cleared after the old registry is freed and before a new one is made, so that the new one
    // looks for its template and finds none.
    platform::Resources::Clear();
    GAMEManager* bare = GAMEManager::Instance();
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->debugPage);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "GAMEManager: no template at Prefabs/UI/DebugScene"));
    // Asks for errors to be shown on the page, which drives the handler into the branch that has
    // to cope without one.
    bare->DebugType = 1;
    platform::Log::Error("boom");  // reaches the handler, which has no page to show it on
    EXPECT_TRUE(Logged(platform::LogType::Warning, "there is no debug page"));
}

TEST_F(GAMEManagerTest, LogHandlerActsOnErrorsAsDebugTypeSays) {
    struct Case {
        int debugType;
        platform::LogType type;
        bool shown;
    };
    // Type 0 ignores errors, type 1 shows errors and exceptions but not plain messages or
    // warnings, and a value outside the known range, 3, shows nothing.
    const Case cases[] = {
        {0, platform::LogType::Error, false},     {1, platform::LogType::Log, false},
        {1, platform::LogType::Warning, false},   {1, platform::LogType::Error, true},
        {1, platform::LogType::Exception, true},  {3, platform::LogType::Error, false},
    };
    DebugPage* page = registry->debugPage.get();
    for (const Case& c : cases) {
        // Hides the group and empties the text left by the round before, since a case that expects
        // nothing would otherwise still see the earlier error.
        page->infoGroup->SetActive(false);
        page->logTxt->text.clear();
        registry->DebugType = c.debugType;
        platform::Log::Write(c.type, "message");
        EXPECT_EQ(page->infoGroup->activeSelf(), c.shown) << c.debugType << " " << platform::LogTypeName(c.type);
        // The text comes first, then the stack trace of the error.
        EXPECT_EQ(page->logTxt->text.substr(0, 8), c.shown ? "message\n" : "");
    }
}

TEST_F(GAMEManagerTest, SecondErrorReplacesTheFirstText) {
    registry->DebugType = 1;
    // Words no stack trace holds (source paths may say "first").
    platform::Log::Error("error-one");
    platform::Log::Error("error-two");
    // Searching backwards from position 0 can match nowhere but at the start, so this tests for a
    // prefix; the stack trace that follows is left open.
    EXPECT_EQ(registry->debugPage->logTxt->text.rfind("error-two\n", 0), 0u);
    EXPECT_EQ(registry->debugPage->logTxt->text.find("error-one"), std::string::npos);
    EXPECT_TRUE(registry->debugPage->infoPop->activeSelf());
}

TEST_F(GAMEManagerTest, RestartOnErrorClearsAndLoadsInitWithErrorsOff) {
    // The restart loads a scene of this name, so one must exist; an empty builder is enough.
    platform::SceneManager::RegisterScene("Init", [] {});
    registry->DebugType = 2;
    RegisterSix();
    platform::Log::Error("broken");
    // Errors are switched off during the restart, so a further one cannot start another restart.
    // The page keeps the old value, 2, for later use.
    EXPECT_EQ(registry->DebugType, 0);
    EXPECT_EQ(registry->debugPage->savedDebugType, 2);
    EXPECT_EQ(registry->Player(), nullptr);
    // The listener from the fixture is gone too: the restart empties the event bus along with the
    // registry.
    EXPECT_EQ(EventManager::Instance()->ListenerCount(GameEventType::OnGameStart), -1);
    GameLoading* loader = GameLoading::Instance();
    ASSERT_NE(loader, nullptr);
    // Looks at the request as it stands right after the error, with the scene to load and a
    // callback waiting, without running the load itself.
    EXPECT_EQ(loader->sceneName, "Init");
    EXPECT_TRUE(loader->onLoaded != nullptr);
}

TEST_F(GAMEManagerTest, ErrorFromAnotherThreadReachesThePageOnTheMainThreadNextFrame) {
    registry->DebugType = 1;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Starts as the id of no thread, so the comparison at the end fails if the hook is never
    // called.
    std::thread::id handledOn;
    const int probe = platform::Log::AddHook([&](const std::string&, const std::string&, platform::LogType) {
        handledOn = std::this_thread::get_id();
    });
    std::thread worker([] { platform::Log::Error("from the worker"); });
    // Joining first makes sure the message has been logged. The empty text checked next therefore
    // means that it waits for the next frame, not that the worker was slow.
    worker.join();
    EXPECT_EQ(registry->debugPage->logTxt->text, "");
    Step();
    EXPECT_EQ(registry->debugPage->logTxt->text.rfind("from the worker\n", 0), 0u);
    EXPECT_EQ(handledOn, mainThread);
    // The hook refers to local variables, so it is taken out before they go out of scope.
    platform::Log::RemoveHook(probe);
}

TEST_F(GAMEManagerTest, DestroyedRegistryStopsHandlingLogs) {
    registry->DebugType = 1;
    platform::Destroy(registry->gameObject());
    Step();
    platform::Log::Error("after");  // would reach a freed page if the hook stayed
    // With its hook still in place, the handler would either touch the freed page or log this
    // warning; the absence of the warning shows that it did not run.
    EXPECT_FALSE(Logged(platform::LogType::Warning, "there is no debug page"));
}

TEST_F(GAMEManagerTest, MainSceneRegistersAndHidesItsPopUps) {
    platform::GameObject* pops[3] = {platform::GameObject::Create("staff"), platform::GameObject::Create("money"),
                                     platform::GameObject::Create("vip")};
    platform::GameObject* host = platform::GameObject::Create("ui");
    host->SetActive(false);  // fields are set before creation, as a scene does
    auto* ui = host->AddComponent<MainScene>();
    ui->staffBuyPop = pops[0]->AddComponent<StaffBuyPop>();
    ui->moneyPop = pops[1]->AddComponent<MoneyPop>();
    ui->vipuiPop = pops[2]->AddComponent<VIPUIPop>();
    host->SetActive(true);
    // Registration happens as soon as the host is switched on, before any frame has passed. The
    // pop-ups are checked after one step.
    EXPECT_EQ(registry->UI(), ui);
    Step();
    for (auto* pop : pops) EXPECT_FALSE(pop->activeSelf()) << pop->name();
}

}  // namespace
}  // namespace game
