#pragma once
// Result<T>: the value of an operation that can fail, or the text of why it failed.
// Failures in platform/ are values, not exceptions: callers decide what a failure means.
#include <string>
#include <utility>
#include <variant>

namespace kage::platform {

template <class T>
class Result {
  public:
    [[nodiscard]] static Result Ok(T value) {
        return Result(std::in_place_index<kValue>, std::move(value));
    }
    [[nodiscard]] static Result Fail(std::string error) {
        return Result(std::in_place_index<kError>, std::move(error));
    }

    // True when the result holds a value.
    [[nodiscard]] explicit operator bool() const { return state_.index() == kValue; }

    // The value; calling these on a failed result throws std::bad_variant_access.
    [[nodiscard]] T& value() & { return std::get<kValue>(state_); }
    [[nodiscard]] const T& value() const& { return std::get<kValue>(state_); }
    // Moves the value out of a temporary result: `const T& v = Open().value();` stays valid.
    [[nodiscard]] T value() && { return std::get<kValue>(std::move(state_)); }

    // Why it failed; empty when the result holds a value.
    [[nodiscard]] const std::string& error() const {
        static const std::string none;
        return state_.index() == kError ? std::get<kError>(state_) : none;
    }

  private:
    static constexpr std::size_t kValue = 0;
    static constexpr std::size_t kError = 1;

    template <std::size_t I, class V>
    Result(std::in_place_index_t<I> which, V&& v) : state_(which, std::forward<V>(v)) {}

    // Indexed, so that Result<std::string> keeps value and error apart.
    std::variant<T, std::string> state_;
};

}  // namespace kage::platform
