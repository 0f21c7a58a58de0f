#pragma once
// The journey's small "Main" with physics and recorded sound, built on the
// test road: passengers that carry a Tourist, check points filled by the
// builder, a bus placed by hand. Frames of exactly one physics step each keep
// the step counts of the tests exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bus_journey/ColliderLogic.h"
#include "bus_journey/PeopleControl.h"
#include "bus_journey/support/JourneyTest.h"
#include "hud/WinUIGroup.h"
#include "park/Tourist.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/core/Time.h"

namespace game::test {

class PeopleSceneTest : public JourneyTest {
protected:
    // With physics and recorded sound; the finger is the hand-driven pointer unless another is given.
    explicit PeopleSceneTest(platform::InputSource* finger = nullptr) : JourneyTest({.finger = finger, .render = false}) {
        RegisterTestTemplates();
        for (int n = 1; n <= 22; ++n) {
            platform::Resources::RegisterPrefab("Prefabs/PeoPleBus/" + std::to_string(n), [](platform::GameObject& root) {
                BuildTestPassenger(root);
                root.AddComponent<Tourist>()->SetEnabled(false);
            });
        }
        for (const char* sound : {"checkIn", "win"}) {
            platform::Resources::Register(std::string("GameAudios/Audio/") + sound, Clip(sound));
        }
        BuildScene();
        BuildEndPanels();
    }

    void BuildEndPanels() {
        platform::GameObject* group = Child(ui->transform(), "WinUIGroup");
        group->SetActive(false);  // settings first, as in the scene
        endPanels = group->AddComponent<WinUIGroup>();
        endPanels->winUI = Child(group->transform(), "WinUI");
        endPanels->failUI = Child(group->transform(), "FailUI");
        group->SetActive(true);
        ui->winUIGroup = endPanels;
    }

    static constexpr float kStep = platform::TimeConstants::kFixedDeltaTime;

    // Frames of one physics step each.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kStep);
    }
    bool StepUntil(const std::function<bool()>& done, float maxSeconds) {
        return engine->RunUntil(done, maxSeconds, kStep);
    }

    void Build() { builder->CreatScene(); }
    ColliderLogic* CheckPoint(int index) const {
        platform::GameObject* container = platform::GameObject::Find("CheckPoints");
        return container->transform().GetChild(index)->gameObject()->GetComponent<ColliderLogic>();
    }
    std::vector<PeopleControl*> Waiting(const ColliderLogic& cp) const {
        std::vector<PeopleControl*> out;
        for (const auto& entry : cp.peoples) {
            if (entry) out.push_back(entry.get());
        }
        return out;
    }
    platform::Transform& BusRoot() const { return builder->currentBus()->transform(); }
    platform::Transform& Seats() const { return *BusRoot().Find("Bus/Sits"); }
    platform::Transform& Door() const { return *BusRoot().Find("Bus/Getoff"); }
    platform::Animator& DoorAnimator() const { return *BusRoot().Find("Bus")->gameObject()->GetComponent<platform::Animator>(); }
    // The bus stands across the check point, or far from every one.
    void ParkBusAt(const ColliderLogic& cp) { BusRoot().SetPosition(cp.transform().position()); }
    void ParkBusAway() { BusRoot().SetPosition({-500.f, 0.f, -500.f}); }

    static float Speed(const PeopleControl& p) { return p.animator ? p.animator->GetFloat("speed") : -1.f; }
    bool OnBoard(const PeopleControl& p) const { return p.transform().IsChildOf(&Seats()); }
    int Plays(const char* clip) const { return services->recording()->CountOf(clip); }
    ObjectPool<platform::Transform>* Pool() const { return pools->FindPool<platform::Transform>("Peoples"); }

    WinUIGroup* endPanels = nullptr;
};

}  // namespace game::test
