/*
 * Gives one balloon its look and size: colour and texture tile go onto a material of its own,
 * growth onto the local scale, and the string is a two-point line. Init has to find the ball's
 * renderer before colours can show, because the colour calls return early while there is no
 * material.
 */
#include "park/Balloon.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game {

void Balloon::OnCreate() {
    if (!material) Init();
}

void Balloon::Init() {
    platform::MeshRenderer* body = _ballRenderer.get();
    if (!body) return;
    // A copy, so that tinting this balloon leaves others built on the same shared material
    // unchanged.
    material = std::make_shared<platform::Material>(body->sharedMaterial());
    body->material = material;
}

void Balloon::SetMaterial(std::shared_ptr<platform::Material> m) {
    material = std::move(m);
    if (platform::MeshRenderer* body = _ballRenderer.get()) body->material = material;
}

void Balloon::SetRandomColor() {
    if (!material) return;
    // Drops the tile left by an earlier pattern, which would otherwise show through the plain
    // colour.
    material->SetTextureOffset(platform::Material::kMainTex, platform::Vector2(0.f));
    material->color = palette[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(palette.size())))];
}

void Balloon::SetVipColor() {
    int a = platform::Random::Range(0, static_cast<int>(vipTileX.size()));
    int b = platform::Random::Range(0, static_cast<int>(vipTileY.size()));
    if ((a == 0 && b == 0) || !material) {
        SetRandomColor();  // tile (0, 0) is the plain one
        return;
    }
    material->color = Constants::kPatternTint;
    material->SetTextureOffset(platform::Material::kMainTex, {vipTileX[static_cast<size_t>(a)], vipTileY[static_cast<size_t>(b)]});
}

void Balloon::SetOnPump() {
    ShowString(false);
    transform().SetLocalScale(platform::Vector3(Constants::kPumpScale));
    SetRandomColor();
}

void Balloon::GetAir(float amount, const std::function<void()>& onFull) {
    // The scale is uniform, so x stands for all three axes. From 0.1, an amount of 0.5 adds 0.25
    // and gives 0.35; the cap makes the last push land exactly on 1.
    float s = std::min(transform().localScale().x + amount / Constants::kGrowthDivisor, Constants::kFullScale);
    transform().SetLocalScale(platform::Vector3(s));
    if (s >= Constants::kFullScale && onFull) onFull();
}

void Balloon::DrawLine(const platform::Vector3& anchor) {
    platform::LineRenderer* line = _linerender.get();
    if (!line) return;
    // The points are world positions fixed at this moment, so a balloon that moves later needs
    // another DrawLine.
    line->useWorldSpace = true;
    line->SetPositionCount(Constants::kStringPoints);
    line->SetPosition(Constants::kAnchorPoint, anchor);
    line->SetPosition(Constants::kBalloonPoint, transform().position());
    ShowString(true);
}

void Balloon::ShowString(bool shown) {
    if (platform::LineRenderer* line = _linerender.get()) line->gameObject()->SetActive(shown);
}

}  // namespace game
