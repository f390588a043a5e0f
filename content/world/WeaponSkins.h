#pragma once
// The skins of the weapons: every kind comes in five variants forged from the same five metals,
// cheapest first. The armory paints its pictures in them and the heroes' weapon models wear
// them, so the variant the player equips is the metal the hero holds.
#include <array>

#include "engine/core/Math.h"

namespace kage::content {

inline constexpr int kWeaponVariants = 5;  // per kind, by variant index

struct WeaponMetal {
    const char* name;  // "iron" .. "gold": the variant's material and model names
    Color color;
};

inline constexpr std::array<WeaponMetal, kWeaponVariants> kWeaponMetals = {{
    {"iron", {0.70f, 0.72f, 0.76f, 1}},
    {"bronze", {0.80f, 0.50f, 0.24f, 1}},
    {"jade", {0.30f, 0.72f, 0.52f, 1}},
    {"crimson", {0.80f, 0.13f, 0.20f, 1}},
    {"gold", {0.95f, 0.76f, 0.28f, 1}},
}};

}  // namespace kage::content
