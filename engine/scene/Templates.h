#pragma once
// Object templates: named builders that make an object tree, and Instantiate, which makes one.
// The new tree gets no engine events until its builder has finished, so components see
// their settings and siblings complete in Awake.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace kage {

using TemplateBuilder = std::function<void(GameObject& root)>;

class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    [[nodiscard]] static bool Has(std::string_view name);
    // Forgets every template (tests).
    static void Clear();
    // Makes the template's object at a world position and rotation, under `parent` if given,
    // else as a root of the active scene. An unknown name logs an error and gives nullptr.
    static GameObject* Instantiate(std::string_view name, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
};

inline GameObject* Instantiate(std::string_view templateName, Vector3 position = {},
                               Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr) {
    return Templates::Instantiate(templateName, position, rotation, parent);
}

}  // namespace kage
