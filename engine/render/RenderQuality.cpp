/*
 * Looks up shadow and sampling settings in a fixed table; Current uses the level QualitySettings
 * reports at the moment of the call.
 */
#include "engine/render/RenderQuality.h"

#include <algorithm>
#include <array>

#include "engine/app/Application.h"

namespace kage {
namespace {

// Very Low .. Ultra. The settings menu offers 0, 3 and 5.
constexpr std::array<RenderQuality, 6> kLevels{{
    {1024, 0, false},
    {1024, 0, false},
    {2048, 2, false},
    {2048, 4, true},
    {2048, 4, true},
    {4096, 4, true},
}};

}  // namespace

RenderQuality RenderQuality::ForLevel(int level) {
    // Level -1 reads the first row and level 9 the last.
    return kLevels[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(kLevels.size()) - 1))];
}

RenderQuality RenderQuality::Current() { return ForLevel(QualitySettings::GetQualityLevel()); }

}  // namespace kage
