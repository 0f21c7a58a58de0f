/*
 * Checks that the money and people labels draw the profile's value when they start, redraw when
 * the bus reports a change and leave the bus when they are destroyed. Tests change the profile or
 * post on the bus, then read the text at once, because delivery happens within the call. Frames
 * are stepped just to carry out deferred destruction.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "hud/MoneyLabel.h"
#include "hud/PeopleLabel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Text;

class LabelTest : public ::testing::Test {
protected:
    LabelTest() { platform::Storage::Set(nullptr); }
    ~LabelTest() override { platform::Storage::Set(nullptr); }

    // A label whose text sits on another object, wired as the scene does:
    // the reference is set before the object first activates.
    template <class Label>
    Label* MakeLabel(Text*& text) {
        // The caller gets the text back through the reference parameter. It sits on its own
        // object, so it outlives a destroyed label.
        text = GameObject::Create("text")->AddComponent<Text>();
        GameObject* go = GameObject::Create("label");
        go->SetActive(false);
        auto* label = go->AddComponent<Label>();
        label->txt = text;
        go->SetActive(true);
        return label;
    }

    int Listeners(GameEventType id) { return EventManager::Instance()->ListenerCount(id); }

    // Declared before the profile, because members are built in this order and the engine has to
    // exist when the profile is fetched.
    platform::Engine engine;
    NewProfile* profile = NewProfile::Instance();
};

TEST_F(LabelTest, MoneyLabelFollowsTheProfile) {
    // Set before the label exists, so the first check sees the label's own first drawing and not a
    // reaction to an event.
    profile->Money(12345);
    Text* text = nullptr;
    MakeLabel<MoneyLabel>(text);
    EXPECT_EQ(text->text, "12.3k");  // right before any post

    // 9999 is still written out in full; 1050000 is 1.05 million and shows as 1.1m with its one
    // decimal.
    const struct {
        int money;
        const char* shown;
    } cases[] = {{0, "0"}, {9999, "9999"}, {1050000, "1.1m"}, {-5, "-5"}};
    for (const auto& c : cases) {
        profile->Money(c.money);
        EXPECT_EQ(text->text, c.shown) << c.money;
    }
}

TEST_F(LabelTest, PeopleLabelFollowsTheProfileAsAPlainNumber) {
    Text* text = nullptr;
    MakeLabel<PeopleLabel>(text);
    EXPECT_EQ(text->text, "0");
    profile->PeopletotaltCount(12345);
    EXPECT_EQ(text->text, "12345");  // no money format here
    profile->Money(7);
    EXPECT_EQ(text->text, "12345");
}

TEST_F(LabelTest, RedrawsFromTheProfileIgnoringThePayload) {
    Text* text = nullptr;
    MakeLabel<MoneyLabel>(text);
    profile->Money(40);
    // Wrong text and wrong payload tell the failures apart: no redraw leaves "stale", a redraw
    // from the payload gives 999.
    text->text = "stale";
    EventManager::Instance()->PostNotifications(GameEventType::OnMoneyChange, nullptr, 999);
    EXPECT_EQ(text->text, "40");
}

TEST_F(LabelTest, LabelWithoutReferenceUsesTheTextOnItsObject) {
    GameObject* go = GameObject::Create("label");
    auto* text = go->AddComponent<Text>();
    // The value is set and the text added before the label, whose txt stays unset, so it has to
    // find the text on its own object as it starts.
    profile->PeopletotaltCount(3);
    go->AddComponent<PeopleLabel>();
    EXPECT_EQ(text->text, "3");
}

TEST_F(LabelTest, DestroyedLabelStopsListening) {
    Text* moneyText = nullptr;
    Text* peopleText = nullptr;
    auto* money = MakeLabel<MoneyLabel>(moneyText);
    auto* people = MakeLabel<PeopleLabel>(peopleText);
    MakeLabel<MoneyLabel>(moneyText);  // a second one stays subscribed
    ASSERT_EQ(Listeners(GameEventType::OnMoneyChange), 2);

    platform::Destroy(money->gameObject());
    platform::Destroy(people->gameObject());
    // Destroy only marks the objects; this frame frees them, so the counts are read after it.
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(Listeners(GameEventType::OnMoneyChange), 1);
    EXPECT_EQ(Listeners(GameEventType::OnPeopleChange), 0);

    // A marker the profile would never produce: a dead label that still listened would replace it
    // with 8.
    peopleText->text = "kept";
    profile->PeopletotaltCount(8);
    EXPECT_EQ(peopleText->text, "kept");
}

TEST_F(LabelTest, DestroyingALabelAfterTheBusIsGoneIsQuiet) {
    Text* text = nullptr;
    auto* label = MakeLabel<MoneyLabel>(text);
    // Immediate destruction fixes the order, bus first, with no frame between. The final check
    // searches the engine, because Instance() would itself bring up a bus.
    platform::DestroyImmediate(EventManager::Instance()->gameObject());

    platform::DestroyImmediate(label->gameObject());
    // Unsubscribing did not make a fresh bus during the teardown.
    EXPECT_EQ(engine.FindObjectOfType<EventManager>(true), nullptr);
}

TEST_F(LabelTest, TearingDownTheSceneWithBusAndLabelsTogetherMakesNoNewBus) {
    Text* text = nullptr;
    auto* label = MakeLabel<MoneyLabel>(text);
    // Both marked in one frame; the label's destroy callback runs first, while
    // the bus is marked but not yet told.
    platform::Destroy(label->gameObject());
    platform::Destroy(EventManager::Instance()->gameObject());
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(engine.FindObjectOfType<EventManager>(true), nullptr);
}

}  // namespace
}  // namespace game
