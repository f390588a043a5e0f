#include "content/templates/WaveTemplates.h"

#include <array>
#include <string>

#include "content/templates/FighterTemplates.h"
#include "content/templates/WaveEnemyParts.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/WaveFighter.h"
#include "packages/character/AIController.h"
#include "packages/waypoints/WaypointMover.h"

namespace kage::content {
namespace {

struct Intruder {
    std::string_view name;
    std::string_view fighter;
    // The pace of the march to the gate (m/s): a brisk walk, so that a wave presses the
    // archer on the wall without outrunning the draw; the runner jogs, the giant plods.
    float march;
    int maxHealth;
    DefendBaseEnemyType type;
};

// A giant takes two arrows wherever they strike: worth the draw, never a wall.
constexpr int kGiantHealth = 200;

constexpr std::array<Intruder, 5> kIntruders = {{
    {kIntruderSwordTemplate, kBanditSwordTemplate, 2.2f, 100, DefendBaseEnemyType::SimpleEnemy},
    {kIntruderAxeTemplate, kBanditAxeTemplate, 2.0f, 100, DefendBaseEnemyType::SimpleEnemy},
    {kIntruderClubTemplate, kBanditClubTemplate, 2.0f, 100, DefendBaseEnemyType::SimpleEnemy},
    {kIntruderRunnerTemplate, kRunnerTemplate, 3.6f, 100, DefendBaseEnemyType::RunningEnemy},
    {kIntruderGiantTemplate, kGiantTemplate, 1.4f, kGiantHealth, DefendBaseEnemyType::GaintEnemy},
}};

void Build(GameObject& root, const Intruder& in) {
    BuildFighter(root, in.fighter);
    auto& ai = *root.GetComponent<AIController>();
    ai.templateName = std::string(in.name);
    ai.walkSpeed = in.march;
    ai.resumePatrol = true;  // after a brush with the hero it marches on to the gate
    root.GetComponent<WaypointMover>()->speed = in.march;
    AddWaveEnemyParts(root, in.type, in.maxHealth);
    root.AddComponent<WaveFighter>();
}

}  // namespace

std::vector<std::string_view> WaveTemplateNames() {
    std::vector<std::string_view> names;
    for (const Intruder& in : kIntruders) names.push_back(in.name);
    return names;
}

void RegisterWaveTemplates() {
    for (const Intruder& in : kIntruders)
        Templates::Register(std::string(in.name), [in](GameObject& root) { Build(root, in); });
}

}  // namespace kage::content
