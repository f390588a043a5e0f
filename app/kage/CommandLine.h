#pragma once
// One line of a driver script split into words. Words are separated by spaces or tabs; a word
// may be a JSON-style double-quoted string ("Mouse X", "say \"hi\"", "\u00e9"), which is one word
// whatever it holds. A '#' that starts a word, outside quotes, starts a comment.
//
// A malformed quoted word (unterminated, a bad escape, text right after the closing quote)
// runs to the next space and keeps its error: it fails only when a command reads it as a
// word, so a command that takes the line as written (expect) can still compare JSON.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace kage {

class CommandLine {
  public:
    // The words of `line`; a trailing carriage return is ignored.
    [[nodiscard]] static CommandLine Parse(std::string_view line);

    // A blank or comment-only line.
    [[nodiscard]] bool empty() const { return words_.empty(); }
    [[nodiscard]] size_t size() const { return words_.size(); }
    // The word with its quotes removed and escapes decoded (a malformed word as written).
    [[nodiscard]] const std::string& word(size_t index) const { return words_[index].text; }
    [[nodiscard]] bool quoted(size_t index) const { return words_[index].quoted; }
    // Why the word is a malformed quoted string; empty for a good word.
    [[nodiscard]] const std::string& error(size_t index) const { return words_[index].error; }

    // The text from word `index` to the end of the line: a quoted word that ends the line
    // gives its decoded text, anything else the line as written. Fails when a quoted word at
    // `index` is malformed or followed by more words.
    [[nodiscard]] platform::Result<std::string> Rest(size_t index) const;
    // The line as written from word `index` to its end (comment excluded).
    [[nodiscard]] std::string Raw(size_t index) const;

  private:
    struct Word {
        std::string text;
        std::string error;
        size_t begin = 0;  // offsets of the word in the line, quotes included
        size_t end = 0;
        bool quoted = false;
    };

    [[nodiscard]] static Word ReadQuoted(std::string_view line, size_t begin);
    [[nodiscard]] static Word ReadPlain(std::string_view line, size_t begin);

    std::string line_;
    std::vector<Word> words_;
};

}  // namespace kage
