/*
 * Runs the park around two lists of visitors: waitingTourists for those before the ticket queues
 * and centerTourists for those at the centre. OnGameStart restores the visitors, then resumes a
 * park visit or builds a bus level; later visits open with BeginPark and close with EndPark.
 * GetNextTarget tells a visitor where to go next, and CallToQuene fetches the nearest listed
 * visitor into a queue with room. List entries can go stale, so CallToQuene and SendHome check
 * them with FreeAt before acting. The money box and the VIP guest have cycles of their own.
 */
#include "park/Park.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ads/AdsContr.h"
#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/JourneyNames.h"
#include "bus_journey/PeopleControl.h"
#include "foundation/MusicSwitch.h"
#include "foundation/GAMEManager.h"
#include "foundation/GameConfig.h"
#include "foundation/NewEffectManager.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "foundation/RegistryLinks.h"
#include "hud/BusGroup.h"
#include "hud/PlayGroup.h"
#include "park/CameraCanival.h"
#include "park/Joker.h"
#include "park/MoneyBox.h"
#include "park/MoneyHub.h"
#include "park/ParkLinks.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "park/SlotPath.h"
#include "park/Tourist.h"
#include "park/UnlockRegion.h"
#include "park/VIPTrigger.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

// Null counts as not live, so the result of a handle's get() can be passed straight in.
bool Live(const Tourist* t) { return t && !t->IsDestroyed() && !t->gameObject()->IsDestroyed(); }

// Free at that crowd: not queued, still standing there, not on its way home.
bool FreeAt(const Tourist* t, const SlotPath* crowd) {
    return Live(t) && t->queneOrderid < 0 && t->currentPath.get() == crowd && t->state != TouristState::Leave;
}

}  // namespace

// ---- lifecycle ----

void Park::OnCreate() {
    // Listen first: the registration that completes the registry posts the start.
    gameStart_.Listen(GameEventType::OnGameStart, this, &Park::OnGameStart);
    if (GAMEManager* registry = GAMEManager::Instance()) registry->Park(this);
}

void Park::OnGameStart(GameEventType, platform::Component*, const std::any&) {
    if (started_) return;  // registering again posts the start again
    started_ = true;
    RestoreVisitors();
    AimVipCamera();
    NewProfile* profile = NewProfile::Instance();
    if (profile && profile->InPark()) {
        StartInPark();
    } else {
        StartBusLevel();
    }
    if (BusGroup* hud = ParkLinks::Hud()) hud->OpenAllUI(true);
}

// ---- visitors at the start ----

void Park::RestoreVisitors() {
    NewProfile* profile = NewProfile::Instance();
    int count = profile ? profile->PeopletotaltCount() : 0;
    if (count > GameConfig::maxVisitors) {
        // The cut is stored too, or the saved count would stay above the number of visitors made
        // here. A count above 0 implies a profile, so it needs no check.
        profile->PeopletotaltCount(GameConfig::maxVisitors);
        count = GameConfig::maxVisitors;
    }
    bool inPark = profile && profile->InPark();
    for (int i = Constants::kFirstVisitor; i <= count; ++i) {
        Tourist* visitor = SpawnVisitor();
        if (!visitor) continue;
        // In the park, the first visitors up to kRestoredWaitingMax walk from the spawn point to
        // the waiting crowd. The others, and everyone during a bus level, are set down at the
        // centre straight away.
        if (i <= Constants::kRestoredWaitingMax && inPark) {
            visitor->SetTarget(waitNode.get());
            waitingTourists.emplace_back(visitor);
        } else {
            if (SlotPath* centre = centerNode.get()) visitor->transform().SetPosition(centre->transform().position());
            visitor->SetTarget(centerNode.get());
            centerTourists.emplace_back(visitor);
        }
    }
    RefreshSounds();
}

Tourist* Park::SpawnVisitor() {
    int model = platform::Random::Range(Constants::kTemplateFirst, Constants::kTemplateEnd);
    auto prefab = platform::Resources::LoadPrefab(JourneyNames::kPassengerFolder + std::to_string(model));
    if (!prefab) {
        platform::Log::Error("Park: no visitor template " + std::to_string(model));
        return nullptr;
    }
    platform::GameObject* spawn = spawnNode.get();
    platform::GameObject* go = platform::Instantiate(prefab, spawn ? &spawn->transform() : nullptr);
    Tourist* visitor = go->GetComponent<Tourist>();
    if (!visitor) {
        platform::Log::Error("Park: visitor template " + std::to_string(model) + " has no Tourist");
        // Without this a model that nothing controls would be left standing in the scene.
        platform::Destroy(go);
        return nullptr;
    }
    // The part is added switched off when the template lacks it, so it is present but doesn't
    // drive a visitor of the park.
    if (!go->GetComponent<PeopleControl>()) go->AddComponent<PeopleControl>()->SetEnabled(false);
    visitor->SetEnabled(true);
    visitor->SetTouristInit(aniControl);
    return visitor;
}

void Park::StartInPark() {
    platform::Camera* main = platform::Camera::main();
    if (main) {
        // Both camera scripts sit on the main camera's object, so one has to be off while the
        // other steers it.
        if (auto* busCamera = main->gameObject()->GetComponent<Camera_Bus>()) busCamera->SetEnabled(false);
        if (auto* parkCamera = main->gameObject()->GetComponent<CameraCanival>()) {
            parkCamera->SetEnabled(true);
            parkCamera->SetParkViewInstance();
        }
    }
    if (BusGroup* hud = ParkLinks::Hud()) hud->OpenOrCloseSlider(false);
    if (PlayGroup* play = ParkLinks::ParkHud()) play->OpenOrCloseAll(true);
    AdsContr::ActiveParkTimer();  // the forced interstitial counts only in the park
    // The joker starts from the centre, or from the park's own position when there is none. The
    // flag is true for a visit and false in StartBusLevel.
    if (Joker* j = joker.get()) j->Init(centerNode.get() ? centerNode->transform().position() : transform().position(), true);
    ToShowMoney();
    if (Player* player = ParkLinks::Player()) player->ShowTip();
    ShowVipCar();
    platform::Log::Info("park: the game resumes in the park");
}

void Park::StartBusLevel() {
    BusManager* builder = ParkLinks::Builder();
    // Without a builder the method stops here, and cameras, HUD, joker and music stay as they are.
    if (!builder) {
        platform::Log::Error("Park: no level builder registered; no level is built");
        return;
    }
    // Comes first because Bus::Instance is read further down as the camera's target.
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
    if (Joker* j = joker.get()) j->Init(centerNode.get() ? centerNode->transform().position() : transform().position(), false);
    PlayInitMusic(false);
}

void Park::ShowVipCar() {
    NewProfile* profile = NewProfile::Instance();
    // The car shows only when the remaining amount is exactly 0; without a profile it is hidden.
    if (platform::GameObject* car = vipCarNode.get()) car->SetActive(profile && profile->GetFacilityRemain(0, 0) == 0);
}

// ---- a park visit ----

void Park::BeginPark() {
    if (Joker* j = joker.get()) j->StartAct();
    // Switches the park's track alone; the level's track is left as it is, unlike in
    // PlayInitMusic.
    OpenOrCloseAudioSource(true);
    ToShowMoney();
    if (Player* player = ParkLinks::Player()) player->ShowTip();
    ShowVipCar();
}

void Park::EndPark() {
    if (Joker* j = joker.get()) j->StopAct();
    OpenOrCloseAudioSource(false);
    if (Player* player = ParkLinks::Player()) player->HideJoy();
    // Shared by both calls below, so the second knows whom the first has already handled.
    std::vector<Tourist*> seen;
    SendHome(waitingTourists, waitNode.get(), seen);
    SendHome(centerTourists, centerNode.get(), seen);
    RefreshSounds();
    // The pending return and a box already out both have to go, or one could show up after the
    // visit has ended.
    CancelInvoke(Names::kMoneyBoxCall);
    if (MoneyBox* box = moneyBox.get()) box->Cancel();
    UnlockRegion::CancelAllTips();
    // A staffed store may have offered its game just now; the offer ends with the visit.
    if (MainScene* ui = RegistryLinks::PanelRoot()) ui->CloseBalloon();
    PlayInitMusic(false);
    if (platform::GameObject* car = vipCarNode.get()) {
        if (VIPTrigger* trigger = car->GetComponentInChildren<VIPTrigger>(true)) trigger->ResetState();
    }
    if (AdsContr* ads = AdsContr::INSTANCE.get()) ads->ShowNormalInterstitial();
}

// Queued visitors go on queuing; a free VIP stays; every other free visitor
// goes home and is counted down, once even when both lists hold it.
void Park::SendHome(std::vector<platform::Handle<Tourist>>& list, const SlotPath* crowd, std::vector<Tourist*>& seen) {
    std::vector<platform::Handle<Tourist>> kept;
    for (const auto& entry : list) {
        Tourist* t = entry.get();
        // Skipping only drops the list entry: a queued visitor keeps its place in the queue.
        if (!FreeAt(t, crowd) || std::find(seen.begin(), seen.end(), t) != seen.end()) continue;
        // Noted before the VIP test, so a VIP listed twice is kept once.
        seen.push_back(t);
        if (t->isVIP) {
            kept.emplace_back(t);
            continue;
        }
        t->SetLeave();
        ChangeVisitorCount(-1);
    }
    list = std::move(kept);
}

void Park::GetPeople(Tourist* visitor) {
    if (!visitor) {
        platform::Log::Warning("Park: a passenger without a visitor part arrived");
        return;
    }
    if (MoneyHub* hub = gateMoneyHub.get()) hub->FlyToHub(visitor->transform().position(), Constants::kGatePayment, false, [] {});
    // Off the bus it stood under the walk-off point; visitors live under the spawn node.
    if (platform::GameObject* spawn = spawnNode.get()) visitor->transform().SetParent(&spawn->transform(), true);
    visitor->SetEnabled(true);
    visitor->SetTouristInit(aniControl);
    waitingTourists.emplace_back(visitor);
    visitor->SetTarget(waitNode.get());
    // Balanced by the -1 in SendHome or GetNextTarget when the visitor's stay ends.
    ChangeVisitorCount(1);
    // Read after the new entry went in, so the crowd's sound matches the size including this
    // visitor.
    if (SlotPath* wait = waitNode.get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
}

// ---- where visitors go ----

SlotPath* Park::PickAttraction(Tourist* visitor) {
    std::vector<SlotPath*> free;
    for (const auto& entry : attractionPaths) {
        SlotPath* path = entry.get();
        if (!path || !path->CheckQueneWait()) continue;
        // A visitor with a balloon isn't offered another; CallToQuene applies the same rule when
        // it picks from the centre.
        if (path->typeIdx == SlotPath::Types::kBalloon && visitor && visitor->HasBalloon()) continue;
        free.push_back(path);
    }
    // An empty list has to return here, since the draw below would have no valid index.
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
}

// stage is the type of path the visitor is done with, and the result is the next path. Null means
// that no queue has room or, in the default case, that the visitor was told to leave.
SlotPath* Park::GetNextTarget(int stage, Tourist* visitor) {
    switch (stage) {
        case SlotPath::Types::kArrival: {
            std::vector<SlotPath*> free;
            for (const auto& entry : ticketPaths) {
                if (SlotPath* path = entry.get(); path && path->CheckQueneWait()) free.push_back(path);
            }
            // Nothing changes for the visitor: its entry in waitingTourists lets CallToQuene fetch
            // it later.
            if (free.empty()) return nullptr;
            // The visitor's entry stays in waitingTourists for now; FreeAt weeds it out once the
            // visitor is in a queue.
            SlotPath* chosen = free[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(free.size())))];
            if (SlotPath* wait = waitNode.get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
            return chosen;
        }
        case SlotPath::Types::kRide:
            return playNode.get();
        case SlotPath::Types::kCentre:
            // The visitor is at the centre already, so null leaves it there and no second entry is
            // made.
            return PickAttraction(visitor);
        case SlotPath::Types::kBalloon:
        case SlotPath::Types::kPlay: {
            float leave = stage == SlotPath::Types::kBalloon ? Constants::kLeaveAfterBalloon : Constants::kLeaveAfterRide;
            // One draw decides. The chance depends on whether the visitor comes from a balloon
            // stand or from a ride.
            if (platform::Random::Range(0.f, 1.f) < leave) {
                // Counted down when leaving is decided, not when the exit is reached.
                ChangeVisitorCount(-1);
                return leaveNode.get();
            }
            // A visitor who stays is treated like one fresh from the ticket queue: a free
            // attraction first, otherwise the centre.
            [[fallthrough]];
        }
        case SlotPath::Types::kTicket: {
            if (SlotPath* path = PickAttraction(visitor)) return path;
            // Nothing is free, so the visitor is listed for CallToQuene to fetch when a queue gets
            // room.
            if (visitor) centerTourists.emplace_back(visitor);
            return centerNode.get();
        }
        default:
            if (visitor) visitor->SetLeave();
            return nullptr;
    }
}

// Cuts the list down to free visitors, each once, with the nearest to toward in front. toward must
// not be null; CallToQuene checks its path beforehand.
void Park::RebuildFree(std::vector<platform::Handle<Tourist>>& list, const SlotPath* crowd, const SlotPath* toward) {
    std::vector<Tourist*> free;
    for (const auto& entry : list) {
        Tourist* t = entry.get();
        if (FreeAt(t, crowd) && std::find(free.begin(), free.end(), t) == free.end()) free.push_back(t);
    }
    platform::Vector3 at = toward->transform().position();
    // A stable sort keeps the list order among visitors equally far away, so the one listed
    // earlier goes first.
    std::stable_sort(free.begin(), free.end(), [&at](Tourist* a, Tourist* b) {
        return platform::V3::Distance(a->transform().position(), at) < platform::V3::Distance(b->transform().position(), at);
    });
    list.assign(free.begin(), free.end());
}

// Moves at most one visitor per call, so filling several places takes several calls. Types other
// than ticket, ride and balloon have no crowd to call from and are ignored.
void Park::CallToQuene(SlotPath* path) {
    if (!path) return;
    bool ticket = path->typeIdx == SlotPath::Types::kTicket;
    if (!ticket && path->typeIdx != SlotPath::Types::kRide && path->typeIdx != SlotPath::Types::kBalloon) return;
    auto& list = ticket ? waitingTourists : centerTourists;
    SlotPath* crowd = ticket ? waitNode.get() : centerNode.get();
    // Done even when the queue turns out to be full, so that stale entries go and the sound at the
    // end gets the true crowd size.
    RebuildFree(list, crowd, path);
    if (path->CheckQueneWait()) {
        bool needsNoBalloon = path->typeIdx == SlotPath::Types::kBalloon;
        auto it = std::find_if(list.begin(), list.end(), [needsNoBalloon](const platform::Handle<Tourist>& h) {
            // The handle needs no null check, as RebuildFree has just kept live visitors only.
            return !needsNoBalloon || !h->HasBalloon();
        });
        if (it != list.end()) {
            // Read before the erase, which makes the iterator invalid.
            Tourist* chosen = it->get();
            list.erase(it);
            chosen->SetTarget(path);
        }
    }
    if (crowd) crowd->SetSound(static_cast<int>(list.size()));
}

void Park::AddPathToPark(SlotPath* path) {
    if (!path) return;
    // Chosen before the type is known to fit; the check below returns for other types before
    // anything is added.
    auto& list = path->typeIdx == SlotPath::Types::kTicket ? ticketPaths : attractionPaths;
    if (path->typeIdx != SlotPath::Types::kTicket && path->typeIdx != SlotPath::Types::kRide &&
        path->typeIdx != SlotPath::Types::kBalloon) {
        return;
    }
    // A path listed twice would come up twice as often in the random picks.
    if (std::find(list.begin(), list.end(), path) != list.end()) return;
    list.emplace_back(path);
}

void Park::ReturnToCrowd(Tourist* visitor, int queueType) {
    if (!visitor) return;
    bool ticket = queueType == SlotPath::Types::kTicket;
    // This crowd and the list below have to belong together: FreeAt accepts an entry only while
    // the visitor's path is that list's crowd.
    SlotPath* crowd = ticket ? waitNode.get() : centerNode.get();
    (ticket ? waitingTourists : centerTourists).emplace_back(visitor);
    visitor->SetTarget(crowd);
}

// ---- the VIP guest ----

// The VIP pop-up's preview shows what the camera over the preview model sees.
void Park::AimVipCamera() {
    platform::GameObject* node = vipNode.get();
    platform::Camera* eye = node ? node->GetComponentInParent<platform::Camera>() : nullptr;
    GAMEManager* registry = GAMEManager::Instance();
    if (eye && registry) eye->targetTexture = registry->VipRT;
}

void Park::CreateVIP(int model) {
    // One guest waits at a time. An unused one is destroyed first, and the handle is cleared so
    // that a failed load leaves no guest pending.
    if (Tourist* old = pendingVip.get()) platform::Destroy(old->gameObject());
    pendingVip = nullptr;
    auto prefab = platform::Resources::LoadPrefab(ParkNames::kVipFolder + std::to_string(model));
    if (!prefab) {
        platform::Log::Error("Park: no VIP template " + std::to_string(model));
        return;
    }
    platform::GameObject* node = vipNode.get();
    platform::GameObject* go = platform::Instantiate(prefab, node ? &node->transform() : nullptr);
    if (Tourist* vip = go->GetComponent<Tourist>()) {
        pendingVip = vip;
        vip->SetShow();
    }
}

void Park::MakeVIPIn() {
    Tourist* vip = pendingVip.get();
    if (!vip) {
        platform::Log::Warning("Park: no VIP guest waits to come in");
        return;
    }
    platform::GameObject* car = vipCarNode.get();
    // The guest enters where the car stands, or from its own place when there is no car.
    platform::Vector3 at = car ? car->transform().position() : vip->transform().position();
    platform::GameObject* spawn = spawnNode.get();
    // The parent is changed first and the position set afterwards, so the guest ends up at the
    // chosen point whatever the new parent's offset.
    vip->transform().SetParent(spawn ? &spawn->transform() : nullptr, false);
    vip->transform().SetPosition(at);
    if (car) car->SetActive(false);
    if (NewEffectManager* effects = NewEffectManager::Instance()) effects->PlayEffects(Names::kStaffUnlock, nullptr, at, true, 0.f);
    vip->SetVIPInit();
    vip->SetTarget(waitNode.get());
    waitingTourists.emplace_back(vip);
    ChangeVisitorCount(1);
    // Without this the next CreateVIP would destroy the guest who is now walking in the park.
    pendingVip = nullptr;
    if (NewSoundManager* sounds = NewSoundManager::Instance()) sounds->PlayAudioSFX(Names::kUnlocked, Constants::kUnlockedVolume);
}

// ---- the money box ----

void Park::ToShowMoney() {
    // Hiding the box runs its OnDisable, which stops a countdown still going. The box itself comes
    // here through HideItem when its time is up.
    if (MoneyBox* box = moneyBox.get()) box->gameObject()->SetActive(false);
    CancelInvoke(Names::kMoneyBoxCall);  // one return pending at a time
    float delay = platform::Random::Range(Constants::kMoneyBoxDelayMin, Constants::kMoneyBoxDelayMax);
    Invoke(Names::kMoneyBoxCall, [this] { ShowMoneyBoxLater(); }, delay);
}

void Park::ShowMoneyBoxLater() {
    MoneyBox* box = moneyBox.get();
    platform::GameObject* node = moneyBoxNode.get();
    // With no place to put it, the box stays hidden and no new try is booked until ToShowMoney
    // runs again.
    if (!box || !node || node->transform().childCount() == 0) return;
    int k = platform::Random::Range(0, node->transform().childCount());
    box->transform().SetParent(node->transform().GetChild(k), false);
    box->transform().SetLocalPosition(platform::Vec3::zero);
    // Activated last, once the box is in place, because OnEnable draws a new amount and starts the
    // countdown.
    box->gameObject()->SetActive(true);
}

void Park::ShowMoneyTip() {
    if (MoneyHub* hub = gateMoneyHub.get()) hub->ShowTip();
}

// ---- counting and sound ----

void Park::ChangeVisitorCount(int delta) {
    // Saturates, and never goes below 0.
    if (NewProfile* profile = NewProfile::Instance()) profile->AddPeople(delta);
}

void Park::RefreshSounds() {
    if (SlotPath* wait = waitNode.get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
    if (SlotPath* centre = centerNode.get()) centre->SetSound(static_cast<int>(centerTourists.size()));
}

// ---- music ----

void Park::PlayInitMusic(bool park) {
    // One flag drives both tracks in opposite directions, so the park's music and the level's
    // don't play over each other.
    OpenOrCloseAudioSource(park);
    if (BusManager* builder = ParkLinks::Builder()) builder->OpenOrCloseAudioSource(!park);
}

void Park::OpenOrCloseAudioSource(bool on) { MusicSwitch::OpenOrClose(GetParkAudioSource(), on); }

platform::AudioSource* Park::GetParkAudioSource() const { return gameObject()->GetComponent<platform::AudioSource>(); }

void Park::SwitchToBuildingAudio() {
    // Without a snapshot the mix simply stays as it is.
    if (audioSnapBuilding) audioSnapBuilding->TransitionTo(Constants::kToBuildingSeconds);
}

void Park::SwitchToNormalAudio() {
    if (audioSnapNormal) audioSnapNormal->TransitionTo(Constants::kToNormalSeconds);
}

}  // namespace game
