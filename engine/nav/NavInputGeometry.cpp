/*
 * Turns a level's colliders, doors and links into the world-space input of a navigation mesh
 * build. FromScene gathers doors first, then colliders, then links; colliders end up as indexed
 * triangles, or as boxes closed to walking when they are on the water layer. The winding of the
 * triangles matters, because it tells which way a face looks. The Add methods append to the same
 * lists, so scene input and hand-made input can be mixed.
 */
#include "engine/nav/NavInputGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshDoor.h"
#include "engine/nav/NavMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace kage {
namespace {

Vector3 BoxHalfExtents(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
        case ColliderShape::Kind::HeightField: return shape.halfExtents;
        case ColliderShape::Kind::Sphere: return {shape.radius, shape.radius, shape.radius};
        case ColliderShape::Kind::Capsule: {
            Vector3 half{shape.radius, shape.radius, shape.radius};
            // The height includes the round ends, so it never counts for less than the radius:
            // radius 0.5 gives 1 along the axis with height 2, but 0.5 with height 0.6.
            float axis = std::max(shape.height * 0.5f, shape.radius);
            if (shape.direction == 0) half.x = axis;
            if (shape.direction == 1) half.y = axis;
            if (shape.direction == 2) half.z = axis;
            return half;
        }
    }
    return {};
}

// The world box around a turned box; collider bounds are not used because the colliders of a
// level that is being activated have not entered the collision world yet.
Bounds WorldBox(Vector3 h, Vector3 center, Quaternion rotation) {
    Vector3 extents;
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        Vector3 a = rotation * axis;
        const float along[3] = {a.x, a.y, a.z};
        // Picks the half size that belongs to this axis; the turned axis then adds its share to
        // the world extents. Half sizes (2, 1, 1) turned 45 degrees about y give about 2.12 in x
        // and z, and 1 in y.
        const float half = axis.x * h.x + axis.y * h.y + axis.z * h.z;
        extents.x += std::abs(along[0]) * half;
        extents.y += std::abs(along[1]) * half;
        extents.z += std::abs(along[2]) * half;
    }
    return {center, extents};
}

bool IsStatic(const Collider& c) {
    const GameObject& o = c.gameObject();
    return c.isActiveAndEnabled() && o.GetComponent<Rigidbody>() == nullptr;
}

void AddCollider(NavInputGeometry& geometry, const Collider& c, int layerMask, int waterLayer) {
    const Transform& t = c.transform();
    ColliderShape shape = c.WorldShape(t.lossyScale());
    Vector3 center = c.CenterFor(t.position(), t.rotation(), t.lossyScale());
    // Water is handled before the trigger and mask tests, so it closes its box even as a trigger
    // or on a layer outside the mask.
    if (c.gameObject().layer == waterLayer) {
        geometry.AddUnwalkable(WorldBox(BoxHalfExtents(shape), center, t.rotation()));
        return;
    }
    if (c.isTrigger || (LayerMask::Bit(c.gameObject().layer) & layerMask) == 0) return;
    // Terrain brings its own grid and is placed by position alone; the transform's rotation is not
    // passed on.
    if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&c)) {
        geometry.AddHeightField(terrain->field(), t.position());
        return;
    }
    geometry.AddShape(shape, center, t.rotation());
}

void AddLinkOf(NavInputGeometry& geometry, const NavMeshLink& link) {
    const Transform& t = link.transform();
    Vector3 scale = t.lossyScale();
    auto world = [&](Vector3 local) {
        return t.position() + t.rotation() * Vector3::Scale(local, scale);
    };
    geometry.AddLink({world(link.startPoint), world(link.endPoint), link.width * 0.5f,
                      link.bidirectional});
}

NavDoorInput DoorOf(NavMeshDoor& door) {
    const Transform& t = door.transform();
    const Vector3 scale = t.lossyScale();
    return {t.position() + t.rotation() * Vector3::Scale(door.center, scale),
            Vector3::Scale(door.size, scale) * 0.5f, t.rotation(), &door};
}

bool InDoorway(const GameObject& object, const std::set<const GameObject*>& doorObjects) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (doorObjects.contains(o)) return true;
    }
    return false;
}

}  // namespace

NavInputGeometry NavInputGeometry::FromScene(GameObject& root, int layerMask) {
    NavInputGeometry geometry;
    std::set<const GameObject*> doorObjects;
    // Doors come first because the collider pass needs the full set of door objects. Their order
    // matters too: a door's index decides the area that its polygons carry in the mesh.
    for (NavMeshDoor* door : root.GetComponentsInChildren<NavMeshDoor>()) {
        geometry.AddDoor(DoorOf(*door));
        doorObjects.insert(&door->gameObject());
    }
    const int water = LayerMask::NameToLayer("Water");
    for (Collider* c : root.GetComponentsInChildren<Collider>()) {
        // A door's leaf moves; the doorway's polygons stand for it instead.
        if (IsStatic(*c) && !InDoorway(c->gameObject(), doorObjects))
            AddCollider(geometry, *c, layerMask, water);
    }
    for (NavMeshLink* link : root.GetComponentsInChildren<NavMeshLink>()) AddLinkOf(geometry, *link);
    return geometry;
}

void NavInputGeometry::AddShape(const ColliderShape& shape, Vector3 center, Quaternion rotation) {
    AddBox(center, BoxHalfExtents(shape), rotation);
}

void NavInputGeometry::AddBox(Vector3 center, Vector3 h, Quaternion rotation) {
    std::array<int, 8> v{};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 6 is (-x, +y, +z). kFaces
        // relies on this numbering.
        Vector3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        v[static_cast<size_t>(i)] = AddVertex(center + rotation * corner);
    }
    // Faces wound counter-clockwise seen from outside, so the top faces up for the walkable test.
    static constexpr int kFaces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& f : kFaces) {
        auto at = [&](int k) { return v[static_cast<size_t>(f[k])]; };
        // Cuts the quad along one diagonal; both halves keep its winding.
        triangles_.insert(triangles_.end(), {at(0), at(1), at(2), at(0), at(2), at(3)});
    }
}

void NavInputGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    int ia = AddVertex(a), ib = AddVertex(b), ic = AddVertex(c);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
}

void NavInputGeometry::AddHeightField(const HeightField& field, Vector3 origin) {
    // The list may already hold other shapes, so the grid's indices start after their vertices.
    const int first = static_cast<int>(vertices_.size() / 3);
    const int n = field.resolution;
    for (int iz = 0; iz < n; ++iz) {
        for (int ix = 0; ix < n; ++ix) AddVertex(origin + field.Vertex(ix, iz));
    }
    for (int iz = 0; iz + 1 < n; ++iz) {
        for (int ix = 0; ix + 1 < n; ++ix) {
            // Rows follow one another, so the same column in the next row is n further on. With n
            // = 3 and first = 0, the cell at (1, 1) has corners 4, 5, 7 and 8. A resolution below
            // 2 gives no triangles.
            const int a = first + iz * n + ix, b = a + 1, c = a + n, d = c + 1;
            // Wound so the face points up: (c - a) x (b - a) has +y.
            triangles_.insert(triangles_.end(), {a, c, b, b, c, d});
        }
    }
}

int NavInputGeometry::AddVertex(Vector3 v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    // Equal points are not merged. The fourth vertex brings the list to 12 floats and gets index
    // 3.
    return static_cast<int>(vertices_.size() / 3) - 1;
}

}  // namespace kage
