/*
 * Finds the label's text at creation, lets the derived class subscribe its refresh, then draws
 * once without waiting for an event; with no text or no profile nothing is drawn.
 */
#include "hud/ProfileLabel.h"

#include "foundation/NewProfile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace game {

void ProfileLabel::OnCreate() {
    if (!txt) txt = gameObject()->GetComponent<platform::Text>();
    if (!txt) platform::Log::Warning(std::string(typeName_) + ": txt is null on " + gameObject()->name());
    Listen(refresh_);
    Redraw();
}

void ProfileLabel::Redraw() {
    platform::Text* text = txt.get();
    NewProfile* profile = NewProfile::Instance();
    if (!text || !profile) return;
    text->text = TextOf(*profile);
}

}  // namespace game
