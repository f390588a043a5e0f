#pragma once
// Screen capture as game code asks for it: the current frame (the world under the canvas) as
// a PNG file.
#include <filesystem>

namespace kage {

class ScreenCapture {
public:
    // Writes the frame to `file` (folders made as needed); false, with an error line, if it
    // could not.
    static bool CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace kage
