#pragma once
// The one line the driver answers a command with: "ok", "ok VALUE" or "error: WHY".
#include <algorithm>
#include <string>
#include <utility>

namespace kage {

class Answer {
  public:
    [[nodiscard]] static Answer Ok(std::string value = {}) { return {true, std::move(value)}; }
    [[nodiscard]] static Answer Error(std::string why) { return {false, std::move(why)}; }

    [[nodiscard]] bool ok() const { return ok_; }
    // The value (for ok) or the reason (for an error).
    [[nodiscard]] const std::string& text() const { return text_; }
    // Always one line: a line break inside the text (a decoded "\n" in an argument that an
    // error quotes) becomes a space.
    [[nodiscard]] std::string Line() const {
        std::string line = ok_ ? (text_.empty() ? "ok" : "ok " + text_) : "error: " + text_;
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        return line;
    }

  private:
    Answer(bool ok, std::string text) : ok_(ok), text_(std::move(text)) {}
    bool ok_;
    std::string text_;
};

}  // namespace kage
