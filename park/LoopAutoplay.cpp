/*
 * Plays the game by itself, level after level, by feeding pointer input: a bus journey, the win
 * panels, a park visit, the way out, and round again. Poll is the entry point; it lets ads and the
 * balloon game go first, then runs Decide, which steps the current phase. In the park one errand
 * is chosen at a time and walked by Walk, which holds the finger down like a stick. held_ and
 * lastTap_ are shared by walking and tapping so that the two never mix in one touch, and tally_
 * gathers the figures for the report.
 */
#include "park/LoopAutoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "bus_journey/Bus.h"
#include "foundation/ButtonCentre.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "hud/ADButton.h"
#include "hud/IncreaseMoney.h"
#include "hud/MoneyPop.h"
#include "hud/PlayGroup.h"
#include "hud/StaffBuyPop.h"
#include "hud/WinUIGroup.h"
#include "park/AutoplayFinger.h"
#include "park/ExitRegion.h"
#include "park/FacilityPlay.h"
#include "park/MoneyBox.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotStaff.h"
#include "park/SlotTrigger.h"
#include "park/UnlockRegion.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

using autoplay_finger::Flat;
using autoplay_finger::Lean;
using autoplay_finger::ScreenMiddle;


// Zero without a profile, so no pad that still costs something counts as affordable.
int Money() {
    NewProfile* profile = NewProfile::Instance();
    return profile ? profile->Money() : 0;
}

MainScene* Panels() {
    GAMEManager* registry = GAMEManager::Instance();
    return registry ? registry->UI() : nullptr;
}

std::string Pair(int f, int o) { return "(" + std::to_string(f) + "," + std::to_string(o) + ")"; }

// Money paid into the pads so far, as the profile keeps it.
long long PadMoney() {
    // A pad costing 100 with 30 remaining adds 70; a negative remainder is skipped. The difference
    // between two readings is what the pads took in between, whichever way the character came to
    // stand on them.
    NewProfile* profile = NewProfile::Instance();
    if (!profile) return 0;
    long long sum = 0;
    for (int f = 0; f < GameConfig::kFacilityCount; ++f) {
        for (int o = 0; o < GameConfig::kSlotsPerFacility; ++o) {
            const int remaining = profile->GetFacilityRemain(f, o);
            if (remaining >= 0) sum += GameConfig::UnlockCost(f, o) - remaining;
        }
    }
    return sum;
}

// Pads in the unlock order first, then the rest by facility and queue.
int OrderKey(const UnlockRegion& pad) {
    // A pad outside the table, say facility 2, queue 1, gets 100 + 6 + 1 = 107, so it sorts behind
    // table entries numbered below 100.
    constexpr int kAfterTheTable = 100;
    return pad.unlockSeq >= 0 ? pad.unlockSeq : kAfterTheTable + pad.facilityIdx * 3 + pad.orderIdx;
}

}  // namespace

// The phrases are worded to follow "gave up " in GiveUpIfLong.
const char* LoopAutoplay::ErrandName(Errand errand) {
    switch (errand) {
        case Errand::None: return "nothing";
        case Errand::Gate: return "checking tickets at the gate";
        case Errand::Piles: return "the walk to a pile";
        case Errand::Pad: return "the walk to a pad";
        case Errand::Post: return "the walk to a staff post";
        case Errand::MoneyBox: return "the walk to the money box";
        case Errand::Exit: return "the walk to the exit";
    }
    return "";
}

// Each call has one owner of the finger, tested in order of what lies on top. Outside the journey,
// Decide runs before park_.Poll so its pointer moves go out in the same call; in the journey it
// runs after, so it reads the outcome just polled.
void LoopAutoplay::Poll(platform::RawInput& out) {
    std::shared_ptr<platform::AdNetwork> network = platform::MobileAds::Network();
    // Decide isn't reached while the ad is up, so the phases stand still. The first WatchAd that
    // finds no ad restarts the errand's clocks.
    if (network && network->fullScreenShowing()) {
        // A full-screen ad lies over everything, the balloon game included: closed as a person
        // would before anything else is touched.
        WatchAd();
        park_.Poll(out);
        return;
    }
    if (balloons_.Step(park_, platform::Time::unscaledTime())) {  // the balloon game has the finger
        // Cleared without ReleaseButton, since the balloon game now drives the same pointer; Walk
        // presses afresh afterwards.
        held_ = false;
        return park_.Poll(out);
    }
    if (phase_ == Phase::Journey) {
        journey_.Poll(out);
    } else {
        Decide();
        park_.Poll(out);
    }
    // The phase is tested again because LeavingStep may just have switched to Journey, in which
    // case the journey is checked in this same call.
    if (phase_ == Phase::Journey) Decide();
}

// Counts over the whole run by the ending of the report lines, so it depends on the exact wording
// the journey writes. JourneyStep compares it with winsSeen_ to spot a new win.
int LoopAutoplay::Wins() const {
    int wins = 0;
    for (const std::string& line : journey_.report()) wins += line.ends_with("level won") ? 1 : 0;
    return wins;
}

// Measured from phaseSince_, which EnterPark sets; unscaled time keeps it independent of the
// game's time scale.
float LoopAutoplay::VisitSeconds() const { return platform::Time::unscaledTime() - phaseSince_; }

void LoopAutoplay::Say(const std::string& line) {
    report_.push_back(JourneyAutoplay::kReportPrefix + line);
    platform::Log::Info(report_.back());
}

// Does nothing when the finger is up, so callers needn't check. It leaves lastTap_ alone;
// TapButton sets that itself.
void LoopAutoplay::Release() {
    if (held_) park_.ReleaseButton();
    held_ = false;
}

// True just in the call that makes the tap. False can mean "not yet", so callers ask again on
// later frames and change their own state only on true.
bool LoopAutoplay::TapButton(platform::GameObject* button) {
    float now = platform::Time::unscaledTime();
    platform::Vector2 at;
    if (!ButtonCentre(button, at)) return false;
    platform::Button* press = button->GetComponent<platform::Button>();
    if (press && !press->interactable) return false;
    // The stick's finger comes up first; a tap is a new touch.
    if (held_) {
        Release();
        // Lifting the stick counts as a touch: the tap has to wait kTapWait from here, so it can't
        // run together with the release.
        lastTap_ = now;
        return false;
    }
    if (now - lastTap_ < Tuning::kTapWait) return false;
    park_.MovePointer(at);
    park_.Tap();
    lastTap_ = now;
    return true;
}

void LoopAutoplay::Decide() {
    if (done()) return;
    float now = platform::Time::unscaledTime();
    switch (phase_) {
        case Phase::Journey:
            JourneyStep(now);
            return;
        case Phase::Panel:
            PanelStep(now);
            return;
        case Phase::Park:
            Park();
            return;
        case Phase::Leaving:
            LeavingStep();
            return;
    }
}

// Leaves the journey either for a park visit already under way or for the panels after a new win.
// A lost level sets lost_ and reports the stop.
void LoopAutoplay::JourneyStep(float now) {
    // A profile saved in the park starts there, with no bus level.
    NewProfile* profile = NewProfile::Instance();
    Player* player = ParkLinks::Player();
    // The profile's flag alone isn't enough: the bus must be gone and the player started before
    // the visit begins.
    if (profile && profile->InPark() && !Bus::Instance.get() && player && player->isStarted) {
        EnterPark(now);
        return;
    }
    if (journey_.outcome() == JourneyAutoplay::Outcome::Lost) {
        lost_ = true;
        Say("stopped: the level was lost");
    } else if (journey_.outcome() == JourneyAutoplay::Outcome::Won && Wins() > winsSeen_) {
        // A new win, not the last level's outcome before the next road is seen.
        winsSeen_ = Wins();
        phase_ = Phase::Panel;
        phaseSince_ = now;
        busOfferTapped_ = false;
    }
}

// The phase ends when the profile says the park is entered, not when a button is tapped. A tap
// without effect is therefore simply tried again after kPanelWait.
void LoopAutoplay::PanelStep(float now) {
    NewProfile* profile = NewProfile::Instance();
    if (profile && profile->InPark()) {
        EnterPark(now);
        return;
    }
    if (WatchAd()) {
        phaseSince_ = now;
        return;
    }
    if (now - phaseSince_ < Tuning::kPanelWait) return;
    platform::Engine* engine = platform::Engine::Current();
    WinUIGroup* panels = engine ? engine->FindObjectOfType<WinUIGroup>() : nullptr;
    if (!panels) return;
    // A full picture offers its bus for an ad; without one, "no thanks".
    platform::GameObject* offer = panels->getBusPanelUI.get();
    platform::Transform* getBus = offer && offer->activeInHierarchy() ? offer->transform().GetChild(0) : nullptr;
    platform::Transform* noThanks = offer && offer->activeInHierarchy() ? offer->transform().GetChild(1) : nullptr;
    // At most one button is tapped per call, as each further one is tried only if those before it
    // made no tap. If none did, the wait isn't restarted and the next call tries again.
    if (getBus && !busOfferTapped_ && TapButton(getBus->gameObject())) {
        busOfferTapped_ = true;  // once: an ad without its reward leaves "no thanks"
        Say("took the bus offer");
    } else if (!(noThanks && TapButton(noThanks->gameObject())) && !TapButton(panels->winNextBtn.get()) &&
               !TapButton(panels->UnlockBusNextbtn.get())) {
        return;
    }
    // A tap restarts the wait, giving the next panel time to show.
    phaseSince_ = now;
}

// Resets what belongs to one visit and records money, pad payments and tallies on arrival.
// LeavingStep reports the visit as differences from these, so they must be taken before any errand
// spends.
void LoopAutoplay::EnterPark(float now) {
    phase_ = Phase::Park;
    errand_ = Errand::None;
    gateChecked_ = false;
    declinedBoxValue_ = 0;
    skipPad_ = nullptr;
    skipPost_ = nullptr;
    skipPiles_.clear();
    padsAtPark_ = PadMoney();
    phaseSince_ = targetSince_ = lastProgress_ = now;
    bestDistance_ = std::numeric_limits<float>::max();
    moneyAtPark_ = Money();
    atPark_ = tally_;
    Say("park visit " + std::to_string(levelsPlayed_ + 1) + " with money " + std::to_string(moneyAtPark_));
}

// Waits on the exit pad until the profile has left the park and a bus exists, then reports the
// visit. targetSince_ holds the moment of arrival on the pad here.
void LoopAutoplay::LeavingStep() {
    NewProfile* profile = NewProfile::Instance();
    if (!halfWaySaid_ && platform::Time::unscaledTime() - targetSince_ >= Tuning::kHalfCountdown) {
        halfWaySaid_ = true;
        Say("the exit countdown is half way");
    }
    if (!profile || profile->InPark() || !Bus::Instance.get()) return;
    ++levelsPlayed_;
    // Pads crossed on the way take their share too: the profile says what they hold.
    tally_.unlockMoney += PadMoney() - padsAtPark_;
    // What was collected is worked out backwards from the balance. Arriving with 100, leaving with
    // 60, and having paid 70 to pads and 30 to staff gives 60 - 100 + 70 + 30 = 60 collected and
    // 100 spent.
    Say("level " + std::to_string(profile->Level() - 1) + " park visit: collected " +
        std::to_string(profile->Money() - moneyAtPark_ + (tally_.unlockMoney - atPark_.unlockMoney) +
                       (tally_.staffMoney - atPark_.staffMoney)) +
        ", spent " + std::to_string(tally_.unlockMoney - atPark_.unlockMoney + tally_.staffMoney - atPark_.staffMoney) +
        ", unlocks " + std::to_string(tally_.unlocks - atPark_.unlocks) + ", hires " +
        std::to_string(tally_.hires - atPark_.hires) + ", boosts " + std::to_string(tally_.boosts - atPark_.boosts) +
        ", profile money " + std::to_string(profile->Money()) + ", level " + std::to_string(profile->Level()) +
        ", visitors " + std::to_string(profile->PeopletotaltCount()));
    // tally_ isn't reset between visits, so these figures cover the whole run.
    if (levelsPlayed_ >= levels_) {
        Say("played " + std::to_string(levelsPlayed_) + " levels: unlocks " + std::to_string(tally_.unlocks) + ", hires " +
            std::to_string(tally_.hires) + ", boosts " + std::to_string(tally_.boosts) + ", money boxes taken " +
            std::to_string(tally_.boxesTaken) + " declined " + std::to_string(tally_.boxesDeclined) +
            ", money offers " + std::to_string(tally_.offersTaken) + ", spent on unlocks " + std::to_string(tally_.unlockMoney) + " on staff " +
            std::to_string(tally_.staffMoney));
    }
    phase_ = Phase::Journey;
}

// The park visit: what is on screen is answered first, then one errand at a time.
void LoopAutoplay::Park() {
    Player* player = ParkLinks::Player();
    if (!player || !player->isStarted) return;
    if (WatchAd()) return;
    // Runs before AnswerStaffPop, which holds back while hireTapped_ is set; this is the call that
    // clears it.
    NoteHire();
    if (AnswerStaffPop() || AnswerMoneyPop()) return;
    // Reached when no pop-up claimed the frame, so the next one gets its full reading time.
    popUpSince_ = -1.f;
    if (TakeOffer()) return;
    if (vip_.Step(park_, platform::Time::unscaledTime(), report_)) return;  // a VIP guest or the joker has the finger
    if (!player->enableMove) {
        // The camera shows a newly offered pad; the character waits.
        Release();
        // Moving the clocks along keeps this wait from counting as being stuck or as a reason to
        // give up.
        targetSince_ = lastProgress_ = platform::Time::unscaledTime();
        return;
    }
    // ChooseErrand picks something on every path, and its first step runs in the same frame.
    if (errand_ == Errand::None) ChooseErrand();
    switch (errand_) {
        case Errand::None:
            return;
        case Errand::Gate:
            StepGate();
            break;
        case Errand::Piles:
            StepPiles();
            break;
        case Errand::Pad:
            StepPad();
            break;
        case Errand::Post:
            StepPost();
            break;
        case Errand::MoneyBox:
            StepMoneyBox();
            break;
        case Errand::Exit:
            StepExit();
            // The exit has its own time limit in StepExit, so GiveUpIfLong is passed over.
            return;
    }
    GiveUpIfLong();
}

// A full-screen ad is up: the finger waits, then taps its close button once
// closing is allowed (for a rewarded ad, once the reward is earned).
bool LoopAutoplay::WatchAd() {
    std::shared_ptr<platform::AdNetwork> network = platform::MobileAds::Network();
    std::optional<platform::AdNetwork::Showing> showing = network ? network->showing() : std::nullopt;
    float now = platform::Time::unscaledTime();
    if (!showing) {
        if (adWasUp_) targetSince_ = lastProgress_ = now;  // the ad's time is not the errand's
        adWasUp_ = false;
        return false;
    }
    adWasUp_ = true;
    Release();
    const bool rewarded = showing->format == platform::AdFormat::Rewarded;
    if (showing->closeAllowed && (!rewarded || showing->rewardEarned) && now - lastTap_ >= Tuning::kTapWait) {
        park_.MovePointer(platform::AdOverlay::CloseButtonRect(platform::Screen::size()).center());
        park_.Tap();
        lastTap_ = now;
    }
    return true;
}

// The staff pop-up: hire for money when the money is there, else close it.
bool LoopAutoplay::AnswerStaffPop() {
    MainScene* ui = Panels();
    StaffBuyPop* pop = ui ? ui->staffBuyPop.get() : nullptr;
    if (!pop || !pop->isOpen()) return false;
    Release();
    platform::GameObject* hire = pop->HireGroup.get();
    platform::Button* button = pop->ClickBtn.get();
    SlotStaff* post = pop->staff.get();
    // A tap is waiting for its result. NoteHire clears the handle once the hire is seen, the
    // pop-up closes, or kRewardWait runs out.
    if (hireTapped_.get()) return true;  // the click lands with the next frame
    if (!ReadPopUp("the staff pop-up")) return true;
    if (hire && hire->activeSelf() && button && post) {
        if (TapButton(button->gameObject())) {
            hireTapped_ = post;
            // The price is kept now because the hire is noted later, when the pop-up may be closed
            // or show something else.
            hirePrice_ = pop->price;
        }
        return true;
    }
    platform::Transform* close = pop->transform().Find("Close");
    if (TapButton(close ? close->gameObject() : nullptr)) {
        // The errand ends only if it was for this post; a pop-up opened by crossing another post
        // leaves it running.
        if (post_.get() == post) errand_ = Errand::None;
    }
    return true;
}

// True once the open pop-up has been on screen long enough to answer.
bool LoopAutoplay::ReadPopUp(const std::string& what) {
    const float now = platform::Time::unscaledTime();
    // A negative popUpSince_ means no pop-up is being read; Park sets it back once none is open.
    if (popUpSince_ < 0.f) {
        popUpSince_ = now;
        Say("reading " + what);
    }
    return now - popUpSince_ >= Tuning::kReadSeconds;
}

// A hire tapped on the pop-up, once the post has its staff.
void LoopAutoplay::NoteHire() {
    SlotStaff* post = hireTapped_.get();
    if (!post) return;
    MainScene* ui = Panels();
    StaffBuyPop* pop = ui ? ui->staffBuyPop.get() : nullptr;
    if (pop && pop->isOpen() && post->staffState < SlotStaff::Constants::kHired) {
        if (platform::Time::unscaledTime() - lastTap_ < Tuning::kRewardWait) return;
        hireTapped_ = nullptr;  // the click did not hire: answered again
        return;
    }
    hireTapped_ = nullptr;
    // The pop-up closed without a hire: the tap is forgotten and nothing is booked.
    if (post->staffState < SlotStaff::Constants::kHired) return;
    ++tally_.hires;
    tally_.staffMoney += hirePrice_;
    Say("hired staff at " + Pair(post->facilityIdx, post->queueIdx) + " for " + std::to_string(hirePrice_) + "; money " +
        std::to_string(Money()));
    if (post_.get() == post) errand_ = Errand::None;
}

// The money box pop-up: take it by its ad, or decline every second one.
bool LoopAutoplay::AnswerMoneyPop() {
    MainScene* ui = Panels();
    MoneyPop* pop = ui ? ui->moneyPop.get() : nullptr;
    if (!pop) return false;
    if (!pop->isOpen()) {
        if (boxClaimed_) {
            // Closed by its reward: the money burst is on its way.
            boxClaimed_ = false;
            ++tally_.boxesTaken;
            tally_.boxMoney += boxAmount_;
            Say("took the money box: " + std::to_string(boxAmount_) + "; money " + std::to_string(Money()));
            errand_ = Errand::None;
        }
        return false;
    }
    Release();
    if (!ReadPopUp("the money box pop-up")) return true;
    if (boxClaimed_) {
        if (platform::Time::unscaledTime() - lastTap_ < Tuning::kRewardWait) return true;  // the ad or its reward is on its way
        boxClaimed_ = false;  // no reward came: the pop-up is answered again
    }
    platform::Button* get = pop->getBtn.get();
    // With kDeclineEvery at 2, the first box (0 % 2 = 0) is taken and the second (1 % 2 = 1)
    // declined. boxesSeen_ moves on with the tap, so a claim that brought no reward is judged by
    // the next count and the same pop-up is then declined. A button that can't be pressed also
    // leads to declining.
    const bool take = get && get->interactable && boxesSeen_ % Tuning::kDeclineEvery == 0;
    if (take) {
        if (TapButton(get->gameObject())) {
            boxClaimed_ = true;
            boxAmount_ = pop->amount;
            ++boxesSeen_;
        }
        return true;
    }
    const int value = pop->amount;
    platform::Transform* close = pop->transform().Find("Close");
    if (TapButton(close ? close->gameObject() : nullptr)) {
        ++boxesSeen_;
        ++tally_.boxesDeclined;
        // ShownMoneyBox hides a box of this value, so the character doesn't walk back to it; a box
        // with a different value is visited again.
        declinedBoxValue_ = value;
        Say("declined the money box of " + std::to_string(value));
        errand_ = Errand::None;
    }
    return true;
}

// An offer of the play panel is taken at once: a boost, or the money offer.
bool LoopAutoplay::TakeOffer() {
    PlayGroup* group = ParkLinks::ParkHud();
    if (ADButton* tapped = boostTapped_.get(); tapped && tapped->running()) {
        ++tally_.boosts;
        Say(std::string("took the ") + (dynamic_cast<IncreaseMoney*>(tapped) ? "money" : "speed") + " boost");
        boostTapped_ = nullptr;
    }
    if (group && offerTapped_ && group->moneyReward != offerAmount_) {
        // Its reward draws the next sum.
        offerTapped_ = false;
        ++tally_.offersTaken;
        tally_.offerMoney += offerAmount_;
        Say("took the money offer: " + std::to_string(offerAmount_));
    }
    // An offer that went off screen unrewarded is forgotten, so it may be tapped when it shows
    // again.
    if (ADButton* tapped = boostTapped_.get(); tapped && !tapped->gameObject()->activeInHierarchy()) boostTapped_ = nullptr;
    if (!group || !group->gameObject()->activeInHierarchy() || !group->offering()) {
        offerTapped_ = false;
        return false;
    }
    for (size_t i = 0; i < group->adBtns.size(); ++i) {
        platform::GameObject* offer = group->adBtns[i].get();
        if (!offer || !offer->activeInHierarchy()) continue;
        ADButton* boost = offer->GetComponent<ADButton>();
        // One tap per offer: an ad that brought no reward is not asked for again.
        if (boost ? boost->running() || boost == boostTapped_.get() : offerTapped_) continue;
        platform::Button* button = boost ? boost->button.get() : offer->GetComponentInChildren<platform::Button>();
        if (!button || !button->interactable) continue;
        if (TapButton(button->gameObject())) {
            if (boost) {
                boostTapped_ = boost;
            } else {
                offerTapped_ = true;
                offerAmount_ = group->moneyReward;
            }
        }
        // True even when TapButton only lifted the finger or is still waiting. Otherwise Walk
        // could press the stick again and the tap would never get its gap.
        return true;
    }
    return false;
}

// The next errand: gate first, then what pays, then what costs, then the
// piles again, and the exit once the visit has lasted long enough.
void LoopAutoplay::ChooseErrand() {
    platform::Vector3 where;
    const float visit = VisitSeconds();
    if (!gateChecked_) return Begin(Errand::Gate);
    if (visit > Tuning::kVisitLimit) return Begin(Errand::Exit);
    if (NearestPile(where)) {
        // Cleared so that StepPiles doesn't take an earlier, now empty pile for the one it is
        // about to walk to.
        pile_ = nullptr;
        return Begin(Errand::Piles);
    }
    if (ShownMoneyBox()) return Begin(Errand::MoneyBox);  // it goes away after a minute
    if (UnlockRegion* pad = NextAffordablePad()) {
        pad_ = pad;
        // A pad costing 200 with 150 remaining has had 50 paid already; StepPad subtracts this to
        // report just what the coming stand pays.
        padPaidBefore_ = pad->cost - pad->remaining;
        onPad_ = false;
        return Begin(Errand::Pad);
    }
    if (SlotStaff* post = NextAffordablePost()) {
        post_ = post;
        return Begin(Errand::Post);
    }
    // StepGate ends after each check, so the choice is made anew and piles grown meanwhile are
    // picked up.
    if (visit < Tuning::kVisitSeconds) return Begin(Errand::Gate);  // check tickets meanwhile
    Begin(Errand::Exit);
}

// The clocks and the best distance start over together. With the best distance at its maximum, the
// first step of Walk short of the goal counts as progress.
void LoopAutoplay::Begin(Errand errand) {
    errand_ = errand;
    sidesteps_ = 0;
    targetSince_ = lastProgress_ = platform::Time::unscaledTime();
    bestDistance_ = std::numeric_limits<float>::max();
}

// Ends an errand that has run past its limit. Gate, post, pile and money box each leave a mark
// that ChooseErrand or its finders read, so the same goal isn't picked again straight away.
void LoopAutoplay::GiveUpIfLong() {
    if (errand_ == Errand::None || errand_ == Errand::Exit) return;
    // Visitors standing round a pile can keep the character off it for long.
    const float limit = errand_ == Errand::Piles ? Tuning::kGiveUpPile : Tuning::kGiveUp;
    if (platform::Time::unscaledTime() - targetSince_ <= limit) return;
    Release();
    if (errand_ == Errand::Gate) gateChecked_ = true;
    if (errand_ == Errand::Post) skipPost_ = post_;
    platform::Vector3 at;
    if (errand_ == Errand::Piles) {
        // Skips the pile that is nearest now, which is the one StepPiles would head for next. The
        // list lasts until the next EnterPark.
        if (MoneyHub* hub = NearestPile(at)) skipPiles_.push_back(hub);
    }
    if (errand_ == Errand::MoneyBox) {
        if (MoneyBox* box = ShownMoneyBox()) declinedBoxValue_ = box->value;
    }
    Say(std::string("gave up ") + ErrandName(errand_) +
        (errand_ == Errand::Piles && !skipPiles_.empty() && skipPiles_.back().get()
             ? " " + skipPiles_.back()->transform().parent()->gameObject()->name()
             : std::string()));
    errand_ = Errand::None;
}

// Looks for facility 0 and takes the position of a trigger below it. On false, out is left unset
// and must not be used.
bool LoopAutoplay::GateHead(platform::Vector3& out) const {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return false;
    for (FacilityPlay* facility : engine->FindObjectsOfType<FacilityPlay>()) {
        if (facility->facilityIdx != 0) continue;
        if (SlotTrigger* trigger = facility->gameObject()->GetComponentInChildren<SlotTrigger>(true)) {
            out = trigger->transform().position();
            return true;
        }
    }
    return false;
}

void LoopAutoplay::StepGate() {
    platform::Vector3 target;
    if (!GateHead(target)) {
        // Without a trigger the gate counts as checked; otherwise ChooseErrand would pick it again
        // every time.
        gateChecked_ = true;
        errand_ = Errand::None;
        return;
    }
    if (!Walk(target)) return;
    // Walk stops updating lastProgress_ once it has arrived, so this difference serves as the time
    // spent standing. StepPad relies on the same thing.
    if (platform::Time::unscaledTime() - lastProgress_ < Tuning::kCheckSeconds) return;  // stands and checks
    if (!gateChecked_) Say("checked tickets at the gate");
    gateChecked_ = true;
    errand_ = Errand::None;
}

// Picks the nearest hub by flat distance among those with at least kPileWorth bills that aren't on
// the skip list. Null leaves out unset.
MoneyHub* LoopAutoplay::NearestPile(platform::Vector3& out) const {
    platform::Engine* engine = platform::Engine::Current();
    Player* player = ParkLinks::Player();
    if (!engine || !player) return nullptr;
    platform::Vector3 from = player->transform().position();
    float best = std::numeric_limits<float>::max();
    MoneyHub* found = nullptr;
    for (MoneyHub* hub : engine->FindObjectsOfType<MoneyHub>()) {
        if (static_cast<int>(hub->pileBills.size()) < Tuning::kPileWorth) continue;
        if (std::any_of(skipPiles_.begin(), skipPiles_.end(), [hub](const auto& h) { return h.get() == hub; })) continue;
        // The hub's position is a corner of its area, not the middle. An area of 4 by 2 gives an
        // offset of (2, 0, 1), turned by the hub's rotation.
        platform::Vector3 middle = hub->transform().position() +
                                   hub->transform().rotation() * platform::Vector3(hub->pileArea.x / 2.f, 0.f, hub->pileArea.z / 2.f);
        float d = Flat(middle, from);
        if (d < best) {
            best = d;
            out = middle;
            found = hub;
        }
    }
    return found;
}

// Collecting ends the errand, not arriving, so Walk's result is ignored. The empty check must come
// first, because the search below would replace pile_ with another hub.
void LoopAutoplay::StepPiles() {
    // The pile walked to was collected on the way in: the bills fly to the character.
    if (MoneyHub* hub = pile_.get(); hub && hub->pileBills.empty()) {
        Say("collected a pile; money " + std::to_string(Money()));
        pile_ = nullptr;
        errand_ = Errand::None;
        return;
    }
    platform::Vector3 target;
    MoneyHub* hub = NearestPile(target);
    if (!hub) {
        errand_ = Errand::None;
        return;
    }
    pile_ = hub;
    Walk(target);
}

// Considers only pads that the present money can pay off in full, and returns the one earliest in
// the unlock order.
UnlockRegion* LoopAutoplay::NextAffordablePad() const {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return nullptr;
    const int money = Money();
    UnlockRegion* best = nullptr;
    for (UnlockRegion* pad : engine->FindObjectsOfType<UnlockRegion>()) {
        if (pad->remaining <= UnlockRegion::Constants::kUnlocked || pad->remaining > money || pad == skipPad_.get()) continue;
        if (!best || OrderKey(*pad) < OrderKey(*best)) best = pad;
    }
    return best;
}

// Stands on the pad while the payment runs, until it is paid off.
void LoopAutoplay::StepPad() {
    UnlockRegion* pad = pad_.get();
    if (!pad) {
        errand_ = Errand::None;
        return;
    }
    // Checked before walking: a pad that is paid off ends the errand even if the character has
    // been pushed away from it.
    const bool paidOff = pad->remaining == UnlockRegion::Constants::kUnlocked;
    if (!paidOff && !Walk(pad->transform().position())) return;
    if (!onPad_) {
        onPad_ = true;
        Say("standing on the pad " + Pair(pad->facilityIdx, pad->orderIdx) + ", " + std::to_string(pad->remaining) +
            " to pay");
    }
    const bool stoodLong = platform::Time::unscaledTime() - lastProgress_ > Tuning::kPadSeconds;
    // Stays while money flows, and allows kPadSeconds for a payment to begin before leaving.
    if (!paidOff && (pad->paying() || !stoodLong)) return;
    Release();
    // With a cost of 200, 120 remaining and 50 paid before, this stand paid 200 - 120 - 50 = 30.
    const int paid = pad->cost - std::max(pad->remaining, 0) - padPaidBefore_;
    if (paidOff) {
        ++tally_.unlocks;
        Say("unlocked " + Pair(pad->facilityIdx, pad->orderIdx) + " for " + std::to_string(pad->cost) + "; money " +
            std::to_string(Money()));
    } else {
        if (paid <= 0) skipPad_ = pad;  // stood on it already: no enter, no payment
        Say("paid " + std::to_string(paid) + " into " + Pair(pad->facilityIdx, pad->orderIdx) + ", " +
            std::to_string(pad->remaining) + " to go");
    }
    pad_ = nullptr;
    errand_ = Errand::None;
}

// Returns the first offered post that can be afforded, in the order the engine lists them, not the
// cheapest.
SlotStaff* LoopAutoplay::NextAffordablePost() const {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return nullptr;
    const int money = Money();
    for (SlotStaff* post : engine->FindObjectsOfType<SlotStaff>()) {
        if (post->staffState != SlotStaff::Constants::kOffered || post == skipPost_.get()) continue;
        if (GameConfig::StaffPrice(post->facilityIdx, post->queueIdx) <= money) return post;
    }
    return nullptr;
}

// Walks onto the post; its pop-up opens and is answered above.
void LoopAutoplay::StepPost() {
    SlotStaff* post = post_.get();
    // Once the post is no longer on offer, through a hire for instance, there is nothing to walk
    // to.
    if (!post || post->staffState != SlotStaff::Constants::kOffered) {
        errand_ = Errand::None;
        return;
    }
    Walk(post->transform().position());
}

MoneyBox* LoopAutoplay::ShownMoneyBox() const {
    // Qualified because inside this class the plain name Park means the visit method.
    game::Park* park = ParkLinks::Park();
    MoneyBox* box = park ? park->moneyBox.get() : nullptr;
    // Declined boxes are told apart by value alone. EnterPark sets the declined value to 0, so a
    // box worth 0 isn't shown either.
    if (!box || !box->gameObject()->activeInHierarchy() || box->value == declinedBoxValue_) return nullptr;
    return box;
}

void LoopAutoplay::StepMoneyBox() {
    MoneyBox* box = ShownMoneyBox();
    if (!box) {
        errand_ = Errand::None;
        return;
    }
    // Arrival isn't acted on: the errand ends through AnswerMoneyPop, by the box going away, or by
    // the time limit.
    Walk(box->transform().position());
}

// Failing here sets lost_ instead of choosing another errand, since without the exit the visit
// can't end. It gets twice kGiveUp before that.
void LoopAutoplay::StepExit() {
    platform::Engine* engine = platform::Engine::Current();
    ExitRegion* exit = engine ? engine->FindObjectOfType<ExitRegion>() : nullptr;
    float now = platform::Time::unscaledTime();
    if (!exit) {
        lost_ = true;
        Say("stopped: no exit pad");
        return;
    }
    if (now - targetSince_ > Tuning::kGiveUp * 2.f) {
        lost_ = true;
        Say("stopped: no way to the exit");
        return;
    }
    if (!Walk(exit->transform().position())) return;
    Say("on the exit pad");
    phase_ = Phase::Leaving;  // stands on the pad until the visit ends
    // From here on the clock times the stand on the pad, which LeavingStep compares with
    // kHalfCountdown.
    targetSince_ = now;
    halfWaySaid_ = false;
}

// Where to lean now on the way to `to`: the next corner of the walkable
// area's path round the rides and stores, or `to` itself without one.
platform::Vector3 LoopAutoplay::Waypoint(const platform::Vector3& from, const platform::Vector3& to) {
    const platform::NavMesh* mesh = platform::Navigation::current();
    if (!mesh) return to;
    const float now = platform::Time::unscaledTime();
    // The path is reused between calls and worked out again after kRepathSeconds, or sooner if the
    // goal has moved by more than kRepathMove.
    if (now >= repathAt_ || Flat(pathTarget_, to) > Tuning::kRepathMove) {
        repathAt_ = now + Tuning::kRepathSeconds;
        pathTarget_ = to;
        // Old corners are dropped on failure, so the loop below finds none and the character heads
        // straight for the goal.
        if (!mesh->CalculatePath(from, to, &path_)) path_.corners.clear();
    }
    // Starts at 1 because corner 0 is where the path began. Corners within kCornerReached count as
    // passed.
    for (size_t i = 1; i < path_.corners.size(); ++i) {
        if (Flat(path_.corners[i], from) > Tuning::kCornerReached) return path_.corners[i];
    }
    return to;
}

// Leans the finger toward `to`; true once there (the finger lifted).
bool LoopAutoplay::Walk(const platform::Vector3& to) {
    Player* player = ParkLinks::Player();
    if (!player) return false;
    float now = platform::Time::unscaledTime();
    platform::Vector3 from = player->transform().position();
    float distance = Flat(to, from);
    if (distance < Tuning::kArrive) {
        Release();
        return true;
    }
    // Progress means beating the best distance by more than 0.05, so swaying on the spot doesn't
    // hide that the character is stuck.
    if (distance < bestDistance_ - 0.05f) {
        bestDistance_ = distance;
        lastProgress_ = now;
    } else if (now - lastProgress_ > Tuning::kStuckSeconds) {
        // Round whatever is in the way: one side, then the other, further each time.
        ++sidesteps_;
        // Sidesteps 1, 2, 3 and 4 last 1, 2, 2 and 1 times kSidestep, odd ones turning by +90
        // degrees and even ones by -90.
        sidestepUntil_ = now + Tuning::kSidestep * static_cast<float>(1 + (sidesteps_ / 2) % 2);
        lastProgress_ = now;
    }
    const platform::Vector3 aim = Waypoint(from, to);
    // x comes first in atan2, so heading 0 points along +z and 90 along +x.
    float heading = std::atan2(aim.x - from.x, aim.z - from.z) * platform::Mathf::Rad2Deg;
    if (now < sidestepUntil_) heading += sidesteps_ % 2 ? 90.f : -90.f;
    // The press lands in the middle of the screen, where the stick gets its centre; leaning starts
    // with the next call. The wait keeps the press apart from the last tap.
    if (!held_) {
        if (now - lastTap_ < Tuning::kTapWait) return false;
        park_.MovePointer(ScreenMiddle());
        park_.PressButton();
        held_ = true;
        return false;
    }
    park_.MovePointer(Lean(heading, player->screenUpYaw));
    return false;
}

}  // namespace game
