#include "foundation/GameUserSettings.h"

#include "platform/storage/Storage.h"

namespace game {

bool GameUserSettings::Voice() const { return Read(kVoiceKey); }
void GameUserSettings::Voice(bool on) { Write(kVoiceKey, on); }
bool GameUserSettings::Vibration() const { return Read(kVibrationKey); }
void GameUserSettings::Vibration(bool on) { Write(kVibrationKey, on); }

bool GameUserSettings::Read(const char* key) {
    return platform::Storage::Get().GetInt(key, Values::kMissing) > Values::kOff;
}

void GameUserSettings::Write(const char* key, bool on) {
    // A failed write is logged by the store; the switch keeps its old value.
    platform::Storage::Get().SetInt(key, on ? Values::kOn : Values::kOff);
}

}  // namespace game
