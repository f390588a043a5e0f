/*
 * Serves integers and floats from one shared Mersenne Twister, so each draw moves the stream for
 * the next caller of either kind.
 */
#include "engine/core/Random.h"

#include <random>

namespace kage {
namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(Random::kDefaultSeed);
    return engine;
}
}  // namespace

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    constexpr uint64_t kSteps = (1u << 24) - 1;
    // A remainder of 0 gives 0, and 16777215 gives exactly 1.
    return static_cast<float>(Engine()() % (kSteps + 1)) / static_cast<float>(kSteps);
}

}  // namespace kage
