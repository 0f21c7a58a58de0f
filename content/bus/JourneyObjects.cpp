#include "content/bus/JourneyObjects.h"

#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "content/audio/AudioContent.h"
#include "content/bus/BusAnimations.h"
#include "content/bus/EndPanels.h"
#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "foundation/ObjectPoolManager.h"
#include "hud/WinUIGroup.h"
#include "park/CameraCanival.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"

namespace content::bus {
namespace {

// High behind the bus and looking down steeply enough that the far road
// (and a crowd beside it) stays below the HUD's labels, with the road behind
// the bus filling the bottom of the screen.
struct JourneyView {
    static constexpr platform::Vector3 kOffset{0.f, 12.5f, -12.5f};
    static constexpr float kFieldOfView = 60.f;
};

void BuildMainCamera() {
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>()->fieldOfView = JourneyView::kFieldOfView;
    camera->AddComponent<game::Camera_Bus>()->offset = JourneyView::kOffset;
    // The park's camera waits, off, until a won level turns into the park.
    camera->AddComponent<game::CameraCanival>()->SetEnabled(false);
}

void BuildLevelBuilder() {
    platform::GameObject* map = platform::GameObject::Create("MapCreatePos");
    map->transform().SetPosition({JourneyPlaces::kMapX, JourneyPlaces::kMapY, JourneyPlaces::kMapZ});
    platform::GameObject* host = platform::GameObject::Create("BusManager");
    // The music source comes first, so the builder finds it when it is created.
    auto* music = host->AddComponent<platform::AudioSource>();
    music->clip = platform::Resources::Load<platform::AudioClip>(game::FoundationNames::InFolder(AudioPaths::kClipFolder, AudioPaths::kBusMusic));
    music->loop = true;
    music->playOnEnable = true;
    music->SetEnabled(false);  // the first level's build switches it on
    auto* builder = host->AddComponent<game::BusManager>();
    builder->mapCreatePos = map;
    builder->newController = platform::Resources::Load<platform::AnimatorController>(AnimationPaths::kPassenger);
}

// Under the panel root of "Main", when there is one.
void BuildJourneyPanels() {
    platform::GameObject* root = platform::GameObject::Find(game::FoundationNames::kPanelRoot);
    game::MainScene* ui = root ? root->GetComponent<game::MainScene>() : nullptr;
    if (ui) ui->winUIGroup = BuildEndPanels(root->transform());
}

}  // namespace

void BuildJourneyObjects() {
    platform::GameObject::Create("ObjectPoolManager")->AddComponent<game::ObjectPoolManager>();
    BuildMainCamera();
    BuildLevelBuilder();
    BuildJourneyPanels();
}

}  // namespace content::bus
