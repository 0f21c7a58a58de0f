#pragma once
// The profile manager: loads the record once when created, exposes it through
// typed properties (getter and setter share the name) and indexed accessors,
// and stores the whole record again after every set.
#include <string>
#include <vector>

#include "foundation/GameData.h"
#include "foundation/GameEventType.h"
#include "foundation/GameSingleton.h"

namespace game {

class NewProfile : public GameSingleton<NewProfile> {
public:
    static constexpr const char* kTypeName = "NewProfile";
    // Key of the one storage entry that holds the record (it names no file).
    static constexpr const char* saveKey = "NewProfile.dat";

    void OnCreate() override;

    int Level() const { return data.level; }
    void Level(int value);
    int Money() const { return data.Money; }
    void Money(int value);  // posts OnMoneyChange
    int GateMoney() const { return data.GateMoney; }
    void GateMoney(int value);
    bool InPark() const { return data.inPark; }
    void InPark(bool value);
    int useBusModelId() const { return data.BusModelId; }
    void useBusModelId(int value);
    // The stored array itself: a change in place is stored by the next set.
    std::vector<int>& OwnBus() { return data.OwnBus; }
    void OwnBus(std::vector<int> value);
    bool FirstTip() const { return data.FirstTip; }
    void FirstTip(bool value);
    int PeopletotaltCount() const { return data.PeopletotalCount; }
    void PeopletotaltCount(int value);  // posts OnPeopleChange
    float GetBusUnlockProgress() const { return data.busUnlockProgress; }
    void GetBusUnlockProgress(float value);
    int GameBalloonCount() const { return data.BalloonCount; }
    void GameBalloonCount(int value);

    // Outside the table a get answers the new-profile value and a set is
    // ignored with an error: the indexes come from scene data and stored data.
    int GetStaffState(int facility, int staff) const;
    void SetStaffState(int facility, int staff, int value);
    int GetFacilityRemain(int facility, int order) const;
    void SetFacilityRemain(int facility, int order, int value);
    int GetMoneyRemain(int facility) const;
    void SetMoneyRemain(int facility, int value);

    // Counting steps on the four counters: the sum saturates at the int range
    // and never goes below the counter's floor, whatever is stored; each then
    // sets the property (and so posts and stores like it).
    struct CounterFloor {
        static constexpr int kLevel = 1;     // levels count from 1
        static constexpr int kMoney = 0;
        static constexpr int kPeople = 0;    // visitors in the park
        static constexpr int kBalloons = 0;
    };
    void AddLevel(long long delta);
    void AddMoney(long long delta);
    void AddPeople(long long delta);
    void AddBalloons(long long delta);
    static int CountStep(int value, long long delta, int floor);

    const GameData& Data() const { return data; }

private:
    void Load();
    void Store();
    void Post(GameEventType id);
    static bool InTable(const GameData::FacilityTable& table, int facility, int slot);
    static bool InRow(const std::vector<int>& row, int facility);

    GameData data;
    bool storeFailing = false;
};

}  // namespace game
