#pragma once
// The mission clock on the HUD, switched on when play is pressed. A Timed level counts its
// limit down, warns once when fewer than 31 seconds are left and, in the two campaigns, ends
// the mission as lost when the time is up (in the other modes it stays at zero and play goes
// on). An Unlimited level counts the elapsed time up and never warns. It counts on every
// physics step while the game is started and not over.
//
// `time` is the elapsed mission time minus the time enemies' deaths added, so on a timed level
// the remaining time is the limit minus `time`.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace kage {

class HudMenuManager;
class LevelManager;

class TimeMenuManager : public Behaviour {
  public:
    static constexpr float kWarningBelow = 31;  // seconds left that sound the warning

    Ref<HudMenuManager> hudMenu;
    Ref<Text> timerLabel;
    float time = 0;      // seconds
    float tempTime = 0;  // seconds shown: left on a Timed level, elapsed on an Unlimited one

    void Start() override;
    void FixedUpdate() override;

    // Gives the countdown `sec` seconds more.
    void AddTime(float sec) { time -= sec; }
    // A new wave: a timed level's full limit again.
    void ResetTimeAfterWave();

    // "MM : SS", each at least two digits.
    [[nodiscard]] static std::string Label(float seconds);

  private:
    bool thirtySecAudio = false;  // the warning has played, or must never play

    [[nodiscard]] LevelManager* Level() const;
    void TimeUp();
    void WriteLabel() const;
};

}  // namespace kage
