#include "engine/render/PngFile.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/files/AtomicFile.h"

namespace kage {
namespace {

// Deflate's stored blocks bound the worst case: the raw pixels, a filter byte per row and a
// few bytes per block, well inside the spare megabyte.
size_t PngSizeBound(const SDL_Surface& surface) {
    constexpr size_t kSpare = 1024 * 1024;
    const auto width = static_cast<size_t>(surface.w);
    const auto height = static_cast<size_t>(surface.h);
    return width * height * 4 + height + kSpare;
}

}  // namespace

platform::Result<bool> PngFile::Write(SDL_Surface* surface, const std::filesystem::path& file) {
    std::vector<uint8_t> png(PngSizeBound(*surface));
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (out == nullptr) return platform::Result<bool>::Fail(SDL_GetError());
    const bool encoded = IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 size = SDL_RWtell(out);
    SDL_RWclose(out);
    if (!encoded || size <= 0) {
        return platform::Result<bool>::Fail(std::string("cannot encode a PNG: ") + IMG_GetError());
    }
    return platform::AtomicFile::Replace(file, std::span(png.data(), static_cast<size_t>(size)));
}

}  // namespace kage
