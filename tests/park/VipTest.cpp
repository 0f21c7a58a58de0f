// The VIP guest's arrival: the zone that calls the car, the car's drive with
// its seated guest, the marker that opens the pop-up, and the reset at the
// end of a visit, with the character walking on real triggers.
#include <gtest/gtest.h>

#include "hud/VIPUIPop.h"
#include "park/ParkNames.h"
#include "park/VIPCar.h"
#include "park/VIPSlot.h"
#include "park/VIPTrigger.h"
#include "park/support/PlayerScene.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace game::test {
namespace {

// World positions that match the boxes built in VipTest. The zone covers x 17 to 23 and z -7 to
// -1; the parked car's marker covers x 19.5 to 20.5 and z -2.5 to -1.5. So z = -6 touches the zone
// alone, and z = -2 lies in both. Move a box and these points must move with it.
struct VipLayout {
    static inline const platform::Vector3 kParking{20.f, 0.f, 0.f};
    static inline const platform::Vector3 kInZone{20.f, 0.f, -6.f};     // in the zone, off the marker
    static inline const platform::Vector3 kOnMarker{20.f, 0.f, -2.f};
    static inline const platform::Vector3 kAway{0.f, 0.f, 0.f};
};

// The new object is attached without keeping its world position, so at is measured from the
// parent.
platform::GameObject* Child(platform::Transform& parent, const char* name, const platform::Vector3& at = {}) {
    auto* go = platform::GameObject::Create(name);
    go->transform().SetParent(&parent, false);
    go->transform().SetLocalPosition(at);
    return go;
}

// The callers set the centre at half the height, so a box 2 high reaches from the ground up to 2.
void TriggerBox(platform::GameObject& go, const platform::Vector3& size, const platform::Vector3& centre) {
    auto* box = go.AddComponent<platform::BoxCollider>();
    box->size = size;
    box->center = centre;
    box->SetTrigger(true);
}

class VipTest : public PlayerScene {
protected:
    // Builds and links the whole VIP corner before StartGame, because the park looks up the
    // preview camera from vipNode when it starts. Car, marker and pop-up begin switched off, and
    // the player is then put outside both trigger boxes.
    VipTest() {
        // Registers numbers 1 to 14 inclusive, so the guest resolves whichever of them is loaded.
        // The animator is needed for the sitting pose the first test reads.
        for (int n = 1; n <= 14; ++n) {
            platform::Resources::RegisterPrefab(ParkNames::kVipFolder + std::to_string(n), [](platform::GameObject& root) {
                root.AddComponent<platform::Animator>();
                root.AddComponent<Tourist>();
            });
        }
        auto* eye = Child(park->transform(), "VipCamera", {200.f, 1.f, 3.f});
        camera = eye->AddComponent<platform::Camera>();
        // The node hangs under the camera, which is how the park finds that camera. Its offset
        // cancels the camera's height and depth, which puts the guest at (200, 0, 0) from the
        // park, far from the parking place.
        park->vipNode = Child(eye->transform(), "vipNode", {0.f, -1.f, -3.f});
        parking = Child(park->transform(), "vipCarNode", VipLayout::kParking);
        park->vipCarNode = parking;
        auto* carObject = Child(parking->transform(), "VIPCar");
        car = carObject->AddComponent<VIPCar>();
        car->sit = Child(carObject->transform(), "sit", {0.f, 0.5f, 0.f});
        // A child of the car, so it travels along, but with its own active flag: showing the car
        // does not show the marker.
        marker = Child(carObject->transform(), "VIPSlot", {0.f, 0.f, -2.f});
        TriggerBox(*marker, {1.f, 2.f, 1.f}, {0.f, 1.f, 0.f});
        slot = marker->AddComponent<VIPSlot>();
        slot->circle = Child(marker->transform(), "circle")->AddComponent<platform::SpriteRenderer>(
            platform::SpriteShape::Circle, platform::Vector2(1.f), platform::Color{});
        car->trigger = marker;
        marker->SetActive(false);
        carObject->SetActive(false);
        auto* zoneObject = Child(parking->transform(), "VIPTrigger");
        TriggerBox(*zoneObject, {6.f, 2.f, 6.f}, {0.f, 1.f, -4.f});
        zone = zoneObject->AddComponent<VIPTrigger>();
        zone->car = car;
        auto* popObject = platform::GameObject::Create("VIPUIPop");
        popObject->transform().SetParent(&ui->transform(), false);
        pop = popObject->AddComponent<VIPUIPop>();
        popObject->SetActive(false);
        ui->vipuiPop = pop;
        StartGame();
        StandAt(VipLayout::kAway);
    }

    // Jumps instead of walking, so no area in between is touched, then runs three frames for
    // physics to report the enter or exit. Setting the position alone would call no handler.
    void StandAt(const platform::Vector3& at) {
        player->transform().SetPosition(at);
        Step(3);
    }

    platform::Camera* camera = nullptr;
    platform::GameObject* parking = nullptr;
    platform::GameObject* marker = nullptr;
    VIPCar* car = nullptr;
    VIPSlot* slot = nullptr;
    VIPTrigger* zone = nullptr;
    VIPUIPop* pop = nullptr;
};

TEST_F(VipTest, ThePlayerInTheZoneCallsTheCarWhoseMarkerShowsOnceItHasParked) {
    StandAt(VipLayout::kInZone);
    EXPECT_FALSE(zone->gameObject()->activeSelf()) << "once per visit";
    ASSERT_TRUE(car->gameObject()->activeSelf());
    // Local x is the distance still to drive: it starts beyond 15 and must be 0 when parked.
    EXPECT_GT(car->transform().localPosition().x, 15.f) << "comes in from out of sight";
    Tourist* seated = car->passenger.get();
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(seated->transform().parent(), &car->sit->transform());
    EXPECT_TRUE(seated->gameObject()->GetComponent<platform::Animator>()->GetBool(Tourist::Names::kSit));
    // Two separate tourists belong to one visit: the seated one rides under the car's sit node,
    // the preview stands under vipNode for the pop-up.
    Tourist* preview = park->pendingVip.get();
    ASSERT_NE(preview, nullptr) << "the same guest's preview for the pop-up";
    EXPECT_EQ(preview->transform().parent(), &park->vipNode->transform());
    EXPECT_FALSE(marker->activeSelf());
    // The drive lasts a second. At 0.8 s plus the three frames of StandAt the marker must still be
    // hidden, and the next 0.3 s takes the car past the end.
    RunFor(0.8f);
    EXPECT_FALSE(marker->activeSelf()) << "still driving";
    RunFor(0.3f);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(car->transform().localPosition().x, 0.f, 1e-4f);
    // Out of the zone and back in: no second car, no second guest.
    StandAt(VipLayout::kAway);
    // The zone switched itself off at the first call, so coming back cannot call again. The same
    // two pointers prove that neither guest was replaced.
    StandAt(VipLayout::kInZone);
    EXPECT_EQ(park->pendingVip.get(), preview);
    EXPECT_EQ(car->passenger.get(), seated);
    // On the marker: green, and the pop-up opens; off it: white again.
    StandAt(VipLayout::kOnMarker);
    EXPECT_EQ(slot->circle->color, VIPSlot::Constants::kStanding);
    EXPECT_TRUE(pop->isOpen());
    // Closed before stepping off, so the colour check below covers only the exit from the marker.
    pop->ClickClose();
    StandAt(VipLayout::kAway);
    EXPECT_EQ(slot->circle->color, VIPSlot::Constants::kNormal);
}

TEST_F(VipTest, OnlyThePlayersColliderCallsTheCarOrTintsTheCircle) {
    auto* other = platform::GameObject::Create("visitor");
    auto* box = other->AddComponent<platform::BoxCollider>();
    // The casts give both entries one type, which the braced list needs. The handlers are called
    // directly, so the null collider is tested as well, something physics contact would not
    // produce here.
    for (platform::Collider* collider : {static_cast<platform::Collider*>(nullptr), static_cast<platform::Collider*>(box)}) {
        SCOPED_TRACE(collider ? "untagged" : "none");
        zone->OnTriggerEnter(collider);
        slot->OnTriggerEnter(collider);
        EXPECT_TRUE(zone->gameObject()->activeSelf());
        EXPECT_FALSE(car->gameObject()->activeSelf());
        EXPECT_EQ(park->pendingVip.get(), nullptr);
        EXPECT_EQ(slot->circle->color, VIPSlot::Constants::kNormal);
        EXPECT_FALSE(pop->isOpen());
    }
}

// A visit that ends while the car still drives in must not show the marker of
// the car it sent away once the drive's second is over.
TEST_F(VipTest, AResetDuringTheDriveSendsTheCarAwayForGood) {
    // Resetting before any visit has to cope with no passenger and no drive in progress.
    zone->ResetState();  // nobody called: only hides the car and marker
    EXPECT_TRUE(zone->gameObject()->activeSelf());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    StandAt(VipLayout::kInZone);
    // A handle rather than a raw pointer: it can still be asked about the guest after the guest
    // was destroyed.
    platform::Handle<Tourist> seated = car->passenger;
    ASSERT_TRUE(seated.Valid());
    player->transform().SetPosition(VipLayout::kAway);  // off to the exit pad
    RunFor(0.4f);
    // Makes sure the reset really falls inside the drive; with the car parked already, the rest of
    // the test would prove nothing.
    ASSERT_TRUE(car->driving());
    zone->ResetState();
    // About 0.6 s of the drive was left, so a second goes past the moment at which the marker
    // would have been shown.
    RunFor(1.f);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_FALSE(car->driving());
    EXPECT_FALSE(seated.Valid()) << "the seated guest goes with the car";
    EXPECT_TRUE(zone->gameObject()->activeSelf()) << "a new guest may come next visit";
}

TEST_F(VipTest, TheParkAimsThePreviewCameraAtTheRegistryTextureAndResetsTheZoneAtTheEnd) {
    ASSERT_NE(registry->VipRT, nullptr);
    // The texture was assigned during StartGame in the constructor, before any guest was called.
    EXPECT_EQ(camera->targetTexture, registry->VipRT) << "found above vipNode";
    StandAt(VipLayout::kInZone);
    RunFor(1.1f);
    // With the parent off, EndPark still has to reset its children. activeSelf reads each object's
    // own flag, so the checks below hold even though the parent is inactive.
    parking->SetActive(false);  // the guest came in
    park->EndPark();
    EXPECT_TRUE(zone->gameObject()->activeSelf());
    EXPECT_FALSE(car->gameObject()->activeSelf());
    EXPECT_FALSE(marker->activeSelf());
    // The seated guest goes at the end of the visit, even after a finished drive.
    EXPECT_FALSE(car->passenger.Valid());
}

}  // namespace
}  // namespace game::test
