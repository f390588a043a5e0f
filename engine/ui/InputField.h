#pragma once
// A one-line text entry, drawn as a box. The text shows in textComponent; placeholder is shown
// only while the text is empty.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kage {

class InputField final : public Selectable {
  public:
    int characterLimit = 0;  // in characters as a reader counts them; 0 for no limit
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    // How the text is written into textComponent; empty: as typed. A builder gives a shaping
    // routine here for scripts the renderer neither joins nor reorders.
    std::function<std::string(std::string_view)> displayText;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& text() const { return text_; }
    // Cuts the text to characterLimit; raises onValueChanged only if the text changed.
    void SetText(std::string value);
    // The player finished editing: raises onEndEdit with the text.
    void EndEdit();

    void Start() override { ShowText(); }

  private:
    void ShowText();
    std::string text_;
};

}  // namespace kage
