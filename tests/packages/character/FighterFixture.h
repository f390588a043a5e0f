#pragma once
// The navigation yard with AI fighters made from their templates and a stand-in for the hero:
// a capsule with health, a posture and head, body and legs hit boxes, tagged "Player".
#include <string>
#include <string_view>

#include "content/templates/FighterTemplates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/scene/Templates.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"
#include "packages/character/Posture.h"
#include "tests/engine/nav/NavFixture.h"

namespace kage::testing {

class FighterTest : public NavTest {
  protected:
    void SetUp() override {
        NavTest::SetUp();
        content::RegisterFighterTemplates();
    }

    static GameObject& StandIn(Vector3 at, std::string_view tag = "Player") {
        GameObject& o = GameObject::Create(std::string(tag) + "StandIn");
        o.tag = std::string(tag);
        o.layer = LayerMask::NameToLayer(tag);
        o.transform().localPosition = at;
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        o.AddComponent<HealthController>();
        o.AddComponent<Posture>();
        for (auto [zone, height] : {std::pair{HitZone::Head, 1.7f}, {HitZone::Body, 1.2f},
                                    {HitZone::Legs, 0.5f}}) {
            GameObject& box = o.CreateChild(ToString(zone));
            box.layer = o.layer;
            box.transform().localPosition = {0, height, 0};
            box.AddComponent<SphereCollider>().radius = 0.4f;
            box.AddComponent<HitBox>().zone = zone;
        }
        return o;
    }

    // A fighter of the template at `at`, facing `yaw` degrees (0 faces +z).
    static AIController& Make(std::string_view templateName, Vector3 at, float yaw = 0) {
        GameObject* o = Instantiate(templateName, at, Quaternion::Euler(0, yaw, 0));
        return *o->GetComponent<AIController>();
    }

    static HealthController& Health(GameObject& o) { return *o.GetComponent<HealthController>(); }
    static HealthController& Health(AIController& ai) { return Health(ai.gameObject()); }

    static float Flat(const GameObject& a, const GameObject& b) {
        const Vector3 d = a.transform().position() - b.transform().position();
        return Vector3{d.x, 0, d.z}.magnitude();
    }

    // Runs frames until `done` or `seconds` pass; whether it came true.
    template <class Done>
    static bool RunUntil(Done done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

}  // namespace kage::testing
