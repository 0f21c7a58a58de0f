#include "foundation/NewProfile.h"

#include <optional>
#include <utility>

#include "foundation/EventManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace game {
namespace {

std::string IndexText(int facility, int slot) {
    return "[" + std::to_string(facility) + "][" + std::to_string(slot) + "]";
}

}  // namespace

void NewProfile::OnCreate() { Load(); }

// The stored text is outside input: a failure gives a new profile, logged, and
// the bad text is replaced by the first store.
void NewProfile::Load() {
    auto& store = platform::Storage::Get();
    data = GameData{};
    if (!store.HasKey(saveKey)) return;
    std::string error;
    std::optional<GameData> loaded = GameData::FromJson(store.GetString(saveKey), &error);
    if (!loaded) {
        platform::Log::Warning("NewProfile: the stored profile cannot be read (" + error + "); a new profile is used");
        return;
    }
    data = std::move(*loaded);
}

void NewProfile::Store() {
    if (!platform::Storage::Get().SetString(saveKey, data.ToJson())) {
        // The record in memory stays as set; the next set tries again.
        platform::Log::Warning("NewProfile: the profile could not be stored");
    }
}

void NewProfile::Post(GameEventType id) {
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        platform::Log::Warning(std::string("NewProfile: no EventManager for ") + GameEventTypeName(id));
        return;
    }
    bus->PostNotifications(id, this);
}

void NewProfile::Level(int value) {
    data.level = value;
    Store();
}

void NewProfile::Money(int value) {
    data.Money = value;
    Post(GameEventType::OnMoneyChange);
    Store();
}

void NewProfile::GateMoney(int value) {
    data.GateMoney = value;
    Store();
}

void NewProfile::InPark(bool value) {
    data.inPark = value;
    Store();
}

void NewProfile::useBusModelId(int value) {
    data.BusModelId = value;
    Store();
}

void NewProfile::OwnBus(std::vector<int> value) {
    data.OwnBus = std::move(value);
    Store();
}

void NewProfile::FirstTip(bool value) {
    data.FirstTip = value;
    Store();
}

void NewProfile::PeopletotaltCount(int value) {
    data.PeopletotalCount = value;
    Post(GameEventType::OnPeopleChange);
    Store();
}

void NewProfile::GetBusUnlockProgress(float value) {
    data.busUnlockProgress = value;
    Store();
}

void NewProfile::GameBalloonCount(int value) {
    data.BalloonCount = value;
    Store();
}

bool NewProfile::InRow(int facility) { return facility >= 0 && facility < GameData::kFacilityCount; }

bool NewProfile::InTable(int facility, int slot) {
    return InRow(facility) && slot >= 0 && slot < GameData::kSlotsPerFacility;
}

int NewProfile::GetStaffState(int facility, int staff) const {
    if (!InTable(facility, staff)) return GameData{}.StaffState[0][0];
    return data.StaffState[static_cast<size_t>(facility)][static_cast<size_t>(staff)];
}

void NewProfile::SetStaffState(int facility, int staff, int value) {
    if (!InTable(facility, staff)) {
        platform::Log::Error("NewProfile: SetStaffState outside the table " + IndexText(facility, staff));
        return;
    }
    data.StaffState[static_cast<size_t>(facility)][static_cast<size_t>(staff)] = value;
    Store();
}

int NewProfile::GetFacilityRemain(int facility, int order) const {
    if (!InTable(facility, order)) return GameData{}.FacilityRemain[0][0];
    return data.FacilityRemain[static_cast<size_t>(facility)][static_cast<size_t>(order)];
}

void NewProfile::SetFacilityRemain(int facility, int order, int value) {
    if (!InTable(facility, order)) {
        platform::Log::Error("NewProfile: SetFacilityRemain outside the table " + IndexText(facility, order));
        return;
    }
    data.FacilityRemain[static_cast<size_t>(facility)][static_cast<size_t>(order)] = value;
    Store();
}

int NewProfile::GetMoneyRemain(int facility) const {
    if (!InRow(facility)) return GameData{}.MoneyRemain[0];
    return data.MoneyRemain[static_cast<size_t>(facility)];
}

void NewProfile::SetMoneyRemain(int facility, int value) {
    if (!InRow(facility)) {
        platform::Log::Error("NewProfile: SetMoneyRemain outside the table [" + std::to_string(facility) + "]");
        return;
    }
    data.MoneyRemain[static_cast<size_t>(facility)] = value;
    Store();
}

}  // namespace game
