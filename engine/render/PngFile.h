#pragma once
// A surface written as a PNG file through the atomic writer: a reader, or a crash, sees the old
// file or the whole new one, and a name that is a link is replaced, never written through.
#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/Result.h"

namespace kage {

class PngFile {
  public:
    // Encodes `surface` and replaces `file` with it; on failure `file` is left as it was.
    [[nodiscard]] static platform::Result<bool> Write(SDL_Surface* surface,
                                                      const std::filesystem::path& file);
};

}  // namespace kage
