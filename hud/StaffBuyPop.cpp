/*
 * Offers one staff post for money or for a rewarded ad and unlocks it on success. Show stores the
 * price and the post and picks the ad or the hire group; ClickHire checks the money again and
 * either pays or asks for an ad. Both ways end in Hire, which closes the pop-up and unlocks the
 * post.
 */
#include "hud/StaffBuyPop.h"

#include "ads/AdsContr.h"
#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotStaff.h"
#include "platform/core/Log.h"

namespace game {

void StaffBuyPop::Show(int facility, int staffIndex, SlotStaff* post) {
    price = GameConfig::StaffPrice(facility, staffIndex);
    if (platform::Text* text = MoneyTxt.get()) text->text = GameConfig::FormatNumber(price);
    NewProfile* profile = NewProfile::Instance();
    // Money equal to the price is enough: 500 for a price of 500 shows the hire group. A missing
    // profile counts as short.
    const bool shortOfMoney = !profile || price > profile->Money();
    if (platform::GameObject* ad = AdGroup.get()) ad->SetActive(shortOfMoney);
    if (platform::GameObject* hire = HireGroup.get()) hire->SetActive(!shortOfMoney);
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (platform::Button* button = ClickBtn.get()) button->interactable = !shortOfMoney || (ads && ads->RewardedAdsIsReady());
    Open(Constants::kScale);
    staff = post;
}

bool StaffBuyPop::AdShown() const {
    platform::GameObject* ad = AdGroup.get();
    return ad && ad->activeSelf();
}

void StaffBuyPop::ClickHire() {
    NewProfile* profile = NewProfile::Instance();
    // The money may have changed since the pop-up opened.
    if (AdShown() || !profile || price > profile->Money()) {
        AdsContr* ads = AdsContr::INSTANCE.get();
        if (!ads) {
            platform::Log::Warning("StaffBuyPop: no ads to hire with");
            return;
        }
        // The handle lets the callback do nothing if the pop-up was destroyed during the ad.
        platform::Handle<StaffBuyPop> self = this;
        ads->ShowRewardedAd(AdsContr::RewardType::GetItem, [self] {
            if (StaffBuyPop* pop = self.get()) pop->OnHireAdRewarded();
        });
        return;
    }
    profile->Money(profile->Money() - price);
    if (Player* player = ParkLinks::Player()) player->RefreshMoneyCount();
    Hire();
}

void StaffBuyPop::OnHireAdRewarded() { Hire(); }

void StaffBuyPop::Hire() {
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(Names::kHireSound, Constants::kHireVolume);
    Close();
    // The post is taken and the field cleared before the unlock, so a second Hire finds none.
    SlotStaff* post = staff.get();
    staff = nullptr;
    if (post) post->UnlockStaff();
}

void StaffBuyPop::ClickClose() {
    Close();
    staff = nullptr;
    if (AdsContr* ads = AdsContr::INSTANCE.get()) ads->ShowNormalInterstitial();
}

}  // namespace game
