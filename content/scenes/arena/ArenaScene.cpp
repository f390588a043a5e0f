/*
 * Assembles the Arena in one pass: the level file is read and built, its bandits get their way of
 * dying, then the hero, the camera, the music and the canvas are added around it. The helpers find
 * the level's objects by name and quietly skip those that are absent, so renaming one in the file
 * loses its marker, its ragdoll or the spawn pose without a message. The hero must exist before
 * the camera, which follows it, and before the canvas, which links the controls to it. Walkers
 * come from a template registered separately.
 */
#include "content/scenes/arena/ArenaScene.h"

#include <cmath>

#include "content/scenes/arena/ArenaStart.h"
#include "content/templates/CameraRigTemplate.h"
#include "content/templates/FighterTemplates.h"
#include "content/templates/HeroLook.h"
#include "content/templates/HeroTemplate.h"
#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/PlayerControlsBuilder.h"
#include "content/scenes/arena/WalkerAnimation.h"
#include "content/ui/Widgets.h"
#include "content/world/LevelBuilder.h"
#include "content/world/LevelFile.h"
#include "content/world/Look.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/HumanoidController.h"
#include "engine/render/RigBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/DamageManager.h"
#include "game/combat/PlayerUIManager.h"
#include "game/missions/HudMenuManager.h"
#include "game/missions/PlayerSpawnerMenuManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/HealthController.h"
#include "packages/character/ThirdPersonCamera.h"
#include "packages/minimap/MiniMap.h"
#include "packages/minimap/MiniMapItem.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage::content {
namespace {

constexpr float kFighterRadius = 0.35f;
constexpr float kFighterHeight = 1.8f;
constexpr Outfit kWalkerOutfit{{0.30f, 0.28f, 0.24f, 1}, {0.80f, 0.62f, 0.48f, 1},
                               {0.83f, 0.63f, 0.16f, 1}};

// The centre is raised by half the height, 0.9 of 1.8, so the object's origin lies at the feet and
// not in the middle of the body.
CapsuleCollider& FighterCapsule(GameObject& o) {
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.radius = kFighterRadius;
    capsule.height = kFighterHeight;
    capsule.center = {0, kFighterHeight * 0.5f, 0};
    return capsule;
}

// Copies the pose of the level's spawnPoint into the hero's local fields, which works because the
// hero is created directly in the scene with no parent to offset it. Without a spawnPoint it keeps
// the pose it was created with.
GameObject& BuildArenaHero(Scene& scene, const GameObject& level) {
    GameObject& hero = GameObject::Create("hero", scene);
    if (const Transform* spawn = level.transform().Find("spawnPoint")) {
        hero.transform().localPosition = spawn->position();
        hero.transform().localRotation = spawn->rotation();
    }
    BuildHero(hero);
    DressHero(hero);
    return hero;
}

// The result of GetComponent is used unchecked, so BuildCameraRig has to leave a ThirdPersonCamera
// on the rig object itself, not on a child.
void BuildCamera(Scene& scene, GameObject& pawn) {
    GameObject& rig = GameObject::Create(std::string(kCameraRigTemplate), scene);
    BuildCameraRig(rig);
    rig.GetComponent<ThirdPersonCamera>()->SetTarget(pawn.transform());
}

// The level brings its own sun and sky.
void BuildMusic(Scene& scene) {
    auto& music = GameObject::Create("arenaMusic", scene).AddComponent<AudioSource>();
    music.clip = {"mission_theme", 32};
    music.loop = true;
    music.volume = 0.5f;
    music.Play();
}

// Marker types on the minimap: the walkers and the companion walk beside the hero, the dummy
// and the bandits are foes, the horse waits to be ridden, the ladder is a place to go.
constexpr int kCompanionMarker = 0, kEnemyMarker = 1, kHorseMarker = 2, kWaypointMarker = 3;
// 1088 + 176 = 1264, which leaves 16 units to the right edge of the 1280 wide canvas.
constexpr Rect kMiniMapRect{1088, 12, 176, 176};  // above the health-kit button

// The type counts only for an object that has no MiniMapItem yet; an item already there keeps its
// own type and is merely told to show itself.
void MarkOnMap(const GameObject& level, std::string_view name, int type) {
    Transform* o = level.transform().Find(name);
    if (!o) return;
    // Fighters and the horse bring their own marker; the Arena has no mission start to show it.
    auto* item = o->gameObject().GetComponent<MiniMapItem>();
    if (item == nullptr) {
        item = &o->gameObject().AddComponent<MiniMapItem>();
        item->type = type;
    }
    item->showOnStart = true;
}

constexpr std::string_view kBandits[] = {"banditSword", "banditClub", "banditBow"};
// Long enough to watch the body come to rest and lie there.
constexpr int kBodyLifeTime = 8;

// The bandits die as the game's wave enemies can: their death swaps them for a ragdoll body
// posed like them (DamageManager), which lies a few seconds before both are gone. Their
// marker leaves the minimap at once.
void DieAsRagdolls(const GameObject& level) {
    for (std::string_view name : kBandits) {
        Transform* bandit = level.transform().Find(name);
        auto* health = bandit ? bandit->gameObject().GetComponent<HealthController>() : nullptr;
        if (!health) continue;
        auto& death = bandit->gameObject().AddComponent<DamageManager>();
        death.deathType = DeathType::Ragdoll;
        death.deadbody = std::string(kBanditBodyTemplate);
        death.deadBodyLifeTime = kBodyLifeTime;
        // The handler holds a Ref and tests it, because the DamageManager may be gone when the
        // event fires. The marker is looked up at the moment of death and not captured here:
        // BuildCanvas runs after this function and may only then add it.
        health->onDead.Add([body = Ref<DamageManager>(death)](GameObject& dead) {
            if (auto* marker = dead.GetComponent<MiniMapItem>()) marker->Hide();
            if (body) body->Dead();
        });
    }
}

// Besides drawing the canvas, this ties the HUD objects together: the HUD controller and the
// spawner point at each other, and ArenaStart gets the controls it shows at its Start. The hero
// already stands in the scene, so the spawner is handed it directly as the current player.
void BuildCanvas(Scene& scene, const GameObject& level, GameObject& hero) {
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(kFullScreen);
    canvas.AddComponent<Canvas>();
    Text& title = Label(canvas, "titleText", {24, 16, 600, 40}, "ARENA", 30, palette::kGold);
    title.bold = true;
    title.alignment = TextAlignment::Left;
    Label(canvas, "hintText", {24, 56, 1000, 30},
          "W A S D to run, drag to look around, click to strike, 1 to 7 for the weapons", 20,
          palette::kMutedInk)
        .alignment = TextAlignment::Left;
    MiniMap::Build(canvas, kMiniMapRect);
    MarkOnMap(level, "walkerA", kCompanionMarker);
    MarkOnMap(level, "walkerB", kCompanionMarker);
    MarkOnMap(level, "dummy", kEnemyMarker);
    for (std::string_view bandit : kBandits) MarkOnMap(level, bandit, kEnemyMarker);
    MarkOnMap(level, "companion", kCompanionMarker);
    MarkOnMap(level, "horse", kHorseMarker);
    MarkOnMap(level, "towerLadder", kWaypointMarker);
    GameObject& hudObject = GameObject::Create("HudMenuManager", scene);
    auto& hud = hudObject.AddComponent<HudMenuManager>();
    auto& spawner = GameObject::Create("PlayerSpawnerMenuManager", scene).AddComponent<PlayerSpawnerMenuManager>();
    spawner.currentPlayer = hero;
    // This reads the main camera once, so the camera rig has to be built before the canvas; with
    // no main camera the spawner's field is left null.
    spawner.currentMainCamera = Camera::main() ? &Camera::main()->gameObject() : nullptr;
    hud.playerSpawnerMenuManager = spawner;
    spawner.hudMenu = hud;
    PlayerUIManager& controls = BuildPlayerControls(canvas, hud);
    LinkPlayerControls(controls, hero);
    hudObject.AddComponent<ArenaStart>().controls = controls;
    // A lost connection freezes the Arena too; Retry is the way back.
    hud.noInternetAvailablePopup = BuildNoInternetPopup(canvas).gameObject();
}

// The agent and the capsule share one radius, so the clearance used for walking agrees with the
// body that collides. The mover takes its speed from the humanoid controller's own walk constant,
// and WalkerAnimation feeds the agent's real speed back to that controller; a speed typed in here
// could drift away from the walk it is meant to match.
void BuildWalker(GameObject& root) {
    root.layer = LayerMask::NameToLayer("Companion");
    Dress(RigBuilder::Build(root), kWalkerOutfit);
    root.AddComponent<Animator>().controller = HumanoidController::Shared();
    FighterCapsule(root);
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.radius = kFighterRadius;
    auto& mover = root.AddComponent<WaypointMover>();
    mover.speed = HumanoidController::kWalkSpeed;
    mover.moveOnStart = true;
    root.AddComponent<WalkerAnimation>();
}

}  // namespace

void RegisterArenaWalkerTemplate() { Templates::Register(std::string(kArenaWalkerTemplate), BuildWalker); }

// When the level cannot be read, the error is logged and nothing else is created, not even the
// hero or a camera, since the later steps all work on the level's root or on the hero.
void BuildArenaScene(Scene& scene) {
    auto level = LevelFile::ReadNamed(kArenaSceneName);
    if (!level) {
        Debug::LogError("The Arena cannot be built: " + level.error());
        return;
    }
    GameObject& root = LevelBuilder::Build(level.value(), scene);
    // No LevelLoader runs in the Arena, so the level's root is switched on by hand.
    root.SetActive(true);
    DieAsRagdolls(root);
    GameObject& hero = BuildArenaHero(scene, root);
    BuildCamera(scene, hero);
    BuildMusic(scene);
    BuildCanvas(scene, root, hero);
}

}  // namespace kage::content
