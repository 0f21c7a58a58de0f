/*
 * Shows the VIP offer with its income rate and, after a rewarded ad, asks the park to bring the
 * VIP in. The button follows the ad's readiness as read once per Show, not while the pop-up stays
 * up. The reward closes the pop-up even without a park.
 */
#include "hud/VIPUIPop.h"

#include <string>

#include "ads/AdsContr.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "platform/core/Log.h"

namespace game {

void VIPUIPop::OnStart() {
    GAMEManager* registry = GAMEManager::Instance();
    if (platform::RawImage* preview = vipPrevew.get(); preview && registry) preview->texture = registry->VipRT;
}

void VIPUIPop::Show() {
    if (platform::Text* text = rateTxt.get()) text->text = "income x" + std::to_string(GameConfig::vipMultiplier);
    Open(Constants::kScale);
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (platform::Button* button = getBtn.get()) button->interactable = ads && ads->RewardedAdsIsReady();
}

void VIPUIPop::ClickGet() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("VIPUIPop: no ads to show");
        return;
    }
    // The ad may outlast the pop-up, so the callback goes through a handle and does nothing once
    // it is empty.
    platform::Handle<VIPUIPop> self = this;
    ads->ShowRewardedAd(AdsContr::RewardType::GetVIP, [self] {
        if (VIPUIPop* pop = self.get()) pop->OnVipAdRewarded();
    });
}

void VIPUIPop::OnVipAdRewarded() {
    if (Park* park = ParkLinks::Park()) park->MakeVIPIn();
    Close();
}

void VIPUIPop::ClickClose() {
    Close();
    if (AdsContr* ads = AdsContr::INSTANCE.get()) ads->ShowNormalInterstitial();
}

}  // namespace game
