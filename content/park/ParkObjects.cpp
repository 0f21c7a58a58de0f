/*
 * Assembles the park scene in code: the walkable ground, the nodes visitors gather at, the money
 * piles, and a gate, a balloon store and a ring of rides with their queues. BuildParkObjects first
 * registers animations and templates, then makes the player, then the park, so that later steps
 * can load what earlier ones registered. The Add helpers make child objects with their components,
 * and the Build functions join them and hand the references to game::Park or to a facility. Places
 * are local to the park or to a facility's own frame, so moving either carries its parts along.
 */
#include "content/park/ParkObjects.h"

#include <array>
#include <utility>
#include <cmath>
#include <string>

#include "content/audio/AudioContent.h"
#include "content/bus/BusParts.h"
#include "content/park/BalloonObjects.h"
#include "content/park/EconomyObjects.h"
#include "content/park/JokerObjects.h"
#include "content/park/ParkAnimations.h"
#include "content/park/PlayerObjects.h"
#include "content/park/VipObjects.h"
#include "foundation/GameConfig.h"
#include "park/BalloonStore.h"
#include "park/CrowdPath.h"
#include "park/Door.h"
#include "park/FacilityPlay.h"
#include "park/MoneyBox.h"
#include "park/MoneyHub.h"
#include "park/Park.h"
#include "park/Player.h"
#include "park/SlotPath.h"
#include "park/SlotQuene.h"
#include "park/SlotStaff.h"
#include "park/SlotTrigger.h"
#include "park/TicketGate.h"
#include "park/UnlockRegion.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace content::park {
namespace {

using bus::AddChild;
using bus::AddShape;
using bus::AddShapeChild;
using platform::PrimitiveType;
using platform::Vector3;

// Park-local places; +z points back toward the road, -z into the park.
struct ParkPlaces {
    // World position of the park's root; the places below are local to it. The root is not turned,
    // so adding is enough to get a world position: the player, which is not a child of the park,
    // starts at (0, 0, -64).
    static constexpr Vector3 kPark{0.f, 0.f, -60.f};
    static constexpr Vector3 kDownNode{0.f, 0.f, 20.f};  // just past the road's finish
    static constexpr Vector3 kWaitNode{0.f, 0.f, 15.f};
    static constexpr float kWaitRadius = 2.5f;
    static constexpr Vector3 kGate{0.f, 0.f, 4.f};
    static constexpr Vector3 kGateMoney{8.f, 0.f, 14.f};
    static constexpr Vector3 kBalloonStore{-16.f, 0.f, 6.f};
    static constexpr Vector3 kCentre{0.f, 0.f, -24.f};
    static constexpr float kCentreRadius = 4.f;
    static constexpr float kRingRadius = 30.f;
    // Angles run from +z toward +x about kCentre. The arc from 55 to 305 degrees covers 250 and
    // leaves a gap of 110 on the gate's side, so no ride stands between the gate and the centre.
    static constexpr float kRingFirstDegrees = 55.f;   // from the gate side, round the back
    static constexpr float kRingLastDegrees = 305.f;
    static constexpr Vector3 kLeave{12.f, 0.f, 19.f};
    static constexpr Vector3 kPlayer{0.f, 0.f, -4.f};
    static constexpr std::array<Vector3, 3> kMoneyBoxPlaces{{{-6.f, 0.f, -10.f}, {6.f, 0.f, -12.f}, {0.f, 0.f, -36.f}}};
    // Half the ground's height below zero, so its top lies at y = 0. With kGroundSize it spans x
    // from -48 to 48 and z from -67 to 23, and the ring and the nodes have to fit inside that.
    static constexpr Vector3 kGroundCentre{0.f, -0.5f, -22.f};
    static constexpr Vector3 kGroundSize{96.f, 1.f, 90.f};
    static constexpr float kEdgeHeight = 3.f;    // unseen walls round the ground
    static constexpr float kEdgeThickness = 1.f;
};

// A facility's own frame: it faces +z, toward the plaza (or the road for the gate).
struct FacilityLayout {
    // The body reaches from z = -5 to z = 0, so its front face lies on the facility's origin and
    // the lanes start in front of it.
    static constexpr Vector3 kBodyAt{0.f, 0.f, -2.5f};
    static constexpr Vector3 kBodySize{6.f, 3.f, 5.f};
    static constexpr Vector3 kEnter{0.f, 0.f, 1.5f};
    static constexpr Vector3 kExit{5.5f, 0.f, 1.f};
    // The hub's origin is a corner of its box, which AddMoneyHub centres at half its size: the
    // pile covers x from -6.5 to -4.5 and z from 0 to 2, clear of the body's side at x = -3.
    static constexpr Vector3 kMoneyHub{-6.5f, 0.f, 0.f};
    static constexpr Vector3 kMoneyHubSize{2.f, 1.f, 2.f};
    static constexpr float kQueueSpacing = 2.6f;
    static constexpr float kHeadZ = 2.5f;       // place 0
    static constexpr float kPlaceStep = 1.f;
    static constexpr int kPlaces = 5;
    static constexpr float kTriggerSide = 1.2f;
    static constexpr Vector3 kTriggerSize{1.2f, 2.f, 1.2f};
    static constexpr float kPadBehind = 1.2f;  // the unlock ring, behind the tail
    static constexpr float kSeatHeight = 3.2f;
    static constexpr int kSeats = 4;
    static constexpr float kSeatSpread = 1.8f;
};

struct ParkColours {
    static constexpr uint32_t kGrass = 0x7CC96B;
    static constexpr uint32_t kPlaza = 0xE9DFC8;
    static constexpr uint32_t kMarker = 0xFFFFFF;
    static constexpr uint32_t kBill = 0x3DBE5A;
    static constexpr uint32_t kAccent = 0xFFB52E;
    static constexpr uint32_t kGateOpen = 0x3DBE5A;
    static constexpr uint32_t kGateClosed = 0xF25A5A;
    static constexpr uint32_t kPost = 0xF2F2F2;
    static constexpr uint32_t kBox = 0xC8963E;
    // One strong colour per facility, told apart from above.
    static constexpr std::array<uint32_t, 14> kFacility{0xFFB52E, 0xE85D5D, 0x4FA3E8, 0xEB7BC0, 0x6FCF97, 0xF2C94C, 0xBB6BD9,
                                                         0xF2994A, 0x56CCF2, 0x2D9CDB, 0x27AE60, 0x9B51E0, 0xEB5757, 0x219653};
};

// The leading slash is needed: AddLoop joins these names to the clip folder by plain concatenation
// and adds no separator.
struct ParkNames {
    static constexpr const char* kMusic = "/park_music";
    static constexpr const char* kCrowd = "/crowd";
};

platform::AudioSource* AddLoop(platform::GameObject& host, const char* clip) {
    auto* source = host.AddComponent<platform::AudioSource>();
    source->clip = platform::Resources::Load<platform::AudioClip>(std::string(AudioPaths::kClipFolder) + clip);
    source->loop = true;
    return source;
}

template <class P>
P* AddPath(platform::Transform& parent, const char* name, const Vector3& at, int type, float radius) {
    platform::GameObject* go = AddChild(parent, name, at);
    auto* path = go->AddComponent<P>();
    path->typeIdx = type;
    path->standRadius = radius;
    return path;
}

// The murmur loops at volume 0, so the crowd is silent until whoever holds crowd->sound turns it
// up.
game::CrowdPath* AddCrowd(platform::Transform& parent, const char* name, const Vector3& at, int type, float radius) {
    auto* crowd = AddPath<game::CrowdPath>(parent, name, at, type, radius);
    platform::AudioSource* murmur = AddLoop(*crowd->gameObject(), ParkNames::kCrowd);
    murmur->SetVolume(0.f);
    crowd->sound = murmur;
    return crowd;
}

// A flat marker lying on the ground.
platform::SpriteRenderer* AddGroundSprite(platform::Transform& parent, const char* name, const Vector3& at,
                                          platform::SpriteShape shape, float size, uint32_t rgb) {
    // A quarter turn about x lays the sprite flat. The lift of 0.02 keeps it off the surface
    // below, as two faces at one height would flicker.
    platform::GameObject* go = AddChild(parent, name, at + Vector3(0.f, 0.02f, 0.f), platform::Euler(90.f, 0.f, 0.f));
    return go->AddComponent<platform::SpriteRenderer>(shape, platform::Vector2(size), platform::Color::Hex(rgb));
}

platform::BoxCollider* AddBox(platform::GameObject& go, const Vector3& size, const Vector3& centre, bool trigger) {
    auto* box = go.AddComponent<platform::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->SetTrigger(trigger);
    return box;
}

game::MoneyHub* AddMoneyHub(platform::Transform& parent, const char* name, const Vector3& at, int hubIdx) {
    platform::GameObject* go = AddChild(parent, name, at);
    AddBox(*go, FacilityLayout::kMoneyHubSize, FacilityLayout::kMoneyHubSize * 0.5f, true);
    AddGroundSprite(go->transform(), "Spot", FacilityLayout::kMoneyHubSize * 0.5f, platform::SpriteShape::Square,
                    FacilityLayout::kMoneyHubSize.x, ParkColours::kBill);
    platform::GameObject* tipNode = AddChild(go->transform(), "tipNode", {1.f, 2.5f, 1.f});
    auto* hub = go->AddComponent<game::MoneyHub>();
    hub->hubIdx = hubIdx;
    hub->tipNode = tipNode;
    return hub;
}

// ---- facilities ----

// The ride's silhouette on top of its solid body.
void AddSilhouette(platform::Transform& body, int index, uint32_t rgb) {
    const float h = FacilityLayout::kBodySize.y;
    // The shape repeats with every fourth index: rides 1, 5, 9 and 13 get a tower, 2, 6 and 10 a
    // roof, 4, 8 and 12 a wheel, 7 and 11 a loop. AddBody keeps the gate and the store at index 3
    // away from here.
    switch (index % 4) {
        case 0:  // a wheel standing up
            AddShapeChild(body, "Wheel", PrimitiveType::Cylinder, {0.f, h + 3.f, 0.f}, {5.f, 0.4f, 5.f}, rgb,
                          platform::Euler(90.f, 0.f, 0.f));
            break;
        case 1:  // a tower
            AddShapeChild(body, "Tower", PrimitiveType::Cylinder, {0.f, h + 3.f, 0.f}, {1.2f, 6.f, 1.2f}, rgb);
            break;
        case 2:  // a carousel roof
            AddShapeChild(body, "Roof", PrimitiveType::Cylinder, {0.f, h + 1.5f, 0.f}, {5.5f, 0.6f, 4.5f}, rgb);
            AddShapeChild(body, "Top", PrimitiveType::Sphere, {0.f, h + 2.1f, 0.f}, Vector3(1.2f), ParkColours::kAccent);
            break;
        default:  // a loop
            AddShapeChild(body, "Loop", PrimitiveType::Cylinder, {0.f, h + 2.f, 0.f}, {4.f, 0.3f, 4.f}, rgb,
                          platform::Euler(0.f, 0.f, 90.f));
    }
}

// The gate returns early with posts and an arch, because a solid body like a ride's would bar the
// way into the park. The others get one box as high as the body, raised by half its height to
// stand on the ground.
platform::GameObject* AddBody(platform::Transform& facility, int index, bool gate) {
    platform::GameObject* body = AddChild(facility, "Body", FacilityLayout::kBodyAt);
    uint32_t rgb = ParkColours::kFacility[static_cast<size_t>(index)];
    if (gate) {
        // Two posts and a booth between the lanes; the lanes stay open.
        for (float x : {-6.f, 6.f}) {
            platform::GameObject* post = AddShapeChild(body->transform(), "Post", PrimitiveType::Cube, {x, 2.f, 2.5f},
                                                       {1.f, 4.f, 1.f}, ParkColours::kPost);
            AddBox(*post, Vector3(1.f), Vector3(0.f), false);
        }
        AddShapeChild(body->transform(), "Arch", PrimitiveType::Cube, {0.f, 4.3f, 2.5f}, {13.f, 0.8f, 1.f}, rgb);
        return body;
    }
    AddShape(*body, PrimitiveType::Cube, FacilityLayout::kBodySize, rgb);
    body->transform().SetLocalPosition(FacilityLayout::kBodyAt + Vector3(0.f, FacilityLayout::kBodySize.y * 0.5f, 0.f));
    AddBox(*body, Vector3(1.f), Vector3(0.f), false);
    // Scale stays at one so that the silhouette and seats hung on the body keep their offsets and
    // sizes as written. The collider then gets nothing from the scale and has to carry the full
    // body size itself.
    body->transform().SetLocalScale(Vector3(1.f));
    body->GetComponent<platform::BoxCollider>()->size = FacilityLayout::kBodySize;
    if (index != 3) AddSilhouette(body->transform(), index, rgb);
    return body;
}

// Seats spread evenly about the middle: 1.5 is half of the last index and the step is 1.8 * 0.8 =
// 1.44, giving x = -2.16, -0.72, 0.72 and 2.16. Half the body's height above its centre is its top
// face. Changing kSeats means changing the 1.5 too.
void AddSeats(game::FacilityPlay& facility, platform::GameObject& body) {
    for (int s = 0; s < FacilityLayout::kSeats; ++s) {
        float x = (static_cast<float>(s) - 1.5f) * FacilityLayout::kSeatSpread * 0.8f;
        platform::GameObject* seat = AddChild(body.transform(), ("Seat" + std::to_string(s)).c_str(),
                                              {x, FacilityLayout::kBodySize.y * 0.5f, 0.f});
        facility.PlayerStationseats.emplace_back(seat);
    }
}

// Builds one lane: its places, the trigger by the head, an unlock pad and a staff post, tied
// together through the returned queue. Subtracting 1 from q centres three lanes on the facility,
// at x = -2.6, 0 and 2.6; another number of lanes would need another middle.
game::SlotQuene* AddQueue(platform::Transform& facility, int index, int q, bool gate) {
    float x = (static_cast<float>(q) - 1.f) * FacilityLayout::kQueueSpacing;
    platform::GameObject* root = AddChild(facility, ("Quene" + std::to_string(q)).c_str(), {x, 0.f, 0.f});
    game::SlotQuene* queue = nullptr;
    // Only lane 0 of the gate is a TicketGate; the gate's other lanes are plain queues. The rest
    // of the function works through the SlotQuene pointer and treats both alike.
    if (gate && q == 0) {
        auto* ticketGate = root->AddComponent<game::TicketGate>();
        // Hung on the facility and not on this lane, which sits at x = -2.6: the bars are 9 wide
        // and have to reach from -4.5 to 4.5 about the facility's middle.
        platform::GameObject* door = AddChild(facility, "autoDoor", {0.f, 0.f, -0.5f});
        AddShapeChild(door->transform(), "Open", PrimitiveType::Cube, {0.f, 3.6f, 0.f}, {9.f, 0.3f, 0.3f}, ParkColours::kGateOpen);
        AddShapeChild(door->transform(), "Closed", PrimitiveType::Cube, {0.f, 1.f, 0.f}, {9.f, 0.3f, 0.3f},
                      ParkColours::kGateClosed);
        ticketGate->autoDoor = door;
        queue = ticketGate;
    } else {
        queue = root->AddComponent<game::SlotQuene>();
    }
    // The path: five places in a row, place 0 at the head.
    platform::GameObject* pathObject = AddChild(root->transform(), "SlotPath", {0.f, 0.f, 0.f});
    for (int p = 0; p < FacilityLayout::kPlaces; ++p) {
        // Place 0 stands nearest the facility at z = 2.5 and each later one a step farther out, so
        // the fifth is at 6.5.
        Vector3 at(0.f, 0.f, FacilityLayout::kHeadZ + FacilityLayout::kPlaceStep * static_cast<float>(p));
        platform::GameObject* place = AddChild(pathObject->transform(), ("Place" + std::to_string(p)).c_str(), at);
        AddGroundSprite(place->transform(), "Marker", Vector3(0.f), platform::SpriteShape::Circle, 0.35f, ParkColours::kMarker);
    }
    // Added once the places hang under it, so the path finds them however early it looks for its
    // children.
    auto* path = pathObject->AddComponent<game::SlotPath>();
    // The trigger beside the head, where a checker stands.
    platform::GameObject* triggerObject = AddChild(root->transform(), "SlotTrigger",
                                                   {FacilityLayout::kTriggerSide, 0.f, FacilityLayout::kHeadZ});
    // Raised by half its height to stand on the ground. It covers x from 0.6 to 1.8 beside the
    // lane, so the lane's own line at x = 0 stays outside it.
    AddBox(*triggerObject, FacilityLayout::kTriggerSize, {0.f, FacilityLayout::kTriggerSize.y * 0.5f, 0.f}, true);
    AddGroundSprite(triggerObject->transform(), "Marker", Vector3(0.f), platform::SpriteShape::Square, 1.f, ParkColours::kMarker);
    auto* trigger = triggerObject->AddComponent<game::SlotTrigger>();
    trigger->slotPath = path;
    // Facilities with an odd index, the store at 3 among them, get a door at z = 1.8, between the
    // head place at 2.5 and the enter node at 1.5. For the rest slotItem is left unset.
    if (!gate && index % 2 == 1) {
        platform::GameObject* doorObject = AddShapeChild(root->transform(), "Door", PrimitiveType::Cube,
                                                         {0.f, 0.6f, FacilityLayout::kHeadZ - 0.7f}, {1.6f, 1.2f, 0.15f},
                                                         ParkColours::kFacility[static_cast<size_t>(index)]);
        trigger->slotItem = doorObject->AddComponent<game::Door>();
    }
    queue->slot = trigger;
    // The unlock pad behind the tail and the staff post beside the head.
    float padZ = FacilityLayout::kHeadZ + FacilityLayout::kPlaceStep * FacilityLayout::kPlaces + FacilityLayout::kPadBehind;
    // padZ is 2.5 + 1 * 5 + 1.2 = 8.7, which is 2.2 behind the last place at 6.5, since the
    // product counts one step past it.
    platform::GameObject* pad = AddChild(root->transform(), "UnlockRegion", {0.f, 0.f, padZ});
    AddGroundSprite(pad->transform(), "Ring", Vector3(0.f), platform::SpriteShape::Ring, 1.8f, ParkColours::kAccent);
    queue->unlockRegion = pad->AddComponent<game::UnlockRegion>();
    // The pad is dressed through the queue's own reference, so unlockRegion has to be assigned
    // first; the same goes for staff below.
    DressUnlockPad(*queue->unlockRegion.get(), root->transform());
    platform::GameObject* post = AddChild(root->transform(), "SlotStaff",
                                          {-FacilityLayout::kTriggerSide, 0.f, FacilityLayout::kHeadZ});
    queue->staff = post->AddComponent<game::SlotStaff>();
    DressStaffPost(*queue->staff.get(), root->transform());
    return queue;
}

// Index 0 is the gate, 3 the balloon store and the others rides. The number decides body,
// component, seats and doors, and it is written to both facilityIdx and the money hub, which ties
// the pile to its facility.
void BuildFacility(platform::Transform& parent, int index, const Vector3& at, float yawDegrees) {
    bool gate = index == 0;
    platform::GameObject* go = AddChild(parent, ("Facility" + std::to_string(index)).c_str(), at,
                                        platform::Euler(0.f, yawDegrees, 0.f));
    platform::GameObject* body = AddBody(go->transform(), index, gate);
    game::FacilityPlay* facility = index == 3 ? go->AddComponent<game::BalloonStore>() : go->AddComponent<game::FacilityPlay>();
    facility->facilityIdx = index;
    facility->EnterNode = AddChild(go->transform(), "EnterNode", FacilityLayout::kEnter);
    facility->ExitNode = AddChild(go->transform(), "ExitNode", FacilityLayout::kExit);
    facility->MoneyHub = AddMoneyHub(go->transform(), "MoneyHub", FacilityLayout::kMoneyHub, index);
    if (!gate && index != 3) AddSeats(*facility, *body);
    AddIndoorVolume(go->transform(), index);
    for (int q = 0; q < game::GameConfig::kSlotsPerFacility; ++q) {
        facility->slotQuenes.emplace_back(AddQueue(go->transform(), index, q, gate));
    }
    // Comes last, when the store already has its hub, nodes and queues to be dressed with.
    if (auto* store = dynamic_cast<game::BalloonStore*>(facility)) DressBalloonStore(*store);
}

// The gate and the store go first and the rides follow in rising order, so the highest index is
// built last. Keep it so: that facility starts the game, and the others have to exist by then.
void BuildFacilities(platform::Transform& park) {
    platform::GameObject* root = AddChild(park, "Facilities", Vector3(0.f));
    BuildFacility(root->transform(), 0, ParkPlaces::kGate, 0.f);
    BuildFacility(root->transform(), 3, ParkPlaces::kBalloonStore, 0.f);
    // The rides in a ring round the plaza, each facing its centre.
    constexpr int kRides = game::GameConfig::kFacilityCount - 2;
    int placed = 0;
    for (int i = 1; i < game::GameConfig::kFacilityCount; ++i) {
        if (i == 3) continue;
        // Dividing by kRides - 1 puts the first and last rides on the two end angles: 12 rides
        // make 11 gaps of 250 / 11, about 22.7 degrees. It needs at least two rides, or it divides
        // by zero. Counting with placed and not i means that skipping index 3 leaves no hole.
        float t = static_cast<float>(placed++) / static_cast<float>(kRides - 1);
        float degrees = ParkPlaces::kRingFirstDegrees + t * (ParkPlaces::kRingLastDegrees - ParkPlaces::kRingFirstDegrees);
        float radians = glm::radians(degrees);
        Vector3 at = ParkPlaces::kCentre + ParkPlaces::kRingRadius * Vector3(std::sin(radians), 0.f, std::cos(radians));
        // A yaw equal to the angle would face outward along the radius; half a turn more points
        // the ride's +z at the centre.
        BuildFacility(root->transform(), i, at, degrees + 180.f);
    }
}

// ---- the coordinator and its nodes ----

platform::GameObject* BuildGround(platform::Transform& park) {
    platform::GameObject* ground = AddChild(park, "Ground", Vector3(0.f));
    AddBox(*ground, ParkPlaces::kGroundSize, ParkPlaces::kGroundCentre, false);
    AddShapeChild(ground->transform(), "Grass", PrimitiveType::Cube, ParkPlaces::kGroundCentre - Vector3(0.f, 0.01f, 0.f),
                  ParkPlaces::kGroundSize, ParkColours::kGrass);
    AddShapeChild(ground->transform(), "Plaza", PrimitiveType::Cylinder, ParkPlaces::kCentre, {22.f, 0.02f, 22.f},
                  ParkColours::kPlaza);
    // Unseen walls just outside the ground's edges: the character walked by the
    // stick cannot leave the park and fall for ever.
    const Vector3 half = ParkPlaces::kGroundSize * 0.5f;
    const float t = ParkPlaces::kEdgeThickness, h = ParkPlaces::kEdgeHeight;
    // This comes to -0.5 + 0.5 + 1.5 = 1.5, the middle of a wall 3 high whose foot is on the
    // ground's top.
    const float y = ParkPlaces::kGroundCentre.y + half.y + h * 0.5f;
    // Each pair is a box centre and a size, with x and z measured from the ground's middle. Half a
    // thickness is added so that the inner face meets the edge: 48 + 0.5 = 48.5. The two walls
    // along z are longer by two thicknesses, 92 in place of 90, and so close the corners.
    const std::array<std::pair<Vector3, Vector3>, 4> edges{{
        {{-(half.x + t * 0.5f), y, 0.f}, {t, h, ParkPlaces::kGroundSize.z + 2.f * t}},
        {{half.x + t * 0.5f, y, 0.f}, {t, h, ParkPlaces::kGroundSize.z + 2.f * t}},
        {{0.f, y, -(half.z + t * 0.5f)}, {ParkPlaces::kGroundSize.x, h, t}},
        {{0.f, y, half.z + t * 0.5f}, {ParkPlaces::kGroundSize.x, h, t}},
    }};
    for (const auto& [at, size] : edges) {
        // Its y is 0 and not the ground centre's, because the y of the boxes already counts from
        // the park's own zero.
        platform::GameObject* edge = AddChild(ground->transform(), "Edge", Vector3(ParkPlaces::kGroundCentre.x, 0.f, ParkPlaces::kGroundCentre.z));
        AddBox(*edge, size, at, false);
    }
    auto* surface = ground->AddComponent<platform::NavMeshSurface>();
    surface->settings.cellSize = 0.5f;
    return ground;
}

void BuildMoneyBox(game::Park& park, platform::Transform& root) {
    platform::GameObject* places = AddChild(root, "moneyBoxNode", Vector3(0.f));
    for (size_t i = 0; i < ParkPlaces::kMoneyBoxPlaces.size(); ++i) {
        AddChild(places->transform(), ("Place" + std::to_string(i)).c_str(), ParkPlaces::kMoneyBoxPlaces[i]);
    }
    // Beside the places, not among them: it is moved under one when it shows.
    platform::GameObject* box = AddShapeChild(root, "MoneyBox", PrimitiveType::Cube, Vector3(0.f), Vector3(1.f),
                                              ParkColours::kBox);
    park.moneyBox = box->AddComponent<game::MoneyBox>();
    // Hidden until something shows it. BuildPlayerPlaces later reaches this same object through
    // park.moneyBox to give it its trigger.
    box->SetActive(false);
    park.moneyBoxNode = places;
}

// Order matters here: BuildMoneyBox sets park.moneyBox before BuildPlayerPlaces reads it, and the
// facilities come last, when the park already has its nodes, gate pile and mixer.
void BuildPark() {
    auto* host = platform::GameObject::Create("Park");
    host->transform().SetPosition(ParkPlaces::kPark);
    platform::Transform& t = host->transform();
    AddLoop(*host, ParkNames::kMusic);
    platform::GameObject* ground = BuildGround(t);
    auto* park = host->AddComponent<game::Park>();
    park->spawnNode = AddChild(t, "spawnNode", Vector3(0.f));
    park->moneyNode = AddChild(t, "moneyNode", Vector3(0.f));
    park->downNode = AddChild(t, "downNode", ParkPlaces::kDownNode);
    park->playNode = AddPath<game::SlotPath>(t, "playNode", Vector3(0.f), game::SlotPath::Types::kPlay, 0.f);
    park->waitNode = AddCrowd(t, "waitNode", ParkPlaces::kWaitNode, game::SlotPath::Types::kArrival, ParkPlaces::kWaitRadius);
    park->centerNode = AddCrowd(t, "centerNode", ParkPlaces::kCentre, game::SlotPath::Types::kCentre,
                                ParkPlaces::kCentreRadius);
    park->leaveNode = AddPath<game::SlotPath>(t, "leaveNode", ParkPlaces::kLeave, game::SlotPath::Types::kExit, 1.f);
    BuildJoker(*park, t, ParkPlaces::kCentre);
    park->gateMoneyHub = AddMoneyHub(t, "gateMoneyHub", ParkPlaces::kGateMoney, game::MoneyHub::Constants::kGateHub);
    park->aniControl = platform::Resources::Load<platform::AnimatorController>(ParkAnimationPaths::kTourist);
    park->mainMixer = platform::Resources::Load<platform::AudioMixer>(AudioPaths::kMixer);
    // Without a mixer the two snapshots stay unset, and the park is built all the same.
    if (park->mainMixer) {
        park->audioSnapNormal = park->mainMixer->FindSnapshot(AudioPaths::kNormalSnapshot);
        park->audioSnapBuilding = park->mainMixer->FindSnapshot(AudioPaths::kBuildingSnapshot);
    }
    BuildVip(*park, t);
    BuildMoneyBox(*park, t);
    BuildPlayerPlaces(*park, t);
    // On the ground: the walkable area takes the rides' solid bodies as obstacles.
    BuildFacilities(ground->transform());
}

}  // namespace

// BuildPlayer loads the player's controller and BuildPark the visitors', so the registrations
// stand first. BuildPlayer also registers the fill material and the tip template, which therefore
// exist before the park is built.
void BuildParkObjects() {
    RegisterParkAnimations();
    RegisterBalloonTemplate();
    RegisterEconomyTemplates();
    BuildEconomyPanels();
    BuildPlayer(ParkPlaces::kPark + ParkPlaces::kPlayer);
    BuildPark();
}

}  // namespace content::park
