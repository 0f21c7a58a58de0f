/*
 * Checks how the voice and vibration switches map to integers in the key-value store. A missing
 * entry reads as on, otherwise a value above zero means on, and setting a switch writes 1 or 0 to
 * its own key.
 */
#include <gtest/gtest.h>

#include <optional>

#include "foundation/GameUserSettings.h"
#include "foundation/support/GameTestFixture.h"

namespace game {
namespace {

using test::GameTest;

class GameUserSettingsTest : public GameTest {};

TEST_F(GameUserSettingsTest, StoredValueAboveZeroMeansOn) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    const Case cases[] = {{std::nullopt, true}, {0, false}, {1, true}, {5, true}, {-1, false}};
    GameUserSettings* settings = GameUserSettings::Instance();
    for (const Case& c : cases) {
        for (const char* key : {GameUserSettings::kVoiceKey, GameUserSettings::kVibrationKey}) {
            // Starts from a missing entry, so the nullopt case does not see the value left by the
            // case before it.
            slate.store->DeleteKey(key);
            if (c.stored) slate.store->SetInt(key, *c.stored);
        }
        // 999 stands for "no entry" in the failure message.
        EXPECT_EQ(settings->Voice(), c.on) << (c.stored ? *c.stored : 999);
        EXPECT_EQ(settings->Vibration(), c.on) << (c.stored ? *c.stored : 999);
    }
}

TEST_F(GameUserSettingsTest, SetWritesOneOrZeroToItsOwnEntry) {
    GameUserSettings* settings = GameUserSettings::Instance();
    settings->Voice(false);
    // The fallback -7 is never written by a setter, so a missing entry cannot pass for a stored 0.
    EXPECT_EQ(slate.store->GetInt("GameVoiceOn", -7), 0);
    EXPECT_FALSE(slate.store->HasKey("GameVibrationOn"));
    settings->Vibration(false);
    settings->Voice(true);
    EXPECT_EQ(slate.store->GetInt("GameVoiceOn", -7), 1);
    EXPECT_EQ(slate.store->GetInt("GameVibrationOn", -7), 0);
    EXPECT_TRUE(settings->Voice());
    EXPECT_FALSE(settings->Vibration());
}

}  // namespace
}  // namespace game
