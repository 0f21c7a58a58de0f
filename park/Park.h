#pragma once
// The theme park's coordinator, as far as the bus journey reaches it: the
// point where passengers walk off the bus, the start of a park visit and the
// choice between park and journey music. Visitors, queues and the money box
// are still to come.
#include <any>
#include <vector>

#include "foundation/EventSubscription.h"
#include "foundation/GameEventType.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace game {

class Tourist;

class Park : public platform::Component {
public:
    static constexpr bool kAllowMultiple = false;

    // Scene setting: the end point passengers walk to off the bus.
    platform::Handle<platform::GameObject> downNode;
    // Visitors waiting at the arrival area.
    std::vector<platform::Handle<Tourist>> waitingTourists;

    void OnCreate() override;

    // A passenger has walked off the bus: it becomes a waiting visitor and is
    // counted. Where a visitor goes next comes with the visitors.
    void GetPeople(Tourist* visitor);
    // A park visit begins (after a won level).
    void BeginPark();
    // Park music on and journey music off, or the reverse.
    void PlayInitMusic(bool park);
    // Park music on (from the start) or paused.
    void OpenOrCloseAudioSource(bool on);
    platform::AudioSource* GetParkAudioSource() const;

private:
    // The game starts: the park when the profile is in it, a bus level otherwise.
    void OnGameStart(GameEventType id, platform::Component* sender, const std::any& payload);
    void StartInPark();
    void StartBusLevel();

    EventSubscription gameStart_;
};

}  // namespace game
