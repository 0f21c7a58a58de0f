/*
 * Checks the park's choice of music, the intake of arriving visitors, and how attractions register
 * and start. The first two tests run in the full journey scene and call the park directly. The
 * attraction tests have only a registry and the event manager: an attraction counts itself on
 * creation, waits for the start event to be set up, and must stop listening once destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bus_journey/support/JourneyTest.h"
#include "foundation/EventManager.h"
#include "foundation/NewProfile.h"
#include "park/FacilityPlay.h"
#include "park/Tourist.h"

namespace game {
namespace {

class ParkTest : public test::JourneyTest {
protected:
    // The templates are registered before the scene is built, so that building can already
    // instantiate from them.
    ParkTest() {
        test::RegisterTestTemplates();
        BuildScene();
    }
};

TEST_F(ParkTest, TheParksMusicChoiceSwitchesTheJourneyMusic) {
    music->SetEnabled(true);
    // The flag picks the track, and each call must also stop the other one; both directions are
    // tried for that reason.
    park->PlayInitMusic(false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(parkMusic->isPlaying());
    park->PlayInitMusic(true);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(parkMusic->isPlaying());
}

TEST_F(ParkTest, AnArrivingVisitorIsSwitchedOnKeptAndCountedAndOneWithoutAVisitorPartOnlyWarns) {
    const int before = NewProfile::Instance()->PeopletotaltCount();
    auto* visitor = platform::GameObject::Create("visitor")->AddComponent<Tourist>();
    // Switched off first, so that the enabled check below can only pass through GetPeople.
    visitor->SetEnabled(false);
    park->GetPeople(visitor);
    // Two calls, one visitor: the null must neither join the waiting list nor raise the total.
    park->GetPeople(nullptr);
    EXPECT_TRUE(visitor->enabled());
    ASSERT_EQ(park->waitingTourists.size(), 1u);
    EXPECT_EQ(park->waitingTourists[0].get(), visitor);
    EXPECT_EQ(NewProfile::Instance()->PeopletotaltCount(), before + 1);
    EXPECT_TRUE(Logged(platform::LogType::Warning, "without a visitor part"));
}

// Attractions outside the scene's registry set, so the start is posted by hand.
class FacilityTest : public test::GameTest {
protected:
    // The registry exists before any attraction, because each one adds itself to the count when it
    // is created.
    FacilityTest() { registry = platform::GameObject::Create("GAMEManager")->AddComponent<GAMEManager>(); }
    FacilityPlay* Facility(const char* name) { return platform::GameObject::Create(name)->AddComponent<FacilityPlay>(); }
    GAMEManager* registry = nullptr;
};

TEST_F(FacilityTest, EachAttractionCountsItselfAndIsSetUpWhenTheGameStarts) {
    FacilityPlay* first = Facility("first");
    FacilityPlay* second = Facility("second");
    EXPECT_EQ(registry->FacilityCount(), 2);
    EXPECT_FALSE(first->initialized);
    EventManager::Instance()->PostNotifications(GameEventType::OnGameStart, nullptr);
    // No frame runs in between: posting the event calls the listeners at once.
    EXPECT_TRUE(first->initialized);
    EXPECT_TRUE(second->initialized);
}

TEST_F(FacilityTest, ADestroyedAttractionLeavesTheStartListeners) {
    FacilityPlay* gone = Facility("gone");
    // Measured with the attraction already listening, and compared as a difference so that other
    // listeners do not matter.
    const int listening = EventManager::Instance()->ListenerCount(GameEventType::OnGameStart);
    platform::Destroy(gone->gameObject());
    // The destroy takes effect during this step, so the listeners are counted only after it.
    Step();
    EXPECT_EQ(EventManager::Instance()->ListenerCount(GameEventType::OnGameStart), listening - 1);
    EventManager::Instance()->PostNotifications(GameEventType::OnGameStart, nullptr);  // reaches no freed attraction
}

}  // namespace
}  // namespace game
