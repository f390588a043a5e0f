#pragma once
// The part of a fighter a blow or an arrow lands on. Every fighter carries a HitBox collider
// per zone; the zone scales the damage (a head hit hurts most).
namespace kage {

enum class HitZone { Head, Body, Legs };

[[nodiscard]] constexpr float DamageScale(HitZone zone) {
    switch (zone) {
        case HitZone::Head: return 1.5f;
        case HitZone::Body: return 1.0f;
        case HitZone::Legs: return 0.75f;
    }
    return 1.0f;
}

[[nodiscard]] constexpr const char* ToString(HitZone zone) {
    switch (zone) {
        case HitZone::Head: return "head";
        case HitZone::Body: return "body";
        case HitZone::Legs: return "legs";
    }
    return "body";
}

}  // namespace kage
