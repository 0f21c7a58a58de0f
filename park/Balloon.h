#pragma once
// One balloon with its string: on the pump it grows with every push of the
// handle; on the rack it hangs from the rack's anchor; a visitor carries its
// material away. Plain balloons take one of eight colours, balloons from the
// ad one of the seven patterned tiles of the "_MainTex" sheet.
#include <array>
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {

class Balloon : public platform::Component {
public:
    struct Constants {
        static constexpr float kPumpScale = 0.1f;
        static constexpr float kGrowthDivisor = 2.f;
        static constexpr float kFullScale = 1.f;
        static constexpr int kAnchorPoint = 0;
        static constexpr int kBalloonPoint = 1;
        static constexpr int kStringPoints = 2;
        static constexpr platform::Color kPatternTint{1.f, 1.f, 1.f, 1.f};
    };

    static constexpr std::array<platform::Color, 8> palette{{{1.f, 0.f, 0.f, 1.f},
                                                             {0.f, 1.f, 0.f, 1.f},
                                                             {0.f, 0.f, 1.f, 1.f},
                                                             {0.f, 1.f, 1.f, 1.f},
                                                             {1.f, 0.92156863f, 0.015686275f, 1.f},
                                                             {0.5f, 0.5f, 0.5f, 1.f},
                                                             {0.68f, 0.93f, 0.05f, 1.f},
                                                             {0.5f, 0.f, 0.5f, 1.f}}};
    static constexpr std::array<float, 4> vipTileX{0.f, 0.25f, 0.5f, 0.75f};
    static constexpr std::array<float, 2> vipTileY{0.f, 0.5f};

    // Scene references.
    platform::Handle<platform::MeshRenderer> _ballRenderer;
    platform::Handle<platform::LineRenderer> _linerender;

    // The balloon's own material instance.
    std::shared_ptr<platform::Material> material;

    void OnCreate() override;

    void Init();
    void SetMaterial(std::shared_ptr<platform::Material> m);
    void SetRandomColor();
    void SetVipColor();
    void SetOnPump();
    // Grows by amount / 2 up to full size; onFull runs once it is full.
    void GetAir(float amount, const std::function<void()>& onFull);
    void DrawLine(const platform::Vector3& anchor);

private:
    void ShowString(bool shown);
};

}  // namespace game
