#pragma once
// The sound and vibration switches, read from and written to storage on every
// access. A missing entry reads as on; a stored value above 0 means on.
#include "foundation/GameSingleton.h"

namespace game {

class GameUserSettings : public GameSingleton<GameUserSettings> {
public:
    static constexpr const char* kTypeName = "GameUserSettings";
    static constexpr const char* kVoiceKey = "GameVoiceOn";
    static constexpr const char* kVibrationKey = "GameVibrationOn";

    struct Values {
        static constexpr int kOn = 1;
        static constexpr int kOff = 0;
        static constexpr int kMissing = kOn;
    };

    bool Voice() const;
    void Voice(bool on);
    bool Vibration() const;
    void Vibration(bool on);

private:
    static bool Read(const char* key);
    static void Write(const char* key, bool on);
};

}  // namespace game
