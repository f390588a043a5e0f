/*
 * Picks between a registered window context and a headless one, with the choice held in one
 * process-wide state. MakeCurrent is the entry point: it accepts the window first, then an
 * existing headless context, and otherwise tries to build one. A failed try is remembered, so
 * later calls return false at once without another error line.
 */
#include "engine/render/gl/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>

#include <string>

#include "engine/core/Debug.h"

namespace kage::gl {
namespace {

struct Headless {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

struct State {
    bool window = false;
    bool failed = false;
    Headless headless;
};

State& TheState() {
    static State state;
    return state;
}

// Call it straight after the failing step: eglGetError reports only the latest EGL call on this
// thread and resets the code.
std::string EglError(const char* step) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(step) + " failed (EGL error " + code + ")";
}

// An empty string on success, else what went wrong.
std::string MakeHeadless(Headless& h) {
    // Asking with EGL_NO_DISPLAY queries the client extensions, which can be read before there is
    // a display.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        return "EGL has no surfaceless platform";
    h.display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (h.display == EGL_NO_DISPLAY) return EglError("eglGetPlatformDisplayEXT");
    if (!eglInitialize(h.display, nullptr, nullptr)) return EglError("eglInitialize");
    // Has to come before eglCreateContext, which makes a context for the bound API; EGL's default
    // is OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) return EglError("eglBindAPI");
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    h.context = eglCreateContext(h.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (h.context == EGL_NO_CONTEXT) return EglError("eglCreateContext");
    if (!eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, h.context))
        return EglError("eglMakeCurrent");
    return {};
}

// The display stays initialised: terminating it unloads Mesa's driver, and a leak report at
// exit could then no longer name the driver's own allocations (see scripts/lsan.supp).
void EndHeadless(Headless& h) {
    if (h.context == EGL_NO_CONTEXT) return;
    // Released first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(h.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(h.display, h.context);
    h.context = EGL_NO_CONTEXT;
}

}  // namespace

bool GlContext::MakeCurrent() {
    State& s = TheState();
    if (s.window) return true;
    if (s.headless.context != EGL_NO_CONTEXT) return true;
    if (s.failed) return false;
    if (std::string why = MakeHeadless(s.headless); !why.empty()) {
        // The last step can fail with a context already created, so it is destroyed here; after an
        // earlier failure this does nothing.
        EndHeadless(s.headless);
        s.headless = Headless{};
        s.failed = true;
        Debug::LogError("No OpenGL 3.3 context for the world renderer: " + why +
                        "; only the canvas is drawn");
        return false;
    }
    // Comes after success because Description queries the driver, which needs a current context.
    Debug::Log("World renderer: " + Description());
    return true;
}

std::string GlContext::Description() {
    return std::string(reinterpret_cast<const char*>(glGetString(GL_RENDERER))) + ", OpenGL " +
           reinterpret_cast<const char*>(glGetString(GL_VERSION));
}

void GlContext::WindowContextMade() { TheState().window = true; }

void GlContext::WindowContextGone() { TheState().window = false; }

// Clears the context handle but not the failed flag, so a later MakeCurrent can build a new
// context after a successful one was ended.
void GlContext::Shutdown() { EndHeadless(TheState().headless); }

}  // namespace kage::gl
