/*
 * Saves the current frame as a PNG: makes the folder, captures the frame, then encodes and writes
 * it, with each failure going through one logging helper.
 */
#include "engine/render/ScreenCapture.h"

#include <string>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/render/PngFile.h"
#include "engine/render/WorldRenderer.h"

namespace kage {

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    auto fail = [&](const std::string& why) {
        Debug::LogError("Screenshot cannot be written to " + file.string() + ": " + why);
        return false;
    };
    std::error_code error;
    // A bare file name has no folder to make, so the error code stays clear and the capture goes
    // ahead.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    if (error) return fail(error.message());
    SDL_Surface* frame = WorldRenderer::Capture();
    if (frame == nullptr) return fail("nothing was drawn");
    const auto written = PngFile::Write(frame, file);
    if (!written) return fail(written.error());
    return true;
}

}  // namespace kage
