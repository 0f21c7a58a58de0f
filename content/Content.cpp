#include "content/Content.h"

#include "content/audio/AudioContent.h"
#include "content/effects/EffectContent.h"
#include "content/prefabs/MoneyItem.h"
#include "content/scenes/Scenes.h"
#include "content/settings/AdsSettingAsset.h"
#include "content/ui/DebugSceneTemplate.h"
#include "content/ui/LoadingPageTemplate.h"
#include "foundation/SkipSplashScreen.h"

namespace content {

void RegisterAll() {
    game::SkipSplashScreen::Skip();
    RegisterAdsSetting();
    RegisterAudio();
    RegisterEffects();
    RegisterMoneyItem();
    RegisterLoadingPage();
    RegisterDebugScene();
    RegisterScenes();
}

}  // namespace content
