#pragma once
// The three emoji effects shown over passengers and the bus.
#include <cstdint>

namespace game {

enum class PhizType : std::uint8_t {
    angry = 0,
    angryscream = 1,
    yawn = 2,
};

}  // namespace game
