#pragma once
// The particle effect templates, registered under "GameEffects/<name>", each
// with its ParticleSystem on the root.
#include <string>
#include <vector>

#include "foundation/FoundationNames.h"

namespace content {

struct EffectPaths {
    static constexpr const char* kFolder = game::FoundationNames::kEffectFolder;
};

// Returns the names of the templates (the last part of their paths).
std::vector<std::string> RegisterEffects();

}  // namespace content
