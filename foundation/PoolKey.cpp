/*
 * Compares pool names by ASCII case folding and gives out a pool's root only while it is alive.
 */
#include "foundation/PoolKey.h"

#include <algorithm>

namespace game {

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

platform::Transform* PoolKey::parentTransform() const {
    platform::GameObject* root = parent.Valid() ? parent.get() : nullptr;
    return root ? &root->transform() : nullptr;
}

bool PoolKey::Matches(std::string_view requested) const {
    return parent.Valid() && SameName(name, requested);
}

bool PoolKey::SameName(std::string_view a, std::string_view b) {
    // The length test must come first: std::equal gets no end for b and would read past a shorter
    // one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

std::string PoolKey::UpperName(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
    return out;
}

}  // namespace game
