#pragma once
// Paints UI elements onto an SDL renderer: images and sprites as filled rectangles with their
// glyph or drawn shape, text laid out by TextLayout, and the own look of sliders, toggles,
// input fields and dropdowns. Rendered texts are kept as textures, so an unchanged label costs one copy.
#include <SDL2/SDL.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace kage {

class Image;
class Slider;
class Toggle;
class InputField;
class Dropdown;
struct SpriteInfo;

class CanvasPainter {
  public:
    explicit CanvasPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Whether the canvas is drawn over the world: cut-out images then clear instead of paint.
    void SetOverWorld(bool overWorld) { overWorld_ = overWorld; }
    ~CanvasPainter();
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;

    void Paint(const UiElement& element);

  private:
    struct Label {
        std::string_view text;
        int pixelSize;
        bool bold;
        TextAlignment alignment;
        Color color;
        TextOverflow overflow;
        std::string_view font = {};  // a family to try first, or empty
    };
    struct CachedText {
        SDL_Texture* texture;
        int width;
        int height;
        float top;          // of the texture against the first line's top
        float blockWidth;   // of the lines, for alignment
        float blockHeight;  // of the lines, for centring
    };
    // Text, size, bold, family, overflow, box width, alignment, colour.
    using TextKey =
        std::tuple<std::string, int, bool, std::string, TextOverflow, int, TextAlignment, Uint32>;

    void PaintImage(const Image& image, Rect rect);
    void PaintWidget(const Selectable& widget, Rect rect);
    void PaintSlider(const Slider& slider, Rect rect);
    void PaintToggle(const Toggle& toggle, Rect rect);
    void PaintInputField(const InputField& field, Rect rect);
    void PaintDropdown(const Dropdown& dropdown, Rect rect);
    void PaintSprite(std::string_view sprite, Rect rect);
    void PaintFill(const Image& image, Rect rect, Color color);
    void PaintGlyph(std::string_view sprite, Rect rect, Color under);
    void PaintShape(const SpriteInfo& info, Rect rect, Color under);

    void UseColor(Color color);
    void FillRect(Rect rect, Color color);
    void FillPie(Rect rect, float amount, Color color);
    void DrawLabel(const Label& label, Rect rect);
    [[nodiscard]] const CachedText* TextTexture(const Label& label, int boxWidth);
    [[nodiscard]] Color SpriteColor(std::string_view sprite);
    void ClearTexts();

    SDL_Renderer* renderer_;
    bool overWorld_ = false;
    std::map<TextKey, CachedText> texts_;
    std::set<std::string, std::less<>> reportedSprites_;
};

}  // namespace kage
