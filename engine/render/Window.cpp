/*
 * Keeps one desktop window in a static WindowState and runs it from open to close. Open tries an
 * OpenGL context first, then an SDL renderer with a canvas texture; Present takes the path whose
 * objects exist, and a world renderer that fails moves the window from the first path to the
 * second. PumpEvents feeds SDL events to Handle, which drives the UI (UiInput, the focused field,
 * scroll views) and posts input to Input for the game. Mouse positions pass through CanvasPoint,
 * so both receive canvas pixels.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Input.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiInput.h"

namespace kage {
namespace {

constexpr float kWheelStepPixels = 60;
constexpr int kMousePointer = 0;

// With OpenGL the window shows the world renderer's frame; without, the canvas through an
// SDL renderer.
struct WindowState {
    SDL_Window* window = nullptr;
    // Set on the OpenGL path; renderer and texture are then null. CloseGl clears it before the
    // canvas path makes those two.
    SDL_GLContext context = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The field being typed into. Readers fetch it with get() and test for null, since often no
    // field is focused.
    Ref<InputField> focused;
};

WindowState& State() {
    static WindowState state;
    return state;
}

bool HasDisplayVariable() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// SDL reports a null driver name while no video driver is running, which counts as no display.
bool IsRealDriver(const char* driver) {
    if (driver == nullptr) return false;
    std::string_view name(driver);
    return name != "dummy" && name != "offscreen";
}

// Uses the window size, not the drawable size: SDL gives mouse positions in window units, which
// differ from pixels on a high-DPI display. Callers treat an empty result as a point off the
// canvas.
std::optional<Vector2> CanvasPoint(int windowX, int windowY) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(State().window, &w, &h);
    return Letterbox::ToCanvas({static_cast<float>(windowX), static_cast<float>(windowY)}, w, h);
}

// Works with nothing focused too: EndEdit is then skipped and text input is stopped all the same.
void Unfocus() {
    auto& s = State();
    if (InputField* field = s.focused.get()) field->EndEdit();
    s.focused.reset();
    SDL_StopTextInput();
}

void Click(Vector2 point) {
    Selectable* target = UiInput::SelectableAt(point);
    auto* field = dynamic_cast<InputField*>(target);
    // Clicking anything but the focused field ends the edit first, before the new target reacts. A
    // second click on the same field leaves its edit running.
    if (field != State().focused.get()) Unfocus();
    if (field && field->IsInteractable()) {
        State().focused = field;
        SDL_StartTextInput();
        return;
    }
    auto* dropdown = dynamic_cast<Dropdown*>(target);
    if (dropdown && dropdown->IsInteractable() && !dropdown->options.empty()) {
        // Steps to the next option and wraps: with 3 options, value 2 becomes (2 + 1) % 3 = 0.
        dropdown->SetValue((dropdown->value() + 1) % static_cast<int>(dropdown->options.size()));
        return;
    }
    // Reached when no interactable field or filled dropdown was hit. Those two return earlier, so
    // UiInput gets no PointerDown for them.
    UiInput::PointerDown(kMousePointer, point);
}

InputEvent MakeEvent(InputEventType type, KeyCode key = KeyCode::None) {
    InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}

void Scroll(float wheelX, float wheelY) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    auto point = CanvasPoint(x, y);
    Graphic* under = point ? UiInput::RaycastAt(*point) : nullptr;
    ScrollRect* scroll = under ? under->gameObject().GetComponentInParent<ScrollRect>() : nullptr;
    if (scroll && scroll->isActiveAndEnabled()) {
        // SDL counts a wheel turn away from the user as positive y, so one such step scrolls by
        // -60 vertically.
        scroll->ScrollBy({wheelX * kWheelStepPixels, -wheelY * kWheelStepPixels});
        return;
    }
    // No active scroll view took the wheel, so the game gets it, in raw wheel steps rather than
    // pixels.
    InputEvent event = MakeEvent(InputEventType::Wheel);
    event.delta = {wheelX, wheelY};
    Input::Post(event);
}

// ---- Hand-off to Input: keys, mouse buttons and motion as the game names them ----

KeyCode ToKeyCode(SDL_Keycode key) {
    // Maps by distance from the start of a range, so KeyCode must list the letters, digits and
    // function keys consecutively, as SDL does: SDLK_d lies 3 after SDLK_a and becomes KeyCode::A
    // + 3.
    auto offset = [](SDL_Keycode k, SDL_Keycode first, KeyCode base) {
        return static_cast<KeyCode>(static_cast<int>(base) + (k - first));
    };
    if (key >= SDLK_a && key <= SDLK_z) return offset(key, SDLK_a, KeyCode::A);
    if (key >= SDLK_0 && key <= SDLK_9) return offset(key, SDLK_0, KeyCode::Alpha0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return offset(key, SDLK_F1, KeyCode::F1);
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        default: return KeyCode::None;
    }
}

KeyCode MouseKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
        case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
        case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
        default: return KeyCode::None;
    }
}

// Off the canvas the event is still returned, with onCanvas and position left at their defaults;
// the caller decides whether to post it.
InputEvent PointerEvent(InputEventType type, KeyCode key, int windowX, int windowY) {
    InputEvent event = MakeEvent(type, key);
    if (auto point = CanvasPoint(windowX, windowY)) {
        event.onCanvas = true;
        event.position = *point;
    }
    return event;
}

void PostKey(const SDL_KeyboardEvent& key) {
    // Typing into a field is not play; auto-repeat is not a new press.
    if (key.repeat || (key.type == SDL_KEYDOWN && State().focused)) return;
    KeyCode code = ToKeyCode(key.keysym.sym);
    if (code == KeyCode::None) return;
    Input::Post(
        MakeEvent(key.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp, code));
}

// Posts presses and releases off the canvas as well, so a button let go over the black bars does
// not stay down for the game.
void PostMouseButton(const SDL_MouseButtonEvent& button) {
    KeyCode code = MouseKey(button.button);
    if (code == KeyCode::None) return;
    auto type = button.type == SDL_MOUSEBUTTONDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
    Input::Post(PointerEvent(type, code, button.x, button.y));
}

void MoveMouse(const SDL_MouseMotionEvent& motion) {
    InputEvent event = PointerEvent(InputEventType::PointerMove, KeyCode::None, motion.x, motion.y);
    // Motion off the canvas reaches neither the UI nor the game.
    if (!event.onCanvas) return;
    // Canvas pixels, so a drag means the same in any window size.
    auto before = CanvasPoint(motion.x - motion.xrel, motion.y - motion.yrel);
    // When the motion began off the canvas there is no earlier canvas point, and delta keeps its
    // default.
    if (before) event.delta = event.position - *before;
    UiInput::PointerMove(kMousePointer, event.position);
    Input::Post(event);
}

// A release off the canvas is passed on too, with a default point; otherwise a press begun on the
// canvas would have no end.
void LiftMouse(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT) return;
    auto point = CanvasPoint(button.x, button.y);
    UiInput::PointerUp(kMousePointer, point.value_or(Vector2{}));
}

// Pops bytes up to and including the first that is not a UTF-8 continuation byte (10xxxxxx). For
// "é", bytes C3 A9, it pops A9, goes on, pops C3 and stops.
void EraseLastCodePoint(std::string& text) {
    while (!text.empty()) {
        bool continuation = (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation) return;
    }
}

// Unlike PostKey it accepts auto-repeat, so holding Backspace keeps deleting.
void Key(SDL_Keycode key) {
    InputField* field = State().focused.get();
    if (field == nullptr) return;
    if (key == SDLK_BACKSPACE) {
        std::string text = field->text();
        EraseLastCodePoint(text);
        field->SetText(std::move(text));
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Unfocus();
    }
}

// Appends at the end of the text; there is no caret position.
void Type(const char* utf8) {
    if (InputField* field = State().focused.get()) field->SetText(field->text() + utf8);
}

// False when the event closes the window.
bool Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                // The UI handles the click before the game's event is posted, so a focus change
                // has already happened by then.
                if (auto point = CanvasPoint(event.button.x, event.button.y)) Click(*point);
            }
            PostMouseButton(event.button);
            break;
        case SDL_MOUSEBUTTONUP:
            LiftMouse(event.button);
            PostMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::Post(MakeEvent(InputEventType::FocusLost));
            }
            break;
        case SDL_MOUSEWHEEL:
            Scroll(event.wheel.preciseX, event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            // PostKey must come first: it drops the key while a field is focused. If Key ran
            // before it, the Return that ends an edit would clear the focus and then reach the
            // game as a press.
            PostKey(event.key);
            Key(event.key.keysym.sym);
            break;
        case SDL_KEYUP:
            PostKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Type(event.text.text);
            break;
        default:
            break;
    }
    return true;
}

SDL_Window* MakeWindow(const char* title, Uint32 flags) {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Canvas::kReferenceWidth, Canvas::kReferenceHeight,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
}

bool OpenWithGl(const char* title) {
    auto& s = State();
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    s.window = MakeWindow(title, SDL_WINDOW_OPENGL);
    if (s.window) s.context = SDL_GL_CreateContext(s.window);
    if (s.context) {
        // SDL_GL_CreateContext leaves the new context current, which the calls below depend on.
        gl::GlContext::WindowContextMade();
        Debug::Log(std::string("Window renderer: ") + gl::GlContext::Description());
        SDL_GL_SetSwapInterval(0);  // the loop paces itself
        return true;
    }
    Debug::LogError(std::string("No OpenGL 3.3 context for the window: ") + SDL_GetError() +
                    "; only the canvas is drawn");
    // Also covers a window that was made without a context: it has the OpenGL flag, and the canvas
    // path makes its own.
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
}

void OpenWithCanvasOnly(const char* title) {
    auto& s = State();
    // SDL reads this hint when a texture is created, so it must come before SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s.window = MakeWindow(title, 0);
    if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    // A failure at any step leaves texture null, which Open and PresentWithGl test for.
    if (s.renderer) {
        s.texture =
            SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              Canvas::kReferenceWidth, Canvas::kReferenceHeight);
    }
}

// The order matters: the world renderer frees its OpenGL objects while the context still exists,
// then GlContext is told, and the context is deleted last.
void CloseGl() {
    auto& s = State();
    WorldRenderer::Shutdown();
    gl::GlContext::WindowContextGone();
    SDL_GL_DeleteContext(s.context);
    s.context = nullptr;
}

// The context works but the world renderer cannot start on it: the canvas must still show.
void FallBackToCanvasOnly() {
    auto& s = State();
    // Copied, because the title SDL returns belongs to the window destroyed below.
    std::string title = SDL_GetWindowTitle(s.window);
    CloseGl();
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    OpenWithCanvasOnly(title.c_str());
}

void PresentCanvasOnly();

void PresentWithGl() {
    auto& s = State();
    if (!WorldRenderer::Draw()) {
        FallBackToCanvasOnly();
        // The fallback can fail as well; without a texture this frame is skipped, and later
        // Present calls do nothing.
        if (s.texture) PresentCanvasOnly();
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    // GL counts rows from the bottom.
    Rect area = Letterbox::Fit(w, h);
    // Turns the distance from the top into one from the bottom: in 800 rows, an area at y 40 and
    // 720 high starts at 800 - 40 - 720 = 40.
    WorldRenderer::Show(static_cast<int>(area.x),
                        static_cast<int>(static_cast<float>(h) - area.y - area.height),
                        static_cast<int>(area.width), static_cast<int>(area.height));
    SDL_GL_SwapWindow(s.window);
}

void PresentCanvasOnly() {
    auto& s = State();
    // If no canvas comes back, the texture keeps its last picture and that is shown again.
    if (SDL_Surface* canvas = CanvasRenderer::Render()) {
        SDL_UpdateTexture(s.texture, nullptr, canvas->pixels, canvas->pitch);
    }
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    Rect area = Letterbox::Fit(w, h);
    SDL_FRect target{area.x, area.y, area.width, area.height};
    // Clearing to black paints the bars that the letterboxed canvas leaves free.
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    SDL_RenderCopyF(s.renderer, s.texture, nullptr, &target);
    SDL_RenderPresent(s.renderer);
}

}  // namespace

bool Window::DisplayAvailable() {
    if (!HasDisplayVariable()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // The driver has to be asked for before the subsystem is quit. SDL counts init and quit calls,
    // so this pair does not shut down video for a window already open.
    bool real = IsRealDriver(SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

bool Window::Open(const char* title) {
    auto& s = State();
    // A second Open keeps the existing window and ignores the new title.
    if (s.window) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("The window cannot be opened: ") + SDL_GetError());
        return false;
    }
    if (!OpenWithGl(title)) OpenWithCanvasOnly(title);
    if (s.context == nullptr && s.texture == nullptr) {
        Debug::LogError(std::string("The window cannot be opened: ") + SDL_GetError());
        // Frees whatever part was made, such as a window without a renderer, so a later Open
        // starts afresh.
        Close();
        return false;
    }
    SDL_StopTextInput();  // typing starts only when an input field is focused
    return true;
}

bool Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Returns at once on a quit, leaving later events in SDL's queue.
        if (!Handle(event)) return false;
    }
    return true;
}

void Window::Present() {
    auto& s = State();
    if (s.context) {
        PresentWithGl();
    } else if (s.texture) {
        PresentCanvasOnly();
    }
}

// Handles are tested one by one, so a partly opened or already closed window is fine. Textures go
// before their renderer, and the renderer before its window.
void Window::Close() {
    auto& s = State();
    s.focused.reset();
    bool gl = s.context != nullptr;
    if (gl) CloseGl();
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    // The video subsystem stays up until the process ends: quitting it closes the display,
    // which unloads the GL driver, and the memory the driver's globals held would then look
    // leaked to the leak check at exit.
    s = WindowState{};
}

}  // namespace kage
