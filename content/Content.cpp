/*
 * Calls the registration functions of the content folders one after another, scenes last, and logs
 * the clip names the audio step returns.
 */
#include "content/Content.h"

#include "content/audio/AudioContent.h"
#include "content/bus/BusContent.h"
#include "content/effects/EffectContent.h"
#include "content/prefabs/MoneyItem.h"
#include "content/scenes/Scenes.h"
#include "content/settings/AdsSettingAsset.h"
#include "content/ui/DebugSceneTemplate.h"
#include "content/ui/LoadingPageTemplate.h"
#include "foundation/SkipSplashScreen.h"
#include "platform/core/Log.h"

#include <string>

namespace content {

void RegisterAll() {
    game::SkipSplashScreen::Skip();
    RegisterAdsSetting();
    std::string clips;
    // The separator goes before each name except the first, so clips a and b give "a, b".
    for (const auto& name : RegisterAudio()) clips += (clips.empty() ? "" : ", ") + name;
    platform::Log::Info("clips registered: " + clips);
    RegisterEffects();
    RegisterMoneyItem();
    bus::RegisterBusContent();
    RegisterLoadingPage();
    RegisterDebugScene();
    RegisterScenes();
}

}  // namespace content
