#include "park/Park.h"

#include "ads/AdsContr.h"
#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "foundation/GAMEManager.h"
#include "foundation/MusicSwitch.h"
#include "foundation/NewProfile.h"
#include "hud/BusGroup.h"
#include "hud/PlayGroup.h"
#include "park/CameraCanival.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/Tourist.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace game {

void Park::OnCreate() {
    // Listen first: the registration that completes the registry posts the start.
    gameStart_.Listen(GameEventType::OnGameStart, this, &Park::OnGameStart);
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Park(this);
}

void Park::OnGameStart(GameEventType, platform::Component*, const std::any&) {
    NewProfile* profile = NewProfile::Instance();
    if (profile && profile->InPark()) {
        StartInPark();
    } else {
        StartBusLevel();
    }
    if (BusGroup* hud = ParkLinks::Hud()) hud->OpenAllUI(true);
}

// The park's own set-up (visitors, joker, money box) comes with the park.
void Park::StartInPark() {
    platform::Camera* main = platform::Camera::main();
    if (main) {
        if (auto* busCamera = main->gameObject()->GetComponent<Camera_Bus>()) busCamera->SetEnabled(false);
        if (auto* parkCamera = main->gameObject()->GetComponent<CameraCanival>()) {
            parkCamera->SetEnabled(true);
            parkCamera->SetParkView();
        }
    }
    if (BusGroup* hud = ParkLinks::Hud()) hud->OpenOrCloseSlider(false);
    if (PlayGroup* play = ParkLinks::ParkHud()) play->OpenOrCloseAll(true);
    AdsContr::ActiveParkTimer();  // the forced interstitial counts only in the park
    platform::Log::Info("park: the game resumes in the park");
}

void Park::StartBusLevel() {
    BusManager* builder = ParkLinks::Builder();
    if (!builder) {
        platform::Log::Error("Park: no level builder registered; no level is built");
        return;
    }
    builder->CreatScene();
    if (game::Player* player = ParkLinks::Player()) player->enableMove = false;
    if (platform::Camera* main = platform::Camera::main()) {
        if (auto* parkCamera = main->gameObject()->GetComponent<CameraCanival>()) parkCamera->SetEnabled(false);
        if (auto* busCamera = main->gameObject()->GetComponent<Camera_Bus>()) {
            if (Bus* bus = Bus::Instance.get()) busCamera->SetTarget(&bus->transform());
            busCamera->SetEnabled(true);
        }
    }
    if (BusGroup* hud = ParkLinks::Hud()) hud->OpenOrCloseSlider(true);
    if (PlayGroup* play = ParkLinks::ParkHud()) play->OpenOrCloseAll(false);
    PlayInitMusic(false);
}

void Park::GetPeople(Tourist* visitor) {
    if (!visitor) {
        platform::Log::Warning("Park: a passenger without a visitor part arrived");
        return;
    }
    visitor->SetEnabled(true);
    waitingTourists.emplace_back(visitor);
    if (NewProfile* profile = NewProfile::Instance()) profile->AddPeople(1);
}

void Park::BeginPark() { OpenOrCloseAudioSource(true); }

void Park::PlayInitMusic(bool park) {
    OpenOrCloseAudioSource(park);
    if (BusManager* builder = ParkLinks::Builder()) builder->OpenOrCloseAudioSource(!park);
}

void Park::OpenOrCloseAudioSource(bool on) { MusicSwitch::OpenOrClose(GetParkAudioSource(), on); }

platform::AudioSource* Park::GetParkAudioSource() const { return gameObject()->GetComponent<platform::AudioSource>(); }

}  // namespace game
