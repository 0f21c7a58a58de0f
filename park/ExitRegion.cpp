/*
 * Counts down while the player stands on the pad and then hands the scene over from the park to
 * the bus journey. The countdown tween drives the ring's arc, so the ring and the time left cannot
 * drift apart; stepping off kills the tween and refills the ring. EndVisit raises the level,
 * builds the bus scene, swaps the camera components, closes the park and puts the character back
 * at its start. The profile's InPark flag guards both ends: it is needed to start a countdown and
 * to finish one.
 */
#include "park/ExitRegion.h"

#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "foundation/GAMEManager.h"
#include "foundation/NewProfile.h"
#include "hud/PlayGroup.h"
#include "park/CameraCanival.h"
#include "park/Park.h"
#include "park/ParkLinks.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace game {

void ExitRegion::OnCreate() {
    fillSource = platform::Resources::Load<platform::Material>(ParkNames::kFillMaterial);
    // A copy, so this pad's arc is not written into the loaded material. If loading fails a
    // default material takes its place, and fillMaterial is set either way.
    fillMaterial = std::make_shared<platform::Material>(fillSource ? *fillSource : platform::Material());
    if (platform::SpriteRenderer* ring = progressBar.get()) ring->material = fillMaterial;
    SetArc(Constants::kFullArc);
}

void ExitRegion::SetProgressBar(platform::SpriteRenderer* ring) {
    progressBar = ring;
    if (ring) ring->material = fillMaterial;
}

float ExitRegion::arc() const { return fillMaterial ? fillMaterial->GetFloat(ParkNames::kArcProperty) : 0.f; }

void ExitRegion::SetArc(float degrees) {
    if (fillMaterial) fillMaterial->SetFloat(ParkNames::kArcProperty, degrees);
}

void ExitRegion::OnTriggerEnter(platform::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<Player>()) return;
    // Out of the park (the visit already ended) the pad means nothing.
    NewProfile* profile = NewProfile::Instance();
    if (!profile || !profile->InPark()) return;
    StartCountdown();
}

void ExitRegion::OnTriggerExit(platform::Collider* other) {
    if (!other || other->gameObject()->tag() != ParkNames::kPlayerTag) return;
    StopCountdown();
}

void ExitRegion::StartCountdown() {
    holdTween.Kill();  // a second enter restarts the countdown, never runs two
    platform::Handle<ExitRegion> self(this);
    // The ease is linear, so with 3 seconds to hold the arc stands at 240 after one second and at
    // 120 after two.
    holdTween = platform::Tweens::Float(Constants::kFullArc, Constants::kEmptyArc, holdSeconds, [self](float v) {
                    if (ExitRegion* exit = self.get()) exit->SetArc(v);
                })
                    .SetEase(platform::Ease::Linear)
                    .SetTarget(this)
                    .OnComplete([self] {
                        if (ExitRegion* exit = self.get()) exit->EndVisit();
                    });
}

void ExitRegion::StopCountdown() {
    holdTween.Kill();
    // An empty tween in place of the killed one, so that counting() has no old countdown to ask
    // about.
    holdTween = {};
    SetArc(Constants::kFullArc);
}

void ExitRegion::EndVisit() {
    holdTween = {};
    NewProfile* profile = NewProfile::Instance();
    if (!profile || !profile->InPark()) return;  // ended once already
    // Raised before the builder runs, so the profile already holds the new level when the scene is
    // built.
    profile->AddLevel(1);
    BusManager* builder = ParkLinks::Builder();
    if (builder) {
        builder->CreatScene();
    } else {
        platform::Log::Error("ExitRegion: no level builder registered; no level is built");
    }
    Player* player = ParkLinks::Player();
    // The park camera's flight back to the character is one place that turns movement on again.
    if (player) player->enableMove = false;
    if (platform::Camera* main = platform::Camera::main()) {
        platform::GameObject* eye = main->gameObject();
        if (auto* busCamera = eye->GetComponent<Camera_Bus>()) {
            busCamera->SetEnabled(true);
            // Asked for after CreatScene, so that the camera gets the bus of the new level.
            // Without a builder its target is null.
            platform::GameObject* bus = builder ? builder->currentBus() : nullptr;
            busCamera->SetTarget(bus ? &bus->transform() : nullptr);
        }
        // Both components sit on the same camera object; left enabled, this one could go on
        // writing the position in its late step.
        if (auto* parkCamera = eye->GetComponent<CameraCanival>()) parkCamera->SetEnabled(false);
    }
    if (game::Park* park = ParkLinks::Park()) park->EndPark();
    if (player) {
        // Without a registry the character goes to the world origin.
        platform::Vector3 start = GAMEManager::Instance() ? GAMEManager::Instance()->PlayerInitPosition : platform::Vec3::zero;
        if (auto* c = player->character.get()) {
            c->Teleport(start);
        } else {
            player->transform().SetPosition(start);
        }
    }
    if (PlayGroup* play = ParkLinks::ParkHud()) play->OpenOrCloseAll(false);
    // Cleared near the end, so the calls above still run with the visit marked as open. From here
    // a new step onto the pad starts nothing.
    profile->InPark(false);
    SetArc(Constants::kFullArc);
}

}  // namespace game
