#pragma once
// A spinning key. The hero (an object tagged `PlayerTag`) touching it unlocks `Door`'s lock,
// hides the key and its glow, plays its sound and takes the key away a second later.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace kage {

class KeyScript : public Behaviour {
  public:
    static constexpr float kSpinDegreesPerSecond = 100;
    static constexpr float kTakenSeconds = 1;

    std::string PlayerTag = "Player";
    Ref<GameObject> Door;  // carries the LockedDoor, on itself or a child
    Ref<Collider> coll;
    Ref<Renderer> meshR;
    Ref<AudioSource> auidio;
    Ref<GameObject> glow;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void DeactivateKey() { gameObject().SetActive(false); }
};

}  // namespace kage
