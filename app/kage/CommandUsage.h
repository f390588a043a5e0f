#pragma once
// A command's usage line, such as "waitfor OBJ [SECONDS]" or "pref set int|float|string KEY
// VALUE": the leading lowercase words are the command's name, the rest its parameters
// (bracketed ones optional, "a|b" a choice of words). The table matches names and checks the
// argument count against it, so error messages quote the same text the documentation does.
#include <cstddef>
#include <string>
#include <vector>

namespace kage {

class CommandUsage {
  public:
    // `lastTakesRest`: the last parameter is the rest of the line (an unquoted text).
    explicit CommandUsage(std::string text, bool lastTakesRest = false);

    [[nodiscard]] const std::string& text() const { return text_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] size_t nameWords() const { return nameWords_; }
    [[nodiscard]] size_t paramCount() const { return params_.size(); }
    [[nodiscard]] size_t required() const { return required_; }
    [[nodiscard]] bool lastTakesRest() const { return lastTakesRest_; }
    // The parameter without brackets: "SECONDS", "on|off".
    [[nodiscard]] const std::string& param(size_t index) const { return params_[index]; }
    // The words a choice parameter allows ({"on", "off"}); one word for any other.
    [[nodiscard]] std::vector<std::string> Choices(size_t index) const;

  private:
    std::string text_;
    std::string name_;
    size_t nameWords_ = 0;
    std::vector<std::string> params_;
    size_t required_ = 0;
    bool lastTakesRest_;
};

}  // namespace kage
