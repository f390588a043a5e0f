/*
 * Takes hit points from an enemy by hit zone and carries out its death once. Hits enter through
 * ApplyDamage, which gets the price from DamageOf, moves the bar and calls Dead when health runs
 * out; other code may call Dead directly. Dead stops movement, rewards the clock, leaves a body
 * and reports to the wave manager last.
 */
#include "game/combat/DamageManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/audio/AudioManager.h"
#include "game/combat/DefendBaseManager.h"
#include "game/missions/TimeMenuManager.h"
#include "packages/character/HealthController.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage {
namespace {

constexpr int kGiantHeadDamage = 150;
constexpr int kFullDamage = 100;
constexpr int kCrawlDamage = 50;

}  // namespace

void DamageManager::Start() {
    // Any `currentHealth` set beforehand is overwritten; `maxHealth` decides the starting value.
    currentHealth = maxHealth;
    if (subHealthSlider) {
        subHealthSlider->maxValue = static_cast<float>(maxHealth);
        subHealthSlider->SetValue(static_cast<float>(currentHealth));
    }
    if (healthSlider) {
        healthSlider->maxValue = static_cast<float>(currentHealth);
        healthSlider->SetValue(static_cast<float>(currentHealth));
    }
    if (auto* animator = GetComponent<Animator>()) _animator = *animator;
}

int DamageManager::DamageOf(int suffix) const {
    // For a giant every zone other than 0 costs 100, unknown ones included. A normal enemy with
    // 100 points falls to one hit of zone 0 or 1, or to two crawl hits: 100, 50, 0.
    if (enemyType == DefendBaseEnemyType::GaintEnemy)
        return suffix == 0 ? kGiantHeadDamage : kFullDamage;
    if (suffix == 0 || suffix == 1) return kFullDamage;
    if (suffix == kCrawlSuffix) return kCrawlDamage;
    return 0;  // an unknown zone hurts nothing
}

void DamageManager::ApplyDamage(int suffix) {
    // Dead plays its sound before checking its own guard, so hits on a body must stop here or the
    // death cue would repeat.
    if (currentHealth < 1) return;
    currentHealth -= DamageOf(suffix);
    if (enemyType != DefendBaseEnemyType::GaintEnemy && suffix == kCrawlSuffix && mavMove)
        mavMove->StartCrawl();
    if (healthSlider) healthSlider->SetValue(static_cast<float>(currentHealth));
    if (currentHealth > 0) return;
    if (healthCanvas) healthCanvas->SetActive(false);
    Dead();
}

void DamageManager::Dead() {
    if (AudioManager::instance) AudioManager::instance->Play_ZombieDeath();
    if (deadAnimation) return;
    // Must be set before Kill below: if that raises `onDead`, DeathHandler reads this flag to
    // decide whether to call Dead again.
    deadAnimation = true;
    if (mavMove) mavMove->Stop();
    // A fighter of the character package falls with it: its mind stops and its body goes.
    if (auto* health = GetComponent<HealthController>()) health->Kill();
    // The clock waits inactive until play is pressed, so look among inactive objects too.
    if (auto* clock = FindObjectOfType<TimeMenuManager>(true))
        clock->AddTime(static_cast<float>(increaseInTime));
    if (deathType == DeathType::Ragdoll) {
        DieAsRagdoll();
    } else {
        if (_animator) _animator->SetTrigger("Death");
        Destroy(gameObject(), static_cast<float>(deadBodyLifeTime));
    }
    // Destruction is delayed in both branches, so the object still exists for the manager to find
    // it by address.
    if (DefendBaseManager::instance) DefendBaseManager::instance->EnemyKilled(gameObject());
}

void DamageManager::DieAsRagdoll() {
    const Transform& self = transform();
    // An unknown template leaves no ragdoll, yet the enemy itself is still hidden and destroyed
    // below.
    if (GameObject* body = Instantiate(deadbody, self.position(), self.rotation())) {
        CopyTransformsRecurse(transform(), *body);
        Destroy(*body, static_cast<float>(deadBodyLifeTime));
    }
    Destroy(gameObject(), static_cast<float>(deadBodyLifeTime));
    gameObject().SetActive(false);
}

void DamageManager::CopyTransformsRecurse(Transform& src, GameObject& dst) {
    Transform& to = dst.transform();
    // The pose is set from the root down, because moving a parent afterwards would carry its
    // already placed children along.
    to.SetRotation(src.rotation());
    to.SetPosition(src.position());
    // The count is read on each pass because an effects child moved over below becomes a child of
    // `to` during the loop.
    for (int i = 0; i < to.childCount(); ++i) {
        Transform& child = to.GetChild(i);
        Transform* match = src.Find(child.gameObject().name);
        if (!match) continue;
        if (Transform* effects = src.Find(kEffectsChild)) {
            // Effects keep their place in the world as they move to the body.
            const Vector3 at = effects->position();
            const Quaternion facing = effects->rotation();
            effects->SetParent(&to);
            effects->SetRotation(facing);
            effects->SetPosition(at);
        }
        CopyTransformsRecurse(*match, child.gameObject());
    }
}

}  // namespace kage
