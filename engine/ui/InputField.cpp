#include "engine/ui/InputField.h"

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

}  // namespace

void InputField::SetText(std::string value) {
    if (characterLimit > 0) TruncateCodePoints(value, characterLimit);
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
