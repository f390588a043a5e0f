/*
 * Builds the round map and keeps a marker on it for each item that asked for one.
 * MiniMapItem::Show gets its marker from MarkerOf, and from then on LateUpdate drops entries whose
 * item or marker is gone and moves the visible rest. MapPoint does the geometry, from world metres
 * to pixels around the centre, and Place turns the result into a rectangle.
 */
#include "packages/minimap/MiniMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/MiniMapItem.h"

namespace kage {
namespace {

constexpr Color kRimColour{0.83f, 0.63f, 0.16f, 1};
constexpr Color kFaceColour{0.06f, 0.07f, 0.09f, 0.78f};
constexpr Color kHeroColour{1, 1, 1, 1};

// A round image in `colour`. The map shows; it takes no touches.
Image& Disc(GameObject& o, Rect rect, Color colour) {
    o.AddComponent<RectTransform>(rect);
    auto& image = o.AddComponent<Image>();
    image.sprite = "disc";
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// The offset is measured from the parent's centre: a 14 pixel marker in a 200 pixel parent starts
// at 100 - 7 = 93.
Rect Centred(Rect parent, float size, Vector2 offset = {}) {
    return {parent.width / 2 + offset.x - size / 2, parent.height / 2 + offset.y - size / 2, size,
            size};
}

}  // namespace

MiniMap& MiniMap::Build(GameObject& canvas, Rect rect) {
    GameObject& o = canvas.CreateChild("miniMap");
    Disc(o, rect, kRimColour);
    GameObject& face = o.CreateChild("face");
    Disc(face, {kRimWidth, kRimWidth, rect.width - 2 * kRimWidth, rect.height - 2 * kRimWidth},
         kFaceColour);
    // Added before the hero's marker because that marker takes its size from the component.
    auto& map = o.AddComponent<MiniMap>();
    GameObject& heroMarker = o.CreateChild("heroMarker");
    Disc(heroMarker, Centred(rect, map.markerSize), kHeroColour);
    map.heroMarker = heroMarker;
    return map;
}

GameObject& MiniMap::MarkerOf(MiniMapItem& item) {
    for (const Marker& m : markers_) {
        // An entry whose object was destroyed does not match, so the item gets a new marker.
        if (m.item == &item && m.object) return *m.object;
    }
    GameObject& o = gameObject().CreateChild("marker_" + item.gameObject().name);
    // A negative type is raised to 0 so the cast cannot wrap to a huge index; the test on
    // item.type below still gives it white.
    const size_t type = static_cast<size_t>(std::max(item.type, 0));
    Disc(o, Centred(MapRect(), markerSize),
         item.type >= 0 && type < markerColours.size() ? markerColours[type] : Color::white());
    o.SetActive(false);
    // The new marker was just added as the last child, so the hero's has to move behind it in the
    // order to be drawn on top.
    if (heroMarker) heroMarker->transform().SetAsLastSibling();
    markers_.push_back({item, o});
    // Placed now, so it is already in position if it is shown before the next LateUpdate.
    Place(o, item.transform().position());
    return o;
}

Vector2 MiniMap::MapPoint(Vector3 world) const {
    const Transform* centre = Hero();
    const Vector3 from = centre ? centre->position() : Vector3{};
    float east = world.x - from.x, north = world.z - from.z;
    if (rotateWithHero && centre) {
        // Into the hero's frame: its right along x, its facing up.
        const Vector3 f = centre->forward();
        const float len = std::hypot(f.x, f.z);
        // A hero facing straight up or down has no direction on the ground, so the map stays
        // north-up.
        if (len > 0) {
            const float fx = f.x / len, fz = f.z / len;
            // Facing east, f is (1, 0): a point 10 m east gives right 0 and ahead 10, so it shows
            // straight up.
            const float right = east * fz - north * fx;
            const float ahead = east * fx + north * fz;
            east = right;
            north = ahead;
        }
    }
    // On a 200 pixel map the radius is 96, so 40 m give 2.4 pixels per metre and a point 10 m
    // north lands at (0, -24).
    const float scale = worldRadius > 0 ? RadiusPixels() / worldRadius : 0;
    Vector2 p{east * scale, -north * scale};
    const float length = std::hypot(p.x, p.y);
    // Half a marker is kept free so that it stays inside the ring: here the limit is 96 - 7 = 89,
    // and a point 60 m away is pulled in from 144.
    const float rim = RadiusPixels() - markerSize / 2;
    if (length > rim && length > 0) p = p * (rim / length);
    return p;
}

void MiniMap::LateUpdate() {
    // Runs before the loop below, which dereferences both references of each remaining entry.
    std::erase_if(markers_, [](const Marker& m) {
        if (m.item) return !m.object;
        if (m.object) Destroy(*m.object);  // the item is gone: so is its marker
        return true;
    });
    for (const Marker& m : markers_) {
        if (m.object->activeSelf()) Place(*m.object, m.item->transform().position());
    }
}

Transform* MiniMap::Hero() const {
    if (hero) return hero.get();
    // The result is not stored, so while hero is unset the player is looked up on every call and
    // may appear later.
    GameObject* player = GameObject::FindWithTag("Player");
    return player ? &player->transform() : nullptr;
}

Rect MiniMap::MapRect() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->rect : Rect{};
}

float MiniMap::RadiusPixels() const {
    // Only the width counts, so the map is taken to be square. Without a RectTransform the radius
    // is 0 and every point falls on the centre.
    return std::max(MapRect().width / 2 - kRimWidth, 0.0f);
}

void MiniMap::Place(GameObject& marker, Vector3 world) const {
    marker.GetComponent<RectTransform>()->rect = Centred(MapRect(), markerSize, MapPoint(world));
}

}  // namespace kage
