/*
 * Checks immediate-mode labels from the OnGUI call that makes them to the text commands drawn on
 * the canvas. A component draws a label in the GUI pass of a frame, GUI::Labels() holds the result
 * with its rect flipped to a bottom-left origin, and an engine system reads that list while
 * rendering. The list is static state shared by all engines, so the tests also check that it is
 * emptied by a frame without labels and does not leak into the next engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/ui/GUI.h"

using namespace platform;

namespace {

// Draws one label in each GUI pass while enabled. Its rect is given from the top left, and the
// font size is left alone so that the test can see the default come through.
class Labeller : public Component {
public:
    std::string text = "hello";
    void OnGUI() override {
        GUIStyle style;
        style.alignment = TextAlignment::UpperRight;
        style.textColor = Color{1.f, 0.f, 0.f, 1.f};
        GUI::Label({10.f, 20.f, 100.f, 30.f}, text, style);
    }
};

// What a renderer sees of the labels when the engine asks it to draw.
class LabelReader : public EngineSystem {
public:
    // The count is taken inside the frame, because a check after Frame() could not tell whether
    // the labels were ready before drawing.
    void Render() override { seen = GUI::Labels().size(); }
    size_t seen = 0;
};

TEST(GUITest, TopLeftRectsLandOnTheBottomLeftScreen) {
    struct Case {
        Rect given;
        float height;
        Rect want;
    };
    // The flip is y = height - y - rect height, as in 960 - 0 - 40 = 920. A rect that reaches
    // below the screen gets a negative y, 960 - 890.8 - 910 = -840.8, and is not clipped.
    const Case cases[] = {
        {{0.f, 0.f, 100.f, 40.f}, 960.f, {0.f, 920.f, 100.f, 40.f}},       // the top left corner
        {{10.f, 920.f, 50.f, 40.f}, 960.f, {10.f, 0.f, 50.f, 40.f}},       // the bottom edge
        {{50.f, 890.8f, 440.f, 910.f}, 960.f, {50.f, -840.8f, 440.f, 910.f}},  // reaching below the screen
    };
    for (const Case& c : cases) {
        const Rect got = GUI::ToScreen(c.given, c.height);
        EXPECT_NEAR(got.x, c.want.x, 1e-3f);
        EXPECT_NEAR(got.y, c.want.y, 1e-3f);
        EXPECT_EQ(got.width, c.want.width);
        EXPECT_EQ(got.height, c.want.height);
    }
}

TEST(GUITest, AFrameKeepsTheLabelsItsPassDrewAndTheRendererSeesThem) {
    Engine engine;
    LabelReader reader;
    engine.AddSystem(&reader);
    auto* labeller = GameObject::Create("labeller")->AddComponent<Labeller>();
    engine.Frame(1.f / 60.f);
    ASSERT_EQ(GUI::Labels().size(), 1u);
    EXPECT_EQ(reader.seen, 1u) << "the GUI pass runs before the renderer draws";
    // This refers into the list that the next frame empties, so it is used only before that frame.
    const GUILabel& label = GUI::Labels()[0];
    EXPECT_EQ(label.text, "hello");
    // The label starts 20 below the top and is 30 high, so its lower edge is 50 below the top.
    EXPECT_EQ(label.rect.y, static_cast<float>(Screen::height()) - 50.f);
    EXPECT_EQ(label.style.fontSize, GUIDefaults::kFontSize);

    std::vector<UiDrawCommand> commands;
    AppendGuiLabels(commands);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, UiDrawKind::Text);
    EXPECT_EQ(commands[0].rect, label.rect);
    EXPECT_EQ(commands[0].alignment, TextAlignment::UpperRight);
    EXPECT_EQ(commands[0].fontPixels, static_cast<float>(GUIDefaults::kFontSize));

    // A frame whose pass draws nothing shows nothing, not the last frame's label.
    labeller->SetEnabled(false);
    engine.Frame(1.f / 60.f);
    EXPECT_TRUE(GUI::Labels().empty());
    EXPECT_EQ(reader.seen, 0u);
    // The engine was given a pointer to a local that is destroyed before it, so the reader has to
    // be taken out first.
    engine.RemoveSystem(&reader);
}

TEST(GUITest, ANewEngineStartsWithoutTheOldOnesLabels) {
    {
        Engine first;
        GameObject::Create("labeller")->AddComponent<Labeller>();
        first.Frame(1.f / 60.f);
        ASSERT_EQ(GUI::Labels().size(), 1u);
    }
    Engine second;
    // Nothing draws here, so any label found now would be left over from the first engine.
    second.Frame(1.f / 60.f);
    EXPECT_TRUE(GUI::Labels().empty());
}

}  // namespace
