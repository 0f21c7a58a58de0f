// The park's two figures as "Main" builds them: the character's animator and
// sound sources, and a hired staff member's ticket cut.
#include <gtest/gtest.h>

#include <memory>

#include "bus_journey/JourneyState.h"
#include "content/Content.h"
#include "content/audio/AudioContent.h"
#include "content/park/ParkAnimations.h"
#include "foundation/FoundationNames.h"
#include "foundation/GameConfig.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameLoading.h"
#include "foundation/GameMoneyManager.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "park/SlotStaff.h"
#include "park/Staff.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/input/ManualInput.h"
#include "platform/services/ServiceStack.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;
using States = content::park::ParkAnimationStates;

struct FigureLimits {
    // Longest time in game seconds that the fixture waits for "Main"; if it runs out, `loaded`
    // stays false.
    static constexpr float kToMain = 20.f;
    // The ten bills asserted for `moneyStack` follow from this sum, so the two must change
    // together.
    static constexpr int kMoney = 50;  // ten bills on the back
    static constexpr Vector2 kPress{540.f, 700.f};
    static constexpr Vector2 kDrag{0.f, 200.f};
    static constexpr float kCutOver = 0.6f;  // a little longer than one cut
};

// Brings the game from scene 0 to a ready "Main" before each test body. A constructor can't use
// ASSERT macros, so the result is kept in `loaded`, and each test asserts it before touching the
// scene.
class ParkFiguresTest : public test::GameTest {
protected:
    // The profile is filled before the scene loads, because the character is expected to arrive
    // with its bills already on its back. Member initializers have run by now, so `services`
    // exists before the first frame.
    ParkFiguresTest() {
        JourneyState::isHalted = false;
        content::RegisterAll();
        NewProfile::Instance()->InPark(true);
        NewProfile::Instance()->Money(FigureLimits::kMoney);
        platform::SceneManager::LoadScene(0);
        // The scene name alone isn't enough: the loader must also have finished and hidden its
        // page. The search includes inactive objects, so a switched-off loader is still found.
        loaded = RunUntil([&] {
            GameLoading* loader = engine->FindObjectOfType<GameLoading>(true);
            return platform::SceneManager::GetActiveScene()->name() == "Main" && loader && !loader->isLoading &&
                   !loader->loadingPage->activeSelf();
        }, FigureLimits::kToMain);
        player = GAMEManager::Instance() ? GAMEManager::Instance()->Player() : nullptr;
    }
    // `services` holds a raw pointer to the engine, so it goes first. The halted flag is static
    // and outlives the fixture, so it is cleared for the next test.
    ~ParkFiguresTest() override {
        services.reset();
        engine.reset();
        JourneyState::isHalted = false;
    }
    platform::Animator* PlayerAnimator() const { return player ? player->animatior.get() : nullptr; }
    // Needs at least one bill in the stack. The difference is taken in world space, so a bill that
    // lags behind the character changes it.
    Vector3 TopBillOffset() const {
        return player->moneyStack.back()->transform().position() - player->transform().position();
    }

    // Declared before `services`, which keeps its address, so it is built earlier and destroyed
    // later.
    platform::ManualInput pointer;
    std::unique_ptr<platform::ServiceStack> services = platform::ServiceStack::Headless(
        {.finger = &pointer, .buttonsClick = true, .render = false, .engine = engine.get()});
    bool loaded = false;
    Player* player = nullptr;
};

TEST_F(ParkFiguresTest, TheCharacterWalksAndStandsWithItsStackOnItsBack) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(player, nullptr);
    platform::Animator* animator = PlayerAnimator();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->runtimeAnimatorController()->name(), "Player");
    EXPECT_EQ(animator->currentState(), States::kCarryIdle);
    ASSERT_EQ(player->moneyStack.size(), 10u);
    const Vector3 carried = TopBillOffset();
    const Vector3 start = player->transform().position();

    // The press gets a frame of its own at (540, 700) before the pointer moves to (540, 900), so
    // the move counts as a drag from a known start.
    pointer.MovePointer(FigureLimits::kPress);
    pointer.PressButton();
    Step();
    pointer.MovePointer(FigureLimits::kPress + FigureLimits::kDrag);
    RunFor(0.5f);
    EXPECT_EQ(animator->currentState(), States::kCarryWalk);
    EXPECT_FLOAT_EQ(animator->GetFloat(ParkNames::kSpeed), Player::Constants::kWalking);
    // More than 2 units in half a second, so the character averages above 4 units a second and
    // can't merely play the walk on the spot.
    EXPECT_GT(platform::V3::Distance(player->transform().position(), start), 2.f);
    Vector3 now = TopBillOffset();
    EXPECT_NEAR(platform::V3::Distance(now, carried), 0.f, 1e-3f) << "the stack walks with the character";

    // Letting go must end the walk within two frames and cost no bills.
    pointer.ReleaseButton();
    Step(2);
    EXPECT_EQ(animator->currentState(), States::kCarryIdle);
    EXPECT_EQ(player->moneyStack.size(), 10u);
}

// The character's check is open-ended: `CheckPass` starts it and only `FinishCheck` ends it in
// this test, unlike the staff member below, who stops after each ticket.
TEST_F(ParkFiguresTest, CheckingCutsWhileItStandsAndEndsInStandingWhenDone) {
    ASSERT_TRUE(loaded);
    platform::Animator* animator = PlayerAnimator();
    ASSERT_NE(animator, nullptr);
    player->CheckPass(nullptr);
    Step(2);
    EXPECT_EQ(animator->currentState(), States::kCut);
    // 3 x 0.6 = 1.8 seconds is longer than a single cut, so the state can still be the cut only if
    // it was started again.
    RunFor(FigureLimits::kCutOver * 3.f);
    EXPECT_EQ(animator->currentState(), States::kCut) << "cut after cut while the check goes on";
    player->FinishCheck();
    // The cut under way may play to its end, so 1.2 seconds pass before standing is expected.
    RunFor(FigureLimits::kCutOver * 2.f);
    EXPECT_EQ(animator->currentState(), States::kCarryIdle);
    // A trigger left set would start one more cut after the check is over.
    EXPECT_FALSE(animator->IsTriggerSet(ParkNames::kCut));
}

TEST_F(ParkFiguresTest, BillsComingAndGoingSoundTheirOwnSourcesWhileTheSoundIsOn) {
    ASSERT_TRUE(loaded);
    platform::AudioSource* getIn = player->moneygetInAudio.get();
    platform::AudioSource* giveOut = player->moneygiveOutAudio.get();
    ASSERT_NE(getIn, nullptr);
    ASSERT_NE(giveOut, nullptr);
    // With one shared source the checks below couldn't tell a bill coming in from a bill going
    // out.
    ASSERT_NE(getIn, giveOut);
    ASSERT_NE(getIn->clip, nullptr);
    ASSERT_NE(giveOut->clip, nullptr);
    EXPECT_EQ(getIn->clip->name(), content::AudioPaths::kMoneyGetIn);
    EXPECT_EQ(giveOut->clip->name(), content::AudioPaths::kMoneyGiveOut);

    // Only the incoming source may sound here; the outgoing one is checked as silent before
    // `GiveMoney` starts it.
    player->FlyToBody(GameMoneyManager::Instance()->GetGameMoneyObject(), GameConfig::moneyPerBill);
    EXPECT_TRUE(getIn->isPlaying());
    EXPECT_FALSE(giveOut->isPlaying());
    player->GiveMoney(0, player->transform().position() + Vector3(3.f, 0.f, 0.f));
    EXPECT_TRUE(giveOut->isPlaying());
    // One second outlasts both clips. Both sources must be silent before the sound is switched
    // off, or the last two checks could catch the tail of an earlier clip.
    RunFor(1.f);
    EXPECT_FALSE(getIn->isPlaying());
    EXPECT_FALSE(giveOut->isPlaying());

    GameUserSettings::Instance()->Voice(false);
    player->FlyToBody(GameMoneyManager::Instance()->GetGameMoneyObject(), GameConfig::moneyPerBill);
    player->GiveMoney(0, player->transform().position());
    EXPECT_FALSE(getIn->isPlaying());
    EXPECT_FALSE(giveOut->isPlaying());
}

// Builds the figure straight from its template, without a queue, and drives `CheckPass` by hand.
TEST_F(ParkFiguresTest, AHiredFigureCutsEachTicketWithItsMoveAndSound) {
    ASSERT_TRUE(loaded);
    auto figureTemplate = platform::Resources::Load<platform::Prefab>(SlotStaff::Names::kStaffTemplate);
    ASSERT_NE(figureTemplate, nullptr);
    platform::GameObject* figure = platform::Instantiate(figureTemplate);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->tag(), ParkNames::kStaffTag);
    Staff* staff = figure->GetComponent<Staff>();
    ASSERT_NE(staff, nullptr);
    platform::Animator* animator = staff->animator.get();
    platform::AudioSource* sound = staff->sound.get();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    EXPECT_EQ(animator->runtimeAnimatorController()->name(), "Staff");
    ASSERT_NE(sound->clip, nullptr);
    EXPECT_EQ(sound->clip->name(), SoundNames::cut_ticket);
    EXPECT_FLOAT_EQ(sound->volume(), SoundNames::kCutTicketVolume);
    // The animator needs a frame before its state is read.
    Step();
    EXPECT_EQ(animator->currentState(), States::kIdle);

    platform::GameObject* visitor = platform::GameObject::Create("visitor");
    // The visitor stands 4 units along +x, so a figure that has turned to it has a forward x of 1.
    visitor->transform().SetPosition(figure->transform().position() + Vector3(4.f, 0.f, 0.f));
    // The second round starts from standing and silence, which shows that each ticket starts the
    // move and the sound anew.
    for (int ticket = 0; ticket < 2; ++ticket) {
        SCOPED_TRACE(ticket);
        staff->CheckPass(&visitor->transform());
        // Sound and facing are checked before any frame runs, so `CheckPass` itself must set them;
        // the animator's state is read only after a step.
        EXPECT_TRUE(sound->isPlaying());
        EXPECT_NEAR(figure->transform().forward().x, 1.f, 1e-4f) << "it faces the visitor";
        Step();
        EXPECT_EQ(animator->currentState(), States::kCut);
        // 0.6 seconds covers one cut. Nothing calls a finish here, so the figure must return to
        // standing by itself.
        RunFor(FigureLimits::kCutOver);
        EXPECT_EQ(animator->currentState(), States::kIdle) << "one cut per ticket";
        EXPECT_FALSE(sound->isPlaying());
    }
}

}  // namespace
}  // namespace game
