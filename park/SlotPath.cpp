/*
 * Moves visitors through a queue and serves its head, or scatters them over an area when the path
 * has no places. SetPath claims the last place for a newcomer, GetNextQueneAction moves a visitor
 * up over empty places, and AdvanceQueue passes each gap back until the tail is free and the park
 * is asked for another visitor. ServeHead admits the visitor at place 0 while a checker is present
 * and the facility allows it. OnTicketPaid then sends that visitor on and frees place 0, which
 * starts the next round of steps. Callbacks hold handles, because the path or visitor may be gone
 * when they run.
 */
#include "park/SlotPath.h"

#include <algorithm>
#include <utility>

#include "foundation/GameConfig.h"
#include "foundation/GameUserSettings.h"
#include "foundation/NewSoundManager.h"
#include "park/FacilityPlay.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "park/Staff.h"
#include "park/Tourist.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/Vibration.h"
#include "platform/tween/Tweens.h"

namespace game {

// A destroyed visitor reads as an empty place, as does an index out of range, so the queue closes
// up over it without a separate cleanup.
Tourist* SlotPath::At(int place) const {
    if (place < 0 || place >= static_cast<int>(occupants.size())) return nullptr;
    Tourist* t = occupants[static_cast<size_t>(place)].get();
    return t && !t->IsDestroyed() && !t->gameObject()->IsDestroyed() ? t : nullptr;
}

void SlotPath::SetType(FacilityPlay* facility, platform::Transform* trigger) {
    if (typed_ || !facility) return;  // a second start must not add the places again
    typed_ = true;
    // Gives each place an occupant entry at the same index; the queue code relies on both vectors
    // having equal length.
    for (int i = 0; i < transform().childCount(); ++i) {
        places.emplace_back(transform().GetChild(i)->gameObject());
        occupants.emplace_back(nullptr);
    }
    facilityPlay = facility;
    facilityIdx = facility->facilityIdx;
    typeIdx = GameConfig::TypeOfFacility(facilityIdx);
    triggerNode = trigger ? trigger->gameObject() : nullptr;
    stopRadius = Constants::kQueueStopRadius;
    moneyHub = facility->MoneyHub;
}

void SlotPath::SetPath(Tourist* visitor) {
    if (!visitor) return;
    int n = static_cast<int>(places.size());
    if (n == 0) {
        platform::Vector3 at = transform().position();
        // The spot lies in a square, not a circle: with a radius of 3, x and z each vary from -3
        // to 3. The place number -1 marks a visitor without a queue place.
        float x = platform::Random::Range(-standRadius, standRadius);
        float z = platform::Random::Range(-standRadius, standRadius);
        visitor->SetAction(at + platform::Vector3(x, 0.f, z), -1);
        occupants.emplace_back(visitor);
        SetSound(LiveOccupants());
        return;
    }
    Tourist* tail = At(n - 1);
    if (tail && tail != visitor) {
        // Callers ask CheckQueneWait first; a visitor sent anyway goes back to where it waits.
        platform::Log::Warning("SlotPath: a visitor was sent to a full queue of facility " + std::to_string(facilityIdx));
        if (Park* park = ParkLinks::Park()) park->ReturnToCrowd(visitor, typeIdx);
        return;
    }
    platform::GameObject* last = places.back().get();
    visitor->SetAction(last ? last->transform().position() : transform().position(), n - 1);
    // Claimed before the visitor has walked there, so CheckQueneWait already reports the queue as
    // full to the next caller.
    occupants.back() = visitor;
}

// Crowd visitors don't sign off when they go; their entries are dropped here, when the next one is
// sent.
int SlotPath::LiveOccupants() {
    std::erase_if(occupants, [this](const platform::Handle<Tourist>& h) {
        Tourist* t = h.get();
        return !t || t->IsDestroyed() || t->currentPath.get() != this || t->state == TouristState::Leave;
    });
    return static_cast<int>(occupants.size());
}

bool SlotPath::CheckQueneWait() const { return places.empty() || !At(static_cast<int>(places.size()) - 1); }

// Returns true if the visitor was given something to do: being served at place 0, or a place
// further ahead. With no visitor, the search goes on behind that place, so one who vanished during
// the step delay doesn't hold up the rest.
bool SlotPath::GetNextQueneAction(int order, Tourist* visitor) {
    if (!visitor) {
        AdvanceQueue(order + Constants::kOrderOffset);
        return false;
    }
    if (order < 0 || order >= static_cast<int>(places.size())) return false;
    if (order == 0) {
        platform::Handle<SlotPath> self(this);
        visitor->GetNextAction([self](Tourist* head) {
            if (SlotPath* path = self.get()) path->ServeHead(head);
        });
        return true;
    }
    // Finds the foremost place reachable without passing anyone. From place 3, with 2 and 1 empty
    // and 0 taken, k ends at 1; the visitor moves there, place 3 is cleared and the queue advances
    // from 4. If k stays at 3 there is no gap to close.
    int k = order;
    while (k >= 1 && !At(k - 1)) --k;
    if (k >= order) return false;
    platform::GameObject* place = places[static_cast<size_t>(k)].get();
    visitor->GetNextQuene(place ? &place->transform() : nullptr, k);
    occupants[static_cast<size_t>(k)] = visitor;
    occupants[static_cast<size_t>(order)] = nullptr;
    AdvanceQueue(order + Constants::kOrderOffset);
    return true;
}

// Looks for the first visitor at place n or behind and wakes just that one; its own move then
// calls this again for those behind it. Reaching n == count means no one is left to move and the
// last place is free, so the park may send another visitor.
void SlotPath::AdvanceQueue(int n) {
    int count = static_cast<int>(occupants.size());
    for (; n > 0 && n <= count; ++n) {
        if (n == count) {
            if (Park* park = ParkLinks::Park()) park->CallToQuene(this);
            return;
        }
        Tourist* visitor = At(n);
        if (!visitor) continue;
        if (visitor->CheckStop()) {
            // A visitor still walking steps on by itself when it arrives.
            platform::Handle<SlotPath> self(this);
            // The occupant is looked up again when the delay ends, since it may have changed by
            // then.
            platform::Tweens::DelayedCall(*this, Constants::kStepDelay, [self, n] {
                if (SlotPath* path = self.get()) path->GetNextQueneAction(n, path->At(n));
            }, true);
        }
        return;
    }
}

// checkPerson must be set before this call, because ServeHead admits no one without it.
void SlotPath::StartPass() {
    passing = true;
    if (Tourist* head = At(0)) {
        platform::Handle<SlotPath> self(this);
        head->GetNextAction([self](Tourist* t) {
            if (SlotPath* path = self.get()) path->ServeHead(t);
        });
    }
    if (FacilityPlay* facility = facilityPlay.get()) facility->CheckStore();
}

// A payment already flying still completes, as OnTicketPaid doesn't look at passing.
void SlotPath::StopPass() {
    passing = false;
    if (FacilityPlay* facility = facilityPlay.get()) facility->UnCheckStore();
}

// Returns true when a waiting head was asked to try again. One that already has a seat or is
// paying doesn't count.
bool SlotPath::CheckPassWait() {
    Tourist* head = At(0);
    if (!checkPerson.get() || !head || head->seatIdx >= 0 || head == InService()) return false;
    // A head still walking up asks for itself on arrival; counting it as woken
    // would spend a freed seat's only wake while a refused head stands behind.
    if (!head->CheckStop()) return false;
    platform::Handle<SlotPath> self(this);
    head->GetNextAction([self](Tourist* t) {
        if (SlotPath* path = self.get()) path->ServeHead(t);
    });
    return true;
}

// A hook for derived paths; the base makes no sound. The count is that of the live crowd.
void SlotPath::SetSound(int /*count*/) {}

// A visitor who is refused or finds no checker is stopped and keeps place 0, until StartPass or
// CheckPassWait asks again.
void SlotPath::ServeHead(Tourist* visitor) {
    if (!visitor || visitor == InService()) return;  // its payment is already flying
    platform::GameObject* checker = checkPerson.get();
    FacilityPlay* facility = facilityPlay.get();
    if (passing && checker && facility) {
        if (facility->CheckAllow()) {
            std::string tag = checker->tag();
            CheckerCheckPass(tag, visitor);
            facility->BookSeat(visitor);
            // Set before the payment starts: without a hub, paid() runs at once and must find the
            // visitor here to clear it. The tag is a copy, since the checker may have left when
            // the money lands.
            inService_ = visitor;
            platform::Handle<Tourist> paying(visitor);
            platform::Handle<SlotPath> self(this);
            auto paid = [self, paying, tag] {
                if (SlotPath* path = self.get()) path->OnTicketPaid(paying, tag);
            };
            if (MoneyHub* hub = moneyHub.get()) {
                platform::Vector3 from = visitor->transform().position() + platform::Vector3(0.f, Constants::kMoneyLift, 0.f);
                hub->FlyToHub(from, GameConfig::BillsPerRide(facilityIdx), visitor->isVIP, paid);
            } else {
                paid();
            }
        } else {
            facility->CheckStore();
        }
    }
    visitor->Stop();
}

// The cutting sound and the vibration belong to the player's check; a staff member gets only its
// own CheckPass.
void SlotPath::CheckerCheckPass(const std::string& tag, Tourist* visitor) {
    if (tag == ParkNames::kPlayerTag) {
        if (Player* player = ParkLinks::Player()) player->CheckPass(visitor);
        if (NewSoundManager* sounds = NewSoundManager::Instance()) {
            sounds->PlayAudioSFX(Names::kCutTicket, Constants::kCutTicketVolume);
        }
        GameUserSettings* settings = GameUserSettings::Instance();
        if (settings && settings->Vibration()) {
            platform::Vibration::Emphasis(Constants::kHapticAmplitude, Constants::kHapticFrequency);
        }
    } else if (tag == ParkNames::kStaffTag) {
        platform::GameObject* checker = checkPerson.get();
        if (Staff* staff = checker ? checker->GetComponentInChildren<Staff>() : nullptr) staff->CheckPass(&visitor->transform());
    }
}

void SlotPath::OnTicketPaid(platform::Handle<Tourist> visitor, std::string checkerTag) {
    Tourist* v = visitor.get();
    FacilityPlay* facility = facilityPlay.get();
    if (v && facility) facility->GiveItem(v);
    if (inService_ == visitor) inService_ = nullptr;
    if (v) v->GetNextSlot();
    // Only while place 0 still holds this visitor; a dead one's place is free anyway.
    if (!occupants.empty() && occupants.front() == visitor) {
        occupants.front() = nullptr;
        AdvanceQueue(Constants::kOrderOffset);
    }
    if (checkerTag == ParkNames::kPlayerTag) {
        if (Player* player = ParkLinks::Player()) player->FinishCheck();
    }
}

}  // namespace game
