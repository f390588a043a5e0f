/*
 * Shows a growing share of endText on a label as its clock runs. Each enabling calls Restart,
 * Update works out the fraction of the duration gone by, and Show turns it into a counted number
 * or a typed prefix. Restart, Update and Finish all draw through Show.
 */
#include "packages/tween/TweenText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace kage {
namespace {

// The whole number `text` spells, if it spells one and nothing else.
bool WholeNumber(const std::string& text, long long& value) {
    // from_chars takes no leading spaces, plus sign or separators, so "1,000" is typed out rather
    // than counted.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && stop == end;
}

// The first `fraction` of the text's characters, never cutting a UTF-8 sequence.
std::string TypedPart(const std::string& text, float fraction) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. Three characters at 0.5
    // give shown 1, cutting before the second; at 1 no cut is found and the whole text returns.
    size_t characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
    const auto shown = static_cast<size_t>(std::floor(fraction * static_cast<float>(characters)));
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == shown)
            return text.substr(0, i);
    }
    return text;
}

}  // namespace

void TweenText::OnEnable() {
    Restart();
}

void TweenText::Update() {
    if (!playing_) return;
    elapsed_ += useRealTime ? Time::unscaledDeltaTime : Time::deltaTime;
    const float t = duration <= 0 ? 1 : std::min(elapsed_ / duration, 1.0f);
    Show(t);
    if (t >= 1) playing_ = false;
}

void TweenText::SwitchOn() {
    // SetActive(true) on an object already active would not run OnEnable, so it is restarted
    // directly.
    if (gameObject().activeSelf())
        Restart();
    else
        gameObject().SetActive(true);
}

void TweenText::Finish() {
    playing_ = false;
    Show(1);
}

void TweenText::Restart() {
    elapsed_ = 0;
    playing_ = true;
    Show(0);
}

void TweenText::Show(float t) const {
    Text* text = Label();
    if (text == nullptr) return;
    long long number = 0;
    if (WholeNumber(endText, number)) {
        // "250" at t = 0.5 shows 125.
        text->text = std::to_string(std::llround(static_cast<double>(number) * t));
        return;
    }
    text->text = TypedPart(endText, t);
}

Text* TweenText::Label() const {
    if (Text* text = label.get()) return text;
    return gameObject().GetComponent<Text>();
}

}  // namespace kage
