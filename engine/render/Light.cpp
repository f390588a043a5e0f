/*
 * Finds the sun by taking the first enabled Light in the search.
 */
#include "engine/render/Light.h"

#include "engine/scene/SceneManager.h"

namespace kage {

Light* Light::sun() {
    for (Light* light : FindObjectsOfType<Light>()) {
        if (light->enabled()) return light;
    }
    return nullptr;
}

}  // namespace kage
