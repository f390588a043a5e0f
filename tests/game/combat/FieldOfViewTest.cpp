/*
 * Puts a FieldOfView scanner on the hero and checks which targets it lists, in which missions it
 * looks at all, and how it turns angles into directions. Build prepares mission, HUD and hero,
 * then targets are placed and Scanner attaches the eye. Looks repeat on a timer, so a test moves a
 * target and waits 0.25 s, longer than the 0.2 s between looks; each look also updates the lock-on
 * button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/combat/FieldOfView.h"
#include "tests/game/combat/PlayerControlsFixture.h"

namespace kage {
namespace {

class FieldOfViewTest : public testing::PlayerControlsTest {
  protected:
    static GameObject& Target(const std::string& name, Vector3 at) {
        GameObject& o = GameObject::Create(name);
        // The layer is what targetMask selects, and the collider gives physics something to find.
        o.layer = LayerMask::NameToLayer("Enemy");
        o.transform().localPosition = at;
        o.AddComponent<SphereCollider>().radius = 0.4f;
        return o;
    }
    FieldOfView& Scanner() {
        GameObject& eye = hero->CreateChild("fieldOfView");
        // Off while the fields are set, so the component starts with its radius, angle and masks.
        eye.SetActive(false);
        auto& fov = eye.AddComponent<FieldOfView>();
        fov.viewRadius = 10;
        fov.viewAngle = 90;
        fov.targetMask = LayerMask::GetMask({"Enemy"});
        fov.obstacleMask = LayerMask::GetMask({"Default"});
        eye.transform().localPosition = {0, 1, 0};
        eye.SetActive(true);
        return fov;
    }
    [[nodiscard]] std::string Seen(const FieldOfView& fov) const {
        std::string names;
        for (const auto& t : fov.visibleTargets) names += t->gameObject().name + " ";
        return names;
    }
};

TEST_F(FieldOfViewTest, SeesTargetsAheadInRangeAndInTheOpenOnlyAndShowsTheButton) {
    Build(1, 2);
    // A view of 90 degrees reaches 45 to either side. This target is about 11 degrees off and 5
    // units away, well inside the radius of 10, while "far" at 14 is beyond it.
    Target("ahead", {1, 1, 5});
    Target("behind", {0, 1, -4});
    Target("wide", {6, 1, 1});  // about 80 degrees off the facing
    Target("far", {0, 1, 14});
    Target("walled", {-2, 1, 6});
    GameObject& wall = GameObject::Create("wall");
    // The line from the eye to "walled" passes x = -1.33 at z = 4, inside the wall's span from
    // -2.15 to -0.65.
    wall.transform().localPosition = {-1.4f, 1, 4};
    wall.AddComponent<BoxCollider>().size = {1.5f, 2, 0.3f};
    // Hidden first, so that finding it shown later is the scan's doing.
    ui->HideLockOnButton();
    FieldOfView& fov = Scanner();
    Frames(1);
    EXPECT_TRUE(fov.visibleTargets.empty()) << "the first look is 0.2 s away";
    Seconds(0.25f);
    EXPECT_EQ(Seen(fov), "ahead ");
    EXPECT_TRUE(ui->autoLockOnButton->activeSelf());

    // Out of sight again: the next look hides the button; with the bow it never shows.
    GameObject::Find("ahead")->transform().localPosition = {0, 1, -6};
    Seconds(0.25f);
    EXPECT_EQ(Seen(fov), "");
    EXPECT_FALSE(ui->autoLockOnButton->activeSelf());
    GameObject::Find("ahead")->transform().localPosition = {0, 1, 5};
    ui->EquipWeapon_Bow();
    Seconds(0.25f);
    EXPECT_EQ(Seen(fov), "ahead ");
    EXPECT_FALSE(ui->autoLockOnButton->activeSelf());
}

TEST_F(FieldOfViewTest, ScansOnlyInCampaignMissionsPastTheFirstTwo) {
    for (auto [mode, mission] : {std::pair{1, 0}, std::pair{1, 1}, std::pair{4, 5}}) {
        Build(mode, mission);
        Target("ahead", {0, 1, 5});
        FieldOfView& fov = Scanner();
        Seconds(0.5f);
        EXPECT_TRUE(fov.visibleTargets.empty()) << mode << " " << mission;
        // An unset uiMan tells a scanner that did not begin from one that looked and saw nothing.
        EXPECT_FALSE(fov.uiMan);
        // Build makes a whole scene, so the old one is cleared before the next turn.
        Runtime::Reset();
    }
}

TEST_F(FieldOfViewTest, DirFromAngleTurnsWithTheHeroUnlessGlobal) {
    Build(2, 0);
    hero->transform().localRotation = Quaternion::Euler(0, 90, 0);
    FieldOfView& fov = Scanner();
    // With the hero turned 90 degrees about y, a local angle of 0 points along +x, while the
    // global one keeps to +z.
    const Vector3 local = fov.DirFromAngle(0, false), global = fov.DirFromAngle(0, true);
    EXPECT_NEAR(local.x, 1, 1e-4f);
    EXPECT_NEAR(local.z, 0, 1e-4f);
    EXPECT_NEAR(global.z, 1, 1e-4f);
}

}  // namespace
}  // namespace kage
