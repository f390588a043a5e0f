#pragma once
// Which OpenGL context the world renderer draws with. A window registers its own; otherwise an
// EGL context on Mesa's surfaceless platform is made on first use (no display, no GPU needed),
// with no default framebuffer: everything is drawn into framebuffer objects.
#include <string>

namespace kage::gl {

class GlContext {
  public:
    // A 3.3 core context is current on this thread: the window's, or the headless one made now.
    // False, with one error line for the whole run, when none can be had.
    [[nodiscard]] static bool MakeCurrent();
    // The window made its context current and owns it until WindowContextGone().
    static void WindowContextMade();
    static void WindowContextGone();
    // The current context's renderer and version, as the driver names them.
    [[nodiscard]] static std::string Description();
    // Ends the headless context, if there is one.
    static void Shutdown();
};

}  // namespace kage::gl
