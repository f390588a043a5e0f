#pragma once
// The lock of a door: while locked, the DoorTrigger on the same object keeps the door shut
// however close the hero stands. A KeyScript unlocks it; the hero already at the door then
// sees it open. Trying a locked door plays `lockedSound` once per approach.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace kage {

class LockedDoor : public Behaviour {
  public:
    bool isUnlocked = false;
    Ref<AudioSource> lockedSound;

    void Unlock() { isUnlocked = true; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kage
