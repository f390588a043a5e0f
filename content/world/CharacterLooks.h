#pragma once
// How each playable character looks, by character index: the costume and trim colours the
// character screen's cards and the 3D heroes share, and the hero's build.
#include <array>

#include "engine/core/Math.h"

namespace kage::content {

inline constexpr int kCharacterCount = 4;

struct CharacterLook {
    const char* name;
    Color costume;
    Color trim;     // headband, sash and leg wraps
    float height;   // of the hero against the rig's rest size
    float breadth;  // across the shoulders and hips, likewise
};

inline constexpr std::array<CharacterLook, kCharacterCount> kCharacterLooks = {{
    {"Kuro", {0.08f, 0.08f, 0.10f, 1}, {0.70f, 0.07f, 0.18f, 1}, 1.0f, 1.0f},
    {"Akane", {0.50f, 0.08f, 0.13f, 1}, {0.93f, 0.74f, 0.26f, 1}, 0.94f, 0.92f},
    {"Aoi", {0.13f, 0.24f, 0.45f, 1}, {0.85f, 0.87f, 0.92f, 1}, 1.04f, 0.96f},
    {"Shiro", {0.86f, 0.86f, 0.89f, 1}, {0.25f, 0.45f, 0.30f, 1}, 1.08f, 1.12f},
}};

}  // namespace kage::content
