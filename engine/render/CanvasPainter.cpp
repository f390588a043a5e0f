/*
 * Draws canvas elements through an SDL renderer. Paint sets the element's clip and goes by its
 * kind to an image, a label, a widget or the dimmer. Widgets are put together from named sprites,
 * each a filled rectangle with an optional shape and glyph in contrasting ink. Text and glyphs
 * both end in DrawLabel, which copies textures from a cache of limited size. An unknown sprite or
 * shape is reported once per name, through one shared set.
 */
#include "engine/render/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/SpriteShape.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Toggle.h"

namespace kage {
namespace {

constexpr Color kMissingSprite{1, 0, 1, 1};
constexpr Color kDimmer{0.04f, 0.04f, 0.05f, 0.45f};
constexpr Color kDarkInk{0.10f, 0.10f, 0.12f, 1};
constexpr Color kLightInk{0.95f, 0.94f, 0.90f, 1};
constexpr float kGlyphShare = 0.6f;       // of the smaller side of a sprite's rectangle
constexpr float kWidgetTextShare = 0.5f;  // of a box's height
constexpr float kBoxPadding = 10;
// On reaching this count the whole cache is emptied, not just its oldest entries.
constexpr size_t kMaxCachedTexts = 1024;
constexpr float kPieStepDegrees = 5;

// Clamped first, because a value outside 0..1 would wrap round in a Uint8. 0.5 becomes 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255));
}

// White leaves the other colour as it is; the opacities multiply too.
Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Dark ink on light colours, light ink on dark ones, at the colour's own opacity.
Color InkOn(Color under) {
    float luminance = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b;
    // Pure green has luminance 0.587 and gets light ink; yellow has 0.886 and gets dark ink.
    Color ink = luminance > 0.6f ? kDarkInk : kLightInk;
    ink.a = under.a;
    return ink;
}

// A rectangle too small for the inset ends with size 0, not a negative one: width 15 inset by 10
// gives 0.
Rect Inset(Rect r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by),
            std::max(0.0f, r.height - 2 * by)};
}

// Rounds outwards so that partly covered pixels are included: x 10.4 with width 5.2 becomes left
// 10, width 6.
SDL_Rect ToPixels(Rect r) {
    int left = static_cast<int>(std::floor(r.x));
    int top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.x + r.width)) - left,
            static_cast<int>(std::ceil(r.y + r.height)) - top};
}

// A label grows and shrinks with its object, keeping inside the narrower side's scale.
int ScaledSize(int fontSize, Vector2 scale) {
    // Size 20 under scale (1.5, 0.8) gives 16.
    return static_cast<int>(std::lround(static_cast<float>(fontSize) * std::min(scale.x, scale.y)));
}

int TextSize(Rect box) {
    return std::max(1, static_cast<int>(box.height * kWidgetTextShare));
}

}  // namespace

// SDL frees a renderer's textures along with it, so the painter has to be destroyed before its
// renderer.
CanvasPainter::~CanvasPainter() {
    ClearTexts();
}

void CanvasPainter::ClearTexts() {
    for (auto& [key, cached] : texts_) SDL_DestroyTexture(cached.texture);
    texts_.clear();
}

void CanvasPainter::Paint(const UiElement& element) {
    SDL_Rect clip = ToPixels(element.clip);
    // Wholly scrolled out of view: nothing to draw.
    if (clip.w <= 0 || clip.h <= 0) return;
    // Stays set after Paint returns; the next element drawn replaces it.
    SDL_RenderSetClipRect(renderer_, &clip);
    switch (element.kind) {
        case UiElementKind::Graphic:
            if (auto* image = dynamic_cast<const Image*>(element.graphic)) {
                PaintImage(*image, element.rect);
            } else if (auto* text = dynamic_cast<const Text*>(element.graphic)) {
                DrawLabel({text->text, ScaledSize(text->fontSize, element.scale), text->bold,
                           text->alignment, text->color, text->overflow, text->font},
                          element.rect);
            }
            break;
        case UiElementKind::Selectable:
            PaintWidget(*element.selectable, element.rect);
            break;
        case UiElementKind::Dimmer:
            FillRect(element.rect, kDimmer);
            break;
    }
}

void CanvasPainter::PaintImage(const Image& image, Rect rect) {
    if (image.cutOut && overWorld_) {
        // Without blending, the zero alpha replaces the pixels already there; a blended
        // transparent fill would change nothing.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
        SDL_RenderFillRectF(renderer_, &r);
        return;
    }
    // An image without a sprite starts from white, so it shows its own colour.
    Color color = Tint(SpriteColor(image.sprite), image.color);
    const SpriteInfo* info = image.sprite.empty() ? nullptr : SpriteCatalog::Find(image.sprite);
    if (info != nullptr && info->shape == SpriteShape::kDisc) {
        // A round image: the disc is the whole picture, in the image's own colour.
        const SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        // Returning here leaves out the fill type and the glyph, so a fill amount has no effect on
        // a disc.
        return SpriteShape::Paint(renderer_, info->shape, rect, ink, ink);
    }
    if (image.type == ImageType::Filled) {
        PaintFill(image, rect, color);
    } else {
        FillRect(rect, color);
    }
    PaintGlyph(image.sprite, rect, color);
}

void CanvasPainter::PaintFill(const Image& image, Rect rect, Color color) {
    float amount = image.fillAmount();
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            FillRect({rect.x, rect.y, rect.width * amount, rect.height}, color);
            break;
        case FillMethod::Vertical:
            // Fills from the bottom up: at 0.25 of a height of 100, the bar starts 75 below the
            // top and is 25 high.
            FillRect(
                {rect.x, rect.y + rect.height * (1 - amount), rect.width, rect.height * amount},
                color);
            break;
        case FillMethod::Radial360:
            FillPie(rect, amount, color);
            break;
    }
}

void CanvasPainter::PaintWidget(const Selectable& widget, Rect rect) {
    if (auto* slider = dynamic_cast<const Slider*>(&widget)) {
        PaintSlider(*slider, rect);
    } else if (auto* toggle = dynamic_cast<const Toggle*>(&widget)) {
        PaintToggle(*toggle, rect);
    } else if (auto* field = dynamic_cast<const InputField*>(&widget)) {
        PaintInputField(*field, rect);
    } else if (auto* dropdown = dynamic_cast<const Dropdown*>(&widget)) {
        PaintDropdown(*dropdown, rect);
    }
    // A button's look is the graphics on it.
}

void CanvasPainter::PaintSlider(const Slider& slider, Rect rect) {
    float t = slider.normalizedValue();
    // In a slider 20 high the track is 6 high and centred; the minimum of 4 keeps it visible in
    // low ones.
    float trackHeight = std::max(4.0f, rect.height * 0.3f);
    Rect track{rect.x, rect.y + (rect.height - trackHeight) / 2, rect.width, trackHeight};
    PaintSprite("bar_bg", track);
    PaintSprite("bar_fill", {track.x, track.y, track.width * t, track.height});
    float handleWidth = std::max(8.0f, rect.height * 0.5f);
    // The handle is centred on the value, so at either end half of it reaches past the rectangle,
    // as far as the clip allows.
    PaintSprite("slider_handle",
                {rect.x + rect.width * t - handleWidth / 2, rect.y, handleWidth, rect.height});
}

void CanvasPainter::PaintToggle(const Toggle& toggle, Rect rect) {
    // The box is a square at the left edge, centred in height. In a rectangle of 100 by 20 it is
    // 20 wide, and the check, inset by 4, is 12.
    float side = std::min(rect.width, rect.height);
    Rect box{rect.x, rect.y + (rect.height - side) / 2, side, side};
    PaintSprite("toggle_box", box);
    if (toggle.isOn()) PaintSprite("toggle_check", Inset(box, side * 0.2f));
}

void CanvasPainter::PaintInputField(const InputField& field, Rect rect) {
    PaintSprite("input_box", rect);
    // Without a text object of its own the field shows its text itself.
    if (field.textComponent) return;
    // The padding is applied to the inner rectangle only; the text size still comes from the full
    // height of the box.
    Rect inner = Inset(rect, kBoxPadding);
    DrawLabel({field.text(), TextSize(rect), false, TextAlignment::Left,
               InkOn(SpriteColor("input_box")), TextOverflow::SingleLine},
              inner);
}

void CanvasPainter::PaintDropdown(const Dropdown& dropdown, Rect rect) {
    PaintSprite("dropdown_box", rect);
    Rect inner = Inset(rect, kBoxPadding);
    Color ink = InkOn(SpriteColor("dropdown_box"));
    // The arrow is drawn in either case; the caption only when no text object of the dropdown
    // shows it.
    DrawLabel(
        {"▼", TextSize(rect) * 3 / 4, false, TextAlignment::Right, ink, TextOverflow::SingleLine},
        inner);
    if (dropdown.captionText) return;
    std::string caption = dropdown.captionValue();
    DrawLabel({caption, TextSize(rect), false, TextAlignment::Left, ink, TextOverflow::SingleLine},
              inner);
}

void CanvasPainter::PaintSprite(std::string_view sprite, Rect rect) {
    Color color = SpriteColor(sprite);
    FillRect(rect, color);
    PaintGlyph(sprite, rect, color);
}

void CanvasPainter::PaintGlyph(std::string_view sprite, Rect rect, Color under) {
    const SpriteInfo* info = sprite.empty() ? nullptr : SpriteCatalog::Find(sprite);
    if (info == nullptr) return;
    // The shape goes first, so a sprite that has both gets its glyph on top.
    if (!info->shape.empty()) PaintShape(*info, rect, under);
    if (info->glyph.empty()) return;
    // A side under 2 pixels cuts the size down to 0 or 1; DrawLabel skips a size of 0.
    int size = static_cast<int>(std::min(rect.width, rect.height) * kGlyphShare);
    DrawLabel(
        {info->glyph, size, true, TextAlignment::Center, InkOn(under), TextOverflow::SingleLine},
        rect);
}

void CanvasPainter::PaintShape(const SpriteInfo& info, Rect rect, Color under) {
    if (!SpriteShape::Knows(info.shape)) {
        // insert reports true only for a name not yet in the set, which limits the warning to the
        // first paint.
        if (reportedSprites_.insert(info.shape).second)
            Debug::LogWarning("Sprite shape '" + info.shape + "' is unknown; not drawn");
        return;
    }
    // Solid ink, so the picture reads on a see-through tile; the openings show the tile.
    const Color ink = InkOn(under);
    const SDL_Color solid{Channel(ink.r), Channel(ink.g), Channel(ink.b), 255};
    const SDL_Color hole{Channel(under.r), Channel(under.g), Channel(under.b), 255};
    SpriteShape::Paint(renderer_, info.shape, rect, solid, hole);
}

Color CanvasPainter::SpriteColor(std::string_view sprite) {
    // White is neutral in Tint, and an empty name is not reported as missing.
    if (sprite.empty()) return Color::white();
    if (const SpriteInfo* info = SpriteCatalog::Find(sprite)) return info->color;
    if (reportedSprites_.insert(std::string(sprite)).second) {
        Debug::LogWarning("Sprite '" + std::string(sprite) +
                          "' is not in data/sprites.json; drawn as a placeholder");
    }
    return kMissingSprite;
}

void CanvasPainter::UseColor(Color color) {
    // Opacity is judged after rounding to a byte, so 0.999 already counts as opaque.
    Uint8 alpha = Channel(color.a);
    // Opaque fills overwrite: much cheaper than blending on a software surface.
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
}

void CanvasPainter::FillRect(Rect rect, Color color) {
    if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
    UseColor(color);
    SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void CanvasPainter::FillPie(Rect rect, float amount, Color color) {
    // A full circle would cover the whole rectangle, so a plain fill does the same without
    // geometry.
    if (amount >= 1) return FillRect(rect, color);
    if (amount <= 0 || color.a <= 0) return;
    // A fan from the centre, clockwise from the top, wide enough to reach the corners and cut
    // to the rectangle by the clip.
    SDL_Rect previous;
    // Kept so that the element's own clip can be put back at the end.
    SDL_RenderGetClipRect(renderer_, &previous);
    SDL_Rect bounds = ToPixels(rect);
    SDL_Rect clip;
    // The pie may only narrow the element's clip, never widen it. With no overlap there is nothing
    // to draw, and the clip has not been changed yet.
    if (!SDL_IntersectRect(&previous, &bounds, &clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);

    UseColor(color);
    SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    SDL_FPoint centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    float radius = std::hypot(rect.width, rect.height) / 2;
    // An amount of 0.25 is 90 degrees: 18 steps, giving 18 triangles from the centre and 19 rim
    // points.
    int steps = std::max(1, static_cast<int>(std::ceil(amount * 360 / kPieStepDegrees)));
    std::vector<SDL_Vertex> vertices{{centre, c, {}}};
    for (int i = 0; i <= steps; ++i) {
        float angle =
            amount * 360 * Mathf::Deg2Rad * static_cast<float>(i) / static_cast<float>(steps);
        // Canvas y grows downwards, so subtracting the cosine puts angle 0 at the top, and the
        // sine then leads to the right, clockwise.
        vertices.push_back(
            {{centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)}, c, {}});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and the rim starts at 1, so triangle i spans rim points i and i + 1;
    // the last index is steps + 1.
    for (int i = 1; i <= steps; ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    // The glyph drawn after the fill needs the element's clip again.
    SDL_RenderSetClipRect(renderer_, &previous);
}

void CanvasPainter::DrawLabel(const Label& label, Rect rect) {
    // Also keeps empty text and sizes of 0 or less away from layout and out of the cache.
    if (label.text.empty() || label.pixelSize <= 0 || label.color.a <= 0) return;
    // The width decides the layout and is part of the cache key; dropping the fraction lets boxes
    // that differ by less than a pixel share a texture.
    const CachedText* cached = TextTexture(label, std::max(1, static_cast<int>(rect.width)));
    if (cached == nullptr) return;
    float x = label.alignment == TextAlignment::Left ? rect.x
              : label.alignment == TextAlignment::Right
                  ? rect.x + rect.width - cached->blockWidth
                  : rect.x + (rect.width - cached->blockWidth) / 2;
    // Centred while it fits; taller text hangs from the top, clear of what is above it.
    float y = cached->blockHeight <= rect.height ? rect.y + (rect.height - cached->blockHeight) / 2
                                                 : rect.y;
    // The block is what gets aligned; `top` then moves the drawn pixels to their place within it.
    // Whole coordinates avoid resampling the glyphs between pixels.
    SDL_FRect target{std::round(x), std::round(y + cached->top), static_cast<float>(cached->width),
                     static_cast<float>(cached->height)};
    // Set before each copy, because labels that differ only in opacity share one texture.
    SDL_SetTextureAlphaMod(cached->texture, Channel(label.color.a));
    SDL_RenderCopyF(renderer_, cached->texture, nullptr, &target);
}

// Returns the cached texture for a label, or lays it out and draws it on a miss. The result is
// null when drawing fails. Use the pointer before the next call, which may empty the cache.
const CanvasPainter::CachedText* CanvasPainter::TextTexture(const Label& label, int boxWidth) {
    // One byte per channel, with red highest: (1, 0.5, 0) packs to 0xFF8000. Opacity is left out,
    // so a fading label keeps hitting the same entry.
    const Uint32 rgb =
        Channel(label.color.r) << 16 | Channel(label.color.g) << 8 | Channel(label.color.b);
    TextKey key{std::string(label.text), label.pixelSize, label.bold,      std::string(label.font),
                label.overflow,          boxWidth,        label.alignment, rgb};
    if (auto it = texts_.find(key); it != texts_.end()) return &it->second;
    // Done before the new entry is added, so the pointer returned below is not affected.
    if (texts_.size() >= kMaxCachedTexts) ClearTexts();
    const TextBlock block =
        TextLayout::Lay(label.text, {label.pixelSize, label.bold, label.font, label.overflow},
                        static_cast<float>(boxWidth));
    // Drawn opaque in the label's colour; its opacity is applied at each copy.
    RasterizedText drawn = TextRasterizer::Draw(
        block, label.bold, {label.color.r, label.color.g, label.color.b, 1}, label.alignment);
    if (drawn.surface == nullptr) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, drawn.surface);
    // Copies the sizes out while the surface still exists.
    CachedText cached{texture,   drawn.surface->w, drawn.surface->h,
                      drawn.top, block.Width(),    block.Height()};
    // Freed before the texture is checked, so the surface is released on failure as well.
    SDL_FreeSurface(drawn.surface);
    // A failure is not cached; the next paint of the label tries again.
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), cached).first->second;
}

}  // namespace kage
