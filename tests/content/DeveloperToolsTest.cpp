// The shipped "Main" with a developer's settings (what game --cheats
// --debug-type 1 runs), and the bus selection window opened by a finger on
// the bus HUD's bus button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bus_journey/JourneyState.h"
#include "content/Content.h"
#include "content/scenes/MainSceneContent.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/ScreenshotCapture.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/BusGroup.h"
#include "hud/SwithplayBusGroup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/ScriptedInput.h"
#include "platform/services/ServiceStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/GUI.h"

namespace game {
namespace {

// Runs the real start-up with a scripted finger. Settings given to SetDebugSettings have to be in
// place before PlayToMain, which registers the content and loads the first scene.
class DeveloperToolsTest : public test::GameTest {
protected:
    DeveloperToolsTest() {
        // buttonsClick lets the scripted finger press UI buttons. Physics and sound are left out,
        // as nothing here depends on them.
        services = platform::ServiceStack::Headless(
            {.finger = &finger, .buttonsClick = true, .physics = false, .audio = false, .engine = engine.get()});
        JourneyState::isHalted = false;
    }
    // The debug settings and isHalted are static and outlive the fixture, so both go back to their
    // defaults for the next test. The services hold a pointer to the engine and therefore go
    // first.
    ~DeveloperToolsTest() override {
        content::SetDebugSettings({});
        services.reset();
        engine.reset();
        JourneyState::isHalted = false;
    }

    bool PlayToMain() {
        content::RegisterAll();
        platform::SceneManager::LoadScene(0);
        return RunUntil([&] { return InMainAndIdle(); }, 20.f);
    }
    // The scene's name alone is not enough: the loader must have finished and its page must be
    // hidden before the tests touch the UI. The loader is looked up with inactive objects
    // included, and a missing one counts as not ready.
    bool InMainAndIdle() const {
        GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
        return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading &&
               !loader->loadingPage->activeSelf();
    }
    MainScene* Ui() const { return GAMEManager::Instance()->UI(); }
    // Gives null both when the cheat group has no child of that name and when the child has no
    // button, so callers check before they invoke it.
    platform::Button* CheatButton(const char* name) const {
        platform::Transform* t = GAMEManager::Instance()->debugPage->cheatGroup->transform().Find(name);
        return t ? t->gameObject()->GetComponent<platform::Button>() : nullptr;
    }
    // The tap is set 0.05 seconds ahead on the unscaled clock, so it falls in a frame still to
    // come; running 0.2 seconds carries time past it.
    void TapAt(platform::Vector2 at) {
        finger.AddTap(engine->clock.unscaledTime + 0.05, at);
        RunFor(0.2f);
    }

    // Declared before the services that point to it, so it is destroyed after them.
    platform::ScriptedInput finger;
    std::unique_ptr<platform::ServiceStack> services;
};

TEST_F(DeveloperToolsTest, TheShippedSceneHasNoCheatsAndNoLabel) {
    ASSERT_TRUE(PlayToMain());
    GAMEManager* registry = GAMEManager::Instance();
    EXPECT_FALSE(registry->CheatEnable);
    EXPECT_FALSE(registry->debugPage->cheatGroup->activeSelf());
    EXPECT_TRUE(platform::GUI::Labels().empty());
}

TEST_F(DeveloperToolsTest, CheatsOnShowTheLabelTheButtonsAndTheScreenshotKey) {
    content::SetDebugSettings({.cheatEnable = true, .debugType = 1});
    ASSERT_TRUE(PlayToMain());
    GAMEManager* registry = GAMEManager::Instance();
    EXPECT_TRUE(registry->CheatEnable);
    EXPECT_EQ(registry->DebugType, 1);
    EXPECT_TRUE(registry->debugPage->cheatGroup->activeSelf());
    EXPECT_NE(registry->debugPage->cheatGroup->GetComponent<ScreenshotCapture>(), nullptr);
    ASSERT_EQ(platform::GUI::Labels().size(), 1u);
    // The rate follows from the frame length the test engine steps with, 1/60 of a second, not
    // from the speed of the machine.
    EXPECT_EQ(platform::GUI::Labels()[0].text, "    fps: 60");

    ASSERT_NE(CheatButton("cashBtn"), nullptr);
    // Amounts are compared with the value read just before the click, so the test does not depend
    // on what a new profile starts with.
    const int money = NewProfile::Instance()->Money();
    CheatButton("cashBtn")->onClick.Invoke();
    EXPECT_EQ(NewProfile::Instance()->Money(), money + 5000);

    const int level = NewProfile::Instance()->Level();
    // The first load of "Main" has logged its line already. Without clearing, the count would be
    // wrong after the reload; and InMainAndIdle alone would hold at once, before the reload had
    // begun.
    lines.clear();
    ASSERT_NE(CheatButton("nextBtn"), nullptr);
    CheatButton("nextBtn")->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return CountLines("scene loaded: Main") == 1 && InMainAndIdle(); }, 20.f));
    EXPECT_EQ(NewProfile::Instance()->Level(), level + 1);
    ASSERT_NE(CheatButton("previewBtn"), nullptr);
    ASSERT_NE(CheatButton("restartBtn"), nullptr);
}

TEST_F(DeveloperToolsTest, AFingerOnTheBusButtonOpensTheWindowAndTheCloseButtonReleasesTheBus) {
    ASSERT_TRUE(PlayToMain());
    SwithplayBusGroup* window = Ui()->swithplayBusGroup.get();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->windowNode->activeSelf());
    // The bus button's centre: 390 reference pixels up the bottom centre, half size in a 540 x 960 window.
    TapAt({270.f, 195.f});
    ASSERT_TRUE(window->windowNode->activeSelf());
    EXPECT_TRUE(JourneyState::isHalted);
    // The window opens on bus 0, which is the one in use, so the text that marks the bus in use
    // shows along with its picture.
    EXPECT_TRUE(window->useingText->activeSelf());
    ASSERT_NE(window->showBusImg->sprite, nullptr);
    EXPECT_EQ(window->showBusImg->sprite->name(), "bus0");
    EXPECT_TRUE(Logged(platform::LogType::Log, "bus selection window opened"));
    // Closing calls the button's event directly; only the opening is tested through the finger.
    // The journey was halted while the window was open and must go on once it is closed.
    window->closeBtn->GetComponent<platform::Button>()->onClick.Invoke();
    EXPECT_FALSE(window->windowNode->activeSelf());
    EXPECT_FALSE(JourneyState::isHalted);
}

}  // namespace
}  // namespace game
