#include "app/kage/CommandLine.h"

#include <nlohmann/json.hpp>

namespace kage {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

size_t EndOfWord(std::string_view line, size_t from) {
    while (from < line.size() && !IsSpace(line[from])) ++from;
    return from;
}

// The offset just past the closing quote of the string opening at `begin`, or npos.
size_t EndOfQuoted(std::string_view line, size_t begin) {
    for (size_t i = begin + 1; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

}  // namespace

CommandLine::Word CommandLine::ReadPlain(std::string_view line, size_t begin) {
    Word word;
    word.begin = begin;
    word.end = EndOfWord(line, begin);
    word.text = std::string(line.substr(begin, word.end - begin));
    return word;
}

CommandLine::Word CommandLine::ReadQuoted(std::string_view line, size_t begin) {
    size_t end = EndOfQuoted(line, begin);
    if (end == std::string_view::npos) {
        Word word = ReadPlain(line, begin);
        word.end = line.size();
        word.text = std::string(line.substr(begin));
        word.error = "unterminated quoted string " + word.text;
        return word;
    }
    if (end < line.size() && !IsSpace(line[end])) {
        Word word = ReadPlain(line, begin);
        word.error = "a quoted string must be followed by a space: " + word.text;
        return word;
    }
    Word word;
    word.begin = begin;
    word.end = end;
    word.text = std::string(line.substr(begin, end - begin));
    try {
        word.text = nlohmann::json::parse(line.substr(begin, end - begin)).get<std::string>();
        word.quoted = true;
    } catch (const nlohmann::json::exception&) {
        word.error = "bad quoted string " + word.text;
    }
    return word;
}

CommandLine CommandLine::Parse(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CommandLine parsed;
    parsed.line_ = std::string(line);
    for (size_t i = 0;;) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size() || line[i] == '#') break;
        parsed.words_.push_back(line[i] == '"' ? ReadQuoted(line, i) : ReadPlain(line, i));
        i = parsed.words_.back().end;
    }
    return parsed;
}

platform::Result<std::string> CommandLine::Rest(size_t index) const {
    const Word& first = words_[index];
    if (!first.error.empty()) return platform::Result<std::string>::Fail(first.error);
    if (!first.quoted) return platform::Result<std::string>::Ok(Raw(index));
    if (index + 1 != words_.size()) {
        return platform::Result<std::string>::Fail("unexpected words after the quoted text");
    }
    return platform::Result<std::string>::Ok(first.text);
}

std::string CommandLine::Raw(size_t index) const {
    return line_.substr(words_[index].begin, words_.back().end - words_[index].begin);
}

}  // namespace kage
