#pragma once
// A place in the park that visitors are sent to. A queue path has places (its
// children, head first), one visitor each, and visitors step forward as places
// ahead free up; its head is served while a checker stands at the queue's
// trigger. A crowd path has no places: visitors stand around it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class FacilityPlay;
class MoneyHub;
class Tourist;

class SlotPath : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    struct Constants {
        static constexpr int kOrderOffset = 1;
        static constexpr float kStepDelay = 0.5f;       // unscaled
        static constexpr float kMoneyLift = 2.f;
        static constexpr float kQueueStopRadius = 0.1f;
        static constexpr float kStopRadius = 2.f;
        static constexpr float kStandRadius = 3.f;
        static constexpr float kCutTicketVolume = 0.8f;
        static constexpr float kHapticAmplitude = 1.f;
        static constexpr float kHapticFrequency = 0.5f;
    };

    // What a visitor does after the path (the park's stages).
    struct Types {
        static constexpr int kArrival = 0;   // the area in front of the gate
        static constexpr int kTicket = 1;    // a ticket gate queue
        static constexpr int kRide = 2;      // a ride queue
        static constexpr int kCentre = 3;    // the plaza round the joker
        static constexpr int kBalloon = 4;   // a balloon store queue
        static constexpr int kPlay = 5;      // into the attraction
        static constexpr int kExit = 6;      // any other code: home
    };

    struct Names {
        static constexpr const char* kCutTicket = "cut_ticket";
        static constexpr const char* kStepCall = "queue step";
    };

    int typeIdx = 0;
    int facilityIdx = 0;
    platform::Handle<platform::GameObject> triggerNode;
    platform::Handle<platform::GameObject> checkPerson;
    platform::Handle<FacilityPlay> facilityPlay;
    float stopRadius = Constants::kStopRadius;
    float standRadius = Constants::kStandRadius;
    bool passing = false;
    platform::Handle<MoneyHub> moneyHub;
    std::vector<platform::Handle<platform::GameObject>> places;
    std::vector<platform::Handle<Tourist>> occupants;

    // Turns the path into the facility's queue; once per scene.
    void SetType(FacilityPlay* facility, platform::Transform* trigger);
    void SetPath(Tourist* visitor);
    bool CheckQueneWait() const;
    bool GetNextQueneAction(int order, Tourist* visitor);
    void StartPass();
    void StopPass();
    bool CheckPassWait();
    virtual void SetSound(int count);

    // The visitor listed at a place, when it is still alive.
    Tourist* At(int place) const;
    // A visitor admitted at the head whose payment is still flying.
    Tourist* InService() const { return inService_.get(); }

private:
    void AdvanceQueue(int n);
    void ServeHead(Tourist* visitor);
    void OnTicketPaid(platform::Handle<Tourist> visitor, std::string checkerTag);
    void CheckerCheckPass(const std::string& tag, Tourist* visitor);
    // Live visitors standing here now (crowd paths).
    int LiveOccupants();

    bool typed_ = false;
    platform::Handle<Tourist> inService_;
};

}  // namespace game
