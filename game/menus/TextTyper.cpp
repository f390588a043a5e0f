#include "game/menus/TextTyper.h"

#include "game/audio/AudioManager.h"

namespace kage {

namespace {

// Bytes of the UTF-8 character starting at `at`: a letter is typed whole, never half an umlaut.
size_t CharacterLength(const std::string& text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

}  // namespace

void TextTyper::Update() {
    const Text* label = textt.get();
    if (label == nullptr || disabling_ || label->text != myText) return;
    disabling_ = true;
    StartCoroutine(DisableAfterDelay());
}

void TextTyper::OnDisable() {
    disabling_ = false;
}

void TextTyper::StartTexting(std::string text, float delay) {
    Stop();
    ClearLabel();
    myText = std::move(text);
    StartCoroutine(TypeText(delay));
}

void TextTyper::StartTexting(std::string text) {
    myText = std::move(text);
    ClearLabel();
    StartCoroutine(TypeText(kDefaultStartDelay));
}

void TextTyper::Stop() {
    StopAllCoroutines();
    disabling_ = false;
}

Routine TextTyper::TypeText(float delay) {
    co_await WaitForSeconds(delay);
    // The letters of the target as it is now; a later change of myText does not reach them.
    const std::string letters = myText;
    for (size_t at = 0; at < letters.size();) {
        const size_t length = CharacterLength(letters, at);
        if (Text* label = textt.get()) label->text.append(letters, at, length);
        at += length;
        if (AudioManager* audio = AudioManager::instance.get()) audio->Play_TypingSound();
        co_await WaitForSeconds(letterPause);
    }
}

Routine TextTyper::DisableAfterDelay() {
    co_await WaitForSeconds(kDisableDelay);
    SetEnabled(false);
}

void TextTyper::ClearLabel() const {
    if (Text* label = textt.get()) label->text.clear();
}

}  // namespace kage
