#include "platform/core/Object.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    uint32_t generation = 1;
    bool used = false;
};

// Main thread only, like every object operation.
struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is none
    std::vector<uint32_t> freeList;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    if (!t.freeList.empty()) {
        slot_ = t.freeList.back();
        t.freeList.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot_].used = true;
    generation_ = t.slots[slot_].generation;
}

Object::~Object() {
    auto& t = Table();
    t.slots[slot_].used = false;
    ++t.slots[slot_].generation;
    t.freeList.push_back(slot_);
}

bool Object::IsAlive(uint32_t slot, uint32_t generation) {
    auto& t = Table();
    return slot < t.slots.size() && t.slots[slot].used && t.slots[slot].generation == generation;
}

}  // namespace platform
