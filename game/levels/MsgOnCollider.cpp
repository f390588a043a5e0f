/*
 * Opens the message panel on the hero's first contact and closes it when contact ends, ignoring
 * other objects.
 */
#include "game/levels/MsgOnCollider.h"

#include "engine/physics/Collision.h"

namespace kage {
namespace {

// A collision may carry no object, so that is tested before the tag.
bool IsHero(const Collision& c) {
    return c.gameObject && c.gameObject->CompareTag("Player");
}

}  // namespace

void MsgOnCollider::OnCollisionEnter(Collision& collision) {
    if (IsHero(collision)) ShowGameplayInfo(msg, static_cast<float>(timeDelay));
}

void MsgOnCollider::OnCollisionExit(Collision& collision) {
    if (IsHero(collision)) HidePanel();
}

void MsgOnCollider::HidePanel() {
    if (gameplayInfo) gameplayInfo->SetActive(false);
}

// Closes and empties the panel first, so a message already showing is replaced, and drops this
// component's pending delayed calls.
void MsgOnCollider::ShowGameplayInfo(const std::string& text, float /*hideTime*/) {
    HidePanel();
    if (gameplayInfoText) gameplayInfoText->text.clear();
    CancelInvoke();
    if (gameplayInfo) gameplayInfo->SetActive(true);
    if (gameplayInfoText) gameplayInfoText->text = text;
}

}  // namespace kage
