#pragma once
// The player-name popup. Each time it is shown it types a prompt, then offers the input field
// and the OK button. An empty name, or one of spaces only, is refused with a vibration and a
// warning; any other text is stored as it stands.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/menus/TextTyper.h"

namespace kage {

class NameManager : public Behaviour {
  public:
    static constexpr std::string_view kPrompt = "Enter your name......!";
    static constexpr float kPromptDelay = 0.1f;  // game seconds before typing starts
    static constexpr float kInputDelay = 2.0f;   // game seconds before the field shows
    static constexpr int kNameLimit = 16;        // characters the name field takes

    // ---- scene settings ----
    Ref<TextTyper> nameText;
    Ref<GameObject> nameInput;  // carries the InputField
    Ref<GameObject> okButton;
    Ref<GameObject> placeholderText;  // carries the input's placeholder Text
    Ref<GameObject> required;         // the warning that a name is needed

    std::string name;  // the name set last

    void OnEnable() override { Initialization(); }
    // A closed popup types nothing and shows nothing later.
    void OnDisable() override { CancelInvoke(); }

    // Back to the start state: empty prompt, current name as placeholder, field hidden.
    void Initialization();
    // The OK button.
    void SetName();

  private:
    void StartPrompt();
    void ShowInput();
    [[nodiscard]] std::string EnteredText() const;
};

}  // namespace kage
