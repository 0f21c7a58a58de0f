/*
 * Builds the objects through which the player spends money in the park, in three stages.
 * RegisterEconomyTemplates puts the staff figure, the hint pin and the fill material under the
 * keys that SlotStaff and UnlockRegion declare. DressUnlockPad and DressStaffPost then add
 * triggers, visuals and anchor nodes to pads and posts that already stand under a queue's root,
 * and store the results in their fields. BuildEconomyPanels adds the hire pop-up to the main
 * scene's panel root and hands it to MainScene. The game's behaviour stays in the game classes;
 * the code here creates parts and wires pointers and clicks.
 */
#include "content/park/EconomyObjects.h"

#include <cstdint>
#include <memory>

#include "content/Tree.h"
#include "content/audio/AudioContent.h"
#include "content/bus/BusParts.h"
#include "content/park/ParkAnimations.h"
#include "content/ui/UiShapes.h"
#include "foundation/FoundationNames.h"
#include "foundation/MainScene.h"
#include "hud/StaffBuyPop.h"
#include "park/ParkNames.h"
#include "park/SlotStaff.h"
#include "park/Staff.h"
#include "park/UnlockRegion.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Resources.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::park {
namespace {

using platform::Vector2;
using platform::Vector3;
using platform::PrimitiveType;

struct EconomyLook {
    static constexpr uint32_t kFill = 0xFFB52E;
    static constexpr uint32_t kCostText = 0x1E2430;
    static constexpr uint32_t kPostMark = 0x4FA3E8;
    static constexpr uint32_t kShirt = 0x2D9CDB;
    static constexpr uint32_t kSkin = 0xF2C9A0;
    static constexpr uint32_t kTip = 0xF25A5A;
    // Trigger boxes are full sizes, so a pad reacts up to 1.2 from its centre and a post up to
    // 0.7.
    static constexpr Vector3 kPadTrigger{2.4f, 2.f, 2.4f};
    static constexpr Vector3 kPostTrigger{1.4f, 2.f, 1.4f};
    static constexpr float kCostHeight = 0.1f;
    static constexpr float kCostLine = 0.6f;
    static constexpr float kPostMarkSize = 1.2f;
    static constexpr float kTipHeight = 3.f;
};

struct PopLayout {
    static constexpr float kWidth = 700.f;
    static constexpr float kHeight = 560.f;
    static constexpr float kRadius = 48.f;
    static constexpr float kButtonWidth = 420.f;
    static constexpr float kButtonHeight = 120.f;
    static constexpr float kButtonRise = 90.f;
    static constexpr float kClose = 90.f;
    static constexpr int kTitleSize = 56;
    static constexpr int kPriceSize = 64;
    static constexpr int kButtonTextSize = 48;
    static constexpr uint32_t kPlate = 0xFFFFFF;
    static constexpr uint32_t kText = 0x1E2430;
    static constexpr uint32_t kHire = 0x3DBE5A;
    static constexpr uint32_t kAd = 0x9B51E0;
    static constexpr uint32_t kCloseColour = 0xF25A5A;
    static constexpr uint32_t kOnDark = 0xFFFFFF;
    static constexpr uint32_t kPerson = 0x4FA3E8;
};

using L = PopLayout;

// The root's origin is at the feet: the body, 1.8 high and centred at 0.9, spans 0 to 1.8. The
// head, 0.5 across and centred at 2.0, starts at 1.75 and so sinks slightly into the body, leaving
// no gap. Change a height and its centre together.
void BuildStaffFigure(platform::GameObject& root) {
    root.SetTag(game::ParkNames::kStaffTag);
    bus::AddShapeChild(root.transform(), "Body", PrimitiveType::Cylinder, {0.f, 0.9f, 0.f}, {0.7f, 1.8f, 0.7f},
                       EconomyLook::kShirt);
    bus::AddShapeChild(root.transform(), "Head", PrimitiveType::Sphere, {0.f, 2.f, 0.f}, Vector3(0.5f), EconomyLook::kSkin);
    auto* sound = root.AddComponent<platform::AudioSource>();
    // The clip, like the controller below, is looked up by path while the figure is being built,
    // so both have to be registered before that.
    sound->clip = platform::Resources::Load<platform::AudioClip>(
        game::FoundationNames::InFolder(AudioPaths::kClipFolder, game::SoundNames::cut_ticket));
    sound->SetVolume(game::SoundNames::kCutTicketVolume);  // as loud as the character's own cut
    auto* animator = root.AddComponent<platform::Animator>();
    animator->SetRuntimeAnimatorController(platform::Resources::Load<platform::AnimatorController>(ParkAnimationPaths::kStaff));
    // Added after the animator and the sound source, because it is handed pointers to both.
    auto* staff = root.AddComponent<game::Staff>();
    staff->animator = animator;
    staff->sound = sound;
}

// A red pin floating over the newly offered pad.
void BuildTip(platform::GameObject& root) {
    // The ball is 0.6 across around height 3, so its underside is at 2.7. The point below is 0.6
    // high around 2.4 and ends at that same 2.7; changing either size means moving the 0.6 offset
    // too.
    bus::AddShapeChild(root.transform(), "Pin", PrimitiveType::Sphere, {0.f, EconomyLook::kTipHeight, 0.f}, Vector3(0.6f),
                       EconomyLook::kTip);
    bus::AddShapeChild(root.transform(), "Point", PrimitiveType::Cube, {0.f, EconomyLook::kTipHeight - 0.6f, 0.f},
                       {0.2f, 0.6f, 0.2f}, EconomyLook::kTip);
}

platform::BoxCollider* AddTrigger(platform::GameObject& go, const Vector3& size) {
    auto* box = go.AddComponent<platform::BoxCollider>();
    box->size = size;
    // Lifted by half its height so the box stands on the ground: a height of 2 gives a centre at 1
    // and a span from 0 to 2. Centred on the origin, half of it would lie below the floor.
    box->center = {0.f, size.y * 0.5f, 0.f};
    box->SetTrigger(true);
    return box;
}

platform::Text* Label(platform::GameObject& parent, const char* name, const char* words, int size, uint32_t colour) {
    return AddWords(parent.transform(), name, words, size, colour);
}

platform::Button* RoundButton(platform::Transform& parent, const char* name, Vector2 anchor, Vector2 at, Vector2 size,
                              uint32_t colour, const char* words) {
    platform::GameObject* go = Child(parent, name);
    go->AddComponent<platform::RectTransform>()->Place(anchor, at, size);
    auto* image = go->AddComponent<platform::Image>();
    image->color = platform::Color::Hex(colour);
    // Half the height gives fully round ends: 60 for the hire button's 120. The square close
    // button, 90 by 90, gets 45 and becomes a circle.
    image->cornerRadius = size.y * 0.5f;
    auto* button = go->AddComponent<platform::Button>();
    button->targetGraphic = image;
    Label(*go, "label", words, L::kButtonTextSize, L::kOnDark);
    return button;
}

// One content group of the hire button: its words over the button's colour.
platform::GameObject* ButtonFace(platform::Transform& button, const char* name, uint32_t colour, const char* words) {
    platform::GameObject* face = Child(button, name);
    // Fills the whole button, so the face hides the button's own colour, and with the same corner
    // radius it also keeps the button's outline.
    face->AddComponent<platform::RectTransform>()->Stretch();
    auto* image = face->AddComponent<platform::Image>();
    image->color = platform::Color::Hex(colour);
    image->cornerRadius = L::kButtonHeight * 0.5f;
    // The face lies over the button and would otherwise catch the pointer itself; with this off
    // its image lets clicks through to the button underneath.
    image->raycastTarget = false;
    Label(*face, "label", words, L::kButtonTextSize, L::kOnDark);
    return face;
}

// Builds the plate first, then the title, icon, price and buttons as its children, filling the
// fields of StaffBuyPop along the way. The caller has to store the returned pointer, as nothing
// here registers the pop-up anywhere.
game::StaffBuyPop* BuildStaffPop(platform::Transform& root) {
    platform::GameObject* go = Child(root, "StaffBuyPop");
    go->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, 0.f}, {L::kWidth, L::kHeight});
    auto* plate = go->AddComponent<platform::Image>();
    plate->color = platform::Color::Hex(L::kPlate);
    plate->cornerRadius = L::kRadius;
    plate->shadow = true;
    auto* pop = go->AddComponent<game::StaffBuyPop>();

    platform::GameObject* title = Child(*go, "title");
    title->AddComponent<platform::RectTransform>()->Place({0.5f, 1.f}, {0.f, -70.f}, {L::kWidth, 80.f});
    Label(*title, "text", "Hire staff", L::kTitleSize, L::kText);
    // A person icon: head over shoulders.
    platform::GameObject* icon = Child(*go, "icon");
    icon->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, 70.f}, {120.f, 120.f});
    // Radius 29 is half of 58, the height of both shapes: the head, as wide as it is high, becomes
    // a circle, and the wider shoulders become a pill.
    AddRoundedRect(icon->transform(), "shoulders", {0.f, -30.f}, {110.f, 58.f}, L::kPerson, 29.f);
    AddRoundedRect(icon->transform(), "head", {0.f, 26.f}, {58.f, 58.f}, L::kPerson, 29.f);
    platform::GameObject* price = Child(*go, "price");
    price->AddComponent<platform::RectTransform>()->Place({0.5f, 0.5f}, {0.f, -60.f}, {L::kWidth, 80.f});
    // Starts empty; the price depends on the post being offered and is not known while the panel
    // is built.
    pop->MoneyTxt = Label(*price, "text", "", L::kPriceSize, L::kText);

    // The button's own label is left empty because the two faces laid over it bring their own
    // words.
    platform::Button* hire = RoundButton(go->transform(), "ClickBtn", {0.5f, 0.f}, {0.f, L::kButtonRise},
                                         {L::kButtonWidth, L::kButtonHeight}, L::kHire, "");
    pop->ClickBtn = hire;
    // Both faces cover the same area and neither is hidden here, so until one is switched off the
    // later child, AdGroup, lies over HireGroup.
    pop->HireGroup = ButtonFace(hire->transform(), "HireGroup", L::kHire, "HIRE");
    pop->AdGroup = ButtonFace(hire->transform(), "AdGroup", L::kAd, "AD  FREE");
    // The click listeners capture a handle instead of the raw pointer and test it on each click,
    // so a click that finds the pop-up gone does nothing instead of calling through a stale
    // pointer.
    platform::Handle<game::StaffBuyPop> handle = pop;
    hire->onClick.AddListener([handle] {
        if (game::StaffBuyPop* p = handle.get()) p->ClickHire();
    });
    platform::Button* close = RoundButton(go->transform(), "Close", {1.f, 1.f}, {-20.f, -20.f}, Vector2(L::kClose),
                                          L::kCloseColour, "X");
    close->onClick.AddListener([handle] {
        if (game::StaffBuyPop* p = handle.get()) p->ClickClose();
    });
    return pop;
}

}  // namespace

void RegisterEconomyTemplates() {
    platform::Resources::RegisterPrefab(game::SlotStaff::Names::kStaffTemplate, BuildStaffFigure);
    platform::Resources::RegisterPrefab(game::UnlockRegion::Names::kTipTemplate, BuildTip);
    // A single material instance is registered under this key, so a change made to it directly
    // would show wherever that instance is used.
    platform::Resources::Register(game::UnlockRegion::Names::kFillMaterial,
                                  std::make_shared<platform::Material>(platform::Color::Hex(EconomyLook::kFill)));
}

// The pad must already be placed and be a direct child of queueRoot: the burst reuses the pad's
// local position under queueRoot, and the same numbers under another parent would mean another
// spot.
void DressUnlockPad(game::UnlockRegion& pad, platform::Transform& queueRoot) {
    platform::GameObject& go = *pad.gameObject();
    AddTrigger(go, EconomyLook::kPadTrigger);
    // The ring is expected to exist already as a direct part of the pad. Without a child of that
    // name progressBar keeps its earlier value; a ring without a SpriteRenderer sets it to null.
    if (platform::Transform* ring = go.transform().Find("Ring")) {
        pad.progressBar = ring->gameObject()->GetComponent<platform::SpriteRenderer>();
    }
    // Tipped by 90 degrees to lie flat and turned by 180 to set its reading direction. The height
    // of 0.1 keeps the text clear of the ground surface, where it would flicker.
    platform::GameObject* cost = bus::AddChild(go.transform(), "Cost", {0.f, EconomyLook::kCostHeight, 0.f},
                                               platform::Euler(90.f, 180.f, 0.f));
    auto* text = cost->AddComponent<platform::TextMesh>();
    text->lineHeight = EconomyLook::kCostLine;
    text->color = platform::Color::Hex(EconomyLook::kCostText);
    pad.unlockTxt = text;
    // Beside the pad, not under it: the pad hides itself as it is paid off.
    platform::GameObject* burst = bus::AddChild(queueRoot, "UnlockEffect", go.transform().localPosition());
    auto* effect = burst->AddComponent<platform::ParticleSystem>();
    // Replaces the whole colour list; the first entry matches the fill colour of the pad.
    effect->colors = {platform::Color::Hex(EconomyLook::kFill), platform::Color::Hex(0x3DBE5A), platform::Color::Hex(0xFFFFFF)};
    pad.unlockEffect = effect;
}

// As with a pad, the post must be in place directly under queueRoot before this runs, because
// StaffNode copies its local position once and does not follow later moves.
void DressStaffPost(game::SlotStaff& post, platform::Transform& queueRoot) {
    platform::GameObject& go = *post.gameObject();
    AddTrigger(go, EconomyLook::kPostTrigger);
    // Laid flat and raised by 0.02, just enough to keep the disc from flickering against the
    // ground.
    platform::GameObject* mark = bus::AddChild(go.transform(), "Mark", {0.f, 0.02f, 0.f}, platform::Euler(90.f, 0.f, 0.f));
    mark->AddComponent<platform::SpriteRenderer>(platform::SpriteShape::Circle, Vector2(EconomyLook::kPostMarkSize),
                                                 platform::Color::Hex(EconomyLook::kPostMark));
    // The figure stands where the post was; the post hides once it is hired.
    post.staffNode = bus::AddChild(queueRoot, "StaffNode", go.transform().localPosition());
}

// Needs the panel root with its MainScene to exist, so it runs after the main scene's panels are
// made. Call it once: each call builds another pop-up and points staffBuyPop at the newest.
void BuildEconomyPanels() {
    platform::GameObject* root = platform::GameObject::Find(game::FoundationNames::kPanelRoot);
    game::MainScene* ui = root ? root->GetComponent<game::MainScene>() : nullptr;
    // With no panel root or no MainScene on it, nothing is built and staffBuyPop is not touched.
    if (!ui) return;
    ui->staffBuyPop = BuildStaffPop(root->transform());
}

}  // namespace content::park
