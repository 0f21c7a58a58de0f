/*
 * Drives the bus selection window around one index, shownModelId. Opening takes it from the
 * profile, paging moves it round the list, and the use and get buttons act on it. Marks are
 * cleared before a model is shown, because ShowModel only switches marks on. Using a model and
 * earning one by an ad both end in UseModel, which stores the choice, asks for the new bus, closes
 * the window and releases the halt.
 */
#include "hud/SwithplayBusGroup.h"

#include <string>

#include "ads/AdsContr.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/JourneyLinks.h"
#include "bus_journey/JourneyState.h"
#include "foundation/NewProfile.h"
#include "hud/HudButtons.h"
#include "hud/WinUIGroup.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace game {
namespace {

struct WindowLog {
    static constexpr const char* kOpened = "bus selection window opened";
    static constexpr const char* kNotAModel = "SwithplayBusGroup: no bus model ";
    static constexpr const char* kNotAModelEnd = " in the profile; nothing is owned or used";
    static constexpr const char* kNoAds = "SwithplayBusGroup: no ads controller; no bus for an ad";
};

}  // namespace

void SwithplayBusGroup::OnCreate() {
    BindClick(closeBtn, this, &SwithplayBusGroup::ClickCloseWindow);
    BindClick(leftBtn, this, &SwithplayBusGroup::ShowPrevBus);
    BindClick(rightBtn, this, &SwithplayBusGroup::ShowNextBus);
    BindClick(useImgeBtn, this, &SwithplayBusGroup::ClickUseBus);
    BindClick(getBusBtn, this, &SwithplayBusGroup::ClickGetBus);
    shownModelId = StartModel();
    // Whatever the scene saved, no mark shows before a model is shown.
    ClearBusMarks();
}

int SwithplayBusGroup::ModelCount() {
    NewProfile* profile = NewProfile::Instance();
    return profile ? static_cast<int>(profile->OwnBus().size()) : 0;
}

// Without a profile the count is 0, so no index passes; with four entries 0 to 3 do.
bool SwithplayBusGroup::IsModel(int model) { return model >= 0 && model < ModelCount(); }

// The stored model in use when the profile has it, else the first model.
int SwithplayBusGroup::StartModel() {
    NewProfile* profile = NewProfile::Instance();
    const int stored = profile ? profile->useBusModelId() : 0;
    return IsModel(stored) ? stored : 0;
}

void SwithplayBusGroup::OpenOrCloseWindow(bool show) {
    if (!show) {
        SetShown(windowNode, false);
        ClearBusMarks();
        return;
    }
    SetShown(windowNode, true);
    // Each opening starts again from the stored model, so pages turned during an earlier visit are
    // forgotten.
    shownModelId = StartModel();
    ClearBusMarks();
    ShowModel();
    platform::Log::Info(WindowLog::kOpened);
}

void SwithplayBusGroup::ClearBusMarks() {
    SetShown(useingText, false);
    SetShown(useImgeBtn, false);
    SetShown(getBusBtn, false);
    SetShown(noUnLock, false);
    // The white tint must come back here, since ShowModel sets no colour for the model in use;
    // after a locked page its picture would stay black.
    if (platform::Image* image = showBusImg.get()) image->color = Constants::kAvailable;
}

void SwithplayBusGroup::ShowNextBus() {
    const int count = ModelCount();
    if (count <= 0) return;
    ClearBusMarks();
    // Wraps past the end: with four models 3 goes to 0. An index out of range also goes to 0.
    shownModelId = (shownModelId < 0 || shownModelId >= count - 1) ? 0 : shownModelId + 1;
    ShowModel();
}

void SwithplayBusGroup::ShowPrevBus() {
    const int count = ModelCount();
    if (count <= 0) return;
    ClearBusMarks();
    // With four models 0 goes to 3, as does an index out of range.
    shownModelId = (shownModelId <= 0 || shownModelId >= count) ? count - 1 : shownModelId - 1;
    ShowModel();
}

// The one mark of the shown model, then its picture.
void SwithplayBusGroup::ShowModel() {
    NewProfile* profile = NewProfile::Instance();
    const int m = shownModelId;
    if (profile && IsModel(m)) {
        platform::Image* image = showBusImg.get();
        // The model in use is tested first, so it gets its mark even if the progress is below its
        // number. Otherwise a progress of 2.5 makes models up to 2 available and leaves 3 locked.
        if (m == profile->useBusModelId()) {
            SetShown(useingText, true);
        } else if (profile->GetBusUnlockProgress() >= static_cast<float>(m)) {
            if (image) image->color = Constants::kAvailable;
            const bool owned = profile->OwnBus()[static_cast<size_t>(m)] == Constants::kOwned;
            SetShown(owned ? useImgeBtn : getBusBtn, true);
        } else {
            if (image) image->color = Constants::kLocked;
            SetShown(noUnLock, true);
        }
    }
    PutPicture(m);
}

// A model without a picture leaves the image empty, never with the last one's.
void SwithplayBusGroup::PutPicture(int model) {
    platform::Image* image = showBusImg.get();
    if (!image) return;
    image->sprite = platform::Resources::Load<platform::Sprite>(WinUIGroup::Constants::kBusPicture + std::to_string(model));
    // With no sprite, or one without a size, the rectangle keeps its last size.
    if (!image->sprite || !image->sprite->size) return;
    if (auto* rect = image->gameObject()->GetComponent<platform::RectTransform>()) rect->sizeDelta = *image->sprite->size;
}

void SwithplayBusGroup::ClickUseBus() { UseModel(shownModelId); }

void SwithplayBusGroup::UseModel(int model) {
    NewProfile* profile = NewProfile::Instance();
    // An invalid model leaves the profile as it is, but the steps below still ask for a bus, close
    // the window and let the journey go on.
    if (profile && IsModel(model)) {
        shownModelId = model;
        profile->useBusModelId(model);  // also stores an OwnBus changed in place
    } else {
        platform::Log::Warning(WindowLog::kNotAModel + std::to_string(model) + WindowLog::kNotAModelEnd);
    }
    if (BusManager* builder = JourneyLinks::Builder()) builder->CreateNewBusNow(Constants::kStartPoint);
    OpenOrCloseWindow(false);
    JourneyState::isHalted = false;
}

void SwithplayBusGroup::ClickGetBus() {
    AdsContr* ads = AdsContr::INSTANCE.get();
    if (!ads) {
        platform::Log::Warning(WindowLog::kNoAds);
        return;
    }
    platform::Handle<SwithplayBusGroup> self(this);
    const int model = shownModelId;
    // The model is fixed at the click, so paging while the ad runs cannot change which one is
    // earned; the handle covers a window destroyed meanwhile.
    ads->ShowRewardedAd(AdsContr::RewardType::GetSkin, [self, model] {
        if (SwithplayBusGroup* window = self.get()) window->OnBusAdRewarded(model);
    });
}

void SwithplayBusGroup::OnBusAdRewarded(int model) {
    NewProfile* profile = NewProfile::Instance();
    // Ownership is written first, because the change made in place is stored by the useBusModelId
    // call inside UseModel.
    if (profile && IsModel(model)) profile->OwnBus()[static_cast<size_t>(model)] = Constants::kOwned;
    UseModel(model);
}

void SwithplayBusGroup::ClickCloseWindow() {
    JourneyState::isHalted = false;
    OpenOrCloseWindow(false);
}

void SwithplayBusGroup::SetShown(const platform::Handle<platform::GameObject>& target, bool shown) {
    if (platform::GameObject* go = target.get()) go->SetActive(shown);
}

}  // namespace game
