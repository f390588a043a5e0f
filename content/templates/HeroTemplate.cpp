#include "content/templates/HeroTemplate.h"

#include <string>

#include "content/templates/HeroLook.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/Rig.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/Templates.h"
#include "game/combat/DeathHandler.h"
#include "game/combat/HitBody.h"
#include "game/combat/LockOnIndicator.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/FighterBody.h"
#include "packages/character/HealthController.h"
#include "packages/character/ItemManager.h"
#include "packages/character/LockOn.h"
#include "packages/character/MeleeCombat.h"
#include "packages/character/ShooterManager.h"

namespace kage::content {
namespace {

// Object names of the items, by inventory position.
constexpr const char* kItemNames[kItemCount] = {"Axe",    "Club",   "Mace", "Sword",
                                                "Hammer", "Shield", "Bow"};

void AddItems(GameObject& root, ItemManager& items) {
    const Rig& rig = *root.GetComponent<Rig>();
    for (int i = 0; i < kItemCount; ++i) {
        const auto kind = static_cast<ItemKind>(i);
        const bool offHand = kind == ItemKind::Shield || kind == ItemKind::Bow;
        Transform* socket = rig.bone(offHand ? "Hand_L" : "Hand_R");
        GameObject& o = socket->gameObject().CreateChild(kItemNames[i]);
        o.layer = root.layer;
        auto& item = o.AddComponent<Item>();
        item.kind = kind;
        items.SetItem(kind, item);
    }
}

}  // namespace

void BuildHero(GameObject& root) {
    root.tag = "Player";
    root.layer = LayerMask::NameToLayer("Player");
    RigBuilder::Build(root);
    auto& animator = root.AddComponent<Animator>();
    animator.controller = HumanoidController::Shared();
    AddFighterBody(root);
    root.AddComponent<HealthController>();
    root.AddComponent<DeathHandler>().kind = DeathHandler::Kind::Player;
    root.AddComponent<CharacterInput>();
    root.AddComponent<CharacterMotor>();
    AddItems(root, root.AddComponent<ItemManager>());
    // The variant bought and equipped in the armory sets how hard each weapon hits.
    root.AddComponent<MeleeCombat>();
    // Arrows reach wave enemies' hit bodies; a locked target shows its indicator.
    root.AddComponent<ShooterManager>().onArrowHit.Add(&HitBody::OnProjectileHit);
    LockOnIndicator::Follow(root.AddComponent<LockOn>());
}

void RegisterHeroTemplate() {
    // A hero made from the template wears and holds what the armory equipped.
    Templates::Register(std::string(kHeroTemplate), [](GameObject& root) {
        BuildHero(root);
        DressHero(root);
    });
}

}  // namespace kage::content
