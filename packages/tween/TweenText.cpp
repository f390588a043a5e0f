#include "packages/tween/TweenText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

// A whole number in plain decimal digits (a leading minus allowed), else nothing.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

void TweenText::OnEnable() {
    Play();
}

void TweenText::Update() {
    if (!target_) return;
    elapsed_ += Time::unscaledDeltaTime;
    const float t = duration > 0 ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    if (t >= 1) {
        target_.reset();
        Write(endText);
        return;
    }
    Write(std::to_string(std::llround(static_cast<double>(*target_) * t)));
}

void TweenText::SetEndText(std::string text) {
    endText = std::move(text);
    if (gameObject().activeInHierarchy()) Play();
}

void TweenText::ShowNow(std::string text) {
    target_.reset();
    endText = std::move(text);
    Write(endText);
}

void TweenText::Play() {
    elapsed_ = 0;
    target_ = WholeNumber(endText);
    Write(target_ ? "0" : endText);
}

void TweenText::Write(std::string text) {
    if (!label) label = gameObject().GetComponent<Text>();
    if (Text* shown = label.get()) shown->text = std::move(text);
}

}  // namespace kage
