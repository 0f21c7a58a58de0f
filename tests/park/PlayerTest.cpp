/*
 * Plays the character through real input and frames: walking by drag, carrying and paying bills,
 * collecting from piles, leaving by the exit pad, and the camera that follows. Pointer tests
 * press, step and drag, then look at the position; money tests compare the bills on show with the
 * profile, where a plain bill stands for 5. The pile and exit fixtures add their own trigger boxes
 * and teleport the character in and out of them. Most state lives in the shared profile, so values
 * that a start reads are set before StartGame.
 */
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "park/CameraCanival.h"
#include "park/ExitRegion.h"
#include "park/MoneyHub.h"
#include "park/ParkNames.h"
#include "park/SlotPayload.h"
#include "park/support/PlayerScene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;

class PlayerTest : public test::PlayerScene {
protected:
    // Press at from, then drag to `to` and hold it there for seconds.
    void Drag(Vector2 from, Vector2 to, float seconds) {
        pointer.MovePointer(from);
        pointer.PressButton();
        // This frame lets the press register at its starting point before the pointer moves; the
        // drag is measured from there. The button is still down on return, and releasing it is up
        // to the caller.
        Step();
        pointer.MovePointer(to);
        RunFor(seconds);
    }
    Vector3 At() const { return player->transform().position(); }
};

TEST_F(PlayerTest, ADragWalksTheWayItPointsFromWherePressed) {
    struct Case {
        const char* label;
        Vector2 drag;
        float screenUpYaw;
        Vector3 direction;  // of the walk; zero: stands
    } cases[] = {
        {"up walks forward", {0.f, 100.f}, 0.f, {0.f, 0.f, 1.f}},
        {"right turns right", {100.f, 0.f}, 0.f, {1.f, 0.f, 0.f}},
        {"down faces back", {0.f, -100.f}, 0.f, {0.f, 0.f, -1.f}},
        {"left", {-100.f, 0.f}, 0.f, {-1.f, 0.f, 0.f}},
        {"up with the view turned round walks into the park", {0.f, 100.f}, 180.f, {0.f, 0.f, -1.f}},
        {"a drag of exactly the dead zone stands", {0.1f, 0.f}, 0.f, {0.f, 0.f, 0.f}},
    };
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Turns what counts as up on the screen: at 180 degrees the same upward drag walks toward
        // negative z.
        player->screenUpYaw = c.screenUpYaw;
        // Every walk starts at the origin, so the position afterwards is also the distance moved.
        controller->Teleport({0.f, 0.f, 0.f});
        Step();
        Drag({0.f, 0.f}, c.drag, 0.5f);  // from the origin, so 0.1 stays exactly 0.1
        Vector3 moved = At();
        moved.y = 0.f;
        // Half a second of walking makes 4 units. The 0.3 allows for the frames at either end, and
        // a row that stands must stay within it too.
        EXPECT_NEAR(moved.x, c.direction.x * 4.f, 0.3f);  // 8 units a second
        EXPECT_NEAR(moved.z, c.direction.z * 4.f, 0.3f);
        pointer.ReleaseButton();
        Step();
        EXPECT_FALSE(player->isPressed);
    }
}

TEST_F(PlayerTest, TheKnobStaysInsideItsCircleAndTheStickGoesWhenLifted) {
    StartGame();
    // The finger ends 400 from the press, yet the knob stops at the circle's edge and the centre
    // stays where the press was.
    Drag({300.f, 300.f}, {300.f, 700.f}, 0.1f);
    EXPECT_TRUE(stick->gameObject()->activeSelf());
    EXPECT_EQ(stick->center, Vector2(300.f, 300.f));
    EXPECT_NEAR(glm::length(stick->knobOffset()), Joystick::Constants::kRadius, 1e-3f);
    pointer.ReleaseButton();
    Step();
    EXPECT_FALSE(stick->gameObject()->activeSelf());
}

TEST_F(PlayerTest, AFingerLiftedWhileMovementWasLockedDoesNotWalkTheCharacterOff) {
    StartGame();
    Drag({300.f, 300.f}, {300.f, 400.f}, 0.1f);
    player->enableMove = false;  // a camera hint
    // The lift falls while movement is locked. It must still end the press, or the old drag would
    // carry the character off as soon as the lock opens.
    pointer.ReleaseButton();
    RunFor(0.5f);
    player->enableMove = true;
    Vector3 before = At();
    RunFor(0.5f);
    EXPECT_FALSE(player->isPressed);
    EXPECT_NEAR(platform::V3::Distance(At(), before), 0.f, 1e-3f);
}

TEST_F(PlayerTest, WithoutAStickAPressStillWalks) {
    // The link is cleared before the stick is destroyed, and the Step completes the destroy before
    // the game starts.
    ui->joystick = nullptr;
    platform::Destroy(stick->gameObject());
    Step();
    StartGame();
    Drag({300.f, 300.f}, {300.f, 400.f}, 0.5f);
    // Half a second of walking gives about 4 units, so 3 leaves room for the first frames.
    EXPECT_GT(At().z, 3.f);
}

TEST_F(PlayerTest, TheStackShowsAtMostItsLimitAndCountsTheRest) {
    // Only whole bills count: 4 makes none, 9 makes one, and 1000 makes 200, of which 150 are
    // shown.
    struct Case {
        int money;
        int counted;
        int shown;
    } cases[] = {{0, 0, 0}, {4, 0, 0}, {9, 1, 1}, {1000, 200, 150}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        player->RefreshMoneyCount();  // the profile holds nothing: an empty stack
        player->AddMoney(c.money);
        EXPECT_EQ(player->carriedBills, c.counted);
        ASSERT_EQ(player->moneyStack.size(), static_cast<size_t>(c.shown));
        if (c.shown > 0) {
            EXPECT_NEAR(player->moneyStack.back()->transform().localPosition().y,
                        player->billHeight * static_cast<float>(c.shown - 1), 1e-4f);
        }
    }
}

TEST_F(PlayerTest, ARewardBurstPaysItsWholeAmount) {
    // Less than one bill pays nothing, so 4 credits 0. From one bill up the remainder is paid as
    // well: 12 is credited as 12, not as the 10 of two plain bills.
    struct Case {
        int reward;
        int credited;
    } cases[] = {{7300, 7300}, {4, 0}, {12, 12}, {751, 751}};
    StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        NewProfile::Instance()->Money(0);
        // Brings the carried stack back in line with the profile just set to zero, so no case
        // starts with the bills of the last.
        player->RefreshMoneyCount();
        player->GetMoneyInstance(c.reward);
        RunFor(2.f);
        EXPECT_EQ(NewProfile::Instance()->Money(), c.credited);
    }
}

TEST_F(PlayerTest, GivingBillsAwayTakesThemOffTheTopAndFreesThem) {
    // Set before the start, which builds the stack from it: 50 makes 10 bills.
    NewProfile::Instance()->Money(50);
    StartGame();
    ASSERT_EQ(player->carriedBills, 10);
    // Kept now because GiveMoney takes it off the stack. It can still be read at the end since the
    // bill is pooled, not destroyed.
    platform::GameObject* top = player->moneyStack.back().get();
    // The amount is what remains, not what is given: 35 is 7 bills, so 3 of the 10 leave, and the
    // same call again finds nothing to take.
    player->GiveMoney(35, {5.f, 0.f, 5.f});
    EXPECT_EQ(player->carriedBills, 7);
    EXPECT_EQ(player->moneyStack.size(), 7u);
    player->GiveMoney(35, {5.f, 0.f, 5.f});  // nothing more to give
    EXPECT_EQ(player->carriedBills, 7);
    RunFor(0.5f);
    EXPECT_FALSE(top->activeSelf());  // arrived and back in the pool
}

TEST(BillShareTest, SharesAddUpToTheTotal) {
    // Totals that do not divide evenly are the point: 7300 over 150 is 100 shares of 49 and 50 of
    // 48, and 5 over 7 is five ones and two zeros. With 0 parts the loop never runs.
    struct Case {
        int total, parts;
    } cases[] = {{7300, 150}, {60, 2}, {4800, 600}, {5, 7}, {0, 3}, {10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " over " + std::to_string(c.parts));
        // low starts above every total in the table, so the first share replaces it.
        int sum = 0, low = 1 << 30, high = 0;
        for (int i = 0; i < c.parts; ++i) {
            int share = BillShare(c.total, c.parts, i);
            sum += share;
            low = std::min(low, share);
            high = std::max(high, share);
        }
        EXPECT_EQ(sum, c.parts > 0 ? c.total : 0);
        if (c.parts > 0) EXPECT_LE(high - low, 1);
    }
}

// ---- piles ----

class HubTest : public PlayerTest {
protected:
    HubTest() {
        // The marker's template has an empty builder: ShowTip gets a bare object, which is enough
        // to count.
        platform::Resources::RegisterPrefab(ParkNames::kTipTemplate, [](platform::GameObject&) {});
        hub = MakeHub("pile", 4);
    }
    // The trigger box reaches from the hub's position to 2 units along x and z, that is x 10 to 12
    // and z 0 to 2. Visit aims at its middle.
    MoneyHub* MakeHub(const char* name, int facility) {
        auto* go = platform::GameObject::Create(name);
        go->transform().SetPosition({10.f, 0.f, 0.f});
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {2.f, 1.f, 2.f};
        box->center = {1.f, 0.5f, 1.f};
        box->SetTrigger(true);
        auto* tipNode = platform::GameObject::Create("tipNode");
        tipNode->transform().SetParent(&go->transform(), false);
        auto* h = go->AddComponent<MoneyHub>();
        h->tipNode = tipNode;
        // Comes last because it restores the pile from the amount saved for this facility. A test
        // that wants a certain saved amount has to store it before calling MakeHub.
        h->SetInit(facility);
        return h;
    }
    // The callback counts payments, not bills: Pay(3) raises paid by one.
    void Pay(int count) { hub->FlyToHub({0.f, 1.f, 0.f}, count, false, [this] { ++paid; }); }
    // Onto the pile and off again, as a walk would.
    void Visit() {
        controller->Teleport({11.f, 0.f, 1.f});
        RunFor(0.1f);
        controller->Teleport({0.f, 0.f, 0.f});
        RunFor(0.1f);
    }
    // The 4 is the facility number the fixture's hub was made with, and the two have to agree.
    int Saved() const { return NewProfile::Instance()->GetMoneyRemain(4); }
    MoneyHub* hub = nullptr;
    int paid = 0;
};

TEST_F(HubTest, PaidBillsLandSavedAndTheCollectionCreditsThemExactly) {
    StartGame();
    Pay(3);
    Pay(0);  // nothing, and no callback
    RunFor(2.f);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(hub->pileBills.size(), 3u);
    EXPECT_EQ(Saved(), 15);
    Visit();
    RunFor(3.f);
    EXPECT_EQ(NewProfile::Instance()->Money(), 15);
    EXPECT_EQ(Saved(), 0);
    EXPECT_EQ(hub->billCount, 0);
    EXPECT_EQ(player->carriedBills, 3);
}

TEST_F(HubTest, ACollectionDuringAPaymentPaysEveryBillOnceAndSavesWhatIsLeft) {
    StartGame();
    Pay(2);
    // Long enough for the first two bills to land, so the collection meets both landed and flying
    // ones.
    RunFor(1.f);
    Pay(10);  // more than eight: all start at once, still flying at the collection
    RunFor(0.1f);
    // Twelve bills at 5, although ten are still in the air: the amount is saved when the payment
    // starts, not when it lands.
    EXPECT_EQ(Saved(), 60);  // the saved amount follows the count
    Visit();
    EXPECT_EQ(Saved(), 0);
    RunFor(3.f);
    EXPECT_EQ(NewProfile::Instance()->Money(), 60);  // the twelve bills, once
    EXPECT_EQ(Saved(), 0);                            // the late payment did not come back
    EXPECT_TRUE(hub->pileBills.empty());              // its bills went with the collection
    // The rule that holds throughout: the saved amount is the bill count times 5.
    EXPECT_EQ(Saved(), hub->billCount * 5);
    MoneyHub* restarted = MakeHub("again", 4);        // what a restart rebuilds
    EXPECT_EQ(restarted->billCount, 0);
}

TEST_F(HubTest, ANegativeSavedAmountRestoresAsNothing) {
    // Facility 5 keeps this apart from the fixture's own hub, which saves under 4.
    NewProfile::Instance()->SetMoneyRemain(5, -40);
    MoneyHub* damaged = MakeHub("damaged", 5);
    EXPECT_EQ(damaged->billCount, 0);
    EXPECT_TRUE(damaged->pileBills.empty());
}

TEST_F(HubTest, TheMarkerIsReplacedNotStacked) {
    hub->ShowTip();
    hub->ShowTip();
    // Lets the replaced marker's destroy take effect before the children are counted.
    Step();
    EXPECT_EQ(hub->tipNode->transform().childCount(), 1);
}

// Hears OnSlotUnlock as the pads and the staff posts read it.
class UnlockEar : public platform::Component {
public:
    void OnCreate() override { listener_.Listen(GameEventType::OnSlotUnlock, this, &UnlockEar::Heard); }
    // Every notification is counted, but only a payload that reads as a SlotPair is kept. A
    // payload of the wrong type therefore shows as posts running ahead of pairs.
    void Heard(GameEventType, platform::Component*, const std::any& payload) {
        ++posts;
        if (std::optional<SlotPair> pair = SlotPairOf(payload)) pairs.push_back(*pair);
    }
    int posts = 0;
    std::vector<SlotPair> pairs;

private:
    EventSubscription listener_;
};

// The first-run step is the pair (-1, 0) the first pad opens on, whether the
// first tap posts it (no arrival money) or the first collection of the
// arrival pile does; a payload of another type would leave the park locked.
TEST_F(HubTest, TheFirstRunStepReachesThePadsAsTheirPairFromTheTapAndFromThePile) {
    auto* ear = platform::GameObject::Create("ear")->AddComponent<UnlockEar>();
    StartGame();
    ASSERT_TRUE(NewProfile::Instance()->FirstTip());
    NewProfile::Instance()->GateMoney(0);  // nothing at the gate: the tap itself is the step
    player->ShowTip();  // as the park does for a new profile
    pointer.Tap();
    Step();
    ASSERT_EQ(ear->posts, 1);
    EXPECT_EQ(ear->pairs, std::vector<SlotPair>{SlotPair(-1, 0)});
    EXPECT_FALSE(NewProfile::Instance()->FirstTip());

    // The tap has used up the first-run flag, so it is raised again to try the second way, through
    // the pile.
    NewProfile::Instance()->FirstTip(true);
    Pay(2);
    RunFor(2.f);
    hub->ShowTip();
    Visit();
    RunFor(1.5f);
    ASSERT_EQ(ear->posts, 2);
    // The ear keeps what it heard before, so the list holds the tap's pair and then the pile's.
    EXPECT_EQ(ear->pairs, (std::vector<SlotPair>{SlotPair(-1, 0), SlotPair(-1, 0)}));
}

// ---- the exit pad ----

class ExitTest : public PlayerTest {
protected:
    // The profile is put in the park and its level noted before the start; the tests compare
    // against that level.
    ExitTest() {
        auto* go = platform::GameObject::Create("ExitRegion");
        go->transform().SetPosition({20.f, 0.f, 0.f});
        auto* box = go->AddComponent<platform::BoxCollider>();
        box->size = {3.f, 2.f, 3.f};
        box->center = {0.f, 1.f, 0.f};
        box->SetTrigger(true);
        auto* ring = platform::GameObject::Create("Ring")->AddComponent<platform::SpriteRenderer>();
        exit = go->AddComponent<ExitRegion>();
        exit->SetProgressBar(ring);
        NewProfile::Instance()->InPark(true);
        level = NewProfile::Instance()->Level();
        StartGame();
    }
    void StepOn() { controller->Teleport({20.f, 0.f, 0.f}); }
    void StepOff() { controller->Teleport({0.f, 0.f, 0.f}); }
    ExitRegion* exit = nullptr;
    int level = 0;
};

TEST_F(ExitTest, LeavingBeforeTheEndRefillsTheRingAndStayingEndsTheVisitOnce) {
    StepOn();
    // The countdown lasts 3 seconds: 2.9 must not end the visit, and 0.3 more must.
    RunFor(2.9f);
    EXPECT_LT(exit->arc(), 360.f);
    StepOff();
    RunFor(0.1f);
    // Stepping off gives up the time already spent. Otherwise the second 2.9 seconds, 5.8 in all,
    // would have ended the visit.
    EXPECT_EQ(exit->arc(), 360.f);
    EXPECT_EQ(NewProfile::Instance()->Level(), level);
    StepOn();
    RunFor(2.9f);  // a full countdown again
    EXPECT_EQ(NewProfile::Instance()->Level(), level);
    RunFor(0.3f);
    EXPECT_EQ(NewProfile::Instance()->Level(), level + 1);
    EXPECT_FALSE(NewProfile::Instance()->InPark());
    EXPECT_FALSE(player->enableMove);
    EXPECT_NEAR(platform::V3::Distance(At(), registry->PlayerInitPosition), 0.f, 0.05f);
}

TEST_F(ExitTest, ASecondEnterRestartsTheCountdownAndNeverEndsTheVisitTwice) {
    // Called by hand, twice and with no exit in between, while the character itself is away from
    // the pad.
    exit->OnTriggerEnter(controller);
    RunFor(1.f);
    exit->OnTriggerEnter(controller);
    // Now 3.5 seconds after the first enter but only 2.5 after the second. A first countdown left
    // running would already have raised the level.
    RunFor(2.5f);
    EXPECT_EQ(NewProfile::Instance()->Level(), level);  // restarted, not finished by the first
    RunFor(1.f);
    EXPECT_EQ(NewProfile::Instance()->Level(), level + 1);
    // Time for a leftover countdown to end the visit a second time, which must not happen.
    RunFor(5.f);
    EXPECT_EQ(NewProfile::Instance()->Level(), level + 1);
}

TEST_F(ExitTest, OutOfTheParkOrForOthersThePadDoesNothing) {
    auto* other = platform::GameObject::Create("visitor")->AddComponent<platform::BoxCollider>();
    // The visit is still on here, so the refusal is due to the collider alone; below, the right
    // collider is refused because the visit is not.
    exit->OnTriggerEnter(other);
    EXPECT_FALSE(exit->counting());
    NewProfile::Instance()->InPark(false);
    exit->OnTriggerEnter(controller);
    EXPECT_FALSE(exit->counting());
}

// ---- the camera ----

TEST_F(PlayerTest, TheCameraFollowsFliesToAPadAndGivesMovementBackOnReturn) {
    auto* eye = platform::GameObject::Create("camera");
    eye->AddComponent<platform::Camera>();
    auto* camera = eye->AddComponent<CameraCanival>();
    StartGame();
    // Takes up the view behind the character at once, unlike SetParkView, which flies back over
    // about a second.
    camera->SetParkViewInstance();
    Step();
    EXPECT_NEAR(platform::V3::Distance(eye->transform().position(), At() + camera->followOffset), 0.f, 1e-3f);
    camera->SetTipView({30.f, 0.f, 30.f});
    // Locked by the test, so that the unlocking seen later must come from the camera's return.
    player->enableMove = false;
    RunFor(1.2f);
    // The view of a pad stands 15 above it and 15 back along z: (30, 0, 30) gives (30, 15, 15).
    EXPECT_NEAR(platform::V3::Distance(eye->transform().position(), {30.f, 15.f, 15.f}), 0.f, 1e-2f);
    camera->SetParkView();
    RunFor(0.5f);
    // Halfway through the return movement is still locked; it comes back only when the flight is
    // over, by 1.1 seconds.
    EXPECT_FALSE(player->enableMove);
    RunFor(0.6f);
    EXPECT_TRUE(player->enableMove);
    // A last move shows that the camera follows again after its flight.
    controller->Teleport({5.f, 0.f, 5.f});
    Step();
    EXPECT_NEAR(platform::V3::Distance(eye->transform().position(), At() + camera->followOffset), 0.f, 1e-3f);
}

}  // namespace
}  // namespace game
