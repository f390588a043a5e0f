/*
 * Searches the object tree anew on each showing, so tweens added since the last one restart too.
 */
#include "game/menus/RestartTweenAnimations.h"

#include "engine/core/GameObject.h"

namespace kage {

void RestartTweenAnimations::OnEnable() {
    RestartAll();
}

void RestartTweenAnimations::RestartAll() {
    for (TweenAnimation* tween : gameObject().GetComponentsInChildren<TweenAnimation>(true))
        tween->Restart();
}

}  // namespace kage
