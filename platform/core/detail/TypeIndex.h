#pragma once
// A small dense number per C++ type, handed out on first use; the engine's
// component registries are indexed by it.
#include <cstdint>

namespace platform::detail {

uint32_t NextTypeIndex();

template <class T>
uint32_t TypeIndexOf() {
    static const uint32_t index = NextTypeIndex();
    return index;
}

}  // namespace platform::detail
