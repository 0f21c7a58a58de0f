#pragma once
// One entry of a key-value store, and the type codes the file keeps beside it.
#include <string>
#include <variant>

namespace platform {

using StoredValue = std::variant<int, float, std::string>;

// Values of the `type` column; they are part of the file format, never renumber.
struct StoredTypeCode {
    static constexpr int kInt = 1;
    static constexpr int kFloat = 2;
    static constexpr int kString = 3;
};

}  // namespace platform
