/*
 * Starts or pauses a source; rewinding before Play keeps it from resuming where Pause left it.
 */
#include "foundation/MusicSwitch.h"

#include "platform/audio/AudioSource.h"

namespace game {

void MusicSwitch::OpenOrClose(platform::AudioSource* music, bool on) {
    if (!music) return;
    if (on) {
        music->SetTime(Constants::kRestartTime);
        music->Play();
    } else {
        music->Pause();
    }
}

}  // namespace game
