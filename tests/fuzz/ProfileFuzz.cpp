// Any stored text: the reader never crashes, every record it gives has the
// table shape the game indexes, and what it gives is stored and read back
// unchanged (so a load followed by a store never loses anything more).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/GameData.h"
#include "platform/core/Log.h"

namespace {

bool HasShape(const game::GameData::FacilityTable& table) {
    if (table.size() < game::GameData::kFacilityCount) return false;
    for (const auto& row : table) {
        if (row.size() < game::GameData::kSlotsPerFacility) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);  // a warning per odd member would drown the fuzzer's output
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto record = game::GameData::FromJson(text, nullptr);
    if (!record) return 0;
    if (!HasShape(record->FacilityRemain) || !HasShape(record->StaffState) ||
        record->MoneyRemain.size() < game::GameData::kFacilityCount ||
        record->OwnBus.size() < game::GameData::kBusModelCount) {
        std::abort();
    }
    std::vector<std::string> unreadable;
    const auto again = game::GameData::FromJson(record->ToJson(), nullptr, &unreadable);
    if (!again || !(*again == *record) || !unreadable.empty()) std::abort();
    return 0;
}
