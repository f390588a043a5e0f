#pragma once
// Makes a character's bone tree: one child object per bone, named after it, at its rest
// offset, under `root`, and a Rig on `root` bound to it.
#include "engine/render/Rig.h"

namespace kage {

class GameObject;

class RigBuilder {
  public:
    static Rig& Build(GameObject& root,
                      const RigDefinition& definition = RigDefinition::Humanoid());
};

}  // namespace kage
