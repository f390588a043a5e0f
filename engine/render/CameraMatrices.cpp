/*
 * Builds the view and projection matrices from a camera's placement and lens settings; the
 * object's scale is not used.
 */
#include "engine/render/CameraMatrices.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace kage {

CameraMatrices CameraMatrices::Of(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    Vector3 p = t.position();
    Quaternion q = t.rotation();
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), {p.x, p.y, p.z}) *
                              glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
    // The mirror comes after the inverse, so it acts in camera space.
    return {glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(cameraToWorld),
            glm::translate(glm::mat4(1), {camera.lensShift.x, camera.lensShift.y, 0}) *
                glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClipPlane,
                                 camera.farClipPlane)};
}

}  // namespace kage
