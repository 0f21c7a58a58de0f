/*
 * Lays out a park by fixed spacings and puts visitors into it directly, without waiting for a bus
 * to bring them. The constructor registers the visitor templates, builds the base scene and hangs
 * the crowd paths and markers on the park. A test then makes facilities with Facility, posts the
 * start, and may unlock and staff them with Open. Visitor drops a tourist at a point, and Standing
 * also enters it in a queue's books. The facilities, the checker and the two crowd paths are
 * shared by all these helpers.
 */
#pragma once
// A small park built in code on top of the journey's "Main": the crowd paths,
// the play marker and the exit, and facilities made to order with seats and
// queues of five places. There is no walkable area, so visitors walk straight.
// The start is posted by hand (fewer facilities than the scene's fourteen).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "bus_journey/support/JourneyTest.h"
#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "park/CrowdPath.h"
#include "park/Door.h"
#include "park/FacilityPlay.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/ParkNames.h"
#include "park/SlotPath.h"
#include "park/SlotQuene.h"
#include "park/SlotTrigger.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/SpriteRenderer.h"

namespace game::test {

// Distances fit together: queues stand 3 apart and facilities 12, so a facility has room for four
// queues (x offsets 0, 3, 6, 9). A fifth would fall at 12, on top of the next facility's first
// queue.
struct ParkLayout {
    static constexpr int kPlaces = 5;
    static constexpr float kPlaceSpacing = 1.f;
    static constexpr float kQueueSpacing = 3.f;
    static constexpr float kFacilitySpacing = 12.f;
    static constexpr int kTemplates = 23;
    static inline const platform::Vector3 kWait{0.f, 0.f, 30.f};
    static inline const platform::Vector3 kCentre{0.f, 0.f, -30.f};
    static inline const platform::Vector3 kLeave{30.f, 0.f, 30.f};
};

// A visitor template: animator, disabled agent, disabled visitor, hidden balloon.
inline void BuildTestVisitor(platform::GameObject& root) {
    root.AddComponent<platform::Animator>();
    // The agent and the tourist start disabled, so an instance does nothing until it has been
    // placed. Visitor enables the tourist after setting its position.
    root.AddComponent<platform::NavMeshAgent>()->SetEnabled(false);
    auto* tourist = root.AddComponent<Tourist>();
    tourist->balloon = Child(root.transform(), "Balloon", {0.f, 3.f, 0.f});
    tourist->vipTag = Child(root.transform(), "VipTag", {0.f, 2.5f, 0.f});
    tourist->vipTag->SetActive(false);
    tourist->SetEnabled(false);
}

inline void RegisterTestVisitors() {
    // The bounds are inclusive because template names count from 1 to 23. Every name gets the same
    // builder, so a random choice among them does not change what a test sees.
    for (int n = 1; n <= ParkLayout::kTemplates; ++n) {
        platform::Resources::RegisterPrefab("Prefabs/PeoPleBus/" + std::to_string(n), BuildTestVisitor);
    }
}

// One entry per facility made. The same index in queues, triggers and paths means the same queue;
// doors stays empty unless doors were asked for. The pointers do not own their components.
struct TestFacility {
    FacilityPlay* facility = nullptr;
    std::vector<SlotQuene*> queues;
    std::vector<SlotTrigger*> triggers;
    std::vector<SlotPath*> paths;
    std::vector<Door*> doors;
    MoneyHub* hub = nullptr;
};

class ParkScene : public JourneyTest {
protected:
    explicit ParkScene(bool inPark = true) {
        // Both registrations come before BuildScene, so any template the scene instantiates by
        // name already has its builder.
        RegisterTestTemplates();
        RegisterTestVisitors();
        BuildScene();
        NewProfile::Instance()->InPark(inPark);
        platform::Transform& host = park->transform();
        park->spawnNode = Child(host, "Spawn");
        wait = Crowd("Wait", ParkLayout::kWait, SlotPath::Types::kArrival);
        centre = Crowd("Centre", ParkLayout::kCentre, SlotPath::Types::kCentre);
        park->waitNode = wait;
        park->centerNode = centre;
        park->playNode = Marker("Play", platform::Vec3::zero, SlotPath::Types::kPlay);
        park->leaveNode = Marker("Leave", ParkLayout::kLeave, SlotPath::Types::kExit);
        // A bare tagged object that Open hires at every trigger, so queues can be served without a
        // real Staff component.
        checker = platform::GameObject::Create("Checker");
        checker->SetTag(ParkNames::kStaffTag);
    }

    CrowdPath* Crowd(const std::string& name, platform::Vector3 at, int type) {
        auto* path = Child(park->transform(), name, at)->AddComponent<CrowdPath>();
        path->typeIdx = type;
        path->sound = path->gameObject()->AddComponent<platform::AudioSource>();
        return path;
    }
    SlotPath* Marker(const std::string& name, platform::Vector3 at, int type) {
        auto* path = Child(park->transform(), name, at)->AddComponent<SlotPath>();
        path->typeIdx = type;
        return path;
    }

    // A facility along x with its queues toward +z, the head nearest the facility.
    template <class F = FacilityPlay>
    TestFacility& Facility(int index, int seats, int queueCount = 1, bool doors = false) {
        TestFacility made;
        // The position follows the number of facilities made so far, not the index: Facility(3, 0)
        // made first stands at x = 0, and the next one at x = 12 whatever its index.
        float x = ParkLayout::kFacilitySpacing * static_cast<float>(facilities.size());
        platform::GameObject* root = Child(park->transform(), "Facility" + std::to_string(index), {x, 0.f, 0.f});
        made.facility = root->AddComponent<F>();
        made.facility->facilityIdx = index;
        made.facility->EnterNode = Child(root->transform(), "EnterNode", {0.f, 0.f, -2.f});
        made.facility->ExitNode = Child(root->transform(), "ExitNode", {3.f, 0.f, -2.f});
        made.hub = Child(root->transform(), "MoneyHub", {-3.f, 0.f, 0.f})->AddComponent<MoneyHub>();
        made.facility->MoneyHub = made.hub;
        // With seats = 0 the list stays empty. Several seats all share one spot.
        for (int s = 0; s < seats; ++s) {
            made.facility->PlayerStationseats.emplace_back(Child(root->transform(), "Seat" + std::to_string(s), {0.f, 1.f, -4.f}));
        }
        for (int q = 0; q < queueCount; ++q) {
            float qx = ParkLayout::kQueueSpacing * static_cast<float>(q);
            platform::GameObject* queueObject = Child(root->transform(), "Queue" + std::to_string(q));
            // The facility index alone decides the kind of queue: every queue of facility 0 is a
            // TicketGate, wherever it stands in the park.
            SlotQuene* queue = index == 0 ? queueObject->AddComponent<TicketGate>() : queueObject->AddComponent<SlotQuene>();
            // One unit beside the head place. For queue 2, qx is 6: the trigger is at x = 7 and
            // the five places run from z = 3 to z = 7 at x = 6.
            platform::GameObject* triggerObject = Child(queueObject->transform(), "Trigger", {qx + 1.f, 0.f, 3.f});
            auto* trigger = triggerObject->AddComponent<SlotTrigger>();
            Child(triggerObject->transform(), "Marker")->AddComponent<platform::SpriteRenderer>();
            auto* path = Child(queueObject->transform(), "Path", {qx, 0.f, 3.f})->AddComponent<SlotPath>();
            for (int p = 0; p < ParkLayout::kPlaces; ++p) {
                Child(path->transform(), "Place" + std::to_string(p), {0.f, 0.f, ParkLayout::kPlaceSpacing * static_cast<float>(p)});
            }
            trigger->slotPath = path;
            queue->slot = trigger;
            // The door sits at z = 2, between the facility and the head of the queue, and becomes
            // the trigger's slotItem.
            if (doors) {
                auto* door = Child(queueObject->transform(), "Door", {qx, 0.f, 2.f})->AddComponent<Door>();
                trigger->slotItem = door;
                made.doors.push_back(door);
            }
            made.facility->slotQuenes.emplace_back(queue);
            made.queues.push_back(queue);
            made.triggers.push_back(trigger);
            made.paths.push_back(path);
        }
        // The local record is copied in, and the reference returned is to the stored copy, so a
        // caller's changes to it are kept.
        facilities.push_back(made);
        return facilities.back();
    }

    // Call this after making the facilities: one made later has missed the post.
    void PostStart() { EventManager::Instance()->PostNotifications(GameEventType::OnGameStart, nullptr); }

    // Unlocked and, when asked, served by the test checker for good.
    void Open(TestFacility& f, bool staffed = true) {
        // With staffed = false the queues are unlocked but nobody serves them, which suits tests
        // that bring their own staff.
        for (size_t q = 0; q < f.queues.size(); ++q) {
            f.queues[q]->SetUnlock(true);
            if (staffed) f.triggers[q]->HireStaff(checker);
        }
    }

    Tourist* Visitor(platform::Vector3 at) {
        platform::GameObject* go = platform::Instantiate(platform::Resources::LoadPrefab("Prefabs/PeoPleBus/1"),
                                                         &park->spawnNode->transform());
        // Moved before it is enabled, so the tourist never acts from the spawn point.
        go->transform().SetPosition(at);
        auto* t = go->GetComponent<Tourist>();
        t->SetEnabled(true);
        t->SetTouristInit(controller);
        return t;
    }
    // A visitor put at a queue place and listed there; fill from the head.
    Tourist* Standing(SlotPath* path, int place) {
        // The place must be within 0..4 for the paths made here; the index is not checked.
        Tourist* t = Visitor(path->places[static_cast<size_t>(place)]->transform().position());
        t->currentPath = path;
        t->arriveDistance = path->stopRadius;
        // The target is the spot the visitor already occupies, so it arrives without walking.
        // Path, arrive distance and occupant entry are all set by hand because it never joined the
        // queue by the usual route; leaving one out would make visitor and path disagree.
        t->SetAction(path->places[static_cast<size_t>(place)]->transform().position(), place);
        path->occupants[static_cast<size_t>(place)] = t;
        Step(3);  // arrives where it stands and stops there, or is served at the head
        return t;
    }
    // Either sign is enough: the agent was stopped, or it has no distance left to cover.
    bool Arrived(Tourist* t) const { return t->agent->isStopped || t->agent->remainingDistance() == 0.f; }

    std::deque<TestFacility> facilities;  // references to earlier ones stay valid
    CrowdPath* wait = nullptr;
    CrowdPath* centre = nullptr;
    platform::GameObject* checker = nullptr;
};

}  // namespace game::test
