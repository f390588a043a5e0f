#pragma once
// A level's sky and ambient light, put in place when its level object is switched on (the
// level's sun is its child "sun").
#include "content/world/LevelData.h"
#include "engine/core/Behaviour.h"

namespace kage::content {

class LevelSky final : public Behaviour {
  public:
    LevelLight light;

    void OnEnable() override;
};

}  // namespace kage::content
