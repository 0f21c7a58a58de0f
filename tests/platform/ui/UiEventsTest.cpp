/*
 * Checks which button a screen point hits, when a click reaches its listeners, and the order in
 * which graphics are drawn. The hit test follows the draw order: the topmost graphic that accepts
 * raycasts decides the result, whether that is its button or nothing. Draw order comes from the
 * canvas sort order first and the hierarchy second. Listener lists are tested alone, including a
 * listener that removes itself while the event runs.
 */
#include "platform/ui/UiEvents.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UiScene.h"

namespace platform::ui_test {
namespace {

// Passing the reference size as the window size makes the scale 1, so test points can be written
// in reference pixels.
const Vector2 kReference{1080, 1920};

// Two buttons drawn in this order; "front" overlaps the right half of "back".
class UiHitTest : public ::testing::Test {
protected:
    // Declared first because the button initializers below build their elements in it.
    UiScene scene;
    Button* back = scene.ButtonAt("back", {400, 1000}, {400, 200});
    Button* front = scene.ButtonAt("front", {600, 1000}, {400, 200});

    // Back covers x 200 to 600 and front 400 to 800, both y 900 to 1100. So x = 250 is on back
    // alone and x = 500 is on both.
    static constexpr Vector2 kOnlyBack{250, 1000};
    static constexpr Vector2 kOverlap{500, 1000};
    static constexpr Vector2 kNothing{100, 100};

    Button* At(Vector2 p) { return UiEvents::HitTest(p, kReference); }
};

TEST_F(UiHitTest, LaterDrawnButtonIsOnTop) {
    EXPECT_EQ(At(kOverlap), front);
    EXPECT_EQ(At(kOnlyBack), back);
    EXPECT_EQ(At(kNothing), nullptr);

    // Sibling order is draw order.
    front->gameObject()->transform().SetAsFirstSibling();
    EXPECT_EQ(At(kOverlap), back);
}

TEST_F(UiHitTest, InactiveOrDisabledPartsAreSkipped) {
    // Each part is switched off alone and then restored, so every check depends on a single
    // condition.
    front->gameObject()->SetActive(false);
    EXPECT_EQ(At(kOverlap), back);
    front->gameObject()->SetActive(true);

    front->targetGraphic->SetEnabled(false);
    EXPECT_EQ(At(kOverlap), back);
    front->targetGraphic->SetEnabled(true);

    front->targetGraphic->raycastTarget = false;
    EXPECT_EQ(At(kOverlap), back);
    front->targetGraphic->raycastTarget = true;

    Destroy(front->gameObject());  // marked, freed at the end of the frame
    EXPECT_EQ(At(kOverlap), back);
}

TEST_F(UiHitTest, NonInteractableButtonBlocksWhatIsBehindIt) {
    front->interactable = false;
    // A locked button still takes the hit and turns it into nothing; the press must not fall
    // through to the button behind.
    EXPECT_EQ(At(kOverlap), nullptr);
    EXPECT_EQ(At(kOnlyBack), back);
}

TEST_F(UiHitTest, PanelOnTopBlocksButtonsBehindIt) {
    // Made last, so it is drawn over both buttons, and it spans x 90 to 990 and y 660 to 1260. Its
    // image has no button, so it absorbs the hit until it stops being a raycast target.
    RectTransform* panel = scene.Element("panel", {.5f, .5f}, {0, 0}, {900, 600});
    auto* image = panel->gameObject()->AddComponent<Image>();
    EXPECT_EQ(At(kOverlap), nullptr);
    image->raycastTarget = false;
    EXPECT_EQ(At(kOverlap), front);
}

TEST_F(UiHitTest, LabelOnAButtonPassesTheHitToTheButton) {
    // The text covers the whole button and is drawn over it. Unlike the panel it sits under a
    // button in the hierarchy, so the hit goes to that button.
    RectTransform* label = scene.Element("label", {.5f, .5f}, {0, 0}, {400, 200}, front->gameObject());
    label->gameObject()->AddComponent<Text>()->text = "Play";
    EXPECT_EQ(At(kOverlap), front);
}

TEST_F(UiHitTest, HigherSortOrderCanvasIsOnTopWhateverItsPlace) {
    GameObject* lowerObject = GameObject::Create("lower");
    // This canvas is made after the scene's own, so only its lower sort order puts it behind.
    // Raising the order to 1 brings it to the front without moving it in the hierarchy.
    lowerObject->AddComponent<Canvas>()->sortOrder = -1;
    Button* beneath = scene.ButtonAt("beneath", {500, 1000}, {100, 100}, lowerObject);
    EXPECT_EQ(At(kOverlap), front);

    lowerObject->GetComponent<Canvas>()->sortOrder = 1;
    EXPECT_EQ(At(kOverlap), beneath);
}

TEST_F(UiHitTest, ScreenPointsScaleToTheReferenceResolution) {
    const Vector2 window{540, 960};
    // The window and the point are both halved, so the point still maps to the same reference
    // position.
    EXPECT_EQ(UiEvents::HitTest(kOverlap * 0.5f, window), front);
    EXPECT_EQ(UiEvents::HitTest(kOnlyBack * 0.5f, window), back);
}

TEST_F(UiHitTest, ClickRunsListenersOnlyWhenInteractable) {
    int clicks = 0;
    front->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(UiEvents::ClickAt(kOverlap, kReference));
    EXPECT_EQ(clicks, 1);

    front->interactable = false;
    // Click() reports whether the click was carried out; a locked button, a disabled one and null
    // all give false and leave the count at 1.
    EXPECT_FALSE(UiEvents::Click(front));
    front->interactable = true;
    front->SetEnabled(false);
    EXPECT_FALSE(UiEvents::Click(front));
    EXPECT_FALSE(UiEvents::Click(nullptr));
    EXPECT_EQ(clicks, 1);
}

TEST(UiEvent, ListenersMayChangeTheListWhileItRuns) {
    UiEvent<> event;
    int first = 0, second = 0;
    // Declared before AddListener() because the listener captures it by reference; it receives the
    // id before the first Invoke() reads it.
    int firstId = 0;
    firstId = event.AddListener([&] {
        ++first;
        event.RemoveListener(firstId);
    });
    event.AddListener([&] { ++second; });
    // The first listener removes itself during this run, and the second must still be called. The
    // next run reaches only the second, which gives 1 and 2.
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(second, 2);
    EXPECT_EQ(event.listenerCount(), 0);
}

// Root canvases wherever they sit: below a plain object, nested under a
// disabled canvas (it then draws on its own), nested under an enabled one (it
// draws with it), and in the scene that survives loads (after the others).
TEST(UiDrawOrder, RootCanvasesComeBySortOrderThenHierarchyWhereverTheySit) {
    Engine engine;
    auto object = [](const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        return go;
    };
    auto canvas = [&](const char* name, GameObject* parent, int sortOrder) {
        GameObject* go = object(name, parent);
        go->AddComponent<Canvas>()->sortOrder = sortOrder;
        return go;
    };
    auto picture = [&](const char* name, GameObject* parent) {
        GameObject* go = object(name, parent);
        go->AddComponent<RectTransform>();
        go->AddComponent<Image>();
    };
    // Made first but with the highest sort order, so it has to come out last.
    picture("top-img", canvas("top", nullptr, 5));
    picture("deep-img", canvas("deep", object("holder", nullptr), 0));
    GameObject* off = canvas("off", nullptr, 0);
    off->GetComponent<Canvas>()->SetEnabled(false);
    picture("off-img", off);  // under no drawing canvas
    // Its parent canvas is disabled, so this one counts as a root of its own and is placed by
    // where it sits in the hierarchy.
    picture("inner-img", canvas("inner", off, 0));
    GameObject* main = canvas("main", nullptr, 0);
    picture("main-img", main);
    // If the 7 counted here, this picture would come after the top canvas with its 5; instead it
    // follows its enabled parent.
    picture("nested-img", canvas("nested", main, 7));  // its order counts only as a root
    GameObject* kept = canvas("kept", nullptr, 0);
    DontDestroyOnLoad(kept);
    picture("kept-img", kept);
    GameObject* late = canvas("late", nullptr, 0);  // made after, but in the active scene
    picture("late-img", late);

    std::vector<std::string> names;
    for (const Graphic* g : UiEvents::GraphicsInDrawOrder()) names.push_back(g->gameObject()->name());
    // The roots of order 0 come in hierarchy order, with the kept one after the active scene's
    // even though it was made before the late one. The picture under the disabled canvas is
    // absent.
    EXPECT_EQ(names, (std::vector<std::string>{"deep-img", "inner-img", "main-img", "nested-img", "late-img",
                                               "kept-img", "top-img"}));
}

}  // namespace
}  // namespace platform::ui_test
