#pragma once
// The journey and the park each own a music source and switch it the same
// way: on plays it from the start, off pauses it.
namespace platform {
class AudioSource;
}

namespace game {

struct MusicSwitch {
    struct Constants {
        static constexpr float kRestartTime = 0.f;
    };

    // Nothing without a source.
    static void OpenOrClose(platform::AudioSource* music, bool on);
};

}  // namespace game
