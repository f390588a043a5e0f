#include "engine/render/ScreenCapture.h"

#include "engine/render/CanvasRenderer.h"

namespace kage {

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    return CanvasRenderer::SaveScreenshot(file);
}

}  // namespace kage
