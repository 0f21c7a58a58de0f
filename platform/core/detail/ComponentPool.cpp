/*
 * Serves components of up to 512 bytes from 32 size classes and passes larger ones to the global
 * heap. An allocation takes a freed block of its class first, then cuts the next one from the
 * class's current chunk. A free finds the class from the size again, so it must be given the size
 * that was allocated. The shared pools take no lock.
 */
#include "platform/core/detail/ComponentPool.h"

#include <array>
#include <new>
#include <vector>

namespace platform::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct PoolSizes {
    static constexpr std::size_t kGranule = 16;  // the default new alignment
    static constexpr std::size_t kLargest = 512;  // bigger components use the global heap
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    static constexpr std::size_t kClasses = kLargest / kGranule;
};

// Lies over the first bytes of a freed block, so the free list needs no memory of its own; even
// the smallest block, 16 bytes, has room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* cursor = nullptr;
    char* limit = nullptr;
};

struct Pools {
    std::array<SizeClass, PoolSizes::kClasses> classes{};
    std::vector<void*> chunks;  // kept reachable; never returned
};

// Made once and never destroyed: components may be freed by static destructors.
Pools& ThePools() {
    static Pools* pools = new Pools;
    return *pools;
}

// Rounds up to granules and counts from zero: 24 bytes give 39 / 16 - 1 = 1, the 32-byte class,
// and 512 give 31, the last. A size of 0 would wrap around, so both callers raise it to 1 first.
std::size_t ClassOf(std::size_t size) { return (size + PoolSizes::kGranule - 1) / PoolSizes::kGranule - 1; }

}  // namespace

void* AllocateComponent(std::size_t size) {
    if (size == 0) size = 1;
    if (!kPooled || size > PoolSizes::kLargest) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    const std::size_t block = (index + 1) * PoolSizes::kGranule;
    Pools& pools = ThePools();
    SizeClass& sc = pools.classes[index];
    if (FreeBlock* reused = sc.free) {
        sc.free = reused->next;
        return reused;
    }
    // The tail of the old chunk stays unused: 1365 blocks of 48 bytes fit into 65536 and leave 16.
    if (!sc.cursor || static_cast<std::size_t>(sc.limit - sc.cursor) < block) {
        auto* chunk = static_cast<char*>(::operator new(PoolSizes::kChunkBytes));
        pools.chunks.push_back(chunk);
        sc.cursor = chunk;
        sc.limit = chunk + PoolSizes::kChunkBytes;
    }
    void* out = sc.cursor;
    sc.cursor += block;
    return out;
}

void FreeComponent(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (!kPooled || size > PoolSizes::kLargest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sc = ThePools().classes[ClassOf(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sc.free;
    sc.free = freed;
}

}  // namespace platform::detail
