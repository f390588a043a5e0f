/*
 * Inspects and changes the 3D side of the scene: the main camera, object positions, navigation
 * agents, render counts and ragdolls. Answers are JSON, with points written as arrays in x, y, z
 * order. Both camera commands share one lookup that throws when no main camera exists, and the one
 * that moves it ends by calling the one that reads it, so they answer in the same shape. The world
 * command draws a frame itself before it reads the renderer's counters.
 */
#include "app/kage/commands/WorldCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "content/scenes/arena/ArenaScene.h"
#include "content/world/Look.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Rig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace kage {
namespace {

// In degrees. A perspective projection depends on the tangent of half the angle, which has no
// finite value at 180.
constexpr double kMaxFieldOfView = 179;

Camera& MainCamera() {
    Camera* camera = Camera::main();
    if (camera == nullptr) throw CommandError("there is no main camera");
    return *camera;
}

// Three plain numbers cannot be taken for key and value pairs, so the JSON library makes this list
// an array: (1, 2, 3) becomes [1,2,3].
nlohmann::ordered_json Point(Vector3 v) {
    return {ValueFormat::JsonNumber(v.x), ValueFormat::JsonNumber(v.y), ValueFormat::JsonNumber(v.z)};
}

// The target is one metre ahead, so target - position is the view direction.
Answer Describe(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    Camera& camera = MainCamera();
    const Transform& t = camera.transform();
    // A camera at (0, 2, 0) that faces along +z answers the target (0, 2, 1).
    nlohmann::ordered_json view = {
        {"position", Point(t.position())},
        {"target", Point(t.position() + t.forward())},
        {"fieldOfView", ValueFormat::JsonNumber(camera.fieldOfView)},
    };
    return Answer::Ok(ValueFormat::Json(view));
}

Answer Look(DriverContext& context, const CommandArgs& args) {
    Camera& camera = MainCamera();
    Vector3 position{args.Float(0), args.Float(1), args.Float(2)};
    Vector3 target{args.Float(3), args.Float(4), args.Float(5)};
    // Coinciding points give no direction to look in. The limit is a tenth of a millimetre, not
    // zero, because a tiny difference would leave the direction to rounding error.
    if (Vector3::Distance(position, target) < 1e-4f)
        throw CommandError("camera look needs a target away from the position");
    // FOV is read before the camera moves, so a value that Number rejects by throwing leaves the
    // whole view unchanged.
    if (args.has(6)) camera.fieldOfView = static_cast<float>(args.Number(6, 1, kMaxFieldOfView));
    // The position has to be set first, since LookAt turns the camera from where it stands at that
    // moment.
    camera.transform().SetPosition(position);
    camera.transform().LookAt(target);
    return Describe(context, args);
}

// The destination is listed even for an agent without a path, so read it together with hasPath and
// pathStatus. A scene without agents gives an empty array.
nlohmann::ordered_json Agents() {
    nlohmann::ordered_json agents = nlohmann::ordered_json::array();
    for (const NavMeshAgent* agent : NavMeshAgent::All()) {
        agents.push_back({
            {"name", agent->gameObject().name},
            {"position", Point(agent->transform().position())},
            {"destination", Point(agent->destination())},
            {"pathStatus", ToString(agent->pathStatus())},
            {"hasPath", agent->hasPath()},
            {"onNavMesh", agent->isOnNavMesh()},
        });
    }
    return agents;
}

// Knocks a character of the Arena into a ragdoll posed as it stood: the copy falls, the
// character is put away.
Answer KnockIntoRagdoll(DriverContext& context, const CommandArgs& args) {
    if (SceneManager::GetActiveScene().name() != content::kArenaSceneName) {
        throw CommandError("ragdoll works in the Arena only");
    }
    GameObject& living = context.Object(args, 0);
    if (living.GetComponent<Rig>() == nullptr) throw CommandError(living.name + " has no rig");
    // The copy is taken before the character is deactivated, so it is made from an object still in
    // play. The checks above come first, so a refused command creates nothing.
    Ragdoll& body = Ragdoll::CopyOf(living, living.name + "_ragdoll");
    if (Rig* rig = body.gameObject().GetComponent<Rig>()) content::Dress(*rig);
    living.SetActive(false);
    // Answers the copy's name so that a script can address the body next; for a character named
    // Guard the requested name is Guard_ragdoll.
    return Answer::Ok(ValueFormat::Json(nlohmann::ordered_json(body.gameObject().name)));
}

// Where an object stands in the world.
Answer Position(DriverContext& context, const CommandArgs& args) {
    return Answer::Ok(ValueFormat::Json(Point(context.Object(args, 0).transform().position())));
}

// Draws the current frame to count what it holds, and lists the navigation agents.
Answer World(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    bool drawn = WorldRenderer::Draw();
    // Read after Draw, since before it the counters would describe an earlier frame.
    const WorldStats& stats = WorldRenderer::lastFrame();
    // Without a main camera `drawn` is false and the command still answers, unlike the camera
    // commands, which throw.
    nlohmann::ordered_json world = {
        {"drawn", drawn && Camera::main() != nullptr},
        {"objects", stats.objects},
        {"triangles", stats.triangles},
        {"drawCalls", stats.drawCalls},
        {"agents", Agents()},
    };
    return Answer::Ok(ValueFormat::Json(world));
}

}  // namespace

void AddWorldCommands(CommandTable& table) {
    table.Add(CommandUsage("camera"), Describe);
    // Here `look` is part of the command, not an argument: Look reads X as argument 0 and the
    // optional FOV as argument 6.
    table.Add(CommandUsage("camera look X Y Z TARGETX TARGETY TARGETZ [FOV]"), Look);
    table.Add(CommandUsage("world"), World);
    table.Add(CommandUsage("ragdoll OBJ"), KnockIntoRagdoll);
    table.Add(CommandUsage("position OBJ"), Position);
}

}  // namespace kage
