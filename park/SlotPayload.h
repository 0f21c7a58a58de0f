#pragma once
// The payload of the unlock and hire events: (facility, queue) as a pair of
// ints. Anything else is no pair and is ignored by the listeners.
#include <any>
#include <optional>
#include <utility>

namespace game {

using SlotPair = std::pair<int, int>;

inline std::optional<SlotPair> SlotPairOf(const std::any& payload) {
    if (const SlotPair* pair = std::any_cast<SlotPair>(&payload)) return *pair;
    return std::nullopt;
}

}  // namespace game
