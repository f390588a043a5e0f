#pragma once
// A small walled yard for navigation tests: a 40 m ground, a wall across the middle with a gap
// at its east end, a pen closed on every side, a pool of water, and a platform that a ramp
// leads up to. The level object carries the NavMeshSurface and is activated last, so the mesh
// is built from everything.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {

class NavTest : public EngineTest {
  protected:
    static GameObject& Box(GameObject& level, const std::string& name, Vector3 center,
                           Vector3 size, Quaternion rotation = Quaternion::identity()) {
        GameObject& o = level.CreateChild(name);
        o.transform().localPosition = center;
        o.transform().localRotation = rotation;
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }

    // Wall along x from -20 to 14 at z = 0; the gap is x 14..20.
    static constexpr float kWallEnd = 14.0f;
    static constexpr Vector3 kPenCenter{-12, 0, -12};
    static constexpr Vector3 kPoolCenter{-8, 0, 10};
    static constexpr Vector3 kPoolHalf{3, 0.5f, 3};
    static constexpr Vector3 kPlatformTop{12, 2, 12};

    static GameObject& BuildYard() {
        GameObject& level = GameObject::Create("level");
        level.SetActive(false);
        Box(level, "ground", {0, -0.5f, 0}, {40, 1, 40});
        Box(level, "wall", {(kWallEnd - 20) / 2, 1, 0}, {kWallEnd + 20, 2, 0.4f});
        for (int side = 0; side < 4; ++side) {
            const float dx = side == 0 ? 2.f : side == 1 ? -2.f : 0.f;
            const float dz = side == 2 ? 2.f : side == 3 ? -2.f : 0.f;
            const Vector3 size = dx != 0 ? Vector3{0.4f, 2, 4.4f} : Vector3{4.4f, 2, 0.4f};
            Box(level, "pen" + std::to_string(side), kPenCenter + Vector3{dx, 1, dz}, size);
        }
        GameObject& pool = Box(level, "pool", kPoolCenter, kPoolHalf * 2.0f);
        pool.layer = LayerMask::NameToLayer("Water");
        pool.GetComponent<BoxCollider>()->isTrigger = true;
        // A 4 m platform 2 m high at the south-east, with a ramp of about 17 degrees from the west.
        Box(level, "platform", {kPlatformTop.x, 1, kPlatformTop.z}, {4, 2, 4});
        Box(level, "ramp", {6.5f, 1, 12}, {7.2f, 0.2f, 2}, Quaternion::Euler(0, 0, 17));
        level.AddComponent<NavMeshSurface>();
        return level;
    }

    static NavMeshAgent& MakeAgent(const std::string& name, Vector3 at) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = at;
        return o.AddComponent<NavMeshAgent>();
    }

    // Runs frames until the agent has no path or `seconds` pass; every position it took.
    static std::vector<Vector3> Walk(NavMeshAgent& agent, float seconds) {
        std::vector<Vector3> track;
        for (int i = 0; i < static_cast<int>(seconds * 60) && agent.hasPath(); ++i) {
            Frames(1);
            track.push_back(agent.transform().position());
        }
        return track;
    }
};

}  // namespace kage::testing
