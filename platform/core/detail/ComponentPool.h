#pragma once
// Memory for components: blocks of one size class are cut from shared chunks
// in the order they are asked for, so components made together lie together
// and the frame loop walks memory in order instead of hopping between
// objects. Freed blocks are kept for the next component of that size; the
// chunks live as long as the process. Main thread only, like every object
// operation. Sanitizer builds use the global heap so that a use after free
// is still caught.
#include <cstddef>

namespace platform::detail {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* block, std::size_t size) noexcept;

}  // namespace platform::detail
