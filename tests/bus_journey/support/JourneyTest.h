/*
 * Registers prefab builders in code and offers a fixture that puts the journey's scene together
 * and runs it without a real screen or finger. The fixture's constructor starts the services; a
 * test then registers templates, calls BuildScene, and asks the builder for a level. Scene objects
 * belong to the engine, and the fixture's raw pointers to them are valid only until its destructor
 * resets that engine. The pointer member feeds input to the services, which is how DriveToEnd
 * holds the screen.
 */
#pragma once
// A small "Main" for the bus journey: the registry, a panel root with the bus
// HUD and the park HUD, the pool manager, a park with its arrival point, the
// player, the main camera with both cameras, and the level builder with its
// music. Templates are plain test ones: a straight road along +z whose path
// line sits off the road's origin, a box bus with the expected children, and
// passengers with a small ragdoll. Input comes from a hand-driven source.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bus_journey/Bus.h"
#include "bus_journey/BusManager.h"
#include "bus_journey/Camera_Bus.h"
#include "bus_journey/JourneyState.h"
#include "foundation/GAMEManager.h"
#include "foundation/MainScene.h"
#include "foundation/ObjectPoolManager.h"
#include "foundation/support/GameTestFixture.h"
#include "hud/BusGroup.h"
#include "hud/PlayGroup.h"
#include "park/CameraCanival.h"
#include "park/Park.h"
#include "park/Player.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/input/ManualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/services/ServiceStack.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game::test {

// The defaults give 29 gaps of 3 units, a path 87 long, with check points 24, 48 and 72 along it.
// There must be at least one point, and each check point index must be below points.
struct TestRoad {
    int points = 30;
    float spacing = 3.f;
    std::vector<int> checkPointsAt{8, 16, 24};  // path point indices
    // Not zero, so the road's origin and the start of its path are different places: code that
    // mixes them up is off by 2 in x.
    platform::Vector3 lineOffset{2.f, 0.f, 0.f};  // the path line's place in the road
    // When false the road has no CheckPoints child at all, rather than an empty one.
    bool checkPointContainer = true;
};

// Makes a new object on each call, even if the parent already has a child of that name. The
// position is local to the parent, and the order of calls sets the order of the children.
inline platform::GameObject* Child(platform::Transform& parent, const std::string& name,
                                   platform::Vector3 at = platform::Vec3::zero) {
    platform::GameObject* go = platform::GameObject::Create(name);
    go->transform().SetParent(&parent, false);
    go->transform().SetLocalPosition(at);
    return go;
}

inline void RegisterTestRoads(const TestRoad& road) {
    for (int id = 1; id <= 21; ++id) {
        // The builder runs later, when a road is instantiated, so it captures the settings by
        // value; a reference could outlive the default argument of RegisterTestTemplates.
        platform::Resources::RegisterPrefab("Prefabs/Road/" + std::to_string(id), [road, id](platform::GameObject& root) {
            platform::GameObject* path = Child(root.transform(), "PathLine", road.lineOffset);
            auto* line = path->AddComponent<platform::LineRenderer>();
            std::vector<platform::Vector3> points;
            for (int i = 0; i < road.points; ++i) points.emplace_back(0.f, 0.f, static_cast<float>(i) * road.spacing);
            line->SetPositions(points);
            // Points are relative to PathLine but Finish hangs from the root, so the offset is
            // added: by default it lands at (2, 0, 87), on the last path point.
            Child(root.transform(), "Finish", road.lineOffset + points.back());
            root.SetTag("Road" + std::to_string(id));  // lets a test tell the roads apart
            if (!road.checkPointContainer) return;
            platform::GameObject* container = Child(root.transform(), "CheckPoints");
            for (int at : road.checkPointsAt) {
                platform::GameObject* cp = Child(container->transform(), "CheckPoint",
                                                 road.lineOffset + points[static_cast<size_t>(at)]);
                auto* box = cp->AddComponent<platform::BoxCollider>();
                // Eight units along the road, so the check point at z = 24 covers 20 to 28 and is
                // well clear of the next, which starts at 44.
                box->size = {9.f, 4.f, 8.f};
                box->SetTrigger(true);
                // Eight units to the side, outside the trigger, whose half width is 4.5.
                Child(cp->transform(), "Anchor", {8.f, 0.f, 0.f});
            }
        });
    }
}

// Of the three boxes only the one on the root starts enabled; those on Panel and Sits take no part
// in collisions until code switches them on. The body is kinematic, so it is moved by code and not
// by forces.
inline void BuildTestBus(platform::GameObject& root) {
    Child(root.transform(), "HeadPoint", {0.f, 4.f, 2.f});
    Child(root.transform(), "Wheels");
    Child(root.transform(), "Lights");
    platform::GameObject* body = Child(root.transform(), "Bus");
    body->AddComponent<platform::Animator>();
    platform::GameObject* model = Child(body->transform(), "Model");
    Child(model->transform(), "Panel")->AddComponent<platform::BoxCollider>()->SetEnabled(false);
    platform::GameObject* sits = Child(body->transform(), "Sits", {0.f, 0.6f, 0.f});
    auto* area = sits->AddComponent<platform::BoxCollider>();
    area->size = {2.f, 0.2f, 5.f};
    area->SetEnabled(false);
    Child(body->transform(), "door", {1.3f, 1.f, 2.f});
    Child(body->transform(), "Getoff", {2.3f, 0.f, 2.f});
    root.AddComponent<platform::Rigidbody>()->SetKinematic(true);
    root.AddComponent<platform::BoxCollider>()->size = {2.5f, 2.6f, 7.f};
}

// The ragdoll is a chain of bodies: Arm is joined to Spine and Spine to Hips, which has no joint
// because it is the root. Each parent body is added before the joint that connects to it.
inline void BuildTestPassenger(platform::GameObject& root) {
    root.AddComponent<platform::Animator>();
    platform::GameObject* model = Child(root.transform(), "Model");
    Child(model->transform(), "Mark", {0.f, 2.f, 0.f})->SetActive(false);
    platform::GameObject* hips = Child(model->transform(), "Hips", {0.f, 1.f, 0.f});
    auto* hipBody = hips->AddComponent<platform::Rigidbody>();
    platform::GameObject* spine = Child(hips->transform(), "Spine", {0.f, 0.4f, 0.f});
    spine->AddComponent<platform::Rigidbody>();
    spine->AddComponent<platform::BoxCollider>();
    spine->AddComponent<platform::CharacterJoint>()->connectedBody = hipBody;
    // A ragdoll part that starts switched off still gets held.
    platform::GameObject* arm = Child(spine->transform(), "Arm", {0.3f, 0.f, 0.f});
    arm->AddComponent<platform::Rigidbody>();
    arm->AddComponent<platform::BoxCollider>();
    arm->AddComponent<platform::CharacterJoint>()->connectedBody = spine->GetComponent<platform::Rigidbody>();
    arm->SetActive(false);
}

inline void RegisterTestTemplates(const TestRoad& road = {}) {
    RegisterTestRoads(road);
    platform::Resources::RegisterPrefab("Prefabs/Bus/0", BuildTestBus);
    for (int n = 1; n <= 22; ++n) platform::Resources::RegisterPrefab("Prefabs/PeoPleBus/" + std::to_string(n), BuildTestPassenger);
    // Empty objects are enough here: the names only have to resolve to a prefab.
    for (const char* emoji : {"GameEffects/EmojiAngry", "GameEffects/EmojiAngry2", "GameEffects/EmojiYawn"}) {
        platform::Resources::RegisterPrefab(emoji, [](platform::GameObject&) {});
    }
}

// Base for journey tests. Its constructor makes only the services and the animator controller; the
// scene pointers stay null until BuildScene runs, so a test can register its own templates first.
class JourneyTest : public GameTest {
protected:
    // Input only unless asked for more; the finger is the hand-driven pointer unless another is given.
    explicit JourneyTest(platform::ServiceOptions wanted = {.physics = false, .audio = false, .render = false}) {
        if (!wanted.finger) wanted.finger = &pointer;
        // Replaces any engine the caller put in the options, so the services always run on the
        // fixture's own.
        wanted.engine = engine.get();
        services = platform::ServiceStack::Headless(wanted);
        // The flag is static and outlives a test, so it is cleared here and again in the
        // destructor; a test that halts the journey would otherwise leave the next one halted.
        JourneyState::isHalted = false;
        controller = std::make_shared<platform::AnimatorController>("Passengers");
        controller->AddParameter("speed", platform::AnimatorParameterType::Float);
    }
    ~JourneyTest() override {
        services.reset();  // before the engine it serves
        // Reset here rather than left to the base class, so the scene goes while the pointer and
        // controller of this class still exist.
        engine.reset();
        JourneyState::isHalted = false;
    }

    // Everything of the journey's "Main" but the templates.
    void BuildScene() {
        // The registry comes first and the builder last, so the panels, pools, park, player and
        // camera exist when BusManager is added.
        registry = platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>();
        BuildPanels();
        pools = platform::GameObject::Create("ObjectPoolManager")->AddComponent<ObjectPoolManager>();
        platform::GameObject* parkObject = platform::GameObject::Create("Park");
        parkMusic = parkObject->AddComponent<platform::AudioSource>();
        parkMusic->clip = Clip("park_music");
        park = parkObject->AddComponent<Park>();
        park->downNode = Child(parkObject->transform(), "DownNode", {0.f, 0.f, 10.f});
        player = platform::GameObject::Create("Player")->AddComponent<Player>();
        BuildCamera();
        BuildBuilder();
    }

    void BuildPanels() {
        platform::GameObject* root = platform::GameObject::Create("MainScene");
        ui = root->AddComponent<MainScene>();
        platform::GameObject* hudObject = Child(root->transform(), "BusGroup");
        hudObject->SetActive(false);  // the scene's settings are in place before it is created
        hud = hudObject->AddComponent<BusGroup>();
        hud->BusUI = Child(hudObject->transform(), "BusUI");
        hud->StapToStart = Child(hudObject->transform(), "StapToStart");
        hud->ResetUI = Child(hudObject->transform(), "ResetUI");
        hud->ReviveUI = Child(hudObject->transform(), "ReviveUI");
        hud->SettingIconUI = Child(hudObject->transform(), "SettingIconUI");
        platform::GameObject* slider = Child(hudObject->transform(), "SliderUI");
        hud->SliderUI = slider;
        // No field points at this text, so the HUD can reach it only through the slider's
        // children.
        Child(slider->transform(), "Level")->AddComponent<platform::Text>();
        hud->ImagprogressBar = Child(slider->transform(), "Bar")->AddComponent<platform::Image>();
        hud->SliderUI->SetActive(false);
        hud->BusUI->SetActive(false);
        hud->StapToStart->SetActive(false);
        hudObject->SetActive(true);
        ui->busGroup = hud;
        platform::GameObject* playObject = Child(root->transform(), "PlayGroup");
        playGroup = playObject->AddComponent<PlayGroup>();
        Child(playObject->transform(), "Offers")->SetActive(false);
        ui->playGroup = playGroup;
    }

    void BuildCamera() {
        platform::GameObject* cam = platform::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<platform::Camera>();
        busCamera = cam->AddComponent<Camera_Bus>();
        parkCamera = cam->AddComponent<CameraCanival>();
        // Both camera scripts sit on one object and share its transform, so only one should be on
        // at a time; the scene starts with the bus camera.
        parkCamera->SetEnabled(false);
    }

    void BuildBuilder() {
        map = platform::GameObject::Create("MapCreatePos");
        // Away from the origin, so local and world positions differ for whatever is placed here.
        map->transform().SetPosition({10.f, 0.f, -100.f});
        platform::GameObject* host = platform::GameObject::Create("BusManager");
        music = host->AddComponent<platform::AudioSource>();
        music->clip = Clip("bus_music");
        music->loop = true;
        // Starts disabled, so the bus music stays silent until something enables the source.
        music->SetEnabled(false);
        builder = host->AddComponent<BusManager>();
        // Unlike the HUD, the host is already active when its component is added, so these two
        // fields arrive afterwards and must be set before the first CreatScene.
        builder->mapCreatePos = map;
        builder->newController = controller;
    }

    static std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
        // A constant level of 1,323,000 samples, which is 30 seconds of one channel at 44100
        // samples a second.
        return platform::AudioClip::Create(name, std::vector<float>(44100 * 30, 0.1f));
    }

    // Asks the builder each time instead of keeping a pointer, because a rebuild replaces the bus.
    // Returns null while there is none.
    Bus* CurrentBus() const {
        platform::GameObject* bus = builder->currentBus();
        return bus ? bus->GetComponent<Bus>() : nullptr;
    }

    // Holds the screen from the next frame until the bus has finished or maxSeconds pass.
    bool DriveToEnd(float maxSeconds = 60.f) {
        pointer.PressButton();
        // The bus is checked for null on each pass, so a moment without one counts as not
        // finished. On a timeout the result is false, and the button is still released so later
        // steps do not start with the finger down.
        bool done = RunUntil([this] { return CurrentBus() && CurrentBus()->isFinished; }, maxSeconds);
        pointer.ReleaseButton();
        return done;
    }

    // Declared before services, which hold its address: members are destroyed in reverse order, so
    // the pointer outlives them.
    platform::ManualInput pointer;
    std::unique_ptr<platform::ServiceStack> services;
    std::shared_ptr<platform::AnimatorController> controller;
    GAMEManager* registry = nullptr;
    MainScene* ui = nullptr;
    BusGroup* hud = nullptr;
    PlayGroup* playGroup = nullptr;
    ObjectPoolManager* pools = nullptr;
    Park* park = nullptr;
    platform::AudioSource* parkMusic = nullptr;
    Player* player = nullptr;
    Camera_Bus* busCamera = nullptr;
    CameraCanival* parkCamera = nullptr;
    platform::GameObject* map = nullptr;
    platform::AudioSource* music = nullptr;
    BusManager* builder = nullptr;
};

}  // namespace game::test
