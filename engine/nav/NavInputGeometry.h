#pragma once
// The triangles a navigation mesh is built from, in world space, with the boxes where nobody
// may walk (water) and the links across gaps. Built from a level's static colliders, or by
// hand in tools and benchmarks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/HeightField.h"

namespace kage {

class GameObject;
class NavMeshDoor;

struct NavLinkInput {
    Vector3 start;
    Vector3 end;
    float radius = 0.5f;
    bool bidirectional = true;
};

// A doorway's passage in world space: a turned box whose polygons the door switches.
struct NavDoorInput {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
    NavMeshDoor* door = nullptr;  // where it came from; valid only while building
};

class NavInputGeometry {
  public:
    // Every enabled, active, solid collider under `root` whose layer is in `layerMask` and
    // whose object has no Rigidbody; colliders on the "Water" layer (solid or trigger) close
    // their box to walking instead. NavMeshLinks under `root` become links; NavMeshDoors
    // become doorways, and the colliders of their objects and below are left out.
    [[nodiscard]] static NavInputGeometry FromScene(GameObject& root, int layerMask);

    // A shape placed at a world position and rotation (boxes exactly; spheres and capsules by
    // their bounding box, which is what an agent must keep clear of anyway).
    void AddShape(const ColliderShape& shape, Vector3 center, Quaternion rotation);
    void AddBox(Vector3 center, Vector3 halfExtents, Quaternion rotation = Quaternion::identity());
    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // Ground: two triangles a grid cell, the field centred at `origin`.
    void AddHeightField(const HeightField& field, Vector3 origin);
    void AddUnwalkable(const Bounds& box) { unwalkable_.push_back(box); }
    void AddLink(const NavLinkInput& link) { links_.push_back(link); }
    void AddDoor(const NavDoorInput& door) { doors_.push_back(door); }

    [[nodiscard]] const std::vector<float>& vertices() const { return vertices_; }  // x, y, z
    [[nodiscard]] const std::vector<int>& triangles() const { return triangles_; }  // 3 a triangle
    [[nodiscard]] const std::vector<Bounds>& unwalkable() const { return unwalkable_; }
    [[nodiscard]] const std::vector<NavLinkInput>& links() const { return links_; }
    [[nodiscard]] const std::vector<NavDoorInput>& doors() const { return doors_; }
    [[nodiscard]] bool empty() const { return triangles_.empty(); }

  private:
    int AddVertex(Vector3 v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<Bounds> unwalkable_;
    std::vector<NavLinkInput> links_;
    std::vector<NavDoorInput> doors_;
};

}  // namespace kage
