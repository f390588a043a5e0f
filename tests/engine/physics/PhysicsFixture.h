#pragma once
// Scene objects with colliders, and a journal of the contact events they hear.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

// Writes "self:Event:other" into the journal for each contact event of its object.
class ContactProbe : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.gameObject().name); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.gameObject().name); }
    void OnCollisionEnter(Collision& c) override {
        Note("CollisionEnter", c.gameObject->name);
        last = c;
    }
    void OnCollisionExit(Collision& c) override { Note("CollisionExit", c.gameObject->name); }

    Collision last;

  private:
    void Note(const char* event, const std::string& other) {
        Journal().push_back(gameObject().name + ":" + event + ":" + other);
    }
};

enum class Shape { Sphere, Box, Capsule };

class PhysicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }

    // An object at `position` with a unit-sized collider of that shape (sphere radius 0.5,
    // box 1 m, capsule 0.5 by 2 m upright) and a ContactProbe.
    static GameObject& Make(const std::string& name, Shape shape, Vector3 position,
                            bool trigger = false) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = position;
        Collider* c = nullptr;
        if (shape == Shape::Sphere) c = &o.AddComponent<SphereCollider>();
        if (shape == Shape::Box) c = &o.AddComponent<BoxCollider>();
        if (shape == Shape::Capsule) c = &o.AddComponent<CapsuleCollider>();
        c->isTrigger = trigger;
        o.AddComponent<ContactProbe>();
        return o;
    }

    // Two frames always hold at least one physics step (0.02 s each).
    static void Step() { Frames(2); }

    static std::vector<std::string> TakeJournal() {
        auto taken = Journal();
        Journal().clear();
        return taken;
    }
};

}  // namespace kage::testing
