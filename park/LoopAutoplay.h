#pragma once
// The whole loop for the headless runner and the window, through the pointer
// only, as a person plays: the bus journey (played by JourneyAutoplay), the
// win panel's continue, then in the park errands chosen one at a time: check
// tickets at the gate's queue head, collect the piles, pay off the pads it can
// afford in the unlock order, hire staff for money, walk into the money box
// and take or decline its pop-up, take what the play panel offers (a boost or
// money, and sit through its ad), and at last stand on the exit pad into the next level;
// `levels` levels in a row. One report line per event and per level.
#include <string>
#include <vector>

#include "bus_journey/JourneyAutoplay.h"
#include "park/LoopAutoplayBalloons.h"
#include "park/LoopAutoplayVip.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/InputSource.h"
#include "platform/input/ManualInput.h"
#include "platform/navigation/NavMesh.h"

namespace platform {
class GameObject;
}

namespace game {

class ADButton;
class MoneyBox;
class MoneyHub;
class SlotStaff;
class UnlockRegion;

class LoopAutoplay : public platform::InputSource {
public:
    struct Tuning {
        static constexpr float kArrive = 0.6f;       // close enough to a target
        static constexpr float kCheckSeconds = 4.f;  // at the queue head
        static constexpr float kStuckSeconds = 1.5f;
        static constexpr float kSidestep = 0.8f;     // seconds of a detour
        static constexpr float kGiveUp = 25.f;       // per target
        static constexpr float kPanelWait = 0.5f;    // before the continue tap
        // A visit lasts at least this long, so the play panel's first offer
        // (half a minute in) and the money box (20 to 40 s in) come.
        static constexpr float kVisitSeconds = 45.f;
        // Past this the player stops starting new errands and leaves.
        static constexpr float kVisitLimit = 90.f;
        static constexpr float kPadSeconds = 6.f;    // longest stand on a pad (3 s pay the whole cost)
        static constexpr float kTapWait = 0.3f;      // between two taps, as a finger
        static constexpr int kDeclineEvery = 2;      // every second money box is declined
        static constexpr float kRewardWait = 1.f;    // after the ad, for its reward to arrive
        static constexpr float kReadSeconds = 1.f;   // a pop-up is read before it is answered
        static constexpr float kHalfCountdown = 1.5f;  // of the exit pad's 3 s
        static constexpr float kRepathSeconds = 0.5f;  // the way round obstacles is asked again
        static constexpr float kRepathMove = 0.5f;     // or when the target moved this far
        static constexpr float kCornerReached = 0.4f;
        static constexpr float kGiveUpPile = 10.f;
        static constexpr int kPileWorth = 10;          // bills worth the walk
    };

    // What the park visits did, over the whole run.
    struct Tally {
        int unlocks = 0;
        int hires = 0;
        int boosts = 0;
        int boxesTaken = 0;
        int boxesDeclined = 0;
        int offersTaken = 0;
        long long boxMoney = 0;     // money the taken boxes paid
        long long offerMoney = 0;   // money the play panel's money offers paid
        long long unlockMoney = 0;  // money paid into pads
        long long staffMoney = 0;   // money paid for staff
    };

    explicit LoopAutoplay(int levels) : levels_(levels < 1 ? 1 : levels) {}

    void Poll(platform::RawInput& out) override;

    bool done() const { return lost_ || levelsPlayed_ >= levels_; }
    bool won() const { return !lost_ && levelsPlayed_ >= levels_; }
    const std::vector<std::string>& report() const { return report_; }
    const Tally& tally() const { return tally_; }

    // The finger, for the errands and for helpers that add their own.
    // Leans the stick toward `to`; true once there (the finger lifted).
    bool Walk(const platform::Vector3& to);
    // Taps a shown, interactable button; false when it cannot be tapped yet.
    bool TapButton(platform::GameObject* button);
    // Lifts the stick's finger.
    void Release();
    void Say(const std::string& line);

private:
    enum class Phase { Journey, Panel, Park, Leaving };
    enum class Errand { None, Gate, Piles, Pad, Post, MoneyBox, Exit };

    void Decide();
    void JourneyStep(float now);
    void PanelStep(float now);
    void EnterPark(float now);
    void Park();
    void LeavingStep();

    // Steps that come before any errand; true when they used the frame.
    bool WatchAd();
    bool AnswerStaffPop();
    bool AnswerMoneyPop();
    bool TakeOffer();
    void NoteHire();
    bool ReadPopUp(const std::string& what);

    // Errands.
    void ChooseErrand();
    void Begin(Errand errand);
    void StepGate();
    void StepPiles();
    void StepPad();
    void StepPost();
    void StepMoneyBox();
    void StepExit();
    bool GateHead(platform::Vector3& out) const;
    MoneyHub* NearestPile(platform::Vector3& out) const;
    UnlockRegion* NextAffordablePad() const;
    SlotStaff* NextAffordablePost() const;
    MoneyBox* ShownMoneyBox() const;
    void GiveUpIfLong();

    static const char* ErrandName(Errand errand);
    platform::Vector3 Waypoint(const platform::Vector3& from, const platform::Vector3& to);
    int Wins() const;
    float VisitSeconds() const;

    JourneyAutoplay journey_;
    LoopAutoplayBalloons balloons_;  // the store's pumping game, whenever it is offered
    LoopAutoplayVip vip_;  // the VIP guest and the joker, first in each park step
    platform::ManualInput park_;
    Phase phase_ = Phase::Journey;
    Errand errand_ = Errand::None;
    int levels_ = 1;
    int levelsPlayed_ = 0;
    bool lost_ = false;
    bool held_ = false;
    bool adWasUp_ = false;
    bool gateChecked_ = false;
    bool busOfferTapped_ = false;
    int winsSeen_ = 0;
    float phaseSince_ = 0.f;
    float targetSince_ = 0.f;
    float lastProgress_ = 0.f;
    float bestDistance_ = 0.f;
    float sidestepUntil_ = -1.f;
    int sidesteps_ = 0;
    float lastTap_ = -1.f;
    float popUpSince_ = -1.f;  // the open pop-up was first seen then
    int moneyAtPark_ = 0;
    platform::Handle<UnlockRegion> pad_;
    platform::Handle<MoneyHub> pile_;
    platform::Handle<SlotStaff> post_;
    platform::Handle<ADButton> boostTapped_;
    bool offerTapped_ = false;  // the money offer, until its reward
    int offerAmount_ = 0;
    platform::Handle<SlotStaff> hireTapped_;
    int hirePrice_ = 0;
    // Targets that did not answer this visit (the character already stood on them).
    platform::Handle<UnlockRegion> skipPad_;
    platform::Handle<SlotStaff> skipPost_;
    std::vector<platform::Handle<MoneyHub>> skipPiles_;
    int padPaidBefore_ = 0;
    bool onPad_ = false;
    bool halfWaySaid_ = false;
    bool boxClaimed_ = false;   // "get" tapped on the open money pop-up
    int boxAmount_ = 0;
    int boxesSeen_ = 0;
    int declinedBoxValue_ = 0;  // the shown box walked away from
    platform::NavMeshPath path_;
    platform::Vector3 pathTarget_{0.f};
    float repathAt_ = -1.f;
    Tally tally_;
    Tally atPark_;
    long long padsAtPark_ = 0;
    std::vector<std::string> report_;
};

}  // namespace game
