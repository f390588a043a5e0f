#pragma once
// The game in a desktop window: frames on real time until the window closes or the game quits.
namespace kage {

class WindowLoop {
  public:
    // A frame that took longer (a debugger stop, a suspended laptop) counts as this long.
    static constexpr float kMaxFrameSeconds = 0.25f;
    static constexpr int kFramesPerSecond = 60;

    // Opens the window and runs the game in it; false when the window cannot be opened.
    [[nodiscard]] static bool Run();
};

}  // namespace kage
