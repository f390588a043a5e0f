#pragma once
// Animation state of an object: named parameters the game sets and reads, and the state
// being played. Unknown parameters read as false or 0. A trigger stays set until it is reset
// or consumed.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace kage {

class Animator final : public Behaviour {
  public:
    float speed = 1;

    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetTrigger(std::string_view name) const;
    // Whether the trigger was set; clears it.
    bool ConsumeTrigger(std::string_view name);

    void Play(std::string state) { currentState_ = std::move(state); }
    [[nodiscard]] const std::string& currentState() const { return currentState_; }

  private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<bool> bools_;
    Table<float> floats_;
    Table<int> integers_;
    Table<bool> triggers_;
    std::string currentState_;
};

}  // namespace kage
