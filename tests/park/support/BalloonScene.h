#pragma once
// The balloon store on top of the small park: a store with its rack, pump and
// camera point, a plain balloon template, and the balloon panel under the
// panel root (layers and buttons without a layout). Touch 0 is the fixture's
// hand-driven pointer.
#include <any>
#include <memory>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "hud/BalloonGroupPannel.h"
#include "park/Balloon.h"
#include "park/BalloonStore.h"
#include "park/Pumper.h"
#include "park/SlotStaff.h"
#include "park/Staff.h"
#include "park/support/ParkScene.h"
#include "platform/core/Resources.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TileSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {

inline constexpr const char* kTestBalloon = "Test/balloon";

inline void BuildTestBalloon(platform::GameObject& root) {
    platform::GameObject* body = Child(root.transform(), "Body", {0.f, 0.5f, 0.f});
    auto* renderer = body->AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Sphere, platform::Vector3(1.f),
                                                                platform::Color{});
    renderer->sharedMaterial().mainTexture = std::make_shared<platform::TileSheet>(4, 2, std::vector<platform::Color>{});
    auto* line = Child(root.transform(), "String")->AddComponent<platform::LineRenderer>();
    auto* balloon = root.AddComponent<Balloon>();
    balloon->_ballRenderer = renderer;
    balloon->_linerender = line;
}

// The panel as the scene holds it: three layers, a tip, a bar and two ad offers.
inline BalloonGroupPannel* BuildTestBalloonPanel(MainScene& ui) {
    platform::GameObject* go = Child(ui.transform(), "BalloonGroupPannel");
    auto* panel = go->AddComponent<BalloonGroupPannel>();  // hides itself
    panel->btnLayer = Child(go->transform(), "btnLayer");
    panel->gameLayer = Child(go->transform(), "gameLayer");
    panel->endLayer = Child(go->transform(), "endLayer");
    panel->gameTip = Child(panel->gameLayer->transform(), "gameTip");
    panel->imgbar = Child(panel->gameLayer->transform(), "bar")->AddComponent<platform::Image>();
    panel->imgbar->SetFillAmount(0.f);
    panel->adBtn = Child(panel->btnLayer->transform(), "adBtn")->AddComponent<platform::Button>();
    panel->_adtxt1 = panel->adBtn->gameObject()->AddComponent<platform::Text>();
    panel->endGameAdBtn = Child(panel->endLayer->transform(), "endGameAdBtn")->AddComponent<platform::Button>();
    panel->_adtxt2 = panel->endGameAdBtn->gameObject()->AddComponent<platform::Text>();
    ui.balloonGroupPannel = panel;
    return panel;
}

// Records the ids (and int payloads) of the balloon events in order.
class BalloonEventLog : public platform::Component {
public:
    std::vector<GameEventType> ids;
    std::vector<int> counts;
    void On(GameEventType id, platform::Component*, const std::any& payload) {
        ids.push_back(id);
        if (const int* n = std::any_cast<int>(&payload)) counts.push_back(*n);
    }
    static BalloonEventLog* Listen() {
        auto* log = platform::GameObject::Create("events")->AddComponent<BalloonEventLog>();
        for (GameEventType id : {GameEventType::OnBalloonAdd, GameEventType::PlayBalloonGame, GameEventType::EndBalloonGame}) {
            EventManager::Instance()->AddGameEventListener(id, GameEventHandler(log, &BalloonEventLog::On));
        }
        return log;
    }
};

class BalloonScene : public ParkScene {
protected:
    static constexpr int kStoreIndex = 3;

    BalloonScene() {
        platform::Resources::RegisterPrefab(kTestBalloon, BuildTestBalloon);
        platform::Resources::RegisterPrefab(SlotStaff::Names::kStaffTemplate, [](platform::GameObject& root) {
            root.SetTag(ParkNames::kStaffTag);
            root.AddComponent<Staff>();
        });
        panel = BuildTestBalloonPanel(*ui);
        parkCamera->SetEnabled(true);
    }

    // The store with `queues` queues; queue 0 is its balloon path.
    BalloonStore* Store(int queues = 1) {
        TestFacility& f = Facility<BalloonStore>(kStoreIndex, 0, queues);
        storeFacility = &f;
        auto* s = static_cast<BalloonStore*>(f.facility);
        s->balloonPrefab = platform::Resources::LoadPrefab(kTestBalloon);
        s->balloonNode = Child(s->transform(), "balloonNode", {0.f, 3.f, 0.f});
        s->cameraNode = Child(s->transform(), "cameraNode", {0.f, 4.f, 8.f});
        platform::GameObject* pump = Child(s->transform(), "Pumper", {4.f, 0.f, 0.f});
        pumper = pump->AddComponent<Pumper>();
        pumper->stickBody = Child(pump->transform(), "stickBody", {0.f, 0.f, 0.f});
        pumper->outputNode = Child(pump->transform(), "outputNode", {-1.f, 1.f, 0.f});
        s->pumper = pumper;
        s->balloonPath = f.paths[0];
        return store = s;
    }

    // A staff post on queue q whose saved state is hired: it serves from the start.
    void StaffedFromTheStart(int q) {
        NewProfile::Instance()->SetStaffState(kStoreIndex, q, SlotStaff::Constants::kHired);
        auto* post = Child(storeFacility->queues[static_cast<size_t>(q)]->transform(), "SlotStaff")->AddComponent<SlotStaff>();
        storeFacility->queues[static_cast<size_t>(q)]->staff = post;
    }

    // Touch 0 down, then dragged by the given vertical steps (pixels, up positive), a frame each.
    void Drag(const std::vector<float>& steps) {
        platform::Vector2 at(200.f, 600.f);
        if (!pointer.IsTouching(0)) {
            pointer.TouchDown(0, at);
            Step();
        }
        for (float dy : steps) {
            current_.y += dy;
            pointer.TouchMove(0, at + current_);
            Step();
        }
    }
    void Lift() {
        if (pointer.IsTouching(0)) pointer.TouchUp(0);
        current_ = platform::Vector2(0.f);
        Step(2);
    }
    // Whole strokes: down the handle's travel, then up again.
    void Strokes(int n) {
        for (int i = 0; i < n; ++i) Drag({-250.f, -250.f, 250.f, 250.f});
    }

    Balloon* OnPump() const {
        platform::GameObject* out = pumper->outputNode.get();
        for (int i = 0; out && i < out->transform().childCount(); ++i) {
            platform::GameObject* go = out->transform().GetChild(i)->gameObject();
            if (!go->IsDestroyed()) return go->GetComponent<Balloon>();
        }
        return nullptr;
    }
    int LiveOnPump() const {
        int n = 0;
        platform::GameObject* out = pumper->outputNode.get();
        for (int i = 0; out && i < out->transform().childCount(); ++i) n += out->transform().GetChild(i)->gameObject()->IsDestroyed() ? 0 : 1;
        return n;
    }

    BalloonStore* store = nullptr;
    Pumper* pumper = nullptr;
    BalloonGroupPannel* panel = nullptr;
    TestFacility* storeFacility = nullptr;

private:
    platform::Vector2 current_{0.f};
};

}  // namespace game::test
