#pragma once
// Opens and closes the analytics sessions by hand and reports the play time
// when the application goes to the background or quits. One per run: a
// second manager removes itself.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game::Zorb {

class ZorbAnalyticsManager : public platform::Component {
public:
    static platform::Handle<ZorbAnalyticsManager> instance;

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    bool sessionOpen() const { return sessionOpen_; }

private:
    void SendPlaytimeAndEnd();

    bool sessionOpen_ = false;
    bool primary_ = false;
};

}  // namespace game::Zorb
