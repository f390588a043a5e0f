#pragma once
// The engine's seeded random source. One stream for the whole game, so a headless run with
// the same seed replays the same draws.
#include <cstdint>

namespace kage {

class Random {
public:
    // The stream's seed until InitState is called.
    static constexpr uint64_t kDefaultSeed = 0x6b616765;
    static void InitState(uint64_t seed);
    // An integer in [minInclusive, maxExclusive); min itself when the range is empty.
    [[nodiscard]] static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    [[nodiscard]] static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    [[nodiscard]] static float value();
};

}  // namespace kage
