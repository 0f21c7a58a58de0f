/*
 * Collects the queue paths and ride buildings once, when it is constructed, then compares the
 * visitors with them on each call of Check. The scene must already be loaded at construction, and
 * the engine must outlive the watch. Check keeps timers between calls, per queue place in held_
 * and per visitor in walks_, so it has to be called after each frame for the durations to mean
 * anything. The first broken rule lands in `fault` with its time, and Describe gives a text
 * snapshot to print beside it.
 */
#pragma once
// Watches the park of the real "Main" after every frame: nobody listed at two
// queue places, every listed visitor's order equal to its place, nobody
// walking longer than a limit without arriving, nobody walking through a
// ride's building, and how long each place has held the same visitor.
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "park/FacilityPlay.h"
#include "park/SlotPath.h"
#include "park/SlotQuene.h"
#include "park/SlotTrigger.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Time.h"

namespace game::test {

// The queues are held as raw pointers, so a watch is good for one loaded scene; after a reload,
// make a new one.
class ParkWatch {
public:
    struct Limits {
        static constexpr float kWalk = 30.f;
        static constexpr float kWallDepth = 0.3f;  // inside a building by more than this is through it
    };

    explicit ParkWatch(platform::Engine& engine) : engine_(engine) {
        for (FacilityPlay* f : engine.FindObjectsOfType<FacilityPlay>(true)) {
            for (const auto& q : f->slotQuenes) {
                // Empty queue entries, queues with no trigger and triggers with no path are passed
                // over.
                SlotTrigger* trigger = q ? q->slot.get() : nullptr;
                if (SlotPath* path = trigger ? trigger->slotPath.get() : nullptr) queues.push_back(path);
            }
        }
        // held_ runs parallel to queues, index for index, so it is sized after the list is
        // complete and queues must not change later.
        held_.resize(queues.size());
        for (FacilityPlay* f : engine.FindObjectsOfType<FacilityPlay>(true)) {
            platform::Transform* body = f->transform().Find("Body");
            // A ride with no "Body" or no box on it is left out of the walk-through test.
            if (auto* box = body ? body->gameObject()->GetComponent<platform::BoxCollider>() : nullptr) buildings_.emplace_back(box);
        }
    }

    // Checks once; the first fault found is kept in `fault`.
    void Check() {
        const float now = platform::Time::time();
        // Built anew on each call and shared by all queues, so it catches a visitor listed twice
        // in one queue as well as in two different ones.
        std::unordered_map<const Tourist*, const SlotPath*> listed;
        for (size_t qi = 0; qi < queues.size(); ++qi) {
            SlotPath* path = queues[qi];
            held_[qi].resize(path->occupants.size());
            for (int p = 0; p < static_cast<int>(path->occupants.size()); ++p) {
                Tourist* t = path->At(p);
                Held& h = held_[qi][static_cast<size_t>(p)];
                // The clock of a place restarts when its visitor changes or the place is empty.
                // The same visitor seen there from 10 s to 14 s raises longestHeld to 4.
                if (t != h.who.get() || !t) {
                    h.who = t;
                    h.since = now;
                }
                if (t) longestHeld = std::max(longestHeld, now - h.since);
                if (!t) continue;
                // emplace inserts nothing and returns false when the visitor is already a key.
                if (!listed.emplace(t, path).second) Fail("a visitor is listed at two queue places");
                if (t->queneOrderid != p) {
                    Fail("a visitor listed at place " + std::to_string(p) + " has order " + std::to_string(t->queneOrderid));
                }
            }
        }
        for (Tourist* t : engine_.FindObjectsOfType<Tourist>()) {
            Walk& w = walks_[t];
            // The map is keyed by address, which a new visitor can reuse once an old one is
            // destroyed. The handle tells them apart and also starts a record that was just
            // created. The zero start time is never measured against, because the blank signature
            // differs from that of a walking visitor, which sets the time below.
            if (w.who.get() != t) w = Walk{t, {}, 0.f};
            platform::NavMeshAgent* a = t->agent.get();
            bool walking = a && a->enabled() && !a->isStopped && a->remainingDistance() > 0.f &&
                           (t->state == TouristState::Walk || t->state == TouristState::Quene || t->state == TouristState::Play);
            // Names one leg of a walk. A change of state, path, order, next point or destination
            // makes it a new leg, so moving up place by place in a long queue doesn't add up to
            // one overlong walk.
            Signature sig{t->state, t->currentPath.get(), t->queneOrderid, t->nextPoint.get(), a ? a->destination() : platform::Vector3(0.f)};
            // Standing still also restarts the clock, so the limit applies to unbroken walking: a
            // leg begun at 12 s is reported after 42 s. The building test starts with the second
            // check of a leg.
            if (!walking || !(sig == w.sig)) {
                w.sig = sig;
                w.since = now;
            } else if (Inside(t->transform().position())) {
                Fail("a visitor walks through a ride's building");
            } else if (now - w.since > Limits::kWalk) {
                Fail("a visitor walked for more than 30 s without arriving, toward " +
                     (t->currentPath.get() ? t->currentPath->gameObject()->name() : std::string("nothing")));
                w.since = now;
            }
        }
    }

    // Where the visitors are: a line per state and path, with how many stand still.
    std::string Describe() const {
        // A sorted map keeps the lines in a stable order, so two snapshots can be compared. The
        // pair counts all visitors of the group, then those whose agent is stopped.
        std::map<std::string, std::pair<int, int>> groups;
        for (Tourist* t : engine_.FindObjectsOfType<Tourist>()) {
            const SlotPath* path = t->currentPath.get();
            std::string key = "state " + std::to_string(static_cast<int>(t->state)) + " at " +
                              (path ? path->gameObject()->name() + " type " + std::to_string(path->typeIdx) : std::string("nothing")) +
                              " order " + std::to_string(t->queneOrderid);
            auto& g = groups[key];
            ++g.first;
            if (t->agent.get() && t->agent->isStopped) ++g.second;
        }
        std::string out;
        for (const SlotPath* path : queues) {
            // A queue with nobody at its first place gets no head line; visitors further back
            // still appear in the groups.
            if (!path->At(0)) continue;
            const FacilityPlay* f = path->facilityPlay.get();
            const Tourist* head = path->At(0);
            out += "facility " + std::to_string(path->facilityIdx) + " head: seat " + std::to_string(head->seatIdx) +
                   (path->passing ? " passing" : "") + (path->checkPerson.get() ? " checked" : "") +
                   (path->InService() == head ? " in service" : "") + (f ? ", free seats " + std::to_string(f->freeSeats.size()) +
                   ", rides " + std::to_string(f->ridesRunning()) : std::string()) + "\n";
        }
        for (const auto& [key, g] : groups) out += key + ": " + std::to_string(g.first) + " (" + std::to_string(g.second) + " standing)\n";
        return out;
    }

    std::vector<SlotPath*> queues;
    std::string fault;
    float longestHeld = 0.f;  // longest a place has held the same visitor, seconds

private:
    struct Held {
        platform::Handle<Tourist> who;
        float since = 0.f;
    };
    struct Signature {
        TouristState state = TouristState::None;
        const SlotPath* path = nullptr;
        int order = -1;
        const platform::GameObject* next = nullptr;
        platform::Vector3 destination{0.f};
        bool operator==(const Signature&) const = default;
    };
    struct Walk {
        platform::Handle<Tourist> who;
        Signature sig;
        float since = 0.f;
    };
    bool Inside(const platform::Vector3& at) const {
        for (const auto& entry : buildings_) {
            const platform::BoxCollider* box = entry.get();
            if (!box || !box->gameObject()->activeInHierarchy()) continue;
            // Working in the box's own space makes the test hold for turned rides. Height is
            // ignored. A box 4 wide has a half width of 2 - 0.3 = 1.7, so a visitor 1.6 from the
            // centre is inside and one at 1.8 just brushes the wall. A box thinner than 0.6 can
            // never match.
            platform::Vector3 local = box->transform().InverseTransformPoint(at) - box->center;
            platform::Vector3 half = box->size * 0.5f - platform::Vector3(Limits::kWallDepth);
            if (std::abs(local.x) < half.x && std::abs(local.z) < half.z) return true;
        }
        return false;
    }
    void Fail(const std::string& what) {
        // Later faults are often results of the first, so they don't overwrite it.
        if (fault.empty()) fault = what + " at " + std::to_string(platform::Time::time()) + " s";
    }

    platform::Engine& engine_;
    std::vector<std::vector<Held>> held_;
    std::unordered_map<const Tourist*, Walk> walks_;
    std::vector<platform::Handle<platform::BoxCollider>> buildings_;
};

}  // namespace game::test
