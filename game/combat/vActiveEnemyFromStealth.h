#pragma once
// A trigger volume round an enemy that waits asleep: when the hero walks in, the enemy wakes
// with these detection settings. It fires once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class AIController;
class GameObject;

class vActiveEnemyFromStealth : public Behaviour {
  public:
    Ref<GameObject> stealthTrigger;
    int fieldOfView = 95;  // degrees
    float maxDetectDistance = 5;
    float minDetectDistance = 3.5f;
    float distanceToLostTarget = 5;
    Ref<AIController> characterAI;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
