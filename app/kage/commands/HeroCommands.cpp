/*
 * Reports the hero's state and drives it from a script by setting its inputs and letting
 * DriverContext run frames. Every handler starts by gathering the hero's components through
 * FindHero, or through LivingHero when a dead hero makes the command pointless. The move override
 * and the held draw last from frame to frame, so walking and fighting clear them at the end, while
 * Draw leaves the bow held for a later Release. A request that cannot apply throws CommandError,
 * and an attempt that runs but fails answers with an error.
 */
#include "app/kage/commands/HeroCommands.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "packages/character/ThirdPersonCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/CharacterMotor.h"
#include "packages/character/HealthController.h"
#include "packages/character/ItemManager.h"
#include "packages/character/LockOn.h"
#include "packages/character/MeleeCombat.h"
#include "packages/character/ShooterManager.h"

namespace kage {
namespace {

// Upper limit for a SECONDS argument; the timeouts below apply when none is given or can be given.
constexpr double kMaxSeconds = 3600;
constexpr double kWalkTimeout = 30;
constexpr double kFightTimeout = 60;
constexpr double kSwingTimeout = 5;
// Close enough to the goal (metres, on the ground plane).
constexpr float kArrive = 0.5f;
// Close enough to a corner on the way: the path rounds walls by less than the hero's radius
// plus this, so cutting corners wider would catch the capsule on them.
constexpr float kCorner = 0.2f;
// Melee closes to this share of the weapon's reach before swinging.
constexpr float kCloseIn = 0.8f;
// The bow shoots from within this distance (metres), where a full draw flies flat, and with
// nothing solid between the hero's chest and the foe's.
constexpr float kBowRange = 20;
constexpr float kChest = 1.3f;

// Borrowed references to the hero's parts, gathered afresh for each command. It owns nothing and
// must not be kept after the hero's object is destroyed.
struct Hero {
    GameObject& object;
    CharacterInput& input;
    CharacterMotor& motor;
    HealthController& health;
    ItemManager& items;
    MeleeCombat& melee;
    ShooterManager& shooter;
    LockOn& lockOn;
};

// Fetches a component that the hero must have, or throws with `what` as the missing part's name,
// so that Hero can hold references and no handler needs null tests.
template <class T>
T& Part(GameObject& o, const char* what) {
    T* part = o.GetComponent<T>();
    if (part == nullptr) throw CommandError("the hero " + o.name + " has no " + what);
    return *part;
}

// Several objects may carry the Player tag, so the first one with a motor is taken as the hero.
// From then on a missing part is an error and does not move the search on to the next object.
Hero FindHero() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Player")) {
        if (o->GetComponent<CharacterMotor>() == nullptr) continue;
        return Hero{*o,
                    Part<CharacterInput>(*o, "input"),
                    Part<CharacterMotor>(*o, "motor"),
                    Part<HealthController>(*o, "health"),
                    Part<ItemManager>(*o, "item manager"),
                    Part<MeleeCombat>(*o, "melee"),
                    Part<ShooterManager>(*o, "bow"),
                    Part<LockOn>(*o, "lock-on")};
    }
    throw CommandError("there is no hero in the scene");
}

// Used by the commands that act. Get and Die call FindHero instead, so a dead hero can still be
// read.
Hero LivingHero() {
    Hero hero = FindHero();
    if (hero.health.isDead()) throw CommandError("the hero is dead");
    return hero;
}

// The whole word must be used up by strtod: "12.5" is a number, "12a" and an empty word are not.
// Goto uses this to tell a coordinate from an object's name.
bool IsNumber(const std::string& word) {
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

// An empty hand becomes JSON null, so both entries of "hands" are there whatever is equipped.
nlohmann::ordered_json Hand(const ItemManager& items, int area) {
    const Item* item = items.equipped(area);
    return item ? nlohmann::ordered_json(ToString(item->kind)) : nlohmann::ordered_json(nullptr);
}

// States without a control set of their own answer "thirdPerson".
const char* ControlSet(MotorState state) {
    switch (state) {
        case MotorState::Swim:
            return "swim";
        case MotorState::Climb:
            return "climb";
        case MotorState::Ride:
            return "horse";
        default:
            return "thirdPerson";
    }
}

// The kind is used directly as an index and must lie between 0 (none) and 6 (bow); a new kind
// needs its name added at the matching place.
const char* WeaponName(int kind) {
    constexpr const char* kNames[] = {"none", "axe", "club", "mace", "sword", "hammer", "bow"};
    return kNames[kind];
}

Answer Get(DriverContext&, const CommandArgs&) {
    Hero h = FindHero();
    const Vector3 p = h.object.transform().position();
    const Vector3 f = h.object.transform().forward();
    float facing = f.yaw();
    // Brings a negative yaw into the compass range: -90 is reported as 270.
    if (facing < 0) facing += 360;
    nlohmann::ordered_json j;
    j["position"] = {ValueFormat::JsonNumber(p.x), ValueFormat::JsonNumber(p.y),
                     ValueFormat::JsonNumber(p.z)};
    // Keeps one decimal: 123.46 becomes 1234.6, rounds to 1235 and is reported as 123.5.
    j["facing"] = ValueFormat::JsonNumber(std::round(facing * 10) / 10);
    j["health"] = h.health.currentHealth;
    j["maximum"] = h.health.maxHealth;
    j["weapon"] = WeaponName(h.items.weaponKind());
    j["hands"] = {Hand(h.items, 0), Hand(h.items, 1)};
    j["crouched"] = h.motor.crouched();
    j["locks"] = {{"all", h.input.lockAll()}, {"basic", h.input.lockBasic()}};
    j["controlSet"] = ControlSet(h.motor.state());
    j["alive"] = !h.health.isDead();
    GameObject* target = h.lockOn.target();
    j["lockedTarget"] =
        target ? nlohmann::ordered_json(target->name) : nlohmann::ordered_json(nullptr);
    return Answer::Ok(ValueFormat::Json(j));
}

// Steers the hero along `corners` each frame until it stands at the last one.
bool WalkPath(DriverContext& context, Hero& h, std::vector<Vector3> corners, double seconds) {
    // Index of the corner being walked to; it equals the number of corners once the last is
    // reached.
    size_t next = 0;
    const bool arrived = context.RunUntil(
        [&] {
            const Vector3 at = h.object.transform().position();
            // A loop, not a single test, because several close corners may be passed in one frame.
            // Corners on the way use the tight kCorner and only the last one uses kArrive: at 0.3
            // m the hero has arrived at the goal but not yet at a bend.
            while (next < corners.size() &&
                   (corners[next] - at).flatMagnitude() < (next + 1 == corners.size() ? kArrive : kCorner)) {
                ++next;
            }
            // Death also ends the wait, as a dead hero would otherwise use up the whole timeout.
            if (next == corners.size() || h.health.isDead()) return true;
            // Set anew each frame, since the direction to the corner changes as the hero moves.
            h.input.SetMoveOverride(corners[next] - at);
            return false;
        },
        seconds);
    // Cleared on every outcome, or the hero would keep walking after the command has answered.
    h.input.SetMoveOverride({});
    // RunUntil is also true when the hero died, so the corner index decides whether it really
    // arrived.
    return arrived && next == corners.size();
}

// Without an active navigation mesh the path is the goal alone, and the hero walks straight at it.
// Only an invalid path throws; any other status is walked as far as its corners lead.
std::vector<Vector3> PathTo(Vector3 from, Vector3 goal) {
    const NavMeshSurface* surface = NavMeshSurface::Active();
    if (surface == nullptr || surface->navMesh() == nullptr) return {goal};
    NavPath path = surface->navMesh()->CalculatePath(from, goal);
    if (path.status == NavMeshPathStatus::PathInvalid) {
        throw CommandError("no way on the navigation mesh to " + ValueFormat::Number(goal.x) + " " +
                           ValueFormat::Number(goal.z));
    }
    return path.corners;
}

Answer Goto(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    Vector3 goal;
    size_t next = 1;
    // The first word decides the form, so an object whose name is a plain number cannot be reached
    // by name here.
    if (IsNumber(args.Word(0))) {
        if (!args.has(1)) throw CommandError("hero goto X Z needs Z");
        // The caller gives no height, so the hero's own is used as the start for the path search.
        goal = {args.Float(0), h.object.transform().position().y, args.Float(1)};
        // Index of the optional SECONDS: "goto 3 4 10" has it at 2, "goto Gate 10" at 1.
        next = 2;
    } else {
        goal = context.Object(args, 0).transform().position();
        // The usage string allows a third word for the X Z form, so the surplus word after OBJ has
        // to be refused here.
        if (args.has(2)) throw CommandError("hero goto OBJ takes only SECONDS after it");
    }
    const double seconds = args.has(next) ? args.Number(next, 0, kMaxSeconds) : kWalkTimeout;
    if (WalkPath(context, h, PathTo(h.object.transform().position(), goal), seconds)) {
        return Answer::Ok();
    }
    const Vector3 at = h.object.transform().position();
    return Answer::Error("the hero did not get there within " +
                         ValueFormat::Number(static_cast<float>(seconds)) + " s (stopped at " +
                         ValueFormat::Number(at.x) + " " + ValueFormat::Number(at.z) + ")");
}

// Turns the hero at once; the view swings round behind it too, since a drawn bow aims
// along the camera.
void FaceTowards(Hero& h, Vector3 direction) {
    // The hero turns first because the camera's yaw is then read from its new forward direction.
    h.motor.FaceDirection(direction);
    if (auto* orbit = FindObjectOfType<ThirdPersonCamera>()) {
        orbit->yaw = h.object.transform().forward().yaw();
    }
}

Answer Face(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    FaceTowards(h, context.Object(args, 0).transform().position() - h.object.transform().position());
    return Answer::Ok();
}

// Presses an attack and runs frames until its swing is over.
bool Swing(DriverContext& context, Hero& h, bool heavy) {
    // Lets an earlier swing finish first; otherwise the wait for the start below could mistake it
    // for the new one.
    if (!context.RunUntil([&] { return !h.melee.attacking(); }, kSwingTimeout)) return false;
    h.input.Press(heavy ? HeroButton::HeavyAttack : HeroButton::LightAttack);
    // Waits up to a second for the swing to begin. Without this step the last wait could end at
    // once, before the press had taken effect.
    if (!context.RunUntil([&] { return h.melee.attacking(); }, 1)) return false;
    return context.RunUntil([&] { return !h.melee.attacking(); }, kSwingTimeout);
}

// Makes the swings one after another and stops at the first that fails to start or finish in time.
Answer Attack(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    if (h.shooter.bowInHand())
        throw CommandError("the bow is in hand: use hero draw and hero release");
    bool heavy = false;
    size_t count = 0;
    // The kind may be left out, so N is at index 1 after "light" or "heavy" and at 0 otherwise:
    // "attack 3" makes three light swings.
    if (args.has(0) && (args.Word(0) == "light" || args.Word(0) == "heavy")) {
        heavy = args.Word(0) == "heavy";
        count = 1;
    }
    const long long swings = args.has(count) ? args.Integer(count, 1, 100) : 1;
    for (long long i = 0; i < swings; ++i) {
        if (!Swing(context, h, heavy)) return Answer::Error("the hero could not swing");
    }
    return Answer::Ok();
}

// Returns once the draw has reached POWER, a share from 0.01 to 1, and leaves the draw held so
// that a separate release looses the arrow.
Answer Draw(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    const float power = static_cast<float>(args.Number(0, 0.01, 1));
    if (!h.shooter.bowInHand()) throw CommandError("the bow is not in hand");
    h.input.SetDrawHeld(true);
    if (!context.RunUntil([&] { return h.shooter.drawPower() >= power; }, kSwingTimeout)) {
        return Answer::Error("the bow did not draw");
    }
    return Answer::Ok();
}

Answer Release(DriverContext& context, const CommandArgs&) {
    Hero h = LivingHero();
    // Read before the hold is dropped, so a release without a draw is reported instead of passing
    // silently.
    if (h.shooter.drawPower() <= 0) throw CommandError("the bow is not drawn");
    h.input.SetDrawHeld(false);
    // One frame lets the game see that the hold has ended before the command answers.
    context.RunFrames(1);
    return Answer::Ok();
}

Answer LockOnCommand(DriverContext& context, const CommandArgs&) {
    Hero h = LivingHero();
    // The press needs a frame to take effect, so the target is read only after it. The answer is
    // the target's name, or null if nothing is locked.
    h.input.Press(HeroButton::LockOn);
    context.RunFrames(1);
    GameObject* target = h.lockOn.target();
    return Answer::Ok(target ? ValueFormat::Text(target->name) : "null");
}

Answer Crouch(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    const bool on = args.Choice(0) == 0;
    h.motor.SetCrouch(on);
    // The motor may refuse to rise under a low ceiling, so its state is read back rather than
    // assumed.
    if (h.motor.crouched() != on) return Answer::Error("there is no room to stand up");
    context.RunFrames(1);
    return Answer::Ok();
}

// Checks the stance first, then waits up to a second for the feet to leave the ground, so an Ok
// means that the jump has begun, not that it has landed.
Answer Jump(DriverContext& context, const CommandArgs&) {
    Hero h = LivingHero();
    if (!h.motor.isGrounded() || h.motor.crouched()) {
        throw CommandError("the hero can only jump standing on the ground");
    }
    h.input.Press(HeroButton::Jump);
    if (!context.RunUntil([&] { return !h.motor.isGrounded(); }, 1)) {
        return Answer::Error("the hero did not leave the ground");
    }
    return Answer::Ok();
}

Answer Action(DriverContext& context, const CommandArgs&) {
    Hero h = LivingHero();
    // Checked before the press, so that a script hears of a useless action instead of getting an
    // Ok.
    if (!h.motor.canAct()) throw CommandError("the hero is at no ladder, horse or action place");
    h.input.Press(HeroButton::Action);
    context.RunFrames(2);
    return Answer::Ok();
}

// Measures the range flat but casts the line between the two chests, each 1.3 m above its object's
// position, so low ground clutter does not block the shot. Only the Default and Ground layers
// count as cover.
bool InBowShot(const Hero& h, const GameObject& foe) {
    const Vector3 from = h.object.transform().position() + Vector3::up() * kChest;
    const Vector3 to = foe.transform().position() + Vector3::up() * kChest;
    if ((to - from).flatMagnitude() > kBowRange) return false;
    RaycastHit hit;
    return !Physics::Linecast(from, to, hit, LayerMask::GetMask({"Default", "Ground"}));
}

// Each frame the callback picks one step: end, close in, shoot or swing. The weapon is looked at
// anew every frame, so a change of weapon during the fight switches the tactics.
Answer Fight(DriverContext& context, const CommandArgs& args) {
    Hero h = LivingHero();
    GameObject& foe = context.Object(args, 0);
    auto* foeHealth = foe.GetComponent<HealthController>();
    if (foeHealth == nullptr) throw CommandError(foe.name + " is not a fighter");
    const double seconds = args.has(1) ? args.Number(1, 0, kMaxSeconds) : kFightTimeout;
    int swings = 0;
    const double start = Time::time;
    const bool won = context.RunUntil(
        [&] {
            // Either death stops the frames, so `won` alone does not mean that the foe fell.
            if (foeHealth->isDead() || h.health.isDead()) return true;
            const Vector3 to = foe.transform().position() - h.object.transform().position();
            // Closing in keeps a draw under way held, so that every arrow loosed is counted.
            if (h.shooter.bowInHand() && !InBowShot(h, foe)) {
                h.input.SetMoveOverride(to);
                return false;
            }
            if (h.shooter.bowInHand()) {
                // Standing still for the shot ends the closing move, which would otherwise carry
                // on from an earlier frame.
                h.input.SetMoveOverride({});
                FaceTowards(h, to);
                const bool full = h.shooter.drawPower() >= 1;
                if (full) ++swings;
                // Holds the draw until it is full, then lets go for that frame, which looses the
                // arrow; at a power of 0.6 it keeps holding, at 1 it counts a shot and releases.
                h.input.SetDrawHeld(!full);
                return false;
            }
            // With a reach of 2 m the hero walks on until it is within 1.6 m, leaving some margin
            // if the foe steps back.
            if (to.flatMagnitude() > h.melee.spec().reach * kCloseIn) {
                h.input.SetMoveOverride(to);
                return false;
            }
            h.input.SetMoveOverride({});
            // Only the hero turns here; the camera matters for aiming the bow alone.
            h.motor.FaceDirection(to);
            // Pressing only between swings keeps the count in step with the attacks asked for.
            if (!h.melee.attacking()) {
                h.input.Press(HeroButton::LightAttack);
                ++swings;
            }
            return false;
        },
        seconds);
    // Both held inputs are dropped however the fight ended, or the hero would go on walking or
    // drawing afterwards.
    h.input.SetMoveOverride({});
    h.input.SetDrawHeld(false);
    if (!won || !foeHealth->isDead()) {
        return Answer::Error(h.health.isDead()
                                 ? "the hero died fighting " + foe.name
                                 : foe.name + " still stands after " +
                                       ValueFormat::Number(static_cast<float>(seconds)) + " s");
    }
    nlohmann::ordered_json j;
    j["swings"] = swings;
    // Seconds on the engine's clock, rounded to hundredths: 3.14159 becomes 3.14.
    j["seconds"] =
        ValueFormat::JsonNumber(static_cast<float>(std::round((Time::time - start) * 100) / 100));
    return Answer::Ok(ValueFormat::Json(j));
}

// Runs one frame after the kill so that the game can respond to the death before the next command.
Answer Die(DriverContext& context, const CommandArgs&) {
    Hero h = FindHero();
    h.health.Kill();
    context.RunFrames(1);
    return Answer::Ok();
}

}  // namespace

// The bare "hero" and "hero get" share one handler. Optional words in the usage are sorted out by
// the handlers, with Goto and Attack working out which of them were given.
void AddHeroCommands(CommandTable& table) {
    table.Add(CommandUsage("hero"), Get);
    table.Add(CommandUsage("hero get"), Get);
    table.Add(CommandUsage("hero goto OBJ|X [Z] [SECONDS]"), Goto);
    table.Add(CommandUsage("hero face OBJ"), Face);
    table.Add(CommandUsage("hero attack [light|heavy] [N]"), Attack);
    table.Add(CommandUsage("hero draw POWER"), Draw);
    table.Add(CommandUsage("hero release"), Release);
    table.Add(CommandUsage("hero lockon"), LockOnCommand);
    table.Add(CommandUsage("hero crouch on|off"), Crouch);
    table.Add(CommandUsage("hero jump"), Jump);
    table.Add(CommandUsage("hero action"), Action);
    table.Add(CommandUsage("hero fight OBJ [SECONDS]"), Fight);
    table.Add(CommandUsage("hero die"), Die);
}

}  // namespace kage
