#pragma once
// A round map in a corner of the HUD canvas: the hero at its centre, a marker for each shown
// MiniMapItem in the colour of the item's type. North-up by default (+z is up); hero-up turns
// the map so that the hero's facing points up. Things beyond `worldRadius` sit on the rim, in
// their direction. Markers are made when an item is first shown and go with their item.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace kage {

class GameObject;
class MiniMapItem;
class Transform;

class MiniMap final : public Behaviour {
  public:
    static constexpr float kRimWidth = 4;  // canvas pixels of the gold ring round the face

    Ref<Transform> hero;     // unset: the object tagged "Player"
    float worldRadius = 40;  // metres from the centre to the rim
    bool rotateWithHero = false;
    float markerSize = 14;       // canvas pixels
    Ref<GameObject> heroMarker;  // kept on top of the other markers
    // Marker colour by item type; a type without one is drawn white.
    std::vector<Color> markerColours = {
        {0.25f, 0.55f, 0.95f, 1},  // companions
        {0.90f, 0.15f, 0.12f, 1},  // enemies
        {0.62f, 0.42f, 0.22f, 1},  // horses
        {0.95f, 0.78f, 0.20f, 1},  // waypoints
    };

    // A map object "miniMap" under `canvas` at `rect`: ring, face and the hero's marker.
    static MiniMap& Build(GameObject& canvas, Rect rect);

    // The item's marker, made (hidden) if it has none yet.
    GameObject& MarkerOf(MiniMapItem& item);
    // Where a world point shows, in canvas pixels from the map's centre (y down).
    [[nodiscard]] Vector2 MapPoint(Vector3 world) const;

    void LateUpdate() override;

  private:
    struct Marker {
        Ref<MiniMapItem> item;
        Ref<GameObject> object;
    };
    [[nodiscard]] Transform* Hero() const;
    [[nodiscard]] Rect MapRect() const;  // empty without a RectTransform
    [[nodiscard]] float RadiusPixels() const;
    void Place(GameObject& marker, Vector3 world) const;

    std::vector<Marker> markers_;
};

}  // namespace kage
