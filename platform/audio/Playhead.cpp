/*
 * Stores a clip position with the clock value it was taken at, and derives the current time from
 * the two while running.
 */
#include "platform/audio/Playhead.h"

namespace platform {

void Playhead::Run(double now, double seconds) {
    anchor_ = now;
    offset_ = seconds;
    running_ = true;
}

void Playhead::Hold(double now) {
    // Must come before running_ drops: after Run(10, 2), Hold(13) stores 2 + 3 = 5.
    offset_ = Elapsed(now);
    running_ = false;
}

void Playhead::Resume(double now) {
    if (running_) return;
    anchor_ = now;
    running_ = true;
}

void Playhead::Seek(double now, double seconds) {
    anchor_ = now;
    offset_ = seconds;
}

double Playhead::Elapsed(double now) const { return running_ ? offset_ + (now - anchor_) : offset_; }

}  // namespace platform
