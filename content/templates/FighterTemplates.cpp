#include "content/templates/FighterTemplates.h"

#include <string>

#include "content/templates/HeroLook.h"
#include "content/templates/WaveEnemyParts.h"
#include "content/world/Look.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/Templates.h"
#include "game/combat/DamageManager.h"
#include "game/combat/MiniMapActivator.h"
#include "game/combat/DeathHandler.h"
#include "game/combat/LockOnIndicator.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"
#include "packages/character/HitBox.h"
#include "packages/minimap/MiniMapItem.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage::content {
namespace {

using NPCType = MiniMapActivator::NPCType;

// The animator's weapon kinds the fighters use.
constexpr int kUnarmed = 0, kAxe = 1, kClub = 2, kSword = 4, kBow = 6;

struct Fighter {
    std::string_view name;
    AITeam team = AITeam::Enemy;
    int health = 100;
    float walk = 1.6f, run = 4.0f;
    float scale = 1;
    float hitReaction = 0.5f;
    AIAttack attack;
    DetectionSettings detection;
    bool lightBlowsStagger = true;
    int waveHealth = 0;  // the wave health of a wave enemy (DamageManager); 0: no wave enemy
};

// Bandits see far and sense what moves close behind them. They give a target up a few metres
// beyond what they see (not at the edge of sight, where it would be lost and found over and
// over), near enough that a hero who outruns a bandit shakes it off within a courtyard.
DetectionSettings BanditEyes() {
    DetectionSettings d;
    d.fieldOfView = 110;
    d.minDetectDistance = 5;
    d.maxDetectDistance = 15;
    d.distanceToLostTarget = 18;
    return d;
}

AIAttack Melee(int kind, int damage, float reach, float windup, float cooldown) {
    AIAttack a;
    a.weaponKind = kind;
    a.damage = damage;
    a.reach = reach;
    a.windupSeconds = windup;
    a.cooldownSeconds = cooldown;
    return a;
}

AIAttack Bow() {
    AIAttack a;
    a.weaponKind = kBow;
    a.damage = 12;
    a.ranged = true;
    a.windupSeconds = 1.0f;  // the draw: long enough to see it and step behind cover
    a.cooldownSeconds = 1.5f;
    return a;
}

std::vector<Fighter> Fighters() {
    std::vector<Fighter> list;
    // Axe and club hit harder and wind up longer than the sword.
    list.push_back({kBanditSwordTemplate, AITeam::Enemy, 100, 1.6f, 4.0f, 1, 0.5f,
                    Melee(kSword, 15, 1.8f, 0.45f, 1.0f), BanditEyes()});
    list.push_back({kBanditAxeTemplate, AITeam::Enemy, 100, 1.6f, 3.8f, 1, 0.5f,
                    Melee(kAxe, 20, 1.7f, 0.6f, 1.2f), BanditEyes()});
    list.push_back({kBanditClubTemplate, AITeam::Enemy, 100, 1.6f, 3.8f, 1, 0.5f,
                    Melee(kClub, 18, 1.6f, 0.55f, 1.1f), BanditEyes()});
    list.push_back({kBanditBowTemplate, AITeam::Enemy, 80, 1.6f, 3.8f, 1, 0.5f, Bow(),
                    [] { DetectionSettings d = BanditEyes(); d.maxDetectDistance = 20;
                         d.distanceToLostTarget = 24; return d; }()});
    // A giant shrugs off light blows (only a heavy one makes it reel) and swings slowly and wide.
    Fighter giant{kGiantTemplate, AITeam::Enemy, 400, 1.2f, 2.2f, 1.4f, 0.7f,
                  Melee(kClub, 35, 2.6f, 0.9f, 1.8f), BanditEyes()};
    giant.attack.arc = 140;
    giant.lightBlowsStagger = false;
    list.push_back(giant);
    list.push_back({kRunnerTemplate, AITeam::Enemy, 70, 2.0f, 6.5f, 1, 0.4f,
                    Melee(kSword, 10, 1.6f, 0.35f, 0.8f), BanditEyes()});
    // A zombie shambles, sees poorly and holds what it grabs for a moment.
    Fighter zombie{kZombieTemplate, AITeam::Enemy, 120, 0.9f, 1.5f, 1, 0.6f,
                   Melee(kUnarmed, 12, 1.3f, 0.6f, 1.4f), BanditEyes()};
    zombie.attack.grabSeconds = 1.2f;
    zombie.lightBlowsStagger = false;  // the dead come on through light blows
    zombie.detection.fieldOfView = 80;
    zombie.detection.maxDetectDistance = 10;
    // The zombie night's enemy: two arrows above the legs put it to rest, or four in the legs.
    zombie.waveHealth = 200;
    list.push_back(zombie);
    list.push_back({kCompanionTemplate, AITeam::Companion, 150, 1.6f, 4.5f, 1, 0.3f,
                    Melee(kSword, 20, 1.8f, 0.4f, 0.9f), BanditEyes()});
    return list;
}

void AddHitBox(Rig& rig, std::string_view bone, std::string name, HitZone zone, int layer,
               const std::function<void(GameObject&)>& shape) {
    GameObject& box = rig.bone(bone)->gameObject().CreateChild(std::move(name));
    box.layer = layer;
    shape(box);
    box.GetComponent<Collider>()->isTrigger = true;
    box.AddComponent<HitBox>().zone = zone;
}

void AddHitBoxes(Rig& rig, int layer) {
    AddHitBox(rig, "Head", "hitHead", HitZone::Head, layer, [](GameObject& o) {
        auto& c = o.AddComponent<SphereCollider>();
        c.radius = 0.14f;
        c.center = {0, 0.12f, 0};
    });
    AddHitBox(rig, "Spine", "hitBody", HitZone::Body, layer, [](GameObject& o) {
        auto& c = o.AddComponent<BoxCollider>();
        c.size = {0.4f, 0.6f, 0.26f};
        c.center = {0, 0.25f, 0};
    });
    for (const char* side : {"L", "R"}) {
        AddHitBox(rig, std::string("UpperLeg_") + side, std::string("hitLegs_") + side,
                  HitZone::Legs, layer, [](GameObject& o) {
                      auto& c = o.AddComponent<CapsuleCollider>();
                      c.radius = 0.09f;
                      c.height = 0.85f;
                      c.center = {0, -0.4f, 0};
                  });
    }
}

// A glowing gold point over the head, shown while the hero's lock-on holds this fighter.
constexpr Color kLockOnMark{0.93f, 0.74f, 0.26f, 1};
constexpr Color kLockOnGlow{0.55f, 0.42f, 0.12f, 1};
constexpr Vector3 kLockOnMarkAt{0, 2.25f, 0};
constexpr Vector3 kLockOnMarkSize{0.3f, 0.4f, 0.3f};

void AddLockOnIndicator(GameObject& root) {
    GameObject& mark = root.CreateChild("lockOnIndicator");
    mark.transform().localPosition = kLockOnMarkAt;
    mark.transform().localScale = kLockOnMarkSize;
    mark.transform().localRotation = Quaternion::Euler(180, 0, 0);  // tip down, at the head
    Paint(mark, MeshPrimitives::Cone(), kLockOnMark).material()->emissive = kLockOnGlow;
    mark.SetActive(false);
    root.AddComponent<LockOnIndicator>().indicator = mark;
}

// How each kind dresses, so a player tells them apart at a glance.
Outfit OutfitOf(std::string_view name) {
    if (name == "giant") return {{0.22f, 0.16f, 0.12f, 1}, {0.72f, 0.52f, 0.40f, 1}, {0.83f, 0.63f, 0.16f, 1}};
    if (name == "runner") return {{0.42f, 0.38f, 0.30f, 1}, {0.86f, 0.68f, 0.52f, 1}, {0.55f, 0.10f, 0.10f, 1}};
    if (name == "zombie") return {{0.26f, 0.30f, 0.24f, 1}, {0.55f, 0.62f, 0.48f, 1}, {0.20f, 0.22f, 0.18f, 1}};
    if (name == "companion") return {{0.16f, 0.22f, 0.36f, 1}, {0.86f, 0.68f, 0.52f, 1}, {0.93f, 0.74f, 0.26f, 1}};
    return {{0.36f, 0.28f, 0.20f, 1}, {0.80f, 0.60f, 0.46f, 1}, {0.70f, 0.15f, 0.12f, 1}};  // bandits
}

void Build(GameObject& root, const Fighter& f) {
    const bool enemy = f.team == AITeam::Enemy;
    root.tag = enemy ? "Enemy" : "Companion";
    root.layer = LayerMask::NameToLayer(root.tag);
    root.transform().localScale = Vector3::one() * f.scale;
    Rig& rig = RigBuilder::Build(root);
    Dress(rig, OutfitOf(f.name));
    ArmFighter(root, f.attack.weaponKind);
    AddHitBoxes(rig, root.layer);
    root.AddComponent<Animator>().controller = HumanoidController::Shared();
    auto& health = root.AddComponent<HealthController>();
    health.maxHealth = health.currentHealth = f.health;
    root.AddComponent<DeathHandler>().kind =
        enemy ? DeathHandler::Kind::Enemy : DeathHandler::Kind::Companion;
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.speed = f.walk;
    agent.radius = 0.4f * f.scale;
    root.AddComponent<WaypointMover>().speed = f.walk;
    auto& ai = root.AddComponent<AIController>();
    ai.team = f.team;
    ai.templateName = std::string(f.name);
    ai.walkSpeed = f.walk;
    ai.runSpeed = f.run;
    ai.hitReactionSeconds = f.hitReaction;
    ai.lightBlowsStagger = f.lightBlowsStagger;
    ai.attack = f.attack;
    ai.detection = f.detection;
    if (enemy) AddLockOnIndicator(root);
    // Its map marker; in the first campaign the marker also registers the fighter with the
    // enemy registry when it first starts.
    root.AddComponent<MiniMapItem>().type = static_cast<int>(enemy ? NPCType::Enemy : NPCType::Companion);
    root.AddComponent<MiniMapActivator>().npcType = enemy ? NPCType::Enemy : NPCType::Companion;
    // The night's clock counts up: a fall adds nothing to it.
    if (f.waveHealth > 0)
        AddWaveEnemyParts(root, DefendBaseEnemyType::SimpleEnemy, f.waveHealth).increaseInTime = 0;
}

}  // namespace

std::vector<std::string_view> FighterTemplateNames() {
    std::vector<std::string_view> names;
    for (const Fighter& f : Fighters()) names.push_back(f.name);
    return names;
}

void BuildFighter(GameObject& root, std::string_view name) {
    for (const Fighter& f : Fighters()) {
        if (f.name == name) return Build(root, f);
    }
}

void RegisterFighterTemplates() {
    for (const Fighter& f : Fighters()) {
        Templates::Register(std::string(f.name), [f](GameObject& root) { Build(root, f); });
    }
    Templates::Register(std::string(kBanditBodyTemplate), [](GameObject& root) {
        Dress(*Ragdoll::Build(root).gameObject().GetComponent<Rig>(), OutfitOf("bandit"));
    });
}

}  // namespace kage::content
