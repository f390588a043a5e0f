#pragma once
// Types a text into a label one character (UTF-8 code point) at a time, with the typing cue per
// character, and switches itself off one second after the label shows the whole text. Re-enabling
// it (when its panel is shown again) resumes the watch.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace kage {

class TextTyper : public Behaviour {
  public:
    static constexpr float kDefaultStartDelay = 0.5f;  // game seconds before the first letter
    static constexpr float kDisableDelay = 1.0f;       // game seconds after the text is complete

    // ---- scene settings ----
    Ref<Text> textt;           // the label the text grows in
    float letterPause = 0.2f;  // game seconds after each character
    std::string myText;        // the target text

    void Update() override;
    void OnDisable() override;

    // Stops any typing, empties the label and types text after delay seconds.
    void StartTexting(std::string text, float delay);
    // Empties the label and types text after the default delay; running typing is not stopped.
    void StartTexting(std::string text);
    // Stops typing; the label keeps what it shows.
    void Stop();

  private:
    bool disabling_ = false;  // the self-disable wait is running

    Routine TypeText(float delay);
    Routine DisableAfterDelay();
    void ClearLabel() const;
};

}  // namespace kage
