/*
 * Draws every value from one Mersenne Twister kept in a function-local static, so the same seed
 * and the same sequence of calls give the same results, and one extra draw shifts all later ones.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {

struct RandomState {
    uint32_t seed = Random::kDefaultSeed;
    std::mt19937 engine{Random::kDefaultSeed};
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    State().seed = seed;
    State().engine.seed(seed);
}

uint32_t Random::Seed() { return State().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns before the engine is touched, so it uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(State().engine));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 bits of the draw map onto [0, 1] with both ends reachable.
    uint32_t bits = State().engine() >> 8;
    // Dividing by 16777215, not 16777216, lets the largest draw give exactly 1; a float holds
    // integers of this size exactly.
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() { return Range(0.f, 1.f); }

// Rejection from the enclosing cube: uniform, and about two draws on average.
Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

}  // namespace platform
