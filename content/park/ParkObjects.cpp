#include "content/park/ParkObjects.h"

#include <string>

#include "content/audio/AudioContent.h"
#include "foundation/FoundationNames.h"
#include "foundation/GameConfig.h"
#include "park/FacilityPlay.h"
#include "park/Park.h"
#include "park/ParkNames.h"
#include "park/Player.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace content::park {
namespace {

// Beyond the road's finish (the level builder's map position is at z = -36).
struct ParkPlaces {
    static constexpr platform::Vector3 kPark{0.f, 0.f, -60.f};
    static constexpr platform::Vector3 kDownNode{0.f, 0.f, 20.f};  // local: just past the finish
    static constexpr platform::Vector3 kPlayer{0.f, 0.f, -60.f};
    static constexpr float kFacilitySpacing = 8.f;
    static constexpr int kFacilitiesPerRow = 7;
    static constexpr float kFacilityRowZ = -80.f;
};

void BuildPark() {
    auto* host = platform::GameObject::Create("Park");
    host->transform().SetPosition(ParkPlaces::kPark);
    auto* music = host->AddComponent<platform::AudioSource>();
    music->clip = platform::Resources::Load<platform::AudioClip>(game::FoundationNames::InFolder(AudioPaths::kClipFolder, AudioPaths::kParkMusic));
    music->loop = true;
    auto* down = platform::GameObject::Create("downNode");
    down->transform().SetParent(&host->transform(), false);
    down->transform().SetLocalPosition(ParkPlaces::kDownNode);
    host->AddComponent<game::Park>()->downNode = down;
}

void BuildFacilities() {
    auto* root = platform::GameObject::Create("Facilities");
    for (int i = 0; i < game::GameConfig::kFacilityCount; ++i) {
        auto* f = platform::GameObject::Create("Facility" + std::to_string(i));
        f->transform().SetParent(&root->transform(), false);
        float x = ParkPlaces::kFacilitySpacing * static_cast<float>(i % ParkPlaces::kFacilitiesPerRow - 3);
        float z = ParkPlaces::kFacilityRowZ - ParkPlaces::kFacilitySpacing * static_cast<float>(i / ParkPlaces::kFacilitiesPerRow);
        f->transform().SetLocalPosition({x, 0.f, z});
        f->AddComponent<game::FacilityPlay>()->facilityIndex = i;
    }
}

}  // namespace

void BuildParkObjects() {
    BuildPark();
    auto* player = platform::GameObject::Create("Player");
    player->SetTag(game::ParkNames::kPlayerTag);
    player->transform().SetPosition(ParkPlaces::kPlayer);
    player->AddComponent<game::Player>();
    BuildFacilities();
}

}  // namespace content::park
