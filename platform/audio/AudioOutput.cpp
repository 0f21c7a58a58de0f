/*
 * Hands out voice ids counting up from 1, atomically across threads.
 */
#include "platform/audio/AudioOutput.h"

#include <atomic>

namespace platform {

VoiceId AudioOutput::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next.fetch_add(1);
}

}  // namespace platform
