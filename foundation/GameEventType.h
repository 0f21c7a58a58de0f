#pragma once
// Event ids of the game's bus. The values are fixed: stored and logged code
// refers to them by number.
namespace game {

enum class GameEventType : int {
    OnMoneyChange = 0,
    OnSlotUnlock = 1,
    OnBalloonAdd = 2,
    PlayBalloonGame = 3,
    EndBalloonGame = 4,
    OnStaffHire = 5,
    OnPeopleChange = 6,
    StartSpeedUp = 7,
    EndSpeedUp = 8,
    StartMoneyUp = 9,
    EndMoneyUp = 10,
    OnGameStart = 11,
};

const char* GameEventTypeName(GameEventType id);

}  // namespace game
