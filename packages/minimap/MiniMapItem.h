#pragma once
// Puts its object on the minimap: Show makes the marker if needed and shows it, Hide hides it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;
class MiniMap;

class MiniMapItem final : public Behaviour {
  public:
    int type = 0;              // picks the marker's colour on the map
    Ref<MiniMap> map;          // unset: the scene's minimap
    bool showOnStart = false;  // for scenes that show their markers without a mission start

    void Start() override;

    void Show();
    void Hide();
    // The marker, or nullptr before the first Show.
    [[nodiscard]] GameObject* marker() const { return marker_.get(); }

  private:
    [[nodiscard]] MiniMap* Map();
    Ref<GameObject> marker_;
};

}  // namespace kage
