/*
 * Sets up hiring and unlocking with no park around them, so each test decides which pads and posts
 * exist. The constructor registers the templates and the fill material first, then builds the
 * registry, the player, the camera and the panel root with its pop-up. Pad and Post write the
 * saved state into the shared NewProfile before they call SetInit, which ties the new component to
 * its facility and queue. Record attaches a listener whose list a test reads after acting.
 */
#pragma once
// The park's economy alone: the registry with a player character (a trigger
// collider tagged "Player"), the park camera, the panel root with the staff
// pop-up, and unlock pads or staff posts made on demand.
#include <memory>
#include <utility>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/StaffBuyPop.h"
#include "park/CameraCanival.h"
#include "park/Player.h"
#include "park/SlotStaff.h"
#include "park/Staff.h"
#include "park/UnlockRegion.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace game::test {

// Records every post of one event id with its pair payload.
class PairRecorder : public platform::Component {
public:
    // In the order the posts arrived, duplicates kept.
    std::vector<std::pair<int, int>> pairs;
    void On(GameEventType, platform::Component*, const std::any& payload) {
        // The pointer form of any_cast yields null for another payload type instead of throwing,
        // so a post carrying a plain int, say, leaves no entry.
        if (const auto* p = std::any_cast<std::pair<int, int>>(&payload)) pairs.push_back(*p);
    }
};

class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        platform::Resources::RegisterPrefab(SlotStaff::Names::kStaffTemplate, [](platform::GameObject& root) {
            root.SetTag("Conductor");
            root.AddComponent<Staff>();
        });
        // An empty builder is enough: the name then resolves to a bare object.
        platform::Resources::RegisterPrefab(UnlockRegion::Names::kTipTemplate, [](platform::GameObject&) {});
        platform::Resources::Register(UnlockRegion::Names::kFillMaterial, std::make_shared<platform::Material>());
        registry = platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        platform::GameObject* body = platform::GameObject::Create("Player");
        body->SetTag("Player");
        playerCollider = body->AddComponent<platform::BoxCollider>();
        playerCollider->SetTrigger(true);
        player = body->AddComponent<Player>();
        camera = platform::GameObject::Create("Main Camera")->AddComponent<CameraCanival>();
        platform::GameObject* root = platform::GameObject::Create("MainScene");
        ui = root->AddComponent<MainScene>();
        platform::GameObject* popObject = platform::GameObject::Create("StaffBuyPop");
        popObject->transform().SetParent(&root->transform(), false);
        pop = popObject->AddComponent<StaffBuyPop>();
        pop->AdGroup = platform::GameObject::Create("AdGroup");
        pop->HireGroup = platform::GameObject::Create("HireGroup");
        pop->ClickBtn = popObject->AddComponent<platform::Button>();
        ui->staffBuyPop = pop;
        // Carries neither the "Player" tag nor a Player component, so a test can send someone
        // other than the player into a pad or post.
        stranger = platform::GameObject::Create("Visitor")->AddComponent<platform::BoxCollider>();
    }

    NewProfile& Profile() { return *NewProfile::Instance(); }

    // A pad restored from the saved remainder, as a queue's set-up makes it.
    UnlockRegion* Pad(int facility, int order, int saved) {
        // Stored before SetInit below, so that the pad can start from this remainder.
        Profile().SetFacilityRemain(facility, order, saved);
        platform::GameObject* go = platform::GameObject::Create("UnlockRegion");
        // Facilities are spread along x and orders along z, so pads do not coincide: facility 2,
        // order 1 stands at (20, 0, 3).
        go->transform().SetPosition({static_cast<float>(facility) * 10.f, 0.f, static_cast<float>(order) * 3.f});
        auto* pad = go->AddComponent<UnlockRegion>();
        platform::GameObject* ring = platform::GameObject::Create("Ring");
        ring->transform().SetParent(&go->transform(), false);
        pad->progressBar = ring->AddComponent<platform::SpriteRenderer>();
        pad->unlockTxt = go->AddComponent<platform::TextMesh>();
        pad->SetInit(facility, order, nullptr);
        return pad;
    }

    SlotStaff* Post(int facility, int queue, int saved) {
        // A queue outside 0..kLastQueue, such as -1, skips the save but still gets its post, which
        // lets a test build one with no saved state. The saved argument is then ignored.
        if (queue >= 0 && queue <= SlotStaff::Constants::kLastQueue) Profile().SetStaffState(facility, queue, saved);
        platform::GameObject* go = platform::GameObject::Create("SlotStaff");
        auto* post = go->AddComponent<SlotStaff>();
        post->staffNode = platform::GameObject::Create("StaffNode");
        post->SetInit(facility, queue, nullptr);
        return post;
    }

    // Only posts made after this call are recorded, so call it before the action under test.
    PairRecorder* Record(GameEventType id) {
        auto* r = platform::GameObject::Create("recorder")->AddComponent<PairRecorder>();
        EventManager::Instance()->AddGameEventListener(id, GameEventHandler(r, &PairRecorder::On));
        return r;
    }

    // Plain pointers filled in by the constructor; the fixture deletes none of them itself.
    GAMEManager* registry = nullptr;
    platform::BoxCollider* playerCollider = nullptr;
    Player* player = nullptr;
    CameraCanival* camera = nullptr;
    MainScene* ui = nullptr;
    StaffBuyPop* pop = nullptr;
    platform::BoxCollider* stranger = nullptr;
};

}  // namespace game::test
