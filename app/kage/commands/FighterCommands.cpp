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

bool Living(const AIController& ai) {
    const auto* health = ai.gameObject().GetComponent<HealthController>();
    return health && !health->isDead() && ai.gameObject().activeInHierarchy();
}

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

Answer Enemies(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    auto list = nlohmann::ordered_json::array();
    for (AIController* ai : FindObjectsOfType<AIController>()) {
        if (Living(*ai)) list.push_back(Describe(*ai));
    }
    return Answer::Ok(ValueFormat::Json(list));
}

HealthController& FighterHealth(DriverContext& context, const CommandArgs& args) {
    GameObject& o = context.Object(args, 0);
    auto* health = o.GetComponent<HealthController>();
    if (!o.GetComponent<AIController>() || !health) throw CommandError(args.Word(0) + " is no AI fighter");
    return *health;
}

// `all` kills every living enemy (companions stay) and answers how many died.
Answer Kill(DriverContext& context, const CommandArgs& args) {
    if (args.Word(0) != "all") {
        FighterHealth(context, args).Kill();
        return Answer::Ok();
    }
    long long killed = 0;
    for (AIController* ai : FindObjectsOfType<AIController>()) {
        if (ai->team != AITeam::Enemy || !Living(*ai)) continue;
        ai->gameObject().GetComponent<HealthController>()->Kill();
        ++killed;
    }
    return Answer::Ok(ValueFormat::Number(killed));
}

// A blow from the hero (when there is one) on the zone; answers the hit points it took.
Answer Hit(DriverContext& context, const CommandArgs& args) {
    HealthController& health = FighterHealth(context, args);
    static constexpr HitZone kZones[] = {HitZone::Head, HitZone::Body, HitZone::Legs};
    Damage blow;
    blow.value = kDriverBlow;
    blow.kind = DamageKind::Melee;
    blow.zone = kZones[args.Choice(1)];
    blow.sender = GameObject::FindWithTag("Player");
    blow.hitPoint = health.transform().position();
    return Answer::Ok(ValueFormat::Number(static_cast<long long>(health.TakeDamage(blow))));
}

}  // namespace

void AddFighterCommands(CommandTable& table) {
    table.Add(CommandUsage("enemies"), Enemies);
    table.Add(CommandUsage("enemy kill OBJ|all"), Kill);
    table.Add(CommandUsage("enemy hit OBJ head|body|legs"), Hit);
}

}  // namespace kage
