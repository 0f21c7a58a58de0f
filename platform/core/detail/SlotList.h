#pragma once
// Pointers kept in the order they were added. Each element remembers its
// slot, so removing one leaves a hole there in O(1); the holes are closed in
// one pass once they make up half the list, which keeps removal O(1)
// amortised and keeps positions still between compactions, so a walk by
// index survives removals made by the code it calls.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::detail {

inline constexpr uint32_t kNoSlot = UINT32_MAX;

template <class T>
class SlotList {
public:
    void Add(T* item, uint32_t& slot) {
        slot = static_cast<uint32_t>(items_.size());
        items_.push_back(item);
    }
    void Remove(uint32_t& slot) {
        if (slot == kNoSlot || slot >= items_.size()) return;
        items_[slot] = nullptr;
        slot = kNoSlot;
        ++holes_;
    }
    // slotOf(item) names the slot the item remembers, to be rewritten.
    template <class SlotOf>
    void CompactIfSparse(SlotOf slotOf) {
        if (holes_ == 0 || holes_ * 2 < items_.size()) return;
        size_t kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            slotOf(item) = static_cast<uint32_t>(kept);
            items_[kept++] = item;
        }
        items_.resize(kept);
        holes_ = 0;
    }
    void Clear() {
        items_.clear();
        holes_ = 0;
    }

    // Positions, holes (nullptr) included.
    size_t size() const { return items_.size(); }
    T* operator[](size_t i) const { return items_[i]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // Elements, holes left out.
    size_t count() const { return items_.size() - holes_; }

private:
    std::vector<T*> items_;
    size_t holes_ = 0;
};

}  // namespace platform::detail
