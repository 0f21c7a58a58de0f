/*
 * Offers a box's money for a rewarded ad. Show stores the box and the amount for the handlers that
 * follow: ClickGet leads through the ad to OnMoneyAdRewarded, which pays and hides the box, while
 * ClickClose lets the box carry on.
 */
#include "hud/MoneyPop.h"

#include "ads/AdsContr.h"
#include "foundation/GameConfig.h"
#include "park/MoneyBox.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "platform/core/Log.h"

namespace game {

void MoneyPop::Show(MoneyBox* box, int money) {
    moneyBox = box;
    amount = money;
    if (platform::Text* text = MoneyTxt.get()) text->text = "+ " + GameConfig::FormatNumber(amount);
    Open(Constants::kScale);
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (platform::Button* button = getBtn.get()) button->interactable = ads && ads->RewardedAdsIsReady();
}

void MoneyPop::ClickGet() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning("MoneyPop: no ads to show");
        return;
    }
    platform::Handle<MoneyPop> self = this;
    ads->ShowRewardedAd(AdsContr::RewardType::GetMoney, [self] {
        if (MoneyPop* pop = self.get()) pop->OnMoneyAdRewarded();
    });
}

void MoneyPop::OnMoneyAdRewarded() {
    if (!isOpen()) return;  // a reward for a pop-up already closed pays nothing
    // Pays the stored amount, so the money arrives even if the box has gone by now.
    if (Player* player = ParkLinks::Player()) player->GetMoneyInstance(amount);
    if (MoneyBox* box = moneyBox.get()) box->HideItem();
    Close();
}

void MoneyPop::ClickClose() {
    if (MoneyBox* box = moneyBox.get()) box->Continue();
    Close();
    // Declining leads to an interstitial, asked for once the box has resumed and the pop-up is
    // closed.
    if (AdsContr* ads = AdsContr::INSTANCE.get()) ads->ShowNormalInterstitial();
}

}  // namespace game
