#include "app/kage/commands/WorldCommands.h"

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/ValueFormat.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace kage {
namespace {

constexpr double kMaxFieldOfView = 179;

Camera& MainCamera() {
    Camera* camera = Camera::main();
    if (camera == nullptr) throw CommandError("there is no main camera");
    return *camera;
}

nlohmann::ordered_json Point(Vector3 v) {
    return {ValueFormat::JsonNumber(v.x), ValueFormat::JsonNumber(v.y), ValueFormat::JsonNumber(v.z)};
}

// The target is one metre ahead, so target - position is the view direction.
Answer Describe(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    Camera& camera = MainCamera();
    const Transform& t = camera.transform();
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
    if (Vector3::Distance(position, target) < 1e-4f)
        throw CommandError("camera look needs a target away from the position");
    if (args.has(6)) camera.fieldOfView = static_cast<float>(args.Number(6, 1, kMaxFieldOfView));
    camera.transform().SetPosition(position);
    camera.transform().LookAt(target);
    return Describe(context, args);
}

// Draws the current frame to count what it holds. Later sections (agents, ...) go beside these.
Answer World(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    bool drawn = WorldRenderer::Draw();
    const WorldStats& stats = WorldRenderer::lastFrame();
    nlohmann::ordered_json world = {
        {"drawn", drawn && Camera::main() != nullptr},
        {"objects", stats.objects},
        {"triangles", stats.triangles},
        {"drawCalls", stats.drawCalls},
    };
    return Answer::Ok(ValueFormat::Json(world));
}

}  // namespace

void AddWorldCommands(CommandTable& table) {
    table.Add(CommandUsage("camera"), Describe);
    table.Add(CommandUsage("camera look X Y Z TARGETX TARGETY TARGETZ [FOV]"), Look);
    table.Add(CommandUsage("world"), World);
}

}  // namespace kage
