/*
 * Keeps the rack of balloons in step with the saved count and the queues that sell from it.
 * Balloons arrive by three ways, the rebuild at the start, the pump and a grant event, and leave
 * through GiveItem, oldest first. The queue hooks decide whether a visitor may be served and
 * whether the panel offers the mini-game, while the start and end events move the player, camera,
 * panel and pump in and out of it. The flags playing_ and quietServe_ keep the offer from
 * appearing during the game or in the serves that close it.
 */
#include "park/BalloonStore.h"

#include <algorithm>
#include <string>

#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "foundation/NewEffectManager.h"
#include "foundation/NewProfile.h"
#include "foundation/RegistryLinks.h"
#include "park/Balloon.h"
#include "park/CameraCanival.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/Pumper.h"
#include "park/SlotPath.h"
#include "park/SlotQuene.h"
#include "park/Tourist.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

MainScene* Panels() { return RegistryLinks::PanelRoot(); }

}  // namespace

void BalloonStore::InitFacility() {
    if (initialized) return;
    if (Pumper* pump = pumper.get()) {
        pump->SetBalloon(balloonPrefab, this);
        pump->Hide();
    }
    // Before the queues open: a staffed queue serves at once and asks whether to offer the game.
    NewProfile* profile = NewProfile::Instance();
    int saved = profile ? profile->GameBalloonCount() : 0;
    // A saved 620 is rebuilt as 500 and written back, so the profile agrees with the rack. A count
    // above zero also means the profile was found, which is why it is used below without a check.
    if (saved > Constants::kRebuildMax) {
        platform::Log::Warning("BalloonStore: a saved count of " + std::to_string(saved) + " balloons is rebuilt as " +
                               std::to_string(Constants::kRebuildMax));
        saved = Constants::kRebuildMax;
        profile->GameBalloonCount(saved);
    }
    // Spawning leaves the profile alone; these balloons are in the saved count already, and adding
    // them would double it at each start.
    SpawnRackBalloons(saved, false);
    // The base call sets initialized, which the check at the top relies on to stop a second
    // rebuild and second listeners.
    FacilityPlay::InitFacility();
    balloonAdd_.Listen(GameEventType::OnBalloonAdd, this, &BalloonStore::OnBalloonAdd);
    playGame_.Listen(GameEventType::PlayBalloonGame, this, &BalloonStore::OnPlayBalloonGame);
    endGame_.Listen(GameEventType::EndBalloonGame, this, &BalloonStore::OnEndBalloonGame);
}

int BalloonStore::RackSize() {
    // Handles whose balloon was destroyed are dropped before counting. Code that indexes the rack
    // calls this first, so that it meets live entries only.
    std::erase_if(rack, [](const platform::Handle<Balloon>& b) { return !b.Valid(); });
    return static_cast<int>(rack.size());
}

platform::Vector3 BalloonStore::RandomRackPosition() {
    // The box is in the rack node's local space, as the callers use the result as a local
    // position.
    return {platform::Random::Range(Constants::kRackMin.x, Constants::kRackMax.x),
            platform::Random::Range(Constants::kRackMin.y, Constants::kRackMax.y),
            platform::Random::Range(Constants::kRackMin.z, Constants::kRackMax.z)};
}

// The balloon's up axis points away from the rack's anchor.
platform::Quaternion BalloonStore::RackRotation(const platform::Vector3& p) {
    // The forward axis is turned along p, and the 90 degree tilt about x then brings the up axis
    // onto it. A zero p has no direction to normalize; rack positions avoid that because their y
    // is at least 0.85.
    return platform::LookRotation(glm::normalize(p)) * platform::Euler(Constants::kTilt);
}

void BalloonStore::SpawnRackBalloons(int count, bool pattern) {
    platform::GameObject* node = balloonNode.get();
    if (count <= 0 || !balloonPrefab || !node) return;
    for (int i = 0; i < count; ++i) {
        platform::GameObject* made = platform::Instantiate(balloonPrefab, &node->transform());
        Balloon* balloon = made ? made->GetComponent<Balloon>() : nullptr;
        if (!balloon) {
            platform::Log::Warning("BalloonStore: the balloon template has no balloon");
            return;
        }
        // The colour calls below need the balloon's own material, so this comes first.
        balloon->Init();
        if (pattern) {
            balloon->SetVipColor();
        } else {
            balloon->SetRandomColor();
        }
        platform::Vector3 p = RandomRackPosition();
        balloon->transform().SetLocalPosition(p);
        balloon->transform().SetLocalRotation(RackRotation(p));
        // Drawn after the position is set, since the string's lower end is read from the balloon's
        // transform.
        balloon->DrawLine(node->transform().position());
        rack.emplace_back(balloon);
    }
}

// ---- the queue's hooks ----

void BalloonStore::CheckStore() {
    if (playing_ || quietServe_) return;  // a serve during or right after the game offers nothing
    NewProfile* profile = NewProfile::Instance();
    if (!profile || !profile->InPark()) return;  // staff go on serving between visits
    // A full rack has no room for another balloon, so there is nothing to offer.
    if (RackSize() >= capacity) return;
    if (MainScene* ui = Panels()) ui->ShowBalloon();
}

void BalloonStore::UnCheckStore() {
    if (MainScene* ui = Panels()) ui->CloseBalloon();
}

bool BalloonStore::CheckAllow() { return RackSize() > 0; }

void BalloonStore::GiveItem(Tourist* visitor) {
    if (!visitor || RackSize() == 0) return;  // the payment stands
    // RackSize has just removed dead handles, so the first entry can be used without a null check.
    Balloon* first = rack[Constants::kHandedOut].get();
    // The material is passed on while the balloon still exists; the object is destroyed on the
    // next line.
    visitor->GetBalloon(first->material);
    platform::Destroy(first->gameObject());
    rack.erase(rack.begin() + Constants::kHandedOut);
    if (NewProfile* profile = NewProfile::Instance()) profile->AddBalloons(-1);
}

// ---- the mini-game ----

void BalloonStore::OnPlayBalloonGame(GameEventType, platform::Component*, const std::any&) {
    if (playing_) return;  // a second start would put a second balloon on the pump
    playing_ = true;
    if (Player* player = ParkLinks::Player()) player->Hide();
    if (CameraCanival* camera = ParkLinks::ParkCamera(); camera && cameraNode.get()) {
        camera->SetBalloonState(cameraNode->transform());
    }
    if (MainScene* ui = Panels()) ui->PlayBalloon(RackSize());
    if (Pumper* pump = pumper.get()) pump->Init();
}

void BalloonStore::GetFullBalloon(Balloon* balloon) {
    platform::GameObject* node = balloonNode.get();
    if (!balloon || !node) return;
    // The balloon counts from here, while it is still in the air, so the panel and the capacity
    // check below include it. A serve can also hand it out before it lands.
    rack.emplace_back(balloon);
    if (NewProfile* profile = NewProfile::Instance()) profile->AddBalloons(1);
    // Comes before the tweens, because their targets are local to the rack node.
    balloon->transform().SetParent(&node->transform(), true);
    if (MainScene* ui = Panels()) ui->FillBalloon(RackSize());
    platform::Vector3 p = RandomRackPosition();
    platform::Tweens::LocalRotate(balloon->transform(), platform::ToEuler(RackRotation(p)), Constants::kFlightSeconds)
        .SetEase(platform::Ease::Linear);
    // Handles rather than pointers: the balloon may be sold, and so destroyed, before the flight
    // ends, and the callback then draws nothing.
    platform::Handle<Balloon> flying(balloon);
    platform::Handle<platform::GameObject> anchor(node);
    // The string is drawn on arrival because its points do not follow a moving balloon.
    platform::Tweens::LocalMove(balloon->transform(), p, Constants::kFlightSeconds).OnComplete([flying, anchor] {
        Balloon* b = flying.get();
        platform::GameObject* a = anchor.get();
        if (b && a) b->DrawLine(a->transform().position());
    });
    Pumper* pump = pumper.get();
    // With a capacity of 10, for example, the ninth balloon puts the next one on the pump, and the
    // tenth hides the pump and shows the end panel.
    if (RackSize() < capacity) {
        if (pump) pump->ContinueGame();
    } else {
        if (pump) pump->Hide();
        if (MainScene* ui = Panels()) ui->ShowBallonEnd();
    }
    // Visitors who were held back by an empty rack can be served now that it has a balloon.
    RetryStoreQueues();
}

void BalloonStore::OnEndBalloonGame(GameEventType, platform::Component*, const std::any&) {
    playing_ = false;
    if (Player* player = ParkLinks::Player()) player->Show();
    if (CameraCanival* camera = ParkLinks::ParkCamera()) camera->SetParkView();
    UnCheckStore();
    if (Pumper* pump = pumper.get()) pump->Hide();
    // Passing visitors can call CheckStore, which would reopen the panel closed just above. The
    // flag covers both calls below and is cleared straight after them, so later serves may offer
    // the game again.
    quietServe_ = true;
    if (SlotPath* path = balloonPath.get()) path->StartPass();
    RetryStoreQueues();
    quietServe_ = false;
}

void BalloonStore::RetryStoreQueues() {
    for (const auto& entry : slotQuenes) {
        // The result is ignored on purpose of trying every queue; the ride facilities stop at the
        // first one that lets somebody pass.
        if (SlotQuene* queue = entry.get()) queue->CheckPassWait();
    }
}

void BalloonStore::OnBalloonAdd(GameEventType, platform::Component*, const std::any& payload) {
    // The pointer form gives null on a wrong type instead of throwing. Only an exact int passes; a
    // long or an empty payload ends in the warning.
    const int* count = std::any_cast<int>(&payload);
    if (!count) {
        platform::Log::Warning("BalloonStore: OnBalloonAdd without a count");
        return;
    }
    // Caps a single grant, not the rack: the balloons are added even when the rack is already at
    // capacity.
    int n = std::min(*count, Constants::kRebuildMax);
    if (n <= 0) return;
    SpawnRackBalloons(n, Constants::kGrantPattern);
    if (NewProfile* profile = NewProfile::Instance()) profile->AddBalloons(n);
    if (NewEffectManager* effects = NewEffectManager::Instance(); effects && balloonNode.get()) {
        effects->PlayEffects(EffectNames::StaffUnlock, &balloonNode->transform(), platform::Vector3(0.f), true, 0.f);
    }
}

}  // namespace game
