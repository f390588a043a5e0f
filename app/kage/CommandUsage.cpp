#include "app/kage/CommandUsage.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace kage {
namespace {

bool IsNameWord(const std::string& word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsOptional(const std::string& word) {
    return word.size() > 2 && word.front() == '[' && word.back() == ']';
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts;
}

}  // namespace

CommandUsage::CommandUsage(std::string text, bool lastTakesRest)
    : text_(std::move(text)), lastTakesRest_(lastTakesRest) {
    bool inName = true;
    for (const std::string& word : Split(text_, ' ')) {
        if (inName && IsNameWord(word)) {
            name_ += (name_.empty() ? "" : " ") + word;
            ++nameWords_;
            continue;
        }
        inName = false;
        if (IsOptional(word)) {
            params_.push_back(word.substr(1, word.size() - 2));
        } else {
            // Required parameters cannot follow optional ones: the count decides which is which.
            if (required_ != params_.size())
                throw std::logic_error("required after optional in " + text_);
            params_.push_back(word);
            ++required_;
        }
    }
    if (nameWords_ == 0) throw std::logic_error("a usage starts with the command's name: " + text_);
}

std::vector<std::string> CommandUsage::Choices(size_t index) const {
    return Split(params_[index], '|');
}

}  // namespace kage
