/*
 * Maps an event id to its enumerator name as a string literal, so the returned pointer stays valid
 * and needs no freeing.
 */
#include "foundation/GameEventType.h"

namespace game {

const char* GameEventTypeName(GameEventType id) {
    switch (id) {
        case GameEventType::OnMoneyChange: return "OnMoneyChange";
        case GameEventType::OnSlotUnlock: return "OnSlotUnlock";
        case GameEventType::OnBalloonAdd: return "OnBalloonAdd";
        case GameEventType::PlayBalloonGame: return "PlayBalloonGame";
        case GameEventType::EndBalloonGame: return "EndBalloonGame";
        case GameEventType::OnStaffHire: return "OnStaffHire";
        case GameEventType::OnPeopleChange: return "OnPeopleChange";
        case GameEventType::StartSpeedUp: return "StartSpeedUp";
        case GameEventType::EndSpeedUp: return "EndSpeedUp";
        case GameEventType::StartMoneyUp: return "StartMoneyUp";
        case GameEventType::EndMoneyUp: return "EndMoneyUp";
        case GameEventType::OnGameStart: return "OnGameStart";
    }
    // Reached by a number cast to the enum that has no case above, such as 12; the result is never
    // null.
    return "Unknown";
}

}  // namespace game
