#pragma once
// A gameplay scene cut down to what mission rules touch: the HUD controller with its results
// panel, the enemy registry, trigger volumes and a stand-in hero that walks into them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/combat/EnemyManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/profile/Constants.h"
#include "game/profile/PlayerPrefsManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

class MissionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayerPrefsManager::SetMode(1);
        GameObject& hudObject = GameObject::Create("HudMenuManager");
        hud = &hudObject.AddComponent<HudMenuManager>();
        results = &GameObject::Create("gameOverMenu");
        results->SetActive(false);
        hud->gameOverMenu = *results;
        registry = &GameObject::Create("EnemyManager").AddComponent<EnemyManager>();
    }

    // A new scene and fresh mission flags, for the next case of a table.
    void Fresh() {
        Runtime::Reset();
        Constants::isGameOver = Constants::isPlayerWin = Constants::isLevelMode = false;
        Constants::isTimeOver = Constants::isGameStarted = false;
        EnemyManager::onEnemyDead.RemoveAll();
        SetUp();
    }

    // A trigger box carrying T, active.
    template <class T>
    static T& Volume(const std::string& name, Vector3 center = {}, Vector3 size = {4, 3, 4}) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = center;
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return o.AddComponent<T>();
    }

    // A capsule far from every volume; tag "Player" makes it the hero.
    static GameObject& Walker(const std::string& tag = "Player", Vector3 at = {50, 0, 50}) {
        GameObject& o = GameObject::Create(tag + "Walker");
        o.tag = tag;
        o.transform().localPosition = at;
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        return o;
    }
    static void Move(GameObject& o, Vector3 to) {
        o.transform().localPosition = to;
        Frames(2);
    }

    // Whether the results panel opens `delay` seconds from now, and not before.
    [[nodiscard]] bool OpensAfter(float delay) const {
        Seconds(delay - 2.0f / 60 - 0.05f);
        if (results->activeSelf()) return false;
        Seconds(0.1f);
        return results->activeSelf();
    }
    // Whether nothing ends the mission within `seconds`.
    [[nodiscard]] bool StaysOpen(float seconds = 6) const {
        Seconds(seconds);
        return !results->activeSelf();
    }
    [[nodiscard]] static bool Won() { return Constants::isPlayerWin && Constants::isLevelMode; }
    [[nodiscard]] static bool Lost() { return !Constants::isPlayerWin && Constants::isLevelMode; }

    HudMenuManager* hud = nullptr;
    GameObject* results = nullptr;
    EnemyManager* registry = nullptr;
};

}  // namespace kage::testing
