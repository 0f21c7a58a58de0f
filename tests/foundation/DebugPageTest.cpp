/*
 * Checks the debug page's frame rate label and cheat buttons, and the pictures that
 * ScreenshotCapture writes to disk. The page tests reach it through the registry, press its
 * buttons by direct calls and read the result from the profile, the loader and the GUI labels. The
 * picture tests run on a fixed clock and a temporary folder, so that file names can be predicted
 * exactly. Screen size, data path and clock are global, and the fixtures put them back when they
 * are destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DebugPage.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/NewProfile.h"
#include "foundation/ScreenshotCapture.h"
#include "foundation/support/GameTestFixture.h"
#include "foundation/support/RegistryFakes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceInfo.h"
#include "platform/input/ManualInput.h"
#include "platform/render/Renderer.h"
#include "platform/services/ServiceStack.h"
#include "platform/storage/TempDir.h"
#include "platform/ui/GUI.h"

namespace game {
namespace {

using platform::storage_test::TempDir;

constexpr int kIntMax = std::numeric_limits<int>::max();

// Builds a page with just the two groups as children. It must be registered before the registry is
// first asked for, because the fixture takes the page from the registry right after.
void RegisterDebugTemplate() {
    platform::Resources::RegisterPrefab(GAMEManager::Constants::kDebugPagePath, [](platform::GameObject& root) {
        auto* page = root.AddComponent<DebugPage>();
        platform::GameObject* cheats = platform::GameObject::Create("cheatGroup");
        cheats->transform().SetParent(&root.transform(), false);
        page->cheatGroup = cheats;
        platform::GameObject* info = platform::GameObject::Create("infoGroup");
        info->transform().SetParent(&root.transform(), false);
        page->infoGroup = info;
    });
}

class DebugPageTest : public test::GameTest {
protected:
    DebugPageTest() {
        RegisterDebugTemplate();
        // An empty "Init" gives the restart of the level cheats a scene to load without the real
        // content.
        platform::SceneManager::RegisterScene("Init", [] {});
        registry = GAMEManager::Instance();
        page = registry->debugPage.get();
    }
    // The label test enlarges the screen, and the size is global, so it would carry over into the
    // next test.
    ~DebugPageTest() override { platform::Screen::SetSize(540, 960); }

    GAMEManager* registry = nullptr;
    DebugPage* page = nullptr;
};

TEST_F(DebugPageTest, TheFrameRateLabelSitsNearTheBottomRightInRedWhileCheatsAreOn) {
    struct Case {
        int w, h;
        float top;  // the label's top edge above the bottom of the screen: 0.02 h + 50
        // Both sizes fit 2% of the screen height cut to a whole number: 19.2 gives 19 and 38.4
        // gives 38.
        int font;
    };
    for (const Case& c : {Case{540, 960, 69.2f, 19}, Case{1080, 1920, 88.4f, 38}}) {
        SCOPED_TRACE(c.h);
        platform::Screen::SetSize(c.w, c.h);
        registry->CheatEnable = true;
        // The rate comes from a smoothed frame time, so frames run for a while before the label is
        // expected to read 60.
        RunFor(3.f);
        const std::vector<platform::GUILabel>& labels = platform::GUI::Labels();
        ASSERT_EQ(labels.size(), 1u);
        const platform::GUILabel& label = labels[0];
        EXPECT_FLOAT_EQ(label.rect.x, 50.f);
        EXPECT_FLOAT_EQ(label.rect.width, static_cast<float>(c.w) - 100.f);
        EXPECT_FLOAT_EQ(label.rect.height, static_cast<float>(c.h) - 50.f);
        // On the 960 high screen the rect is 910 high, so its y is 69.2 - 910 = -840.8. The text
        // is still visible because it is aligned to the upper edge.
        EXPECT_NEAR(label.rect.y + label.rect.height, c.top, 1e-3f);  // most of the rect lies below the screen
        EXPECT_EQ(label.style.fontSize, c.font);
        EXPECT_EQ(label.style.alignment, platform::TextAlignment::UpperRight);
        EXPECT_EQ(label.style.textColor, (platform::Color{1.f, 0.f, 0.f, 1.f}));
        EXPECT_EQ(label.text, "    fps: 60");

        registry->CheatEnable = false;
        // One frame has to pass, since the list of labels is refreshed by drawing and not by the
        // switch.
        Step();
        EXPECT_TRUE(platform::GUI::Labels().empty());
    }
}

TEST_F(DebugPageTest, AFrameTimeOfZeroShowsZeroFramesPerSecond) {
    struct Case {
        float smoothed;
        int fps;
    };
    // Times that are zero, negative, not a number or infinite give 0. The rate is rounded, not
    // cut: 1 / 0.0334 is 29.94 and shows 30. The smallest positive float makes the division
    // overflow, and the result must stop at the largest int, because converting such a value
    // directly is undefined.
    const Case cases[] = {{0.f, 0},
                          {-0.01f, 0},
                          {std::nanf(""), 0},
                          {std::numeric_limits<float>::infinity(), 0},
                          {1.f / 60.f, 60},
                          {0.0334f, 30},
                          {std::numeric_limits<float>::denorm_min(), kIntMax}};
    for (const Case& c : cases) EXPECT_EQ(DebugPage::FramesPerSecond(c.smoothed), c.fps) << c.smoothed;
    // A frame of no time at the start: the label reads 0, not 1 / 0.
    registry->CheatEnable = true;
    engine->Frame(0.f);
    ASSERT_EQ(platform::GUI::Labels().size(), 1u);
    EXPECT_EQ(platform::GUI::Labels()[0].text, "    fps: 0");
}

TEST_F(DebugPageTest, TheCashCheatSaturatesAndTheCharacterCarriesWhatWasCredited) {
    auto* player = platform::GameObject::Create("player")->AddComponent<Player>();
    registry->Player(player);
    struct Case {
        int money, after;
        std::vector<int> carried;
    };
    // The cheat gives 5000, but the total stops at the largest int. With room for 10 the character
    // carries 10, and with no room nothing is added, so the carried amount follows the credit and
    // not the nominal 5000.
    const Case cases[] = {{0, 5000, {5000}}, {kIntMax - 10, kIntMax, {10}}, {kIntMax, kIntMax, {}}};
    for (const Case& c : cases) {
        NewProfile::Instance()->Money(c.money);
        // The list keeps growing over the cases, so it is emptied to hold just what this click
        // adds.
        player->added.clear();
        page->ClickCash();
        EXPECT_EQ(NewProfile::Instance()->Money(), c.after);
        EXPECT_EQ(player->added, c.carried) << c.money;
    }
    // With no character registered the money must still be credited; only the carrying is skipped,
    // with a warning.
    registry->Player(static_cast<Player*>(nullptr));
    NewProfile::Instance()->Money(0);
    page->ClickCash();
    EXPECT_EQ(NewProfile::Instance()->Money(), 5000);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no player to carry"));
}

TEST_F(DebugPageTest, TheLevelCheatsLeaveTheParkAndRestartAndLevelOneIsTheLowest) {
    struct Case {
        int level;
        bool next;  // else previous
        int after;
    };
    // Previous stops at level 1, and next at the largest int stays there instead of overflowing.
    const Case cases[] = {{3, true, 4}, {3, false, 2}, {1, false, 1}, {kIntMax, true, kIntMax}};
    for (const Case& c : cases) {
        NewProfile* profile = NewProfile::Instance();
        profile->Level(c.level);
        profile->InPark(true);
        // Starts away from the expected 0, as InPark starts at true, so the checks below show that
        // the click itself changed them.
        registry->DebugType = 1;
        if (c.next) {
            page->ClickNext();
        } else {
            page->ClickPreview();
        }
        EXPECT_EQ(profile->Level(), c.after) << c.level;
        EXPECT_FALSE(profile->InPark());
        EXPECT_EQ(registry->DebugType, 0) << "errors are off while the game reloads";
        EXPECT_EQ(GameLoading::Instance()->sceneName, "Init");
    }
}

// A renderer that draws a 2 x 2 picture of the camera.
class PictureRenderer : public platform::Renderer {
public:
    bool ReadLastFrame(platform::PixelImage&) const override { return false; }
    // Ignores the requested size. Two by two pixels of four bytes make the 16 bytes assigned, and
    // the counter shows how often a picture was asked for.
    bool RenderCameraImage(int, int, platform::PixelImage& out) override {
        ++captures;
        out.width = 2;
        out.height = 2;
        out.rgba.assign(16, 200);
        return true;
    }
    int captures = 0;
};

class ScreenshotCaptureTest : public test::GameTest {
protected:
    // The order matters: the component works out its folder from the data path when it is made, so
    // path and clock are set before it is created.
    ScreenshotCaptureTest() {
        platform::Application::SetPersistentDataPath(dir.Path().c_str());
        platform::DeviceInfo::SetLocalSecondsSinceEpoch(kLocalTime);
        services = platform::ServiceStack::Headless({.physics = false, .audio = false, .engine = engine.get()});
        capture = platform::GameObject::Create("capture")->AddComponent<ScreenshotCapture>();
    }
    ~ScreenshotCaptureTest() override {
        // The services use the engine, which belongs to the base fixture, so they go first.
        services.reset();
        platform::Application::SetPersistentDataPath(".");
        platform::DeviceInfo::SetLocalSecondsSinceEpoch(std::nullopt);
    }
    std::string Shot(const std::string& suffix) const {
        return dir.File("Screenshots/Screenshot_2027-01-01_01-02-03" + suffix + ".png");
    }

    // Already local, so no time zone is applied: 1798761600 is midnight of that day, and the other
    // 3723 seconds are 1 h, 2 min and 3 s.
    static constexpr int64_t kLocalTime = 1798765323;  // 2027-01-01 01:02:03
    TempDir dir;
    std::unique_ptr<platform::ServiceStack> services;
    ScreenshotCapture* capture = nullptr;
};

TEST_F(ScreenshotCaptureTest, TheNameIsTheLocalTimeAndTwoInOneSecondKeepBoth) {
    EXPECT_EQ(capture->captureFolder, dir.Path().string() + "/Screenshots/");
    EXPECT_EQ(ScreenshotCapture::TimeText(0), "1970-01-01_00-00-00");
    EXPECT_EQ(ScreenshotCapture::TimeText(kLocalTime), "2027-01-01_01-02-03");
    PictureRenderer renderer;  // the latest renderer made is the current one
    EXPECT_EQ(capture->Capture(), Shot(""));
    // The clock stands still, so all three captures want the same name. The first gets it bare and
    // the numbering goes on from _2, so no earlier picture is overwritten.
    EXPECT_EQ(capture->Capture(), Shot("_2"));
    EXPECT_EQ(capture->Capture(), Shot("_3"));
    for (const char* suffix : {"", "_2", "_3"}) EXPECT_TRUE(std::filesystem::exists(Shot(suffix))) << suffix;
    EXPECT_EQ(CountLines(std::string(ScreenshotCapture::Constants::kSavedLog) + Shot("_2")), 1);
    EXPECT_EQ(renderer.captures, 3);
}

TEST_F(ScreenshotCaptureTest, TheKeyTakesOnePictureAndAHeadlessRunOnlySaysItHasNone) {
    {
        // The inner scope ends this renderer's life before the second half, which needs to run
        // without one that makes pictures.
        PictureRenderer renderer;
        services->hand()->TapKey(platform::KeyCode::P);
        // Three frames for one tap: the count of 1 shows that a press is taken once and not again
        // on the following frames.
        Step(3);
        EXPECT_EQ(renderer.captures, 1);
        EXPECT_TRUE(std::filesystem::exists(Shot("")));
    }
    // The null renderer of the headless stack makes no pictures.
    EXPECT_EQ(capture->Capture(), "");
    EXPECT_TRUE(Logged(platform::LogType::Warning, "no camera picture"));
    EXPECT_FALSE(Logged(platform::LogType::Error, ""));
    // The bare name is taken by the first picture, so _2 is where a second file would have
    // appeared.
    EXPECT_FALSE(std::filesystem::exists(Shot("_2")));
}

TEST_F(ScreenshotCaptureTest, AnEmptyDataPathStaysInTheWorkingFolder) {
    platform::Application::SetPersistentDataPath("");
    // A new component is needed, because the one from the fixture has already fixed its folder.
    auto* other = platform::GameObject::Create("other")->AddComponent<ScreenshotCapture>();
    // Without the leading dot an empty path would give "/Screenshots/", a folder at the root of
    // the file system.
    EXPECT_EQ(other->captureFolder, "./Screenshots/");
}

}  // namespace
}  // namespace game
