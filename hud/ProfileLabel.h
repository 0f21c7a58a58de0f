#pragma once
// What the money and people labels share: a text that shows one number of the
// profile, redrawn at creation and whenever the label's event is posted. A
// label built without a text reference uses a Text on its own object.
#include <string>

#include "foundation/EventSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace game {

class NewProfile;

class ProfileLabel : public platform::Component {
public:
    // Set in the scene.
    platform::Handle<platform::Text> txt;

    void OnCreate() override;

protected:
    explicit ProfileLabel(const char* typeName) : typeName_(typeName) {}

    // Adds the label's own refresh operation as listener of its event.
    virtual void Listen(EventSubscription& subscription) = 0;
    virtual std::string TextOf(const NewProfile& profile) const = 0;
    // Ignores what was posted and redraws from the profile.
    void Redraw();

private:
    const char* typeName_;
    EventSubscription refresh_;
};

}  // namespace game
