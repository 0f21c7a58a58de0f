/*
 * Gives the player's tests a world where touches come from the test and nothing is drawn or heard.
 * The constructor starts headless services around the pointer and the engine, then creates the
 * floor, the registry with its panel root, the park, and last the character. Tests move the
 * pointer, step frames and look at the player or the stick. StartGame is left to each test, so
 * state can be arranged before the start event goes out.
 */
#pragma once
// A small park for the player's tests: physics and a hand-driven pointer, a
// floor, the registry with a panel root holding the stick, the coordinator
// with its money node, and the character with its controller and anchor.
#include <memory>

#include "foundation/EventManager.h"
#include "foundation/FoundationNames.h"
#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"
#include "foundation/NewProfile.h"
#include "foundation/support/GameTestFixture.h"
#include "park/Joystick.h"
#include "park/Park.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/ManualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/ServiceStack.h"

namespace game::test {

struct BillLook {
    static constexpr platform::Vector3 kSize{0.5f, 0.12f, 0.25f};
};

class PlayerScene : public GameTest {
protected:
    PlayerScene() {
        // The services keep the addresses of pointer and engine, so both must outlive them; the
        // destructor sees to that order.
        services = platform::ServiceStack::Headless(
            {.finger = &pointer, .audio = false, .render = false, .engine = engine.get()});
        platform::Resources::RegisterPrefab(FoundationNames::kBillTemplate, [](platform::GameObject& root) {
            root.AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Cube, BillLook::kSize, platform::Color());
        });
        platform::GameObject* floor = platform::GameObject::Create("floor");
        // A box 1 high centred at y = -0.5 puts the walking surface exactly at y = 0, reaching 100
        // units each way.
        floor->transform().SetPosition({0.f, -0.5f, 0.f});
        floor->AddComponent<platform::BoxCollider>()->size = {200.f, 1.f, 200.f};
        registry = platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        auto* root = platform::GameObject::Create(FoundationNames::kPanelRoot);
        ui = root->AddComponent<MainScene>();
        auto* ring = platform::GameObject::Create("Joystick");
        ring->transform().SetParent(&root->transform(), false);
        stick = ring->AddComponent<Joystick>();
        auto* knob = platform::GameObject::Create("Stick");
        knob->transform().SetParent(&ring->transform(), false);
        stick->stick = knob;
        ring->SetActive(false);
        ui->joystick = stick;
        registry->UI(ui);
        auto* parkObject = platform::GameObject::Create("Park");
        park = parkObject->AddComponent<Park>();
        auto* moneyNode = platform::GameObject::Create("moneyNode");
        moneyNode->transform().SetParent(&parkObject->transform(), false);
        // Not the same object as the player's node of the same name made in BuildPlayer, so a
        // lookup by name alone would be ambiguous.
        park->moneyNode = moneyNode;
        registry->Park(park);
        // Last, so that the registry already knows its panel root and park when the Player
        // component is added.
        BuildPlayer();
    }
    ~PlayerScene() override {
        // Services go first because they use the engine. The engine is released here too, while
        // pointer still exists: left to the base class, it would go after this class's members.
        services.reset();
        engine.reset();
    }

    void BuildPlayer() {
        auto* go = platform::GameObject::Create("Player");
        go->SetTag("Player");
        controller = go->AddComponent<platform::CharacterController>();
        controller->radius = 0.45f;
        controller->height = 1.8f;
        auto* money = platform::GameObject::Create("moneyNode");
        money->transform().SetParent(&go->transform(), false);
        auto* tip = platform::GameObject::Create("tip");
        tip->transform().SetParent(&go->transform(), false);
        player = go->AddComponent<Player>();
        // These links are filled in only after AddComponent returns, so Player code can rely on
        // them from the start event on, not while it is being added.
        player->moneyNode = money;
        player->tip = tip;
        player->character = controller;
    }

    // What the game start does for the character.
    void StartGame() {
        EventManager::Instance()->PostNotifications(GameEventType::OnGameStart, nullptr);
    }

    platform::ManualInput pointer;
    std::unique_ptr<platform::ServiceStack> services;
    GAMEManager* registry = nullptr;
    MainScene* ui = nullptr;
    Joystick* stick = nullptr;
    Park* park = nullptr;
    Player* player = nullptr;
    platform::CharacterController* controller = nullptr;
};

}  // namespace game::test
