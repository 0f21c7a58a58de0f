/*
 * Chooses where obstacles stand along a road's route, builds them from primitive shapes, and adds
 * the scenery beside and above the road. ObstaclePlaces splits the route at the check points and
 * gives each gap that is long enough one obstacle, with kinds taken in rotation. BuildObstacles
 * creates a turned node at each place, lets BuildObstacle fill it by kind, and then moves the
 * start zones onto the route with OnTheRoute. The kind builders share MakeTrap for the parts a bus
 * can hit, Assign for the trap type and AddZone for the start zone. BuildSideProps comes last and
 * uses only the route and the road's number.
 */
#include "content/bus/RoadObstacles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "bus_journey/AirRoad.h"
#include "bus_journey/AssignTrapType.h"
#include "bus_journey/BigPlan.h"
#include "bus_journey/CarKeepForward.h"
#include "bus_journey/CarOnCross.h"
#include "bus_journey/CraneCrawler.h"
#include "bus_journey/CrowdAIBasketball.h"
#include "bus_journey/CrowdAICrab.h"
#include "bus_journey/CrowdAIFireFighter.h"
#include "bus_journey/CrowdAIHelicopter.h"
#include "bus_journey/CrowdAIHospitle.h"
#include "bus_journey/CrowdAlBulls.h"
#include "bus_journey/CrowdAlFarm.h"
#include "bus_journey/CrowdAlFireSwimmer.h"
#include "bus_journey/CrowdAlWorker.h"
#include "bus_journey/Highway.h"
#include "bus_journey/KeepForward.h"
#include "bus_journey/ObstacleWake.h"
#include "bus_journey/TrainSlow.h"
#include "bus_journey/TriggerTrap.h"
#include "bus_journey/WindMill.h"
#include "bus_journey/windMill_wings.h"
#include "content/bus/BusAnimations.h"
#include "content/bus/BusParts.h"
#include "content/bus/RoadTemplates.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace content::bus {

using game::TrapType;
using platform::PrimitiveType;
using platform::Vector3;

namespace {

// The two arrays hold alternative looks. One shape is made per entry, so an added colour means one
// more shape on each highway car or swimmer.
struct Look {
    static constexpr uint32_t kShirtA = 0xE8505B, kShirtB = 0x3D7DD8, kShirtC = 0xF2C14E;
    static constexpr uint32_t kFire = 0xD7263D, kPatient = 0xBFE3F2, kWorker = 0xFF8C1A, kSkin = 0xF1C27D;
    static constexpr uint32_t kCrab = 0xE4572E, kBull = 0x6B3E26, kHorn = 0xF4F1DE;
    static constexpr uint32_t kTractor = 0x3BA55C, kHelicopter = 0x2E86AB, kCar = 0x4C5BD4;
    static constexpr uint32_t kTrain = 0xB23A48, kRail = 0x3A3A3A, kLampRed = 0xFF2020, kLampGreen = 0x20E040;
    static constexpr uint32_t kWreck = 0x8D8D8D, kCrane = 0xF5B700, kMill = 0xFAFAFA, kPlane = 0xEDEDED;
    static constexpr std::array<uint32_t, 3> kCarLooks{0x4C5BD4, 0xE94F37, 0x2BC016};
    static constexpr std::array<uint32_t, 3> kSwimLooks{0x1B98E0, 0xF46036, 0x2E294E};
};

// Measures in an obstacle's own space: x runs across the road, y up and z along it, since each
// obstacle is turned to the route. kCarSize and kCarLookSize describe the same box before and
// after a quarter turn, so they have to change together.
struct Layout {
    static constexpr float kCrowdSide = 9.f;      // members wait this far beside the middle of the road
    static constexpr float kMemberGap = 1.6f;     // between members along the road
    static constexpr float kMemberLift = 0.1f;    // their boxes clear of the ground
    static constexpr Vector3 kPersonSize{0.7f, 1.8f, 0.7f};
    static constexpr Vector3 kCrabSize{0.7f, 0.35f, 0.6f};
    static constexpr Vector3 kBullSize{1.0f, 1.4f, 2.2f};
    static constexpr Vector3 kTractorSize{3.5f, 2.2f, 2.4f};
    static constexpr Vector3 kHelicopterSize{3.f, 1.6f, 5.f};
    static constexpr Vector3 kCarSize{4.f, 1.5f, 2.f};      // the collider, across the road
    static constexpr Vector3 kCarLookSize{2.f, 1.5f, 4.f};  // the look, along its own forward
    static constexpr float kAlongX = 90.f;                  // yaw that points a forward along +x
    static constexpr Vector3 kTrainSize{24.f, 3.2f, 3.f};
    static constexpr Vector3 kZoneSize{12.f, 4.f, 4.f};
    static constexpr float kTrainRun = 45.f;  // close enough to meet a bus that does not wait
    static constexpr float kHighwayRun = 60.f;
    static constexpr float kSideProps = 16.f;
    static constexpr float kWreckSide = 5.2f;     // just off the road edge
    static constexpr float kPlaneHeight = 30.f;
    static constexpr float kPlaneRun = 150.f;
    static constexpr int kMembers = 4;
};

// The kinds take turns from road to road, so each road mixes its own.
constexpr std::array<ObstacleKind, 12> kRotation{
    ObstacleKind::Basketball, ObstacleKind::CrossingCar, ObstacleKind::Crabs,    ObstacleKind::Highway,
    ObstacleKind::FireFighters, ObstacleKind::Train,     ObstacleKind::Bulls,    ObstacleKind::Patients,
    ObstacleKind::Farm,       ObstacleKind::Swimmers,    ObstacleKind::Helicopter, ObstacleKind::Workers,
};

// Length of the route between two of its points, added up segment by segment, so bends count in
// full. A negative start counts as 0, an end beyond the route stops at its last point, and from at
// or after to gives 0.
float Along(const std::vector<Vector3>& route, int from, int to) {
    float d = 0.f;
    for (int i = std::max(from, 0); i < to && i + 1 < static_cast<int>(route.size()); ++i) {
        d += platform::V3::Distance(route[static_cast<size_t>(i)], route[static_cast<size_t>(i + 1)]);
    }
    return d;
}

// The heading at a point runs from the point before it to the point after it, which evens out a
// bend: index 3 looks from point 2 to point 4. At the two ends the point itself stands in for the
// missing neighbour. Slopes are flattened, so obstacles stand upright. The route must not be
// empty.
platform::Quaternion YawAt(const std::vector<Vector3>& route, int index) {
    int last = static_cast<int>(route.size()) - 1;
    Vector3 d = route[static_cast<size_t>(std::min(index + 1, last))] - route[static_cast<size_t>(std::max(index - 1, 0))];
    d.y = 0.f;
    return platform::LookRotation(platform::V3::Normalized(d));
}

// A solid-on-first-touch part: a trigger with a held body, tagged for the bus.
void MakeTrap(platform::GameObject& part, const Vector3& size, float lift) {
    part.SetTag("Trap");
    // Kinematic, so the part goes where scripts put it instead of falling or being pushed.
    auto* body = part.AddComponent<platform::Rigidbody>();
    body->SetKinematic(true);
    auto* box = part.AddComponent<platform::BoxCollider>();
    box->size = size;
    // Puts the underside of the box at lift while the part's origin stays on the ground. A person
    // 1.8 high with a lift of 0.1 gets a centre at 1.0 and covers 0.1 to 1.9.
    box->center = {0.f, lift + size.y * 0.5f, 0.f};
    box->SetTrigger(true);
}

// The type goes on the trap part itself or on a node above it, so one component can serve a whole
// crowd or all the cars of a highway.
void Assign(platform::GameObject& root, TrapType kind) {
    root.AddComponent<game::AssignTrapType>()->currentTrapType = kind;
}

// The box is raised by half its height, so it stands on the ground from 0 to 4, straight behind
// the obstacle. For the road obstacles this place is provisional: OnTheRoute later moves the zone
// onto the route.
void AddZone(platform::Transform& obstacle, float ahead) {
    platform::GameObject* zone = AddChild(obstacle, "TriggerTrap", {0.f, Layout::kZoneSize.y * 0.5f, -ahead});
    zone->AddComponent<platform::BoxCollider>()->size = Layout::kZoneSize;
    zone->AddComponent<game::TriggerTrap>();
}

// Crowd members use the same controller as the bus passengers, fetched by its path.
std::shared_ptr<platform::AnimatorController> WalkController() {
    return platform::Resources::Load<platform::AnimatorController>(AnimationPaths::kPassenger);
}

// A member standing beside the road, facing across it.
platform::GameObject* AddMember(platform::Transform& crowd, int i, const Vector3& size, uint32_t rgb,
                                PrimitiveType shape = PrimitiveType::Capsule, bool withLook = true) {
    // Centres the row on the obstacle for any member count. With four members and a gap of 1.6 the
    // places are -2.4, -0.8, 0.8 and 2.4.
    float z = (static_cast<float>(i) - 0.5f * static_cast<float>(Layout::kMembers - 1)) * Layout::kMemberGap;
    std::string name = "Member" + std::to_string(i);
    platform::GameObject* member = AddChild(crowd, name.c_str(), {-Layout::kCrowdSide, 0.f, z}, platform::Euler(0.f, 90.f, 0.f));
    member->AddComponent<platform::Animator>()->SetRuntimeAnimatorController(WalkController());
    MakeTrap(*member, size, Layout::kMemberLift);
    if (withLook) AddShapeChild(member->transform(), "Look", shape, {0.f, Layout::kMemberLift + size.y * 0.5f, 0.f}, size, rgb);
    return member;
}

// Works for crowd types that have a peoples list and an EndPos. The members start 9 to one side
// and EndPos lies 9 to the other, so a walk straight across is 18 long. With withLook off, the
// members get their trap box but no shape, and the caller has to add one.
template <class Crowd>
Crowd* BuildWalkers(platform::GameObject& root, TrapType kind, const Vector3& size, uint32_t rgb,
                    PrimitiveType shape = PrimitiveType::Capsule, bool withLook = true) {
    auto* crowd = root.AddComponent<Crowd>();
    Assign(root, kind);
    for (int i = 0; i < Layout::kMembers; ++i) {
        crowd->peoples.emplace_back(AddMember(root.transform(), i, size, rgb, shape, withLook));
    }
    crowd->EndPos = AddChild(root.transform(), "EndPos", {Layout::kCrowdSide, 0.f, 0.f});
    return crowd;
}

void BuildSwimmers(platform::GameObject& root) {
    auto* crowd = BuildWalkers<game::CrowdAlFireSwimmer>(root, TrapType::PeoPleTrap, Layout::kPersonSize, Look::kSkin,
                                                         PrimitiveType::Capsule, false);
    // The three looks the crowd picks one of.
    for (const auto& handle : crowd->peoples) {
        for (uint32_t rgb : Look::kSwimLooks) {
            // All three shapes share one place. Their centre at 1.0 is that of the trap box, which
            // is 0.1 + 1.8 / 2, so any of them fits the box.
            AddShapeChild(handle->transform(), "Swimmer", PrimitiveType::Capsule, {0.f, 1.f, 0.f}, Layout::kPersonSize, rgb);
        }
    }
}

void BuildPatients(platform::GameObject& root) {
    auto* crowd = BuildWalkers<game::CrowdAIHospitle>(root, TrapType::PeoPleTrap, Layout::kPersonSize, Look::kPatient);
    // The last patient limps: its own controller, which the crowd knows.
    auto lame = std::make_shared<platform::AnimatorController>("Lame");
    // The crowd and the last member must hold the same controller object, so that the crowd can
    // tell the limping patient from the others. The call below replaces the walk controller that
    // AddMember has set.
    crowd->lameController = lame;
    if (auto* animator = crowd->peoples.back()->GetComponent<platform::Animator>()) animator->SetRuntimeAnimatorController(lame);
}

// Does what BuildWalkers does, written out because each bull also needs its horns before it joins
// the herd.
void BuildBulls(platform::GameObject& root) {
    auto* herd = root.AddComponent<game::CrowdAlBulls>();
    Assign(root, TrapType::BigAnimalTrap);
    for (int i = 0; i < Layout::kMembers; ++i) {
        // Facing +x (a positive quaternion y): the herd runs across the road.
        platform::GameObject* bull = AddMember(root.transform(), i, Layout::kBullSize, Look::kBull, PrimitiveType::Cube);
        // The body reaches from 0.1 to 1.5 and half its length is 1.1, so the horns, 0.2 high and
        // centred at 1.6, rest on its top at the front edge.
        AddShapeChild(bull->transform(), "Horns", PrimitiveType::Cube, {0.f, 1.6f, 1.1f}, {1.4f, 0.2f, 0.2f}, Look::kHorn);
        herd->peoples.emplace_back(bull);
    }
    herd->EndPos = AddChild(root.transform(), "EndPos", {Layout::kCrowdSide, 0.f, 0.f});
}

void BuildFarm(platform::GameObject& root) {
    auto* farm = root.AddComponent<game::CrowdAlFarm>();
    Assign(root, TrapType::IndestructibleTrap);
    // Starts 3 further out than a walking crowd, at -12, to make room for a body 3.5 long; EndPos
    // mirrors it at 12. The tractor is not turned, so its length already lies along x.
    platform::GameObject* car = AddChild(root.transform(), "Tractor", {-Layout::kCrowdSide - 3.f, 0.f, 0.f});
    MakeTrap(*car, Layout::kTractorSize, Layout::kMemberLift);
    AddShapeChild(car->transform(), "Body", PrimitiveType::Cube, {0.f, 1.2f, 0.f}, Layout::kTractorSize, Look::kTractor);
    farm->car = car;
    farm->EndPos = AddChild(root.transform(), "EndPos", {Layout::kCrowdSide + 3.f, 0.f, 0.f});
}

void BuildHelicopter(platform::GameObject& root) {
    // On the road: it lifts off as the bus drives into its zone.
    platform::GameObject* heli = AddChild(root.transform(), "Helicopter", {0.f, 0.3f, 0.f});
    heli->AddComponent<game::CrowdAIHelicopter>();
    // Type, trap and behaviour all sit on the helicopter itself, not on the obstacle's root.
    Assign(*heli, TrapType::DisappearTrap);
    MakeTrap(*heli, Layout::kHelicopterSize, 0.f);
    AddShapeChild(heli->transform(), "Body", PrimitiveType::Sphere, {0.f, 0.8f, 0.f}, Layout::kHelicopterSize, Look::kHelicopter);
    AddShapeChild(heli->transform(), "Rotor", PrimitiveType::Cube, {0.f, 1.8f, 0.f}, {8.f, 0.1f, 0.4f}, Look::kRail);
    // A child of the helicopter, which OnTheRoute still finds because it searches the whole
    // obstacle.
    AddZone(heli->transform(), ObstacleRules::kZoneAhead);
}

void BuildCrossingCar(platform::GameObject& root) {
    platform::GameObject* car = AddChild(root.transform(), "CarOnCross", platform::Vec3::zero);
    // Its run is along world x: the road's own turn is left out.
    car->transform().SetRotation(platform::kIdentityRotation);
    car->AddComponent<game::CarOnCross>();
    Assign(*car, TrapType::IndestructibleTrap);
    // The trap box stays unturned, 4 along x and 2 along z. The look is a child with its own
    // quarter turn, so its length of 4 along its forward falls on the same box.
    MakeTrap(*car, Layout::kCarSize, Layout::kMemberLift);
    // The look turns to face the way the car drives.
    platform::GameObject* look =
        AddChild(car->transform(), "Look", platform::Vec3::zero, platform::Euler(0.f, Layout::kAlongX, 0.f));
    // Placed on the look and not on the car, so that turning to face the drive leaves the trap box
    // as it is.
    look->AddComponent<game::CarKeepForward>();
    AddShapeChild(look->transform(), "Body", PrimitiveType::Cube, {0.f, 0.85f, 0.f}, Layout::kCarLookSize, Look::kCar);
}

void BuildHighway(platform::GameObject& root) {
    platform::GameObject* road = AddChild(root.transform(), "Highway", platform::Vec3::zero);
    Assign(*road, TrapType::IndestructibleTrap);
    platform::GameObject* vehicles = AddChild(road->transform(), "Vehicle", platform::Vec3::zero);
    for (int i = 0; i < 3; ++i) {
        std::string name = "Car" + std::to_string(i);
        // The cars start at -60, -20 and 20. The step of 40 is a third of the 120 from StartPos to
        // EndPos, so they are spread evenly over the run.
        float x = -Layout::kHighwayRun + static_cast<float>(i) * 40.f;
        platform::GameObject* car = AddChild(vehicles->transform(), name.c_str(), {x, 0.f, 0.f});
        MakeTrap(*car, Layout::kCarSize, Layout::kMemberLift);
        platform::GameObject* looks =
            AddChild(car->transform(), "Looks", platform::Vec3::zero, platform::Euler(0.f, Layout::kAlongX, 0.f));
        looks->AddComponent<game::CarKeepForward>();
        for (uint32_t rgb : Look::kCarLooks) {
            // The three colours overlap in one place and have the same size, centred at 0.1 + 1.5
            // / 2 = 0.85 like the trap box.
            AddShapeChild(looks->transform(), "Look", PrimitiveType::Cube, {0.f, 0.85f, 0.f}, Layout::kCarLookSize, rgb);
        }
    }
    AddChild(road->transform(), "StartPos", {-Layout::kHighwayRun, 0.f, 0.f});
    AddChild(road->transform(), "EndPos", {Layout::kHighwayRun, 0.f, 0.f});
    // Added after the vehicles and both end points exist. No field is set on it here, so the names
    // Vehicle, StartPos and EndPos are what it has to go by; keep them.
    road->AddComponent<game::Highway>();
}

void BuildTrain(platform::GameObject& root) {
    platform::GameObject* crossing = AddChild(root.transform(), "TrainCrossing", platform::Vec3::zero);
    Assign(*crossing, TrapType::IndestructibleTrap);
    auto* train = crossing->AddComponent<game::TrainSlow>();
    // Centred 45 to one side and 24 long, so its near end waits 33 from the middle of the road.
    // TrainEnd lies equally far on the other side.
    platform::GameObject* engine = AddChild(crossing->transform(), "Train", {-Layout::kTrainRun, 0.f, 0.f});
    MakeTrap(*engine, Layout::kTrainSize, Layout::kMemberLift);
    AddShapeChild(engine->transform(), "Body", PrimitiveType::Cube, {0.f, 1.7f, 0.f}, Layout::kTrainSize, Look::kTrain);
    train->train = engine;
    train->endPosTranform = AddChild(crossing->transform(), "TrainEnd", {Layout::kTrainRun, 0.f, 0.f});
    for (float z : {-0.8f, 0.8f}) {
        AddShapeChild(crossing->transform(), "Rail", PrimitiveType::Cube, {0.f, 0.03f, z}, {40.f, 0.06f, 0.15f}, Look::kRail);
    }
    // Makes one lamp and returns a handle for the train's fields. x is the post, dx the shift to
    // one side of it, and z is fixed at -3, on the side the bus comes from.
    auto lamp = [&](const char* name, float x, float dx, uint32_t rgb, float y) {
        return platform::Handle<platform::GameObject>(AddShapeChild(crossing->transform(), name, PrimitiveType::Sphere,
                                                                    {x + dx, y, -3.f}, Vector3(0.45f), rgb));
    };
    for (float side : {-5.f, 5.f}) {
        AddShapeChild(crossing->transform(), "LampPost", PrimitiveType::Cube, {side, 1.3f, -3.f}, {0.15f, 2.6f, 0.15f}, Look::kRail);
    }
    // In the field names the first word is the post, at x -5 or 5, the second the side of that
    // post, and the last letter the colour. leftrightR is therefore the red lamp at -5 + 0.3 =
    // -4.7. Red hangs above green, at 2.8 and 2.2.
    train->leftleftR = lamp("LampR", -5.f, -0.3f, Look::kLampRed, 2.8f);
    train->leftrightR = lamp("LampR", -5.f, 0.3f, Look::kLampRed, 2.8f);
    train->rightleftR = lamp("LampR", 5.f, -0.3f, Look::kLampRed, 2.8f);
    train->rightrightR = lamp("LampR", 5.f, 0.3f, Look::kLampRed, 2.8f);
    train->leftleftG = lamp("LampG", -5.f, -0.3f, Look::kLampGreen, 2.2f);
    train->leftrightG = lamp("LampG", -5.f, 0.3f, Look::kLampGreen, 2.2f);
    train->rightleftG = lamp("LampG", 5.f, -0.3f, Look::kLampGreen, 2.2f);
    train->rightrightG = lamp("LampG", 5.f, 0.3f, Look::kLampGreen, 2.2f);
    // The same box as AddZone makes, but with the trigger type that belongs to the train, which is
    // why AddZone is not used here.
    platform::GameObject* zone = AddChild(crossing->transform(), "TriggerTrap",
                                          {0.f, Layout::kZoneSize.y * 0.5f, -ObstacleRules::kZoneAhead});
    zone->AddComponent<platform::BoxCollider>()->size = Layout::kZoneSize;
    zone->AddComponent<game::Trap_TrainSlow::TriggerTrap>();
}

// Kinds that break out of the switch get the common start zone below it. Those that return have a
// zone of their own or need none, so a new kind has to choose between the two.
void BuildObstacle(platform::GameObject& root, ObstacleKind kind, float zoneAhead) {
    switch (kind) {
        case ObstacleKind::Basketball:
            BuildWalkers<game::CrowdAIBasketball>(root, TrapType::PeoPleTrap, Layout::kPersonSize, Look::kShirtA);
            break;
        case ObstacleKind::FireFighters:
            BuildWalkers<game::CrowdAIFireFighter>(root, TrapType::PeoPleTrap, Layout::kPersonSize, Look::kFire);
            break;
        case ObstacleKind::Patients: BuildPatients(root); break;
        case ObstacleKind::Crabs:
            BuildWalkers<game::CrowdAICrab>(root, TrapType::SmallAnimalTrap, Layout::kCrabSize, Look::kCrab,
                                            PrimitiveType::Cube);
            break;
        case ObstacleKind::Swimmers: BuildSwimmers(root); break;
        case ObstacleKind::Workers:
            BuildWalkers<game::CrowdAlWorker>(root, TrapType::PeoPleTrap, Layout::kPersonSize, Look::kWorker);
            break;
        case ObstacleKind::Bulls: BuildBulls(root); break;
        case ObstacleKind::Farm: BuildFarm(root); break;
        case ObstacleKind::Helicopter: BuildHelicopter(root); return;  // its zone rides on it
        case ObstacleKind::CrossingCar: BuildCrossingCar(root); return;  // runs from the start
        case ObstacleKind::Highway: BuildHighway(root); return;
        case ObstacleKind::Train: BuildTrain(root); return;  // its own zone
    }
    AddZone(root.transform(), zoneAhead);
}

// Scenery beside the road: wrecks at the edge, a crane or a windmill, and planes overhead.
void BuildSideProps(platform::Transform& container, int roadId, const std::vector<Vector3>& route) {
    int count = static_cast<int>(route.size());
    int at = count / 2;
    // A third and a half of the point count always give a valid index, as long as the route has at
    // least one point. Both go by points and not by distance.
    platform::GameObject* wrecks = AddChild(container, "Wrecks", route[static_cast<size_t>(count / 3)], YawAt(route, count / 3));
    Assign(*wrecks, TrapType::BuildingWreckTrap);
    wrecks->AddComponent<game::ObstacleWake>();
    for (int i = 0; i < 3; ++i) {
        // The pieces step outwards and onwards from the road edge, at x 5.2, 6.0 and 6.8 and z 0,
        // 2 and 4, and grow from 0.8 to 1.1 and 1.4 in height.
        platform::GameObject* piece = AddChild(wrecks->transform(), "Wreck", {Layout::kWreckSide + 0.8f * i, 0.f, 2.f * i});
        Vector3 size{0.9f, 0.8f + 0.3f * i, 1.2f};
        MakeTrap(*piece, size, Layout::kMemberLift);
        AddShapeChild(piece->transform(), "Look", PrimitiveType::Cube, {0.f, Layout::kMemberLift + size.y * 0.5f, 0.f}, size,
                      Look::kWreck);
    }
    platform::GameObject* side = AddChild(container, "SideProp", route[static_cast<size_t>(at)], YawAt(route, at));
    // On the opposite side from the wrecks, 16 out. Roads with an even number get the crane, the
    // others the windmill.
    platform::GameObject* base = AddChild(side->transform(), "Base", {-Layout::kSideProps, 0.f, 0.f});
    if (roadId % 2 == 0) {
        base->AddComponent<game::CraneCrawler>();
        AddShapeChild(base->transform(), "Tower", PrimitiveType::Cube, {0.f, 7.f, 0.f}, {1.f, 14.f, 1.f}, Look::kCrane);
        // The jib is 12 long and centred 4 towards the road, so it reaches from -2 to 10 around
        // the tower. With the base at -16 its tip ends at -6, short of the road.
        AddShapeChild(base->transform(), "Jib", PrimitiveType::Cube, {4.f, 14.f, 0.f}, {12.f, 0.6f, 0.6f}, Look::kCrane);
    } else {
        base->AddComponent<game::WindMill>();
        platform::GameObject* mill = AddShapeChild(base->transform(), "Mill", PrimitiveType::Cylinder, {0.f, 5.f, 0.f},
                                                   {2.f, 10.f, 2.f}, Look::kMill);
        AddChild(mill->transform(), "Top", {0.f, 0.5f, 0.f});
        // The two bars below form a cross lying flat in x and z. The quarter turn about x stands
        // it upright, like the sails of a mill.
        platform::GameObject* wings = AddChild(mill->transform(), "Wings", {0.f, 0.5f, 1.2f},
                                               platform::Euler(90.f, 0.f, 0.f));
        wings->AddComponent<game::windMill_wings>();
        AddShapeChild(wings->transform(), "Wing", PrimitiveType::Cube, platform::Vec3::zero, {7.f, 0.1f, 0.6f}, Look::kMill);
        AddShapeChild(wings->transform(), "Wing", PrimitiveType::Cube, platform::Vec3::zero, {0.6f, 0.1f, 7.f}, Look::kMill);
    }
    platform::GameObject* sky = AddChild(container, "Sky", route[static_cast<size_t>(at)], YawAt(route, at));
    platform::GameObject* lane = AddChild(sky->transform(), "AirRoad", {0.f, Layout::kPlaneHeight, 0.f});
    auto* air = lane->AddComponent<game::AirRoad>();
    air->StartPos = AddChild(lane->transform(), "StartPos", {-Layout::kPlaneRun, 0.f, 0.f});
    air->EndPos = AddChild(lane->transform(), "EndPos", {Layout::kPlaneRun, 0.f, 0.f});
    for (int i = 0; i < 2; ++i) {
        // One plane starts at -150 and the other at 0, half the run apart. The yaw points their
        // forward along +x, from StartPos towards EndPos.
        platform::GameObject* plane = AddChild(lane->transform(), "Plane", {-Layout::kPlaneRun + 150.f * i, 0.f, 0.f},
                                               platform::Euler(0.f, Layout::kAlongX, 0.f));
        plane->AddComponent<game::KeepForward>();
        // A capsule is long in y, so it is tipped about x to lie along the plane's forward.
        AddShapeChild(plane->transform(), "Body", PrimitiveType::Capsule, platform::Vec3::zero, {1.5f, 8.f, 1.5f},
                      Look::kPlane, platform::Euler(90.f, 0.f, 0.f));
        AddShapeChild(plane->transform(), "Wings", PrimitiveType::Cube, platform::Vec3::zero, {9.f, 0.2f, 1.5f}, Look::kPlane);
        air->peoples.emplace_back(plane);
    }
    platform::GameObject* big = AddChild(sky->transform(), "BigPlan", {0.f, Layout::kPlaneHeight + 10.f, 0.f});
    auto* bigPlan = big->AddComponent<game::BigPlan>();
    big->AddComponent<game::ObstacleWake>();
    // The big plane crosses 30 further along the road than its zone, so it passes ahead of a bus
    // that has just reached the zone.
    platform::GameObject* plan = AddChild(big->transform(), "Plan", {-Layout::kPlaneRun, 0.f, 30.f},
                                          platform::Euler(0.f, Layout::kAlongX, 0.f));
    plan->AddComponent<game::KeepForward>();
    AddShapeChild(plan->transform(), "Body", PrimitiveType::Capsule, platform::Vec3::zero, {3.f, 16.f, 3.f}, Look::kPlane,
                  platform::Euler(90.f, 0.f, 0.f));
    bigPlan->plan = plan;
    bigPlan->EndPos = AddChild(big->transform(), "EndPos", {Layout::kPlaneRun, 0.f, 30.f});
    // The parent hangs 40 above the road, so the zone is brought back down: 40 - 30 - 10 + 2 puts
    // its centre 2 above the ground. It already lies at a route point and is not moved by
    // OnTheRoute.
    platform::GameObject* zone = AddChild(big->transform(), "TriggerTrap",
                                          {0.f, -Layout::kPlaneHeight - 10.f + Layout::kZoneSize.y * 0.5f, 0.f});
    zone->AddComponent<platform::BoxCollider>()->size = Layout::kZoneSize;
    zone->AddComponent<game::TriggerTrap>();
}

// The point the route passes `back` before its point `index` (the start at the most).
Vector3 BackAlong(const std::vector<Vector3>& route, int index, float back, int* segment) {
    // Walks back one segment at a time and uses up the distance. With points 10 apart, index 5 and
    // back 25, two segments leave 5, and the result is halfway between points 3 and 2, with
    // segment 2.
    for (int i = index; i > 0; --i) {
        const Vector3& a = route[static_cast<size_t>(i - 1)];
        const Vector3& b = route[static_cast<size_t>(i)];
        float length = platform::V3::Distance(a, b);
        if (back <= length) {
            *segment = i - 1;
            // Two equal points in a row give a length of 0; the test avoids dividing by it and
            // takes the point itself.
            return length > 0.f ? b + (a - b) * (back / length) : b;
        }
        back -= length;
    }
    *segment = 0;
    // The distance was longer than the way back to the start, or the index was 0.
    return route.front();
}

// Start zones lie on the road the bus takes, measured along the route: one
// straight back from the obstacle would miss the road on a bend.
// The route is in the road's own space.
void OnTheRoute(platform::GameObject& obstacle, const platform::Transform& road, const std::vector<Vector3>& route, int index,
                float ahead) {
    int segment = 0;
    Vector3 at = BackAlong(route, index, ahead, &segment) + Vector3(0.f, Layout::kZoneSize.y * 0.5f, 0.f);
    // The argument true includes inactive children, so a zone is moved even if its obstacle is
    // switched off.
    for (game::TriggerTrap* zone : obstacle.GetComponentsInChildren<game::TriggerTrap>(true)) {
        // Set in world space, because the zone's parent has its own place and turn. The route
        // point and its heading therefore go through the road's transform first, and the box ends
        // up square to the road where the zone lies.
        zone->transform().SetPositionAndRotation(road.TransformPoint(at), road.rotation() * YawAt(route, segment));
    }
}

}  // namespace

// Returns at most one place per gap, in route order, each a route index with its kind. The route
// needs at least one point. BuildObstacles uses the indices on the same route, so both must be
// given the same one.
std::vector<ObstaclePlace> ObstaclePlaces(int roadId, const RoadLayout& layout, const std::vector<Vector3>& route) {
    std::vector<ObstaclePlace> places;
    int last = static_cast<int>(route.size()) - 1;
    // Gaps between the start, the check points and the finish.
    std::vector<int> bounds{0};
    for (int index : CheckPointIndices(layout, route)) bounds.push_back(index);
    bounds.push_back(last);
    // The finish clearance can pull a late stop before an earlier one: gaps go in route order.
    std::sort(bounds.begin(), bounds.end());
    // Neighbouring roads start 5 kinds apart. As 5 and 12 share no divisor, twelve roads in a row
    // all start with a different kind; road 1 begins with the train, road 2 with the helicopter.
    int turn = roadId * 5;
    for (size_t g = 0; g + 1 < bounds.size(); ++g) {
        int from = bounds[g], to = bounds[g + 1];
        // The first gap keeps clear of the start and the last one of the finish; other ends keep
        // clear of a check point. With no check points the single gap uses both the start and the
        // finish clearance.
        float before = g == 0 ? ObstacleRules::kStartClearance : ObstacleRules::kCheckPointClearance;
        float after = g + 2 == bounds.size() ? ObstacleRules::kFinishClearance : ObstacleRules::kCheckPointClearance;
        int lo = from;
        while (lo < to && Along(route, from, lo) < before) ++lo;
        // From here lo is the first point far enough from the gap's beginning, and hi moves back
        // to the last point far enough from its end. With points 10 apart, a gap from 0 to 10 and
        // clearances of 30 and 20, lo is 3, hi is 8 and the obstacle goes to point 5.
        int hi = to;
        while (hi > lo && Along(route, hi, to) < after) --hi;
        // hi stops at lo even if that point is still too near the end, so the distance is tested
        // once more. Two bounds at the same index also end here, given a clearance above zero.
        if (lo > hi || Along(route, hi, to) < after) continue;  // too short a gap: nothing fits
        // turn moves on only when an obstacle is placed, so a skipped gap does not use up a kind.
        places.push_back({(lo + hi) / 2, kRotation[static_cast<size_t>(turn++) % kRotation.size()]});
    }
    return places;
}

// root is the road, and the route is in its space. The container sits at its origin without a
// turn, so route points serve directly as local positions.
void BuildObstacles(platform::Transform& root, int roadId, const RoadLayout& layout, const std::vector<Vector3>& route) {
    platform::GameObject* container = AddChild(root, "Obstacles", platform::Vec3::zero);
    int number = 0;
    for (const ObstaclePlace& place : ObstaclePlaces(roadId, layout, route)) {
        std::string name = "Obstacle" + std::to_string(++number);
        platform::GameObject* obstacle = AddChild(container->transform(), name.c_str(),
                                                  route[static_cast<size_t>(place.index)], YawAt(route, place.index));
        // The zone never reaches back behind the bus's start.
        float zone = std::min(ObstacleRules::kZoneAhead, Along(route, 0, place.index));
        // The shortened distance is passed on for the common zone, and again to OnTheRoute below,
        // which sets the final place. The obstacle has to be filled first, or there would be no
        // zone to move.
        BuildObstacle(*obstacle, place.kind, zone);
        OnTheRoute(*obstacle, root, route, place.index, zone);
        // Added once the obstacle's parts are built and its zones stand in their final places.
        obstacle->AddComponent<game::ObstacleWake>();
    }
    // Scenery goes into the same container, after the obstacles, and is built even when no gap was
    // long enough for one.
    BuildSideProps(container->transform(), roadId, route);
}

}  // namespace content::bus
