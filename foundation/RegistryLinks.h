#pragma once
// Reading the registry and its panel root without making either: what every
// subsystem's links file is built on. A registry or panel that is gone, or
// was never there, reads as none.
#include "foundation/ComponentLink.h"
#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"

namespace game {

class RegistryLinks {
public:
    RegistryLinks() = delete;

    // The live registry, or none; never creates one.
    static GAMEManager* Registry() { return GAMEManager::Existing(); }
    static MainScene* PanelRoot() {
        GAMEManager* registry = Registry();
        return registry ? registry->UI() : nullptr;
    }
    // One panel of the panel root: Panel(&MainScene::busGroup).
    template <class T>
    static T* Panel(ComponentLink<T> MainScene::*slot) {
        MainScene* root = PanelRoot();
        return root ? (root->*slot).get() : nullptr;
    }
    // One registered component: Entry<Park>(&GAMEManager::Park) (the getter shares its name with the setter).
    template <class T>
    static T* Entry(T* (GAMEManager::*getter)() const) {
        GAMEManager* registry = Registry();
        return registry ? (registry->*getter)() : nullptr;
    }
};

}  // namespace game
