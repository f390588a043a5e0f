#include "app/kage/commands/SceneCommands.h"

#include <string>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/scene/SceneManager.h"

namespace kage {
namespace {

constexpr double kLoadTimeout = 30;

// Runs frames until the scene has replaced the active one and woke; the active scene's name
// alone cannot tell, since NAME may be the scene already shown.
Answer Load(DriverContext& context, const CommandArgs& args) {
    const std::string& name = args.Word(0);
    if (!SceneManager::IsRegistered(name))
        throw CommandError("no scene " + ValueFormat::Text(name) + " is registered");
    bool loaded = false;
    const ListenerToken token =
        SceneManager::sceneLoaded.Add([&](const std::string& scene) { loaded = scene == name; });
    SceneManager::LoadScene(name);
    const bool done = context.RunUntil([&] { return loaded; }, kLoadTimeout);
    SceneManager::sceneLoaded.Remove(token);
    if (done) return Answer::Ok();
    if (context.finished()) return Answer::Error("the game quit while loading scene " + name);
    return Answer::Error("scene " + name + " did not load within 30 s");
}

}  // namespace

void AddSceneCommands(CommandTable& table) {
    table.Add(CommandUsage("load NAME"), Load);
}

}  // namespace kage
