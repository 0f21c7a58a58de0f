#pragma once
// What every panel does with its scene's buttons: give the object a button
// behaviour (unless it has one) and call the panel's handler on a click, as
// long as the panel lives.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace game {

template <class Panel>
void BindClick(const platform::Handle<platform::GameObject>& target, Panel* panel, void (Panel::*handler)()) {
    platform::GameObject* go = target.get();
    if (!go || !panel) return;
    auto* button = go->GetComponent<platform::Button>();
    if (!button) button = go->AddComponent<platform::Button>();
    platform::Handle<Panel> self(panel);
    button->onClick.AddListener([self, handler] {
        if (Panel* p = self.get()) (p->*handler)();
    });
}

}  // namespace game
