/*
 * Enabling the key looks up its components afresh and shows it again, so a key that was taken and
 * switched off comes back visible when its object is re-enabled.
 */
#include "game/levels/KeyScript.h"

#include "engine/core/Time.h"
#include "game/levels/LockedDoor.h"

namespace kage {

void KeyScript::OnEnable() {
    if (glow) glow->SetActive(true);
    coll = GetComponent<Collider>();
    meshR = gameObject().GetComponentInChildren<Renderer>();
    auidio = GetComponent<AudioSource>();
    if (coll) coll->SetEnabled(true);
    if (meshR) meshR->SetEnabled(true);
}

void KeyScript::Update() {
    transform().Rotate({0, kSpinDegreesPerSecond * Time::deltaTime, 0});
}

void KeyScript::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(PlayerTag)) return;
    if (Door) {
        if (auto* lock = Door->GetComponentInChildren<LockedDoor>()) lock->Unlock();
    }
    // Just the renderer goes now: the object stays active for kTakenSeconds so the sound can play
    // before DeactivateKey.
    if (meshR) meshR->SetEnabled(false);
    if (auidio) auidio->Play();
    if (glow) glow->SetActive(false);
    Invoke([this] { DeactivateKey(); }, kTakenSeconds);
}

}  // namespace kage
