#pragma once
// The names the foundation shares with content/: scenes, template paths,
// children it looks up, and the sounds and effects it plays by name. Both
// sides include this header, so a name is written once.
#include <string>
#include <string_view>

namespace game {

struct SceneNames {
    static constexpr const char* kStart = "Start";  // build index 0
    static constexpr const char* kInit = "Init";    // build index 1: hand-over to the loader
    static constexpr const char* kMain = "Main";
};

struct FoundationNames {
    static constexpr const char* kPanelRoot = "MainScene";  // the object of "Main" holding the MainScene
    static constexpr const char* kDebugPage = "Prefabs/UI/DebugScene";
    static constexpr const char* kLoadingPage = "Prefabs/UI/LoadingPage";
    static constexpr const char* kLoadingBar = "background/progress/Bar";  // under the loading page
    static constexpr const char* kBillTemplate = "Prefabs/PrefabInstance/MoneyItem";
    static constexpr const char* kSoundFolder = "GameAudios/Audio";  // clips by name under it
    static constexpr const char* kEffectFolder = "GameEffects";      // effect templates by name under it

    // "<folder>/<name>": a clip or effect under its folder.
    static std::string InFolder(std::string_view folder, std::string_view name) {
        std::string path(folder);
        path += '/';
        path += name;
        return path;
    }
};

// The sounds the game plays, with the volume each caller uses.
struct SoundNames {
    static constexpr const char* unlocked = "unlocked";
    static constexpr const char* money_explode = "money_explode";
    static constexpr const char* cut_ticket = "cut_ticket";
    static constexpr const char* checkIn = "checkIn";
    static constexpr const char* balloonpump_push = "balloonpump_push";
    static constexpr const char* win = "win";
    static constexpr const char* car_hit = "car_hit";
    static constexpr const char* crash_car = "crash_car";
    static constexpr float kFullVolume = 1.f;
    static constexpr float kCutTicketVolume = 0.8f;
};

struct EffectNames {
    static constexpr const char* StaffUnlock = "StaffUnlock";
    static constexpr const char* happyPattern = "happy{0}";  // filled with 1..7
    static constexpr int kFirstHappy = 1;
    static constexpr int kLastHappy = 7;
};

}  // namespace game
