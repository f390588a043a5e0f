#pragma once
// Builds a level's mission scripting under its level object, after its other pieces: trigger
// volumes and props with their components (LevelComponents), sliding doors with their locks,
// keys, capture banners, and switches off the objects that start hidden and `level20`.
#include "content/world/LevelData.h"
#include "engine/core/GameObject.h"

namespace kage::content {

class LevelScripting {
  public:
    static void Build(GameObject& level, const LevelData& data);
};

}  // namespace kage::content
