#include "foundation/example/BlinkingSign.h"

#include <gtest/gtest.h>

#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"

namespace game {
namespace {

// How a test builds a small scene around a component and steps the clock.
class BlinkingSignTest : public test::GameTest {
protected:
    BlinkingSign* MakeSign() {
        auto* sign = platform::GameObject::Create("sign");
        auto* lamp = platform::GameObject::Create("lamp");
        lamp->transform().SetParent(&sign->transform(), false);
        auto* c = sign->AddComponent<BlinkingSign>();
        c->lamp = lamp;
        return c;
    }
};

TEST_F(BlinkingSignTest, BlinksPopsOnMoneyAndHidesLater) {
    BlinkingSign* sign = MakeSign();
    engine->RunFor(1.1f);  // started in the first frame, then every 0.25 s
    EXPECT_EQ(sign->blinks, 4);
    NewProfile::Instance()->Money(10);
    EXPECT_EQ(sign->moneyChanges, 1);
    engine->RunFor(0.5f);
    EXPECT_NEAR(sign->transform().localScale().x, 1.f, 1e-4f);
    engine->RunFor(2.f);
    EXPECT_EQ(sign->transform().localScale().x, 0.f);
}

TEST_F(BlinkingSignTest, StopsListeningWhenDestroyed) {
    BlinkingSign* sign = MakeSign();
    platform::Handle<BlinkingSign> h(sign);
    platform::Destroy(sign->gameObject());
    engine->Frame(1 / 60.f);
    EXPECT_FALSE(h);
    NewProfile::Instance()->Money(20);  // no call into a dead component
}

}  // namespace
}  // namespace game
