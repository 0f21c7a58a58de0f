#include "content/park/BalloonObjects.h"

#include <memory>
#include <vector>

#include "content/bus/BusParts.h"
#include "park/Balloon.h"
#include "park/BalloonStore.h"
#include "park/Pumper.h"
#include "park/SlotQuene.h"
#include "park/SlotTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TileSheet.h"

namespace content::park {
namespace {

using bus::AddChild;
using bus::AddShapeChild;
using platform::PrimitiveType;
using platform::Vector3;

struct BalloonNames {
    static constexpr const char* kTemplate = "Prefabs/Misc/balloon";  // content's own: the store holds it
};

// Store-local places: the store faces +z, its body spans x -3..3, z -5..0, height 3.
struct BalloonLayout {
    static constexpr Vector3 kRack{1.6f, 3.f, -1.6f};     // on the roof, toward the pump
    static constexpr Vector3 kPump{4.6f, 0.f, -1.6f};
    static constexpr Vector3 kPumpBase{1.1f, 0.3f, 1.1f};
    static constexpr Vector3 kBarrel{0.7f, 1.6f, 0.7f};
    static constexpr float kBarrelTop = 1.9f;
    static constexpr Vector3 kRod{0.16f, 1.2f, 0.16f};
    static constexpr Vector3 kGrip{1.3f, 0.18f, 0.24f};
    static constexpr Vector3 kOutput{-0.9f, 1.1f, 0.6f};  // the nozzle on the pump's store side
    static constexpr Vector3 kNozzle{0.5f, 0.14f, 0.14f};
    static constexpr Vector3 kCamera{2.9f, 4.f, 6.6f};  // pump, balloon and rack in one view
    static constexpr Vector3 kCameraLooksAt{2.9f, 2.3f, -1.6f};
    // The balloon: its knot at the origin, the body above it on the local up axis.
    static constexpr Vector3 kBody{0.8f, 0.95f, 0.8f};
    static constexpr float kBodyLift = 0.55f;
    static constexpr Vector3 kKnot{0.14f, 0.12f, 0.14f};
    static constexpr float kStringWidth = 0.03f;
};

using L = BalloonLayout;

struct BalloonColours {
    static constexpr uint32_t kPump = 0x2D9CDB;
    static constexpr uint32_t kPumpBase = 0x555B66;
    static constexpr uint32_t kHandle = 0xFFB52E;
    static constexpr uint32_t kNozzle = 0x1E2430;
    static constexpr uint32_t kString = 0xF2F2F2;
    static constexpr uint32_t kBody = 0xFFFFFF;
    // The 4 x 2 pattern sheet, from the bottom left: tile 0 is plain (white,
    // so the balloon's own colour shows), the seven others are the patterns.
    static constexpr uint32_t kTiles[8] = {0xFFFFFF, 0xFFB52E, 0xEB7BC0, 0x56CCF2,
                                           0xBB6BD9, 0x6FCF97, 0xF2994A, 0xF2C94C};
};

std::shared_ptr<platform::TileSheet> PatternSheet() {
    std::vector<platform::Color> tiles;
    for (uint32_t rgb : BalloonColours::kTiles) tiles.push_back(platform::Color::Hex(rgb));
    return std::make_shared<platform::TileSheet>(4, 2, std::move(tiles));
}

void BuildBalloon(platform::GameObject& root) {
    platform::GameObject* body = AddShapeChild(root.transform(), "Body", PrimitiveType::Sphere, {0.f, L::kBodyLift, 0.f},
                                               L::kBody, BalloonColours::kBody);
    auto* renderer = body->GetComponent<platform::MeshRenderer>();
    renderer->sharedMaterial().mainTexture = PatternSheet();
    AddShapeChild(root.transform(), "Knot", PrimitiveType::Sphere, Vector3(0.f), L::kKnot, BalloonColours::kBody);
    platform::GameObject* string = AddChild(root.transform(), "String", Vector3(0.f));
    auto* line = string->AddComponent<platform::LineRenderer>();
    line->color = platform::Color::Hex(BalloonColours::kString);
    line->width = L::kStringWidth;
    string->SetActive(false);
    auto* balloon = root.AddComponent<game::Balloon>();
    balloon->_ballRenderer = renderer;
    balloon->_linerender = line;
}

game::Pumper* BuildPump(platform::Transform& store) {
    platform::GameObject* pump = AddChild(store, "Pumper", L::kPump);
    AddShapeChild(pump->transform(), "Base", PrimitiveType::Cube, {0.f, L::kPumpBase.y * 0.5f, 0.f}, L::kPumpBase,
                  BalloonColours::kPumpBase);
    AddShapeChild(pump->transform(), "Barrel", PrimitiveType::Cylinder, {0.f, L::kPumpBase.y + L::kBarrel.y * 0.5f, 0.f},
                  L::kBarrel, BalloonColours::kPump);
    // The handle rests at its top (local y 0) and is pushed down to -1.
    platform::GameObject* top = AddChild(pump->transform(), "HandleTop", {0.f, L::kBarrelTop + 1.f, 0.f});
    platform::GameObject* stick = AddChild(top->transform(), "stickBody", Vector3(0.f));
    AddShapeChild(stick->transform(), "Rod", PrimitiveType::Cylinder, {0.f, -L::kRod.y * 0.5f, 0.f}, L::kRod,
                  BalloonColours::kNozzle);
    AddShapeChild(stick->transform(), "Grip", PrimitiveType::Cube, Vector3(0.f), L::kGrip, BalloonColours::kHandle);
    AddShapeChild(pump->transform(), "Nozzle", PrimitiveType::Cube, L::kOutput + Vector3(0.3f, -0.1f, 0.f), L::kNozzle,
                  BalloonColours::kNozzle);
    platform::GameObject* output = AddChild(pump->transform(), "outputNode", L::kOutput);
    auto* pumper = pump->AddComponent<game::Pumper>();
    pumper->stickBody = stick;
    pumper->outputNode = output;
    return pumper;
}

}  // namespace

void RegisterBalloonTemplate() { platform::Resources::RegisterPrefab(BalloonNames::kTemplate, BuildBalloon); }

void DressBalloonStore(game::BalloonStore& store) {
    platform::Transform& t = store.transform();
    store.balloonPrefab = platform::Resources::LoadPrefab(BalloonNames::kTemplate);
    store.balloonNode = AddChild(t, "balloonNode", L::kRack);
    store.pumper = BuildPump(t);
    platform::Quaternion look = platform::LookRotation(L::kCameraLooksAt - L::kCamera);
    store.cameraNode = AddChild(t, "cameraNode", L::kCamera, look);
    // The queue the game's end resumes serving on: the first one.
    if (!store.slotQuenes.empty()) {
        game::SlotQuene* queue = store.slotQuenes.front().get();
        game::SlotTrigger* trigger = queue ? queue->slot.get() : nullptr;
        if (trigger) store.balloonPath = trigger->slotPath;
    }
}

}  // namespace content::park
