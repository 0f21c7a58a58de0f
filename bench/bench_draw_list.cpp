// Building what the window draws each frame (the 3D list and the canvas list)
// for a park-sized scene: bills and walking visitors from the game's own
// templates, a small HUD. The baseline, timed in the same run, writes the same
// number of mesh draws from a plain array of placed shapes into a kept vector.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/SameRunBaseline.h"
#include "content/bus/PassengerTemplates.h"
#include "content/prefabs/MoneyItem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasDrawList.h"
#include "platform/render/SceneDrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace platform;

// The bill count is the one size not fixed here; it comes from the benchmark's argument. kAspect
// and kScreen describe the same portrait window (540 / 960 = 9 / 16), so change them together, or
// the 3D list and the canvas list are built for windows of different shapes.
struct ParkSizes {
    static constexpr int kVisitors = 100;
    static constexpr int kBillsPerRow = 50;
    static constexpr float kBillSpacing = 0.6f;
    static constexpr float kVisitorSpacing = 1.5f;
    static constexpr int kHudImages = 12;
    static constexpr int kHudTexts = 6;
    static constexpr int kHudButtons = 2;
    static constexpr float kAspect = 9.f / 16.f;
    static constexpr Vector2 kScreen{540.f, 960.f};
};

void BuildCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<Camera>();
    go->transform().SetPosition({0.f, 20.f, -20.f});
    go->transform().SetEulerAngles({45.f, 0.f, 0.f});
}

void BuildHud() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Makes a 300 by 60 child of the canvas and leaves the visible part to the caller. y counts
    // downwards and is negated for Place, so panel 3 passes 70 * 3 = 210 and is placed at -210.
    auto element = [&](const char* name, float y) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&canvas->transform(), false);
        go->AddComponent<RectTransform>()->Place({0.5f, 1.f}, {0.f, -y}, {300.f, 60.f});
        return go;
    };
    for (int i = 0; i < ParkSizes::kHudImages; ++i) element("panel", 70.f * static_cast<float>(i))->AddComponent<Image>();
    // Labels reuse the offsets of the first six panels, so each text lies over a panel.
    for (int i = 0; i < ParkSizes::kHudTexts; ++i) element("label", 70.f * static_cast<float>(i))->AddComponent<Text>()->text = "1234";
    for (int i = 0; i < ParkSizes::kHudButtons; ++i) {
        GameObject* go = element("button", 900.f + 70.f * static_cast<float>(i));
        auto* button = go->AddComponent<Button>();
        // The button's graphic is an Image on the same object, so the two buttons bring the HUD to
        // 14 images.
        button->targetGraphic = go->AddComponent<Image>();
    }
}

void BuildPark(int bills) {
    auto bill = Resources::LoadPrefab("Prefabs/PrefabInstance/MoneyItem");
    for (int i = 0; i < bills; ++i) {
        // Bills fill rows of 50 along x, and the integer division gives the row. Bill 123 is
        // column 23 of row 2, so it lies at x = 13.8, z = 1.2. Dividing after the cast to float
        // would slant the rows.
        const float x = static_cast<float>(i % ParkSizes::kBillsPerRow) * ParkSizes::kBillSpacing;
        const float z = static_cast<float>(i / ParkSizes::kBillsPerRow) * ParkSizes::kBillSpacing;
        Instantiate(*bill, {x, 0.f, z}, Quaternion(1.f, 0.f, 0.f, 0.f));
    }
    for (int i = 0; i < ParkSizes::kVisitors; ++i) {
        // Cycles through kLast consecutive template numbers from kFirst, so the range ends exactly
        // at kLast when kFirst is 1.
        const int number = content::bus::PassengerPaths::kFirst + i % content::bus::PassengerPaths::kLast;
        auto visitor = Resources::LoadPrefab(content::bus::PassengerPaths::kFolder + std::to_string(number));
        // Ten visitors to a row, from x = -20 to -6.5, which keeps them beside the bills, whose x
        // starts at 0.
        const float x = static_cast<float>(i % 10) * ParkSizes::kVisitorSpacing - 20.f;
        const float z = static_cast<float>(i / 10) * ParkSizes::kVisitorSpacing;
        Instantiate(*visitor, {x, 0.f, z}, Quaternion(1.f, 0.f, 0.f, 0.f));
    }
}

// The baseline's input: what a renderer holds, already placed in the world.
struct PlainShape {
    Matrix4 world{1.f};
    Vector3 offset{0.f};
    Vector3 size{1.f};
    Color color;
};

void BM_WindowDrawList(benchmark::State& state) {
    Log::SetSinkEnabled(false);
    Resources::Clear();
    // The templates have to be registered after Clear and before BuildPark, which loads them by
    // path.
    content::RegisterMoneyItem();
    content::bus::RegisterPassengers();
    Engine engine;
    BuildCamera();
    BuildHud();
    BuildPark(static_cast<int>(state.range(0)));
    // One frame off the clock lets the new objects start up. The timed loop never advances the
    // engine, so each iteration lists the same still scene.
    engine.Frame(1.f / 60.f);

    // Kept from frame to frame, as the window renderer keeps them.
    SceneDrawList scene;
    std::vector<UiDrawCommand> canvas;
    size_t draws = 0;
    const auto start = bench::BenchClock::now();
    for (auto _ : state) {
        // Both lists go back in without being cleared here, so draws stays a per-frame count as
        // long as the builders replace the old contents rather than append.
        BuildSceneDrawList(ParkSizes::kAspect, scene);
        BuildCanvasDrawList(ParkSizes::kScreen, canvas);
        draws = scene.opaque.size() + scene.transparent.size() + scene.sprites.size() + canvas.size();
        benchmark::DoNotOptimize(draws);
    }
    const double own = bench::SecondsSince(start) / static_cast<double>(state.iterations());

    // Sized from the last iteration's total, canvas commands included, so this must come after the
    // loop. The baseline then writes one mesh draw for each entry the real lists held.
    std::vector<PlainShape> shapes(draws);
    // Column 3 of the matrix is its translation: shape 5 stands at x = 5. The rest stays identity.
    for (size_t i = 0; i < shapes.size(); ++i) shapes[i].world[3] = Vector4(static_cast<float>(i), 0.f, 0.f, 1.f);
    std::vector<MeshDraw> out;
    const double base = bench::SecondsPerCall(
        [&] {
            // Clearing keeps the capacity. The warm-up call in SecondsPerCall has already grown
            // the vector, so the timed calls measure the writes and not the allocation.
            out.clear();
            for (const PlainShape& s : shapes) {
                out.push_back({PrimitiveType::Cube, glm::scale(glm::translate(s.world, s.offset), s.size), s.color});
            }
            benchmark::ClobberMemory();
        },
        state.iterations());
    // Both figures are seconds per frame's worth of draws: 300 us against a baseline of 100 us
    // reports x_baseline = 3.
    bench::ReportRatio(state, own, base);
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_WindowDrawList)->ArgName("bills")->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
