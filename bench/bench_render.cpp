// One frame of the world at 1280x720 headless, on whatever rasterizer EGL gives (llvmpipe on a
// machine without a GPU): 60 character-sized groups of 15 primitive meshes each on a height-field
// ground, lit by a shadow-casting sun, with the canvas composed over it. The frame time is
// compared with the 16.7 ms of a 60 fps frame, at the first-run quality level and at the highest.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace {

using kage::Color;
using kage::Vector3;

constexpr int kCharacters = 60;
constexpr int kGroundSamples = 81;  // 80 x 80 m at 1 m
constexpr double kBudgetSeconds = 1.0 / 60;

// Frame times by quality level, shared by the benchmark, which appends, and main, which reads
// after the run. Samples from repeated calls of the benchmark for one level gather in the same
// list.
std::map<int, std::vector<double>>& FrameSeconds() {
    static std::map<int, std::vector<double>> seconds;
    return seconds;
}

// One mesh of the figure, with its place and scale relative to the character's root.
struct Part {
    std::shared_ptr<const kage::Mesh> mesh;
    Vector3 at;
    Vector3 scale;
    Color color;
};

// A figure of 15 primitives about 1.8 m tall: legs, feet, hips, torso, arms, hands, head, hat,
// a sword.
std::vector<Part> Figure() {
    using kage::MeshPrimitives;
    Color ink{0.12f, 0.11f, 0.14f, 1};
    Color red{0.70f, 0.07f, 0.18f, 1};
    Color gold{0.93f, 0.74f, 0.26f, 1};
    // Both legs and both arms share this one capsule mesh; the arms are made smaller by their
    // scale.
    auto limb = MeshPrimitives::Capsule(0.09f, 0.8f);
    return {
        {limb, {-0.12f, 0.45f, 0}, Vector3::one(), ink},
        {limb, {0.12f, 0.45f, 0}, Vector3::one(), ink},
        {MeshPrimitives::Box(), {-0.12f, 0.04f, 0.06f}, {0.14f, 0.08f, 0.26f}, ink},
        {MeshPrimitives::Box(), {0.12f, 0.04f, 0.06f}, {0.14f, 0.08f, 0.26f}, ink},
        {MeshPrimitives::Box(), {0, 0.92f, 0}, {0.38f, 0.16f, 0.22f}, red},
        {MeshPrimitives::Box(), {0, 1.22f, 0}, {0.42f, 0.46f, 0.24f}, ink},
        {MeshPrimitives::Cylinder(), {0, 1.02f, 0}, {0.4f, 0.06f, 0.26f}, gold},
        {limb, {-0.29f, 1.15f, 0}, {0.8f, 0.8f, 0.8f}, ink},
        {limb, {0.29f, 1.15f, 0}, {0.8f, 0.8f, 0.8f}, ink},
        {MeshPrimitives::Sphere(), {-0.29f, 0.8f, 0}, {0.1f, 0.1f, 0.1f}, red},
        {MeshPrimitives::Sphere(), {0.29f, 0.8f, 0}, {0.1f, 0.1f, 0.1f}, red},
        {MeshPrimitives::Sphere(), {0, 1.6f, 0}, {0.24f, 0.26f, 0.24f}, ink},
        {MeshPrimitives::Cone(), {0, 1.8f, 0}, {0.34f, 0.14f, 0.34f}, red},
        {MeshPrimitives::Box(), {0.32f, 0.78f, 0.25f}, {0.03f, 0.03f, 0.5f}, gold},
        {MeshPrimitives::Cylinder(), {0.32f, 0.78f, 0}, {0.1f, 0.02f, 0.1f}, gold},
    };
}

// Sets mesh and material only; placing the object is left to the caller. The mesh is shared, but
// each call makes a new material, so the 60 characters bring 900 materials.
void AddMesh(kage::GameObject& object, const Part& part) {
    auto& renderer = object.AddComponent<kage::MeshRenderer>();
    renderer.mesh = part.mesh;
    auto material = std::make_shared<kage::Material>();
    material->color = part.color;
    renderer.SetMaterial(material);
}

void BuildScene() {
    kage::Runtime::Reset();
    std::vector<float> heights;
    // Fills the samples row by row with x running fastest, 81 * 81 = 6,561 heights between -0.3
    // and 0.3.
    for (int z = 0; z < kGroundSamples; ++z)
        for (int x = 0; x < kGroundSamples; ++x)
            heights.push_back(0.3f * std::sin(static_cast<float>(x) * 0.4f) *
                              std::cos(static_cast<float>(z) * 0.3f));
    kage::GameObject& ground = kage::GameObject::Create("ground");
    // The empty place and scale are never read, because AddMesh ignores both; the ground keeps its
    // default transform.
    AddMesh(ground, {kage::MeshPrimitives::HeightField(heights, kGroundSamples, 1), {}, {},
                     {0.36f, 0.33f, 0.30f, 1}});
    std::vector<Part> figure = Figure();
    for (int i = 0; i < kCharacters; ++i) {
        kage::GameObject& group = kage::GameObject::Create("character");
        // Ten characters to a row, six rows: number 23 is column 3, row 2, at x = -3.5 and z = 2.
        // The height of 0.3 is the most the ground formula can give.
        group.transform().localPosition = {static_cast<float>(i % 10) * 2.5f - 11,
                                           0.3f, static_cast<float>(i / 10) * 3.0f - 4};
        // Steps of 37 degrees give all 60 characters different headings, so the meshes are seen
        // from many sides.
        group.transform().localRotation = kage::Quaternion::Euler(0, static_cast<float>(i) * 37, 0);
        for (const Part& part : figure) {
            // Pieces are children of the group, so the figure's local places follow the group's
            // position and turn.
            kage::GameObject& piece = group.CreateChild("part");
            piece.transform().localPosition = part.at;
            piece.transform().localScale = part.scale;
            AddMesh(piece, part);
        }
    }
    kage::GameObject& sun = kage::GameObject::Create("Sun");
    sun.AddComponent<kage::Light>();
    // The sun's position is not set, so from the origin this target point is also the direction it
    // faces.
    sun.transform().LookAt(Vector3{-1, -1.4f, 0.6f});
    kage::GameObject& eye = kage::GameObject::Create("Main Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<kage::Camera>();
    // The position comes before LookAt, which works out the rotation from where the camera stands.
    eye.transform().localPosition = {0, 9, -18};
    eye.transform().LookAt({0, 0, 6});
}

void BM_RenderFrame(benchmark::State& state) {
    int level = static_cast<int>(state.range(0));
    // The level is chosen before the scene is built and drawn, so the untimed first frame already
    // uses it.
    kage::QualitySettings::SetQualityLevel(level);
    BuildScene();
    // This first draw checks that OpenGL is there and keeps first-frame costs out of the samples.
    // On failure the benchmark is skipped before any sample is stored.
    if (!kage::WorldRenderer::Draw()) {
        state.SkipWithError("no OpenGL");
        return;
    }
    // Waits for the warm-up frame, whose queued work would otherwise be counted in the first
    // sample.
    glFinish();
    // The reference stays valid if another level is added later, since a map doesn't move its
    // elements.
    auto& samples = FrameSeconds()[level];
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        kage::WorldRenderer::Draw();
        glFinish();  // the frame is done only when the rasterizer is
        samples.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Nothing ticks or moves between draws, so the last frame's counts stand for the whole run.
    state.counters["triangles"] = kage::WorldRenderer::lastFrame().triangles;
    state.counters["drawCalls"] = kage::WorldRenderer::lastFrame().drawCalls;
}
// Main reads the samples under these same two levels, so a change here needs one there.
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The benchmarks must run first, because they fill the lists read below. A level that was
    // filtered out or skipped passes an empty list.
    int status = kage::bench::RunWithRatios(argc, argv, {});
    kage::bench::PrintBudgetRatio("render_frame_vs_budget", FrameSeconds()[0], kBudgetSeconds);
    kage::bench::PrintBudgetRatio("render_frame_quality5_vs_budget", FrameSeconds()[5], kBudgetSeconds);
    // The scene is dropped before the renderer is shut down. The exit status comes from the
    // benchmark run alone; a frame over budget doesn't change it.
    kage::Runtime::Reset();
    kage::WorldRenderer::Shutdown();
    return status;
}
