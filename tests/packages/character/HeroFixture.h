#pragma once
// A small world for the hero's tests: a ground slab, boxes placed where a case needs them,
// the whole hero from its template, and ways to steer it through its input.
#include <string>

#include "content/templates/HeroTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/FighterBody.h"
#include "packages/character/HealthController.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

class HeroTest : public EngineTest {
  protected:
    // A box whose top face is at `top`, centred on (x, z) in plan.
    static GameObject& Block(const std::string& name, Vector3 center, Vector3 size,
                             float pitchDegrees = 0) {
        GameObject& o = GameObject::Create(name);
        o.layer = LayerMask::NameToLayer("Ground");
        o.transform().localPosition = center;
        o.transform().localRotation = Quaternion::Euler(pitchDegrees, 0, 0);
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }
    static void Ground() { Block("ground", {0, -0.5f, 0}, {60, 1, 60}); }

    static GameObject& Hero(Vector3 at = {}) {
        GameObject& o = GameObject::Create("Hero");
        o.transform().localPosition = at;
        content::BuildHero(o);
        Frames(2);
        return o;
    }
    // A target dummy: health and hit zones on the "Enemy" layer, facing -z.
    static HealthController& Dummy(const std::string& name, Vector3 at, int health = 100) {
        GameObject& o = GameObject::Create(name);
        o.layer = LayerMask::NameToLayer("Enemy");
        o.transform().localPosition = at;
        o.transform().localRotation = Quaternion::Euler(0, 180, 0);
        AddFighterBody(o);
        auto& h = o.AddComponent<HealthController>();
        h.maxHealth = health;
        return h;
    }
    static CharacterInput& InputOf(GameObject& hero) {
        return *hero.GetComponent<CharacterInput>();
    }
    static CharacterMotor& MotorOf(GameObject& hero) {
        return *hero.GetComponent<CharacterMotor>();
    }
    // Walks along `direction` for `seconds`, then lets go of the stick.
    static void Walk(GameObject& hero, Vector3 direction, float seconds) {
        InputOf(hero).SetMoveOverride(direction);
        Seconds(seconds);
        InputOf(hero).SetMoveOverride({});
    }
};

}  // namespace kage::testing
