/*
 * Checks the panel that shows a weapon's name and its four stat bars, using the component alone
 * without the rest of the armory. Each kind has its own operation, which takes a variant number,
 * picks the label from that kind's name list and fills the bars from a table row. Name and bars
 * are looked up separately, so a number may have a name but no row, and then the bars keep their
 * last values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/armory/GearSpecManager.h"
#include "tests/engine/core/EngineFixture.h"

namespace kage::testing {
namespace {

using Kind = SelectedWeaponType;
using Levels = std::vector<float>;

class GearSpecTest : public EngineTest {
  protected:
    Ref<GearSpecManager> specs;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject& panel = GameObject::Create("specs");
        auto& manager = panel.AddComponent<GearSpecManager>();
        // The order must match the numeric values of the kinds, with mace at 2 and sword at 3,
        // because the tests build the expected name from that number.
        std::vector<std::string>* names[] = {&manager.AxeName,    &manager.clubName,
                                             &manager.maceName,   &manager.swordName,
                                             &manager.hammerName, &manager.bowName};
        // Every name spells its own place, such as 3/6 for sword variant 6. Seven names per kind
        // give variant 6 a name although the sword has no bar row for it.
        for (int k = 0; k < 6; ++k) {
            for (int i = 0; i < 7; ++i)
                names[k]->push_back(std::to_string(k) + "/" + std::to_string(i));
        }
        manager.gunsNameLabel = panel.CreateChild("gunsNameLabel").AddComponent<Text>();
        // The bars start at 0.25, a level found in none of the expected rows, so a bar that an
        // operation fails to set is noticed.
        for (Ref<Image>* bar : {&manager.damageImg, &manager.accuracyImg, &manager.fireRateImg,
                                &manager.stabilityImg}) {
            *bar = panel.CreateChild("bar").AddComponent<Image>();
            (*bar)->SetFillAmount(0.25f);
        }
        specs = manager;
    }

    // Damage, accuracy, fire rate, stability: the levels in the expected rows are written in this
    // order.
    [[nodiscard]] Levels Bars() const {
        return {specs->damageImg->fillAmount(), specs->accuracyImg->fillAmount(),
                specs->fireRateImg->fillAmount(), specs->stabilityImg->fillAmount()};
    }
    [[nodiscard]] std::string Name() const { return specs->gunsNameLabel->text; }
};

struct Row {
    Kind kind;
    int gunID;
    Levels bars;
};

TEST_F(GearSpecTest, EachOperationShowsItsKindsNameAndTableRow) {
    const Row rows[] = {
        {Kind::Axe, 2, {0.6f, 0.7f, 0.8f, 0.55f}},     {Kind::Club, 2, {0.7f, 0.7f, 0.85f, 0.55f}},
        {Kind::Mace, 3, {0.75f, 0.5f, 1, 0.4f}},       {Kind::Sword, 4, {0.85f, 0.8f, 0.9f, 0.65f}},
        {Kind::Hammer, 1, {0.5f, 0.75f, 0.8f, 0.75f}}, {Kind::Bow, 5, {0.85f, 0.9f, 0.9f, 0.65f}},
        {Kind::Club, 5, {0.9f, 0.8f, 0.85f, 0.9f}},    {Kind::Bow, 1, {0.6f, 0.65f, 0.7f, 0.75f}},
    };
    // Indexed by the kind's number, so the order must be the same as that of the name lists in
    // SetUp.
    void (GearSpecManager::*operations[])(int) = {
        &GearSpecManager::SetAxeSpecs,    &GearSpecManager::SetClubSpecs,
        &GearSpecManager::SetMaceSpecs,   &GearSpecManager::SetSwordSpecs,
        &GearSpecManager::SetHammerSpecs, &GearSpecManager::SetBowSpecs};
    for (const Row& row : rows) {
        const int k = static_cast<int>(row.kind);
        SCOPED_TRACE(std::to_string(k) + "/" + std::to_string(row.gunID));
        (specs.get()->*operations[k])(row.gunID);
        EXPECT_EQ(Name(), std::to_string(k) + "/" + std::to_string(row.gunID));
        // The floats are compared exactly, so the bars must hold the very values of the table,
        // without rounding or easing.
        EXPECT_EQ(Bars(), row.bars);
    }
}

TEST_F(GearSpecTest, VariantZeroAndVariantsPastTheTableChangeOnlyTheName) {
    // Gives the bars known levels first; the calls that follow must leave them as they are.
    specs->SetAxeSpecs(2);
    specs->SetAxeSpecs(0);
    EXPECT_EQ(Name(), "0/0");
    EXPECT_EQ(Bars(), (Levels{0.6f, 0.7f, 0.8f, 0.55f}));

    // Variant 6 changes the label from 0/0 to 3/6, and -1 then has neither a name nor a row, so
    // label and bars both stay.
    specs->SetSwordSpecs(6);
    specs->SetSwordSpecs(-1);  // no such name: the label stays
    EXPECT_EQ(Name(), "3/6");
    EXPECT_EQ(Bars(), (Levels{0.6f, 0.7f, 0.8f, 0.55f}));
}

}  // namespace
}  // namespace kage::testing
