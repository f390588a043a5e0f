#include "engine/ui/InputField.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace kage {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Cuts after `limit` code points, never inside one.
void TruncateCodePoints(std::string& s, int limit) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i])) continue;
        if (count == limit) {
            s.resize(i);
            return;
        }
        ++count;
    }
}

// Cuts after `limit` characters as a reader counts them: a letter with its marks, a flag or an
// emoji sequence is one, and none is cut in two.
void TruncateCharacters(std::string& s, int limit) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* text = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &status);
    if (U_SUCCESS(status)) characters->setText(text, status);
    if (U_FAILURE(status)) {
        utext_close(text);
        return TruncateCodePoints(s, limit);
    }
    int32_t end = characters->first();
    for (int i = 0; i < limit && end != icu::BreakIterator::DONE; ++i) end = characters->next();
    utext_close(text);
    // Boundaries of UTF-8 text are byte offsets into it.
    if (end != icu::BreakIterator::DONE && static_cast<size_t>(end) < s.size())
        s.resize(static_cast<size_t>(end));
}

}  // namespace

void InputField::SetText(std::string value) {
    if (characterLimit > 0) TruncateCharacters(value, characterLimit);
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::EndEdit() {
    onEndEdit.Invoke(text_);
}

void InputField::ShowText() {
    if (textComponent) textComponent->text = displayText ? displayText(text_) : text_;
    if (placeholder) placeholder->SetActive(text_.empty());
}

}  // namespace kage
