#pragma once
// The game's desktop window: shows the frame (the world under the canvas, drawn with the
// window's OpenGL 3.3 context; the canvas alone where there is no such context) scaled to fit
// (letterboxed) and turns the mouse
// and keyboard into touches. A left click is a touch at the canvas point under it; a click on
// an input field focuses it for typing (Backspace deletes, Enter ends the edit); a click on a
// dropdown picks its next option; the wheel scrolls the scroll view under the pointer.
namespace kage {

class Window {
  public:
    // A real display is there: DISPLAY or WAYLAND_DISPLAY is set and SDL video starts with a
    // driver other than the dummy or offscreen ones.
    [[nodiscard]] static bool DisplayAvailable();
    // A resizable 1280x720 window; false, with an error line, if it cannot be made.
    static bool Open(const char* title);
    // Handles the pending events; false once the window was closed.
    static bool PumpEvents();
    // Shows the current frame.
    static void Present();
    static void Close();
};

}  // namespace kage
