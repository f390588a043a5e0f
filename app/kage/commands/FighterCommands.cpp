/*
 * Lists the living AI fighters as JSON, kills or strikes them, and runs frames until one of them
 * reaches a state or a spot. A command that names a fighter resolves it through Fighter, which
 * throws CommandError when the object lacks the components, so the handlers can use them
 * unchecked. The waiting commands answer with an error when their time runs out and say what the
 * fighter is doing or where it stands. AddFighterCommands ties the handlers to usage strings,
 * whose word order is the order in which the handlers read their arguments.
 */
#include "app/kage/commands/FighterCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "packages/character/AIController.h"
#include "packages/character/HealthController.h"

namespace kage {
namespace {

// What `enemy hit` deals before the zone's scale: a sword's light blow.
constexpr int kDriverBlow = 25;
// Seconds either waiting command allows when the caller gives none.
constexpr double kStateTimeout = 20;
constexpr double kMaxSeconds = 3600;

// A fighter counts as living only with a health component, hit points left and an object active in
// the hierarchy, so one switched off with its parent is passed over. Enemies and Kill both rely on
// this.
bool Living(const AIController& ai) {
    const auto* health = ai.gameObject().GetComponent<HealthController>();
    return health && !health->isDead() && ai.gameObject().activeInHierarchy();
}

// Reads the health component without a null test, so call it only for a fighter that Living has
// accepted.
nlohmann::ordered_json Describe(const AIController& ai) {
    const GameObject& o = ai.gameObject();
    const Vector3 p = o.transform().position();
    return {{"name", o.name},
            {"path", o.Path()},
            {"template", ai.templateName},
            {"team", ai.team == AITeam::Enemy ? "enemy" : "companion"},
            {"position", {ValueFormat::JsonNumber(p.x), ValueFormat::JsonNumber(p.y),
                          ValueFormat::JsonNumber(p.z)}},
            {"health", o.GetComponent<HealthController>()->currentHealth},
            {"state", ToString(ai.state())},
            {"registered", ai.registered}};
}

// Lists companions as well as enemies; the team field tells them apart. With nobody alive the
// answer is an empty array, not an error.
Answer Enemies(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    auto list = nlohmann::ordered_json::array();
    for (AIController* ai : FindObjectsOfType<AIController>()) {
        if (Living(*ai)) list.push_back(Describe(*ai));
    }
    return Answer::Ok(ValueFormat::Json(list));
}

// Both components are checked here because FighterHealth dereferences the health component
// straight away.
AIController& Fighter(DriverContext& context, const CommandArgs& args) {
    GameObject& o = context.Object(args, 0);
    auto* ai = o.GetComponent<AIController>();
    if (!ai || !o.GetComponent<HealthController>()) throw CommandError(args.Word(0) + " is no AI fighter");
    return *ai;
}

HealthController& FighterHealth(DriverContext& context, const CommandArgs& args) {
    return *Fighter(context, args).GetComponent<HealthController>();
}

// Runs frames until the fighter's AI is in the state (a wind-up to dodge, a chase given up).
Answer WaitForState(DriverContext& context, const CommandArgs& args) {
    // In the order of the usage's choices.
    static constexpr AIState kStates[] = {AIState::Sleeping, AIState::Idle,   AIState::Patrol,
                                          AIState::Follow,   AIState::Alerted, AIState::Chase,
                                          AIState::Attack,   AIState::Hit,    AIState::Dead};
    // Held as a Ref because the frames run below may destroy the fighter; the Ref then tests false
    // and the wait does not touch a dead object.
    const Ref<AIController> ai(Fighter(context, args));
    // Choice gives the position of the word in the usage string: "idle" is 1 and picks
    // AIState::Idle. Change the usage and the array together.
    const AIState wanted = kStates[args.Choice(1)];
    const double timeout = args.has(2) ? args.Number(2, 0, kMaxSeconds) : kStateTimeout;
    if (context.RunUntil([&] { return ai && ai->state() == wanted; }, timeout)) return Answer::Ok();
    // The state is read again after the wait, so the error shows what the fighter ended up doing,
    // or "gone" if it no longer exists.
    const std::string now = ai ? ToString(ai->state()) : "gone";
    return Answer::Error(args.Word(0) + " was not " + ToString(wanted) + " within " +
                         ValueFormat::Number(static_cast<float>(timeout)) + " s (it is " + now + ")");
}

// Runs frames until the fighter stands within METRES of X Z on the ground (it walked out of a
// cell, it came to the gate).
Answer WaitNear(DriverContext& context, const CommandArgs& args) {
    const Ref<AIController> ai(Fighter(context, args));
    // The height stays 0 because the distance is taken flat: a fighter at 3 7 4 is 5 m from the
    // spot 0 0, whatever its height.
    const Vector3 spot{static_cast<float>(args.Number(1)), 0, static_cast<float>(args.Number(2))};
    const double metres = args.Number(3, 0, kMaxSeconds);
    const double timeout = args.has(4) ? args.Number(4, 0, kMaxSeconds) : kStateTimeout;
    const auto near = [&] {
        return ai && Vector3::FlatDistance(ai->transform().position(), spot) <= metres;
    };
    if (context.RunUntil(near, timeout)) return Answer::Ok();
    const Vector3 p = ai ? ai->transform().position() : Vector3{};
    return Answer::Error(args.Word(0) + " was not within " + args.Word(3) + " m of " + args.Word(1) +
                         " " + args.Word(2) + " within " +
                         ValueFormat::Number(static_cast<float>(timeout)) + " s (it stands at " +
                         ValueFormat::Number(p.x) + " " + ValueFormat::Number(p.z) + ")");
}

// `all` kills every living enemy (companions stay) and answers how many died.
Answer Kill(DriverContext& context, const CommandArgs& args) {
    // A named fighter is killed whatever its team, while "all" is taken as the keyword before any
    // object is looked up.
    if (args.Word(0) != "all") {
        FighterHealth(context, args).Kill();
        return Answer::Ok();
    }
    long long killed = 0;
    for (AIController* ai : FindObjectsOfType<AIController>()) {
        // Skipping those already dead or inactive keeps the count to enemies that this command
        // killed.
        if (ai->team != AITeam::Enemy || !Living(*ai)) continue;
        ai->gameObject().GetComponent<HealthController>()->Kill();
        ++killed;
    }
    return Answer::Ok(ValueFormat::Number(killed));
}

// A blow from the hero (when there is one) on the zone; answers the hit points it took.
Answer Hit(DriverContext& context, const CommandArgs& args) {
    HealthController& health = FighterHealth(context, args);
    // Same order as head|body|legs in the usage, since Choice is used as the index.
    static constexpr HitZone kZones[] = {HitZone::Head, HitZone::Body, HitZone::Legs};
    Damage blow;
    blow.value = kDriverBlow;
    blow.kind = DamageKind::Melee;
    blow.zone = kZones[args.Choice(1)];
    blow.sender = GameObject::FindWithTag("Player");
    blow.hitPoint = health.transform().position();
    // TakeDamage returns the loss after its own reckoning, so the answer can differ from
    // kDriverBlow.
    return Answer::Ok(ValueFormat::Number(static_cast<long long>(health.TakeDamage(blow))));
}

}  // namespace

void AddFighterCommands(CommandTable& table) {
    table.Add(CommandUsage("enemies"), Enemies);
    table.Add(CommandUsage("enemy kill OBJ|all"), Kill);
    table.Add(CommandUsage("enemy hit OBJ head|body|legs"), Hit);
    table.Add(CommandUsage("enemy waitfor OBJ sleeping|idle|patrol|follow|alerted|chase|attack|hit|dead [SECONDS]"),
              WaitForState);
    table.Add(CommandUsage("enemy waitnear OBJ X Z METRES [SECONDS]"), WaitNear);
}

}  // namespace kage
