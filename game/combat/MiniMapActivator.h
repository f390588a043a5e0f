#pragma once
// A character's or a place's marker on the minimap. In the first campaign (mode 1) an enemy
// or a companion registers with the enemy registry when its object first starts. While
// active it waits for play to start and then shows its marker, a moment later.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace kage {

class MiniMapItem;

class MiniMapActivator : public Behaviour {
  public:
    enum class NPCType : int32_t { Companion = 0, Enemy = 1, Horse = 2, Waypoint = 3 };

    // After play starts the HUD settles before the markers come up.
    static constexpr float kShowDelay = 0.2f;

    Ref<MiniMapItem> miniMap;  // the minimap item on the same object, taken at wake
    NPCType npcType = NPCType::Enemy;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void ActivateItem();
    void HideFromMap();

  private:
    Routine Delay();
    // Play has been pressed in this scene: its clock is on.
    [[nodiscard]] static bool PlayStarted();
    ListenerToken gameStart_ = 0;
};

}  // namespace kage
