#include "content/templates/HorseGait.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kage::content {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kNeckRest = -35;  // degrees forward of upright

}  // namespace

void HorseGait::Start() { last_ = transform().position(); }

void HorseGait::Update() {
    const float dt = Time::deltaTime;
    if (dt <= 0) return;
    const Vector3 now = transform().position();
    const float measured = Vector3::FlatDistance(now, last_) / dt;
    last_ = now;
    speed_ += (measured - speed_) * std::min(1.0f, dt * 8);
    const bool gallop = speed_ > gallopFrom;
    // Strides a second and swing of a leg either side of upright, in degrees.
    const float strides = gallop ? 2.2f : 0.9f * std::min(speed_, 2.0f);
    const float swing = std::min(speed_ * (gallop ? 6.0f : 12.0f), gallop ? 45.0f : 25.0f);
    phase_ = std::fmod(phase_ + strides * dt * kTwoPi, kTwoPi);
    // A walk moves each leg a quarter stride after the one before; a gallop pairs the diagonals.
    static constexpr std::array<float, 4> kWalk{0, 0.5f, 0.75f, 0.25f};
    static constexpr std::array<float, 4> kGallop{0, 0.5f, 0.5f, 0};
    for (size_t i = 0; i < legs.size(); ++i) {
        if (!legs[i]) continue;
        const float offset = (gallop ? kGallop : kWalk)[i] * kTwoPi;
        legs[i]->localRotation = Quaternion::Euler(swing * std::sin(phase_ + offset), 0, 0);
    }
    if (neck) neck->localRotation = Quaternion::Euler(kNeckRest + swing * 0.2f * std::sin(2 * phase_), 0, 0);
    if (tail) tail->localRotation = Quaternion::Euler(30 + swing * 0.4f, 10 * std::sin(phase_), 0);
}

}  // namespace kage::content
