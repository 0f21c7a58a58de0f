/*
 * Opens the money box pop-up and the VIP pop-up in a small scene and checks their texts, their
 * size after the opening animation, what a reward pays and what closing leaves behind. Show opens
 * a pop-up, and a directly called reward handler or ClickClose ends it. The character's movement
 * and body follow that open state.
 */
#include <gtest/gtest.h>

#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/MoneyPop.h"
#include "hud/VIPUIPop.h"
#include "park/MoneyBox.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

class PopUpTest : public test::GameTest {
protected:
    PopUpTest() {
        platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        player = platform::GameObject::Create("Player")->AddComponent<Player>();
        // Becomes the player's first child, which the last test fetches with GetChild(0).
        platform::GameObject* body = platform::GameObject::Create("Body");
        body->transform().SetParent(&player->transform(), false);
        box = platform::GameObject::Create("MoneyBox")->AddComponent<MoneyBox>();
        money = Pop<MoneyPop>("MoneyPop");
        money->MoneyTxt = money->gameObject()->AddComponent<platform::Text>();
        money->getBtn = money->gameObject()->AddComponent<platform::Button>();
        vip = Pop<VIPUIPop>("VIPUIPop");
        vip->rateTxt = vip->gameObject()->AddComponent<platform::Text>();
        vip->getBtn = vip->gameObject()->AddComponent<platform::Button>();
    }

    template <class P>
    P* Pop(const char* name) {
        platform::GameObject* go = platform::GameObject::Create(name);
        // Inactive from the start, so the references can be wired before Show first activates the
        // pop-up.
        go->SetActive(false);
        return go->AddComponent<P>();
    }

    Player* player = nullptr;
    MoneyBox* box = nullptr;
    MoneyPop* money = nullptr;
    VIPUIPop* vip = nullptr;
};

TEST_F(PopUpTest, TheMoneyBoxPopUpShowsTheSumAndPaysItExactlyOnceByTheReward) {
    NewProfile::Instance()->Money(5);
    money->Show(box, 12000);
    EXPECT_EQ(money->MoneyTxt->text, "+ " + GameConfig::FormatNumber(12000));
    EXPECT_FALSE(money->getBtn->interactable);  // no ad ready here
    RunFor(0.4f);
    EXPECT_NEAR(money->transform().localScale().x, 1.f, 1e-3f);
    money->OnMoneyAdRewarded();
    money->OnMoneyAdRewarded();  // a late second reward
    // The 5 already held plus one payment of 12000; paying twice would give 24005.
    EXPECT_EQ(NewProfile::Instance()->Money(), 12005);
    EXPECT_FALSE(money->gameObject()->activeSelf());
    // Once paid out, the box goes away with the pop-up; ClickClose leaves it standing.
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

TEST_F(PopUpTest, TheVipPopUpReadsTheMultiplierAndPopsToItsSmallerSize) {
    vip->Show();
    EXPECT_EQ(vip->rateTxt->text, "income x20");
    // Long enough for the opening animation to settle at its final scale, which is 0.6 for this
    // pop-up and 1 for the money one.
    RunFor(0.4f);
    EXPECT_NEAR(vip->transform().localScale().x, 0.6f, 1e-3f);
    vip->OnVipAdRewarded();  // no park in this scene: only the pop-up closes
    EXPECT_FALSE(vip->isOpen());
}

TEST_F(PopUpTest, TheCharacterIsHiddenForExactlyAsLongAsAPopUpIsOpen) {
    platform::GameObject* body = player->transform().GetChild(0)->gameObject();
    player->playerbody = body;
    // Switching the object on and off without Show does not count as opening, so the player must
    // come out unchanged.
    money->gameObject()->SetActive(true);  // activation alone, as an authored scene might
    money->gameObject()->SetActive(false);
    EXPECT_TRUE(player->enableMove);
    EXPECT_TRUE(body->activeSelf());
    money->Show(box, 100);
    EXPECT_FALSE(player->enableMove);
    EXPECT_FALSE(body->activeSelf());
    money->ClickClose();
    EXPECT_TRUE(player->enableMove);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(box->gameObject()->activeSelf());  // walked away from: the box stays
    vip->Show();
    // The character goes while the pop-up that hid it is still open, so closing has to cope with a
    // player that is gone. Destroy takes effect in the frame stepped next.
    platform::Destroy(player->gameObject());
    Step();
    vip->ClickClose();  // no character any more
    EXPECT_FALSE(vip->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
