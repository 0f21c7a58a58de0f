/*
 * Runs a pad through three stages held in one number, remaining: -1 is not offered, above 0 is the
 * money still owed, and 0 is unlocked. SetInit restores the stage from the profile and lets only
 * pads not yet offered listen for events. OpenRegion offers the pad, the player's trigger starts a
 * payment tween that lowers remaining step by step, and PaidOff opens the queue and posts
 * OnSlotUnlock, which in turn lets other pads open. Changes to remaining are saved as they happen,
 * so a part payment is kept.
 */
#include "park/UnlockRegion.h"

#include <algorithm>

#include "foundation/GameConfig.h"
#include "foundation/NewProfile.h"
#include "foundation/NewSoundManager.h"
#include "park/CameraCanival.h"
#include "park/ParkLinks.h"
#include "park/Player.h"
#include "park/SlotPayload.h"
#include "park/SlotQuene.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"

namespace game {

void UnlockRegion::SetInit(int facility, int order, SlotQuene* queue) {
    fillTemplate = platform::Resources::Load<platform::Material>(Names::kFillMaterial);
    tipTemplate = platform::Resources::LoadPrefab(Names::kTipTemplate);
    // Each pad draws with its own copy, since the arc is written into the material and would
    // otherwise show on every ring sharing the template.
    fillMaterial = fillTemplate ? std::make_shared<platform::Material>(*fillTemplate) : std::make_shared<platform::Material>();
    if (platform::SpriteRenderer* ring = progressBar.get()) ring->material = fillMaterial;

    ownerQuene = queue;
    facilityIdx = facility;
    orderIdx = order;
    cost = GameConfig::UnlockCost(facility, order);

    NewProfile* profile = NewProfile::Instance();
    remaining = profile ? profile->GetFacilityRemain(facility, order) : Constants::kNotOffered;
    // A saved debt above the present cost is cut down to it: 500 saved against a cost of 300
    // becomes 300. Otherwise the arc would exceed a full ring.
    if (remaining > cost) {
        remaining = cost;
        Save();
    }
    if (remaining > Constants::kUnlocked) {
        gameObject()->SetActive(true);
        ShowUnlockItem(false);
        // The ring shows what is still owed: 150 left of 200 gives an arc of 270 degrees.
        ShowRemaining(cost > 0 ? Constants::kFullRing * static_cast<float>(remaining) / static_cast<float>(cost)
                               : Constants::kFullRing);
    } else if (remaining == Constants::kUnlocked) {
        gameObject()->SetActive(false);
        ShowUnlockItem(true);
    } else {
        gameObject()->SetActive(false);
        ShowUnlockItem(false);
        // Orders 0 and 1 wait for another pad's unlock, higher orders for a staff hire. The pad is
        // inactive meanwhile, so the event is its only way back.
        if (orderIdx > 1) {
            staffListener_.Listen(GameEventType::OnStaffHire, this, &UnlockRegion::OnStaffHired);
        } else {
            unlockListener_.Listen(GameEventType::OnSlotUnlock, this, &UnlockRegion::OnSlotUnlocked);
        }
    }
    unlockSeq = GameConfig::UnlockOrderIndex(facility, order);
}

void UnlockRegion::ShowUnlockItem(bool shown) {
    if (platform::GameObject* item = unlockItem.get()) item->SetActive(shown);
    if (SlotQuene* queue = ownerQuene.get()) queue->SetUnlock(shown);
}

void UnlockRegion::OpenRegion() {
    gameObject()->SetActive(true);
    cost = GameConfig::UnlockCost(facilityIdx, orderIdx);
    // Moves remaining off -1, which also makes both event handlers ignore later events although
    // the subscriptions stay.
    remaining = cost;
    Save();
    ShowRemaining(Constants::kFullRing);
}

void UnlockRegion::ShowRegionTip() {
    // The earlier timer must go first, or its callback would destroy the new tip and end the new
    // hint too soon.
    tipTimer_.Kill();
    if (platform::GameObject* old = tip_.get()) platform::Destroy(old);
    if (tipTemplate) {
        platform::GameObject* tip = platform::Instantiate(tipTemplate, &transform());
        if (tip) {
            tip->transform().SetRotation(platform::kIdentityRotation);
            tip_ = tip;
        }
    }
    if (CameraCanival* camera = ParkLinks::ParkCamera()) camera->SetTipView(transform().position());
    // The player stays frozen until the timer's callback, so killing the timer elsewhere leaves
    // enableMove false.
    if (Player* player = ParkLinks::Player()) player->enableMove = false;
    tipTimer_ = platform::Tweens::DelayedCall(*this, Constants::kHintSeconds, [this] {
        if (CameraCanival* camera = ParkLinks::ParkCamera()) camera->SetParkView();
        if (Player* player = ParkLinks::Player()) player->enableMove = true;
        if (platform::GameObject* tip = tip_.get()) platform::Destroy(tip);
        tip_ = nullptr;
    }, true);
}

void UnlockRegion::CancelTip() {
    tipTimer_.Kill();
    if (platform::GameObject* tip = tip_.get()) platform::Destroy(tip);
    tip_ = nullptr;
}

void UnlockRegion::CancelAllTips() {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return;
    // Passing true includes inactive pads in the search.
    for (UnlockRegion* pad : engine->FindObjectsOfType<UnlockRegion>(true)) pad->CancelTip();
    // A flight toward a pad still under way would move the bus level's camera.
    if (CameraCanival* camera = ParkLinks::ParkCamera()) platform::Tweens::Kill(camera->transform());
}

void UnlockRegion::OnSlotUnlocked(GameEventType, platform::Component*, const std::any& payload) {
    if (remaining > Constants::kNotOffered) return;
    std::optional<SlotPair> pair = SlotPairOf(payload);
    if (!pair) return;
    const auto [f, o] = *pair;
    // A pad outside the unlock table goes by facility. If order 0 of facility 2 is unlocked,
    // waiting order 0 pads up to facility 3 open with a hint, and order 1 of facility 2 opens
    // without one.
    if (unlockSeq < 0) {
        if (orderIdx == 0 && facilityIdx <= f + 1) {
            OpenRegion();
            ShowRegionTip();
        } else if (orderIdx == 1 && facilityIdx == f && o == 0) {
            OpenRegion();
        }
        return;
    }
    const int at = GameConfig::UnlockOrderIndex(f, o);
    if (unlockSeq > Constants::kLastHintedSeq) {
        if (at == Constants::kLastHintedSeq) OpenRegion();
    } else if (at + 1 >= unlockSeq) {
        OpenRegion();
        ShowRegionTip();
    }
}

void UnlockRegion::OnStaffHired(GameEventType, platform::Component*, const std::any& payload) {
    if (remaining > Constants::kNotOffered) return;
    std::optional<SlotPair> pair = SlotPairOf(payload);
    if (!pair) return;
    // Hiring for order 0 or 1 opens the order 2 pad of the same facility; a hire for order 2
    // itself does not.
    if (orderIdx == Constants::kStaffOrder && facilityIdx == pair->first && pair->second < Constants::kStaffOrder) {
        OpenRegion();
    }
}

void UnlockRegion::OnTriggerEnter(platform::Collider* other) {
    if (!other) return;
    Player* player = other->gameObject()->GetComponent<Player>();
    if (!player) return;
    // A payment left running by an earlier enter would go on draining.
    KillPayment();
    player->RefreshMoneyCount();
    NewProfile* profile = NewProfile::Instance();
    // Caps the payment at the money in hand: with 80 held and 200 owed, 80 is paid and the pad
    // stays open with 120 left.
    const int amount = profile ? std::min(remaining, profile->Money()) : 0;
    if (amount <= 0) return;
    StartPaying(amount, player);
}

void UnlockRegion::OnTriggerExit(platform::Collider* other) {
    if (other && other->gameObject()->GetComponent<Player>()) KillPayment();
}

void UnlockRegion::StartPaying(int amount, Player* player) {
    KillPayment();
    if (amount <= 0 || cost <= 0) return;
    platform::Handle<Player> payer = player;
    auto last = std::make_shared<int>(0);
    // Keeps the paying rate constant: at a cost of 200 the full sum takes 3 s, and 100 takes 1.5
    // s.
    const float seconds = payDuration * static_cast<float>(amount) / static_cast<float>(cost);
    payTween = platform::Tweens::Int(0, amount, seconds, [this, payer, last](int v) {
        NewProfile* profile = NewProfile::Instance();
        if (!profile) return;
        // Money spent elsewhere meanwhile is not there to take.
        const int d = std::min({v - *last, profile->Money(), remaining});
        *last = v;
        if (d <= 0) return;
        profile->Money(profile->Money() - d);
        if (Player* p = payer.get()) {
            platform::SpriteRenderer* ring = progressBar.get();
            p->GiveMoney(profile->Money(), ring ? ring->transform().position() : transform().position());
        }
        remaining -= d;
        Save();
        ShowRemaining(Constants::kFullRing * static_cast<float>(remaining) / static_cast<float>(cost));
    });
    payTween.SetEase(platform::Ease::Linear).SetTarget(this).OnComplete([this] {
        // A payment can end with money still owed, when the player held less than the price; the
        // pad then waits for the next enter.
        if (remaining > Constants::kUnlocked) return;
        PaidOff();
    });
}

void UnlockRegion::PaidOff() {
    remaining = Constants::kUnlocked;
    Save();
    ShowUnlockItem(true);
    if (platform::ParticleSystem* effect = unlockEffect.get()) effect->Play();
    if (NewSoundManager* sound = NewSoundManager::Instance()) sound->PlayAudioSFX(Names::kUnlockSound, Constants::kUnlockVolume);
    gameObject()->SetActive(false);
    // The ring returns to the shared template before the pad's own copy is released.
    if (platform::SpriteRenderer* ring = progressBar.get()) ring->material = fillTemplate;
    fillMaterial.reset();
    if (EventManager* bus = EventManager::Instance()) {
        // Posted last, so listeners find the pad saved as unlocked and its queue already open. If
        // this pad is subscribed itself, its remaining of 0 makes it ignore the event.
        bus->PostNotifications(GameEventType::OnSlotUnlock, this, SlotPair(facilityIdx, orderIdx));
    }
}

void UnlockRegion::KillPayment() {
    // Steps already taken stay paid and saved; only the rest of the tween is dropped.
    if (payTween.IsActive()) payTween.Kill();
}

void UnlockRegion::OnDestroy() {
    // The payment and hint callbacks capture this pad, so both must be stopped before it goes
    // away.
    KillPayment();
    CancelTip();
    unlockListener_.Stop();
    staffListener_.Stop();
}

void UnlockRegion::ShowRemaining(float arc) {
    if (platform::TextMesh* text = unlockTxt.get()) text->text = GameConfig::FormatNumber(remaining);
    if (fillMaterial) fillMaterial->SetFloat(Names::kArc, arc);
}

void UnlockRegion::Save() {
    if (NewProfile* profile = NewProfile::Instance()) profile->SetFacilityRemain(facilityIdx, orderIdx, remaining);
}

}  // namespace game
