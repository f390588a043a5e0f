/*
 * Checks how world positions land on the minimap and how items gain, move and lose their markers.
 * SetUp builds the map on a canvas and places the hero at x = 10, z = 10, so expected points are
 * distances from there and not from the world's origin. On the map y grows downwards, so something
 * north of the hero has a negative y.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/minimap/MiniMap.h"
#include "packages/minimap/MiniMapItem.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

// A 200 px map (96 px of face from centre to rim) over 48 m: 2 px a metre.
constexpr Rect kMapRect{1060, 20, 200, 200};

class MiniMapTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
        canvas.AddComponent<Canvas>();
        map = &MiniMap::Build(canvas, kMapRect);
        map->worldRadius = 48;
        GameObject& player = GameObject::Create("hero");
        player.tag = "Player";
        player.transform().localPosition = {10, 0, 10};
        hero = &player.transform();
    }
    // The type picks the marker's colour, so tests choose it for that.
    static MiniMapItem& Item(const std::string& name, Vector3 at, int type) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = at;
        auto& item = o.AddComponent<MiniMapItem>();
        item.type = type;
        return item;
    }
    // The marker's centre relative to the map's centre.
    static Vector2 Offset(const GameObject& marker) {
        // The marker's rect is measured from the map's corner, so half the map's size is taken
        // off. A marker 10 px wide at x = 115 has its centre at 120, which is 20 px right of the
        // middle.
        const Rect r = marker.GetComponent<RectTransform>()->rect;
        return {r.x + r.width / 2 - kMapRect.width / 2, r.y + r.height / 2 - kMapRect.height / 2};
    }
    static void Near(Vector2 a, Vector2 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    MiniMap* map = nullptr;
    Transform* hero = nullptr;
};

TEST_F(MiniMapTest, NorthUpPutsNorthOnTopAndHeroUpTurnsWithTheHero) {
    // 10 m east and 5 m north of the hero.
    const Vector3 thing{20, 0, 15};
    // 10 m east and 5 m north at 2 px a metre.
    Near(map->MapPoint(thing), {20, -10});
    map->rotateWithHero = true;
    hero->localRotation = Quaternion::Euler(0, 90, 0);  // facing east
    // The 10 m east are now ahead, giving y = -20, and the 5 m north are to the left, giving x =
    // -10.
    Near(map->MapPoint(thing), {-10, -20});             // east is ahead (up), north on the left
    map->rotateWithHero = false;
    Near(map->MapPoint(thing), {20, -10});  // north-up ignores the facing
    // Beyond the map's reach it sits on the rim in its own direction.
    Near(map->MapPoint({10, 0, -90}), {0, 96 - map->markerSize / 2});
}

TEST_F(MiniMapTest, MarkersAreMadeOnDemandInTheirTypesColourFollowAndGoWithTheirItem) {
    MiniMapItem& enemy = Item("bandit", {10, 0, 20}, 1);
    MiniMapItem& other = Item("stranger", {0, 0, 10}, 7);
    Frames(1);
    EXPECT_EQ(enemy.marker(), nullptr) << "nothing is drawn before it is asked for";

    enemy.Show();
    enemy.Show();
    ASSERT_NE(enemy.marker(), nullptr);
    EXPECT_EQ(enemy.marker()->name, "marker_bandit");
    EXPECT_EQ(enemy.marker()->parent(), &map->gameObject());
    // The type is used as an index into markerColours. Type 7 has no entry there and falls back to
    // white.
    EXPECT_EQ(enemy.marker()->GetComponent<Image>()->color, map->markerColours[1]);
    // The bandit is 10 m due north of the hero.
    Near(Offset(*enemy.marker()), {0, -20});
    other.Show();
    EXPECT_EQ(other.marker()->GetComponent<Image>()->color, Color::white())
        << "a type without a colour";
    EXPECT_NE(other.marker(), enemy.marker());
    // Later siblings are drawn on top. Both item markers were made after the map was built, so the
    // hero's has to be kept last as they are added.
    EXPECT_EQ(map->heroMarker->transform().GetSiblingIndex(), map->transform().childCount() - 1)
        << "the hero is drawn over what stands beside it";

    enemy.transform().localPosition = {14, 0, 10};
    Frames(1);
    // 4 m east of the hero, so 8 px to the right.
    Near(Offset(*enemy.marker()), {8, 0});

    enemy.Hide();
    // Hiding only switches the marker off; the item keeps it, and Show brings it back.
    EXPECT_FALSE(enemy.marker()->activeSelf());
    enemy.Show();
    EXPECT_TRUE(enemy.marker()->activeSelf());

    // Taken before the item is destroyed, since the item can't be asked afterwards. The Ref turns
    // false once the marker is gone.
    Ref<GameObject> marker = *enemy.marker();
    Destroy(enemy.gameObject());
    Frames(2);
    EXPECT_FALSE(marker) << "a marker goes with its item";
    EXPECT_TRUE(other.marker());
}

}  // namespace
}  // namespace kage::testing
