#pragma once
// An input backend: the SDL window, a script, or a test's hand.
#include "platform/input/RawInput.h"

namespace platform {

class InputSource {
public:
    virtual ~InputSource() = default;
    // out holds what the last poll reported, with its events cleared; the
    // source brings the held state up to date and appends the events since.
    virtual void Poll(RawInput& out) = 0;
};

}  // namespace platform
