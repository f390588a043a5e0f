#pragma once
// How a surface looks. Shared between renderers through std::shared_ptr: changing a shared
// material changes every renderer that uses it.
#include <string>

#include "engine/core/Math.h"

namespace kage {

class Material {
  public:
    std::string name;
    Color color = Color::white();
};

}  // namespace kage
