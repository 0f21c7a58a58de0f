/*
 * Holds the player's record in memory and writes the whole of it to storage as JSON after each
 * accepted change. Setters change the record first, then announce money and people changes on the
 * event bus, then store. The Add functions compute a bounded sum and go through those setters.
 * Table access is checked by index: a read outside gives a default, a write outside is logged and
 * dropped.
 */
#include "foundation/NewProfile.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "foundation/EventManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Storage.h"

namespace game {
namespace {

// Facility 2 and slot 3 give "[2][3]" for the log.
std::string IndexText(int facility, int slot) {
    return "[" + std::to_string(facility) + "][" + std::to_string(slot) + "]";
}

}  // namespace

void NewProfile::OnCreate() { Load(); }

// The stored text is outside input: a failure gives a new profile, logged, and
// the bad text is replaced by the first store.
void NewProfile::Load() {
    auto& store = platform::Storage::Get();
    // Resetting first means that both early returns leave a complete default record.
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
    auto& store = platform::Storage::Get();
    if (store.IsReadOnly()) return;  // the store has told the player that changes are not kept
    const bool stored = store.SetString(saveKey, data.ToJson());
    // The record in memory stays as set and the next set tries again; a store
    // that keeps refusing (read-only) is reported once, not on every bill.
    if (!stored && !storeFailing) platform::Log::Warning("NewProfile: the profile could not be stored");
    // A success clears the flag, so a failure after it is reported again, while repeated failures
    // in a row are logged once.
    storeFailing = !stored;
}

void NewProfile::Post(GameEventType id) {
    EventManager* bus = EventManager::Instance();
    if (!bus) {
        platform::Log::Warning(std::string("NewProfile: no EventManager for ") + GameEventTypeName(id));
        return;
    }
    bus->PostNotifications(id, this);
}

// The setters take the value as given; the lower bounds apply only to changes made through the Add
// functions.
void NewProfile::Level(int value) {
    data.level = value;
    Store();
}

void NewProfile::Money(int value) {
    // The record changes before the post, so a listener that reads the profile sees the new
    // amount.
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

// The list is taken by value and moved in, so it replaces the former one and the caller's own list
// stays independent.
void NewProfile::OwnBus(std::vector<int> value) {
    data.OwnBus = std::move(value);
    Store();
}

void NewProfile::FirstTip(bool value) {
    data.FirstTip = value;
    Store();
}

void NewProfile::PeopletotaltCount(int value) {
    // Same order as for money: listeners must find the new count already in the record.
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

// Adds delta to value and keeps the result between floor and the largest int: value 10, delta -50
// and floor 0 give -40, raised to 0. The doubled range lets a huge negative delta outweigh even
// the largest value.
int NewProfile::CountStep(int value, long long delta, int floor) {
    // A delta beyond twice the int range saturates the same way, and the
    // clamped sum cannot overflow 64 bits.
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    const long long sum = value + std::clamp(delta, 2 * lo, 2 * hi);
    return static_cast<int>(std::clamp(sum, static_cast<long long>(floor), hi));
}

void NewProfile::AddLevel(long long delta) { Level(CountStep(data.level, delta, CounterFloor::kLevel)); }
// Going through the setter announces and stores the sum like a direct change.
void NewProfile::AddMoney(long long delta) { Money(CountStep(data.Money, delta, CounterFloor::kMoney)); }
void NewProfile::AddPeople(long long delta) {
    PeopletotaltCount(CountStep(data.PeopletotalCount, delta, CounterFloor::kPeople));
}
void NewProfile::AddBalloons(long long delta) {
    GameBalloonCount(CountStep(data.BalloonCount, delta, CounterFloor::kBalloons));
}

// The facility is checked before its row is touched, and negatives are ruled out before the casts,
// where -1 would become a huge index. The slot is compared with that facility's own row, so rows
// may differ in length.
bool NewProfile::InTable(const GameData::FacilityTable& table, int facility, int slot) {
    return facility >= 0 && static_cast<size_t>(facility) < table.size() && slot >= 0 &&
           static_cast<size_t>(slot) < table[static_cast<size_t>(facility)].size();
}

bool NewProfile::InRow(const std::vector<int>& row, int facility) {
    return facility >= 0 && static_cast<size_t>(facility) < row.size();
}

int NewProfile::GetStaffState(int facility, int staff) const {
    // An index outside the table reads as the first cell of a default record, without a log entry;
    // the stored table is not consulted.
    if (!InTable(data.StaffState, facility, staff)) return GameData{}.StaffState[0][0];
    return data.StaffState[static_cast<size_t>(facility)][static_cast<size_t>(staff)];
}

void NewProfile::SetStaffState(int facility, int staff, int value) {
    // A rejected write returns before Store, so neither the record nor the storage changes.
    if (!InTable(data.StaffState, facility, staff)) {
        platform::Log::Error("NewProfile: SetStaffState outside the table " + IndexText(facility, staff));
        return;
    }
    data.StaffState[static_cast<size_t>(facility)][static_cast<size_t>(staff)] = value;
    Store();
}

int NewProfile::GetFacilityRemain(int facility, int order) const {
    // The fallback comes from a new default record, so it does not depend on the player's
    // progress.
    if (!InTable(data.FacilityRemain, facility, order)) return GameData{}.FacilityRemain[0][0];
    return data.FacilityRemain[static_cast<size_t>(facility)][static_cast<size_t>(order)];
}

void NewProfile::SetFacilityRemain(int facility, int order, int value) {
    if (!InTable(data.FacilityRemain, facility, order)) {
        platform::Log::Error("NewProfile: SetFacilityRemain outside the table " + IndexText(facility, order));
        return;
    }
    data.FacilityRemain[static_cast<size_t>(facility)][static_cast<size_t>(order)] = value;
    Store();
}

// Money remaining is one number per facility, so a single row check is enough here.
int NewProfile::GetMoneyRemain(int facility) const {
    if (!InRow(data.MoneyRemain, facility)) return GameData{}.MoneyRemain[0];
    return data.MoneyRemain[static_cast<size_t>(facility)];
}

void NewProfile::SetMoneyRemain(int facility, int value) {
    if (!InRow(data.MoneyRemain, facility)) {
        platform::Log::Error("NewProfile: SetMoneyRemain outside the table [" + std::to_string(facility) + "]");
        return;
    }
    // The cast is valid because InRow has already excluded negative and too large facilities.
    data.MoneyRemain[static_cast<size_t>(facility)] = value;
    Store();
}

}  // namespace game
