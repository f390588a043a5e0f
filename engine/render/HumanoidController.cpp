/*
 * Builds one humanoid state graph and hands the same const instance to every caller. Locomotion,
 * Crouch and Bow are the hubs: bools switch between them and the longer activities, while triggers
 * start one-shots that return by exit time. Most paths lead home to Locomotion, whose own bool
 * transitions then go on to Crouch or Bow if those flags are still set. The indices from AddState
 * link the graph, so a state is added before the transitions that use it.
 */
#include "engine/render/HumanoidController.h"

#include <string>
#include <vector>

#include "engine/render/HumanoidClips.h"
#include "engine/render/RigDefinition.h"

namespace kage {
namespace {

using Mode = AnimatorCondition::Mode;
using Conditions = std::vector<AnimatorCondition>;

AnimatorCondition Trigger(const char* name) {
    return {Mode::Trigger, name, 0};
}
AnimatorCondition If(const char* name) {
    return {Mode::If, name, 0};
}
AnimatorCondition IfNot(const char* name) {
    return {Mode::IfNot, name, 0};
}
// Small integers convert to float exactly, so Equals can match them.
AnimatorCondition Kind(int kind) {
    return {Mode::Equals, "WeaponKind", static_cast<float>(kind)};
}

// The clip's name is also the state's name. It must be one that HumanoidClips has, since Get gives
// nullptr for others.
AnimatorState Single(const std::string& clip, bool terminal = false) {
    return {clip, {{0, HumanoidClips::Get(clip)}}, "", 1, terminal};
}

// Each point pairs a Speed value with a clip, listed in rising order: 0, 1.6 and 4.5 for idle,
// walk and run.
AnimatorState Blend(std::string name, std::vector<std::pair<float, const char*>> points) {
    AnimatorState state{std::move(name), {}, "Speed", 1, false};
    for (const auto& [threshold, clip] : points)
        state.motion.push_back({threshold, HumanoidClips::Get(clip)});
    return state;
}

// One-shot states go back to `home` near their end.
constexpr float kReturnAt = 0.9f;
constexpr float kReturnFade = 0.15f;

std::shared_ptr<const AnimatorController> Make() {
    auto c = std::make_shared<AnimatorController>(kHumanBoneCount);
    const float walk = HumanoidController::kWalkSpeed;
    const float run = HumanoidController::kRunSpeed;
    int locomotion = c->AddState(Blend("Locomotion", {{0, "Idle"}, {walk, "Walk"}, {run, "Run"}}));
    int crouch = c->AddState(Blend("Crouch", {{0, "Crouch"}, {walk, "CrouchWalk"}}));
    int bow = c->AddState(Blend("Bow", {{0, "Bow_Idle"}, {walk, "Walk"}, {run, "Run"}}));
    int draw = c->AddState(Single("Bow_Draw"));
    int hold = c->AddState(Single("Bow_Hold"));
    int release = c->AddState(Single("Bow_Release"));
    int swim = c->AddState(Single("Swim"));
    int climb = c->AddState(Single("Climb"));
    int ride = c->AddState(Single("Ride"));
    int crawl = c->AddState(Single("Crawl"));
    int jump = c->AddState(Single("Jump"));
    int hit = c->AddState(Single("Hit"));
    int change = c->AddState(Single("Change"));
    int death = c->AddState(Single("Death", true));

    // With no conditions, the exit time alone decides when to return.
    auto back = [&](int from, int home) {
        c->AddTransition(from, home, {}, kReturnFade).exitTime = kReturnAt;
    };
    // Ground states and the bools that enter and leave them.
    c->AddTransition(locomotion, crouch, {If("Crouch")});
    c->AddTransition(crouch, locomotion, {IfNot("Crouch")});
    c->AddTransition(locomotion, bow, {If("IsBowEquiped")});
    c->AddTransition(bow, locomotion, {IfNot("IsBowEquiped")});
    // Leaving goes to Locomotion whatever state came before; a swimmer with a bow equipped gets
    // back to Bow from there through IsBowEquiped.
    for (auto [state, flag] : {std::pair{swim, "Swim"}, {climb, "Climb"}, {crawl, "Crawl"}, {ride, "Ride"}}) {
        for (int from : {locomotion, crouch, bow}) c->AddTransition(from, state, {If(flag)}, 0.3f);
        c->AddTransition(state, locomotion, {IfNot(flag)}, 0.3f);
    }
    // Swings by weapon kind, from standing or crouching.
    for (int kind = 0; kind < HumanoidClips::kBowKind; ++kind) {
        // Kinds 0 to 5 give 12 attack states. Kind 6, the bow, matches none of them, so the attack
        // triggers start no swing for it.
        for (int swing : {1, 2}) {
            int attack = c->AddState(Single(HumanoidClips::AttackName(kind, swing)));
            const char* trigger = swing == 1 ? "Attack" : "Attack2";
            for (int from : {locomotion, crouch})
                c->AddTransition(from, attack, {Trigger(trigger), Kind(kind)}, 0.1f);
            back(attack, locomotion);
        }
    }
    // The bow: draw while "BowDraw" holds, then hold; letting go releases.
    c->AddTransition(bow, draw, {If("BowDraw")}, 0.1f);
    // Letting go before the draw ends skips Bow_Hold; otherwise exit time 1 moves on to it once
    // the draw has played through.
    c->AddTransition(draw, release, {IfNot("BowDraw")}, 0.05f);
    c->AddTransition(draw, hold, {}, 0.1f).exitTime = 1;
    c->AddTransition(hold, release, {IfNot("BowDraw")}, 0.05f);
    back(release, bow);
    for (int from : {locomotion, bow}) c->AddTransition(from, jump, {Trigger("Jump")}, 0.1f);
    back(jump, locomotion);
    back(change, locomotion);
    back(hit, locomotion);
    // From any state: death first, then a hit (which may interrupt itself), then a change.
    c->AddTransition(AnimatorTransition::kAnyState, death, {Trigger("Death")}, 0.15f);
    c->AddTransition(AnimatorTransition::kAnyState, hit, {Trigger("Hit")}, 0.08f)
        .canTransitionToSelf = true;
    c->AddTransition(AnimatorTransition::kAnyState, change, {Trigger("Change")}, 0.2f);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> HumanoidController::Shared() {
    // Built once, on the first call; C++ makes the initialisation of a local static thread-safe.
    static const std::shared_ptr<const AnimatorController> controller = Make();
    return controller;
}

}  // namespace kage
