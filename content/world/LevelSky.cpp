/*
 * Copies a level's sky, ambient and fog values into the shared RenderSettings, so the level
 * enabled last decides them.
 */
#include "content/world/LevelSky.h"

#include "engine/render/RenderSettings.h"

namespace kage::content {

void LevelSky::OnEnable() {
    RenderSettings::skyTopColor = light.skyTop;
    RenderSettings::skyHorizonColor = light.skyHorizon;
    RenderSettings::ambientLight = light.ambient;
    RenderSettings::fogStartDistance = light.fogStart;
    RenderSettings::fogEndDistance = light.fogEnd;
}

}  // namespace kage::content
